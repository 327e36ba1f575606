/*
 * Pins down the text helpers that feed values pass through: escaping, converting between HTML and
 * plain text, detecting markup, normalising content and splitting a person string into name and
 * email. Apart from the last test, each area has a table of rows that a short test function runs
 * through the helpers, with borderline inputs next to ordinary ones. The areas build on each
 * other: whether a text counts as markup decides if normalising escapes it or only trims it. The
 * last test feeds in very long strings and one with a NUL character.
 */
#include <varnel/core/tools.h>

#include <QTest>

using namespace Varnel;

class TestTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two must be renamed together.
    void escaping_data();
    void escaping();
    void htmlToPlainText_data();
    void htmlToPlainText();
    void markup_data();
    void markup();
    void normalize_data();
    void normalize();
    void personFromString_data();
    void personFromString();
    void hostileStrings();
};

void TestTools::escaping_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("newlines");

    // Shows how the three helpers differ: the first trims and escapes all five characters, the
    // second trims but leaves > and ' alone, and the third touches neither blanks nor specials.
    QTest::newRow("five-specials") << QStringLiteral("  &\"<>'  ")
                                   << QStringLiteral("&amp;&quot;&lt;&gt;&apos;")
                                   << QStringLiteral("&amp;&quot;&lt;>'")
                                   << QStringLiteral("  &\"<>'  ");
    // Escaping does not recognise existing entities, so a text must be escaped only once: a second
    // pass turns "&amp;" into "&amp;amp;".
    QTest::newRow("entity-escaped-again") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;")
                                          << QStringLiteral("&amp;amp;") << QStringLiteral("&amp;");
    QTest::newRow("two-lines") << QStringLiteral("a\nb > c") << QStringLiteral("a\nb &gt; c")
                               << QStringLiteral("a<br/>b > c") << QStringLiteral("a<br/>b > c");
    QTest::newRow("carriage-return-stays") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb")
                                           << QStringLiteral("a\r<br/>b") << QStringLiteral("a\r<br/>b");
    // Plain escaping trims the newline away, but in the HTML form it survives as <br/>. That works
    // only if newlines are converted before the text is trimmed.
    QTest::newRow("trailing-newline") << QStringLiteral("a\n") << QStringLiteral("a")
                                      << QStringLiteral("a<br/>") << QStringLiteral("a<br/>");
    QTest::newRow("empty") << QString() << QString() << QString() << QString();
}

void TestTools::escaping()
{
    QFETCH(QString, input);
    QFETCH(QString, escaped);
    QFETCH(QString, html);
    QFETCH(QString, newlines);
    QCOMPARE(escapeSpecialCharacters(input), escaped);
    QCOMPARE(plainTextToHtml(input), html);
    QCOMPARE(convertNewlines(input), newlines);
}

void TestTools::htmlToPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("paragraph") << QStringLiteral("<p>a &amp; b</p>") << QStringLiteral("a & b");
    // Removing the tags leaves blanks around "link"; the result is trimmed as well.
    QTest::newRow("attributes") << QStringLiteral(" <a href=\"x\">link</a> <br/> ") << QStringLiteral("link");
    QTest::newRow("unclosed-tag-stays") << QStringLiteral("a < b") << QStringLiteral("a < b");
    QTest::newRow("numeric") << QStringLiteral("caf&#233;") << QStringLiteral("caf\u00e9");
}

void TestTools::htmlToPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    // The namespace is needed because the test method of the same name hides the free function
    // inside this class. The same holds for normalize() and personFromString() below.
    QCOMPARE(Varnel::htmlToPlainText(html), plain);
}

void TestTools::markup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markup");
    QTest::newRow("lt-blank-digit") << QStringLiteral("if a < 3 then") << false;
    QTest::newRow("bold") << QStringLiteral("a <b>bold</b> move") << true;
    QTest::newRow("amp-entity") << QStringLiteral("Fish &amp; Chips") << true;
    QTest::newRow("numeric-entity") << QStringLiteral("&#8217;") << true;
    // An entity needs a name or number between & and ;, so "&;" does not count.
    QTest::newRow("bare-amp-semicolon") << QStringLiteral("a &; b") << false;
    QTest::newRow("bare-amp") << QStringLiteral("Fish & Chips") << false;
    QTest::newRow("tag-without-close") << QStringLiteral("<b no end") << false;
    // The closing > has to be on the same line as the <, otherwise the text is not taken for a
    // tag.
    QTest::newRow("gt-on-next-line") << QStringLiteral("<b\n>") << false;
    QTest::newRow("self-closing") << QStringLiteral("x<br/>y") << true;
    QTest::newRow("empty") << QString() << false;
}

void TestTools::markup()
{
    QFETCH(QString, text);
    QFETCH(bool, markup);
    QCOMPARE(stringContainsMarkup(text), markup);
    // Both functions must give the same answer for every row.
    QCOMPARE(isHtml(text), markup);
}

void TestTools::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCDATA");
    QTest::addColumn<bool>("containsMarkup");
    QTest::addColumn<QString>("expected");

    // With neither flag set the text is trimmed and escaped but keeps its newline, unlike the
    // CDATA row below.
    QTest::newRow("plain") << QStringLiteral(" Fish & Chips\nnext ") << false << false << QStringLiteral("Fish &amp; Chips\nnext");
    // Entities are resolved first, giving "a & b", and then escaped again. Escaping alone would
    // give "a &amp;amp; b".
    QTest::newRow("cdata-resolved-then-escaped") << QStringLiteral("a &amp; b\nc") << true << false << QStringLiteral("a &amp; b<br/>c");
    QTest::newRow("cdata-tag-escaped") << QStringLiteral("<b>x</b>") << true << false << QStringLiteral("&lt;b&gt;x&lt;/b&gt;");
    // Markup is passed through apart from the outer blanks, so even the bare & stays unescaped.
    QTest::newRow("markup-only-trimmed") << QStringLiteral("  <b>x</b> & y\n ") << false << true << QStringLiteral("<b>x</b> & y");
    // Were the CDATA flag to win, the result would be "a &amp; b".
    QTest::newRow("markup-wins-over-cdata") << QStringLiteral(" a & b ") << true << true << QStringLiteral("a & b");
}

void TestTools::normalize()
{
    QFETCH(QString, text);
    QFETCH(bool, isCDATA);
    QFETCH(bool, containsMarkup);
    QFETCH(QString, expected);
    QCOMPARE(Varnel::normalize(text, isCDATA, containsMarkup), expected);

    // The one-argument form decides on its own.
    QCOMPARE(Varnel::normalize(QStringLiteral(" <p>x</p> ")), QStringLiteral("<p>x</p>"));
    // Without markup this form also turns the newline into <br/>, which the three-argument form
    // does only for CDATA. These two checks use no column and repeat with each row.
    QCOMPARE(Varnel::normalize(QStringLiteral(" a < b\nc ")), QStringLiteral("a &lt; b<br/>c"));
}

void TestTools::personFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("null");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");

    QTest::newRow("name-angle-email") << QStringLiteral("Jane Doe <jane@example.org>") << false
                                      << QStringLiteral("Jane Doe") << QStringLiteral("jane@example.org");
    QTest::newRow("email-paren-name") << QStringLiteral("jane@example.org (Jane Doe)") << false
                                      << QStringLiteral("Jane Doe") << QStringLiteral("jane@example.org");
    QTest::newRow("mailto") << QStringLiteral("mailto:jane@example.org") << false
                            << QString() << QStringLiteral("jane@example.org");
    QTest::newRow("blanks") << QStringLiteral("   \t ") << true << QString() << QString();
    QTest::newRow("empty") << QString() << true << QString() << QString();
    QTest::newRow("bare-name") << QStringLiteral("  Jane   Doe ") << false << QStringLiteral("Jane Doe") << QString();
    QTest::newRow("name-in-parens") << QStringLiteral("(Jane Doe)") << false << QStringLiteral("Jane Doe") << QString();
    // Entities have to be resolved before the string is split, since the angle brackets around the
    // address are themselves written as entities.
    QTest::newRow("entities-resolved") << QStringLiteral("Jos&#233; &lt;jose@example.org&gt;") << false
                                       << QStringLiteral("Jos\u00e9") << QStringLiteral("jose@example.org");
    QTest::newRow("only-parens") << QStringLiteral("()") << true << QString() << QString();
    QTest::newRow("email-paren-inside") << QStringLiteral("(jane@example.org)") << false
                                        << QString() << QStringLiteral("jane@example.org");
    // Parentheses inside the angle brackets are dropped from the address and not read as a name.
    QTest::newRow("parens-inside-address") << QStringLiteral("Jane <(jane)@example.org>") << false
                                           << QStringLiteral("Jane") << QStringLiteral("jane@example.org");
    QTest::newRow("mailto-in-angles") << QStringLiteral("Jane <mailto:jane@example.org>") << false
                                      << QStringLiteral("Jane") << QStringLiteral("jane@example.org");
    // Parentheses are removed only when a pair encloses the whole name, so this row and the next
    // keep theirs.
    QTest::newRow("unclosed-paren-name") << QStringLiteral("(Jane Doe") << false << QStringLiteral("(Jane Doe")
                                         << QString();
    QTest::newRow("paren-name-with-more") << QStringLiteral("(Jane) Doe") << false << QStringLiteral("(Jane) Doe")
                                          << QString();
    QTest::newRow("tab-and-no-break-space") << QStringLiteral("Jane\tvan\u00a0Doe") << false
                                            << QStringLiteral("Jane van Doe") << QString();
    // An address needs a dotted domain, angle brackets or a name in parentheses after it.
    QTest::newRow("at-without-dot") << QStringLiteral("Brian@Stone") << false << QStringLiteral("Brian@Stone")
                                    << QString();
    QTest::newRow("at-without-dot-in-text") << QStringLiteral("Ann and team@home") << false
                                            << QStringLiteral("Ann and team@home") << QString();
    QTest::newRow("undotted-in-angles") << QStringLiteral("Brian <brian@localhost>") << false
                                        << QStringLiteral("Brian") << QStringLiteral("brian@localhost");
    QTest::newRow("undotted-paren-name") << QStringLiteral("brian@localhost (Brian)") << false
                                         << QStringLiteral("Brian") << QStringLiteral("brian@localhost");
    // Only a dot after the @ counts as a dotted domain, so this text stays a name.
    QTest::newRow("dot-only-before-at") << QStringLiteral("brian.stone@intranet") << false
                                        << QStringLiteral("brian.stone@intranet") << QString();
    QTest::newRow("simple-name") << QStringLiteral("Emeka Garcia") << false << QStringLiteral("Emeka Garcia")
                                 << QString();
}

void TestTools::personFromString()
{
    QFETCH(QString, text);
    QFETCH(bool, null);
    QFETCH(QString, name);
    QFETCH(QString, email);

    const PersonPtr p = Varnel::personFromString(text);
    // The pointer is set even for blank input; "nobody" is expressed by isNull() on the person
    // itself.
    QVERIFY(p);
    QCOMPARE(p->isNull(), null);
    QCOMPARE(p->name(), name);
    // QCOMPARE treats a null and an empty QString as equal, so nullness is compared separately
    // here and for the email.
    QCOMPARE(p->name().isNull(), name.isNull());
    QCOMPARE(p->email(), email);
    QCOMPARE(p->email().isNull(), email.isNull());
    QVERIFY(p->uri().isNull());
}

void TestTools::hostileStrings()
{
    // Long runs of markup-like characters must neither crash nor hang.
    const QString lts(100000, QLatin1Char('<'));
    QVERIFY(!stringContainsMarkup(lts));
    const QString amps(100000, QLatin1Char('&'));
    QVERIFY(!stringContainsMarkup(amps));
    // Only the returned pointer is checked; how such a string is split is left open.
    QVERIFY(Varnel::personFromString(QString(50000, QLatin1Char('@'))));
    // A QString may hold a NUL in the middle. The tag stands after it, so detection and escaping
    // must work by length and not stop at the NUL.
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("<b>");
    QVERIFY(stringContainsMarkup(withNul));
    QCOMPARE(escapeSpecialCharacters(withNul), QStringLiteral("a") + QChar(0) + QStringLiteral("&lt;b&gt;"));
}

QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
