// Subscription lists: the shapes real exports have, what an import skips and why, and
// read -> write -> read keeping the tree.

#include <varnel/opml/opmlreader.h>
#include <varnel/opml/opmlwriter.h>

#include <QtTest>

using namespace Varnel;

namespace {

// One line per outline: two blanks per level, the name, the feed URL in brackets and the
// categories in braces.
void render(const QList<Outline> &outlines, int depth, QStringList &lines)
{
    // Walks depth first and prints a parent before its children, so the line order is document
    // order and the indent alone shows the nesting.
    for (const Outline &o : outlines) {
        // An outline at depth 2 gets four blanks, as "Slash" does under "Tech" and "News". The
        // name comes from displayName(), not from the text member, so an outline that has just a
        // title still prints one.
        QString line = QString(depth * 2, QLatin1Char(' ')) + o.displayName();
        // Without a feed URL just the name is printed, so a folder and a plain note look alike
        // here. What sets them apart is the output of issues().
        if (!o.xmlUrl.isEmpty())
            line += QLatin1String(" [") + o.xmlUrl + QLatin1Char(']');
        if (!o.categories.isEmpty())
            line += QLatin1String(" {") + o.categories.join(QLatin1Char(',')) + QLatin1Char('}');
        lines << line;
        render(o.children, depth + 1, lines);
    }
}

// The lines are joined without a trailing newline and an empty list gives an empty string; the
// expected trees in shapes_data() are written to match.
QString render(const SubscriptionList &list)
{
    QStringList lines;
    render(list.outlines, 0, lines);
    return lines.join(QLatin1Char('\n'));
}

// Gives one line per skipped outline, in the order the list reports them. A list with nothing
// skipped gives an empty string, which compares equal to the QString() in the rows.
QString issues(const SubscriptionList &list)
{
    QStringList lines;
    for (const OutlineIssue &issue : list.issues())
        lines << issue.description();
    return lines.join(QLatin1Char('\n'));
}

// Puts the body in as it stands, without escaping, so that a row can hold XML that is not well
// formed. The declaration is the very first thing in the result; rows that need something before
// it prepend their own bytes.
QByteArray opml(const char *body, const char *version = "2.0")
{
    // The first literal is wrapped in a QByteArray so that + joins strings; adding two char
    // pointers would not compile.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"") + version
        + "\"><head><title>Mine</title></head><body>" + body + "</body></opml>\n";
}

} // namespace

class tst_Opml : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    // Qt Test finds the rows of a test by its name plus "_data", so this forwarder is what makes
    // roundTrip() run over the same rows. A row added to shapes_data() is therefore tested by
    // both, and its input must survive being written and read again.
    void roundTrip_data() { shapes_data(); }
    void roundTrip();
    void attributesKept();
    void headKept();
    void subscriptionsWithFolders();
    void notOpml_data();
    void notOpml();
    void writtenEscaping();
    void deepNesting();
};

// Columns: the input, the tree as render() prints it, the skipped outlines as issues() prints
// them, and whether the reader had to repair the input.
void tst_Opml::shapes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<bool>("repaired");

    QTest::newRow("flat")
        << opml("<outline text=\"A\" type=\"rss\" xmlUrl=\"http://a.example/feed\"/>"
                "<outline text=\"B\" type=\"rss\" xmlUrl=\"https://b.example/rss\"/>")
        << QStringLiteral("A [http://a.example/feed]\nB [https://b.example/rss]") << QString() << false;
    // With no text attribute the display name falls back to the title.
    QTest::newRow("opml-1.0-title-only")
        << opml("<outline title=\"Only a title\" xmlUrl=\"http://t.example/\"/>", "1.0")
        << QStringLiteral("Only a title [http://t.example/]") << QString() << false;
    // The folders have no xmlUrl either, but they have children, so none of them is reported as
    // skipped.
    QTest::newRow("nested-folders")
        << opml("<outline text=\"Tech\"><outline text=\"News\">"
                "<outline text=\"Slash\" xmlUrl=\"http://s.example/\"/></outline>"
                "<outline text=\"Blog\" xmlUrl=\"http://b.example/\"/></outline>")
        << QStringLiteral("Tech\n  News\n    Slash [http://s.example/]\n  Blog [http://b.example/]") << QString() << false;
    // The attribute is split at the comma and the blank after it is dropped. The braces would
    // otherwise show " /Harvard/Sports" with a leading blank.
    QTest::newRow("category-paths")
        << opml("<outline text=\"W\" xmlUrl=\"http://w.example/\" category=\"/Boston/Weather, /Harvard/Sports\"/>")
        << QStringLiteral("W [http://w.example/] {/Boston/Weather,/Harvard/Sports}") << QString() << false;
    QTest::newRow("attribute-names-in-any-case")
        << opml("<outline TEXT=\"Loud\" XMLURL=\"http://l.example/\" htmlurl=\"http://l.example/site\"/>")
        << QStringLiteral("Loud [http://l.example/]") << QString() << false;
    // An outline with neither a feed URL nor children is reported, whether it is self-closed or an
    // empty pair of tags. It still stays in the tree: skipping concerns subscriptions, not
    // outlines.
    QTest::newRow("skipped-no-xmlurl")
        << opml("<outline text=\"Note to self\"/><outline text=\"Empty folder\"></outline>")
        << QStringLiteral("Note to self\nEmpty folder")
        << QStringLiteral("Note to self: no xmlUrl\nEmpty folder: no xmlUrl") << false;
    // Reports name an outline by its path, the folder names joined with a slash, as in "Tech/F".
    QTest::newRow("skipped-not-http")
        << opml("<outline text=\"Tech\"><outline text=\"F\" xmlUrl=\"feed://f.example/\"/>"
                "<outline text=\"G\" xmlUrl=\"ftp://g.example/x\"/></outline>")
        << QStringLiteral("Tech\n  F [feed://f.example/]\n  G [ftp://g.example/x]")
        << QStringLiteral("Tech/F: xmlUrl feed://f.example/ is not http(s)\nTech/G: xmlUrl ftp://g.example/x is not http(s)")
        << false;
    // URLs are compared without their surrounding blanks and across folders, yet the outline keeps
    // its URL as written. That is why the expected report has two blanks after "earlier" and one
    // at the end.
    QTest::newRow("skipped-duplicate")
        << opml("<outline text=\"A\" xmlUrl=\"http://a.example/\"/>"
                "<outline text=\"Again\"><outline text=\"A2\" xmlUrl=\" http://a.example/ \"/></outline>")
        << QStringLiteral("A [http://a.example/]\nAgain\n  A2 [ http://a.example/ ]")
        << QStringLiteral("Again/A2: duplicate of an earlier  http://a.example/ ") << false;
    // A bare ampersand is not well-formed XML. It has to come back as a literal one, in the name
    // as well as in the query of the URL.
    QTest::newRow("broken-bare-ampersand")
        << opml("<outline text=\"Tom & Jerry\" xmlUrl=\"http://p.example/?a=1&b=2\"/>")
        << QStringLiteral("Tom & Jerry [http://p.example/?a=1&b=2]") << QString() << true;
    // XML allows nothing before the declaration, not even blanks, so dropping them counts as a
    // repair.
    QTest::newRow("broken-leading-blank-lines")
        << QByteArray("\n\n   \n") + opml("<outline text=\"A\" xmlUrl=\"http://a.example/\"/>")
        << QStringLiteral("A [http://a.example/]") << QString() << true;
    QTest::newRow("broken-junk-before-declaration")
        << QByteArray("Warning: export.php line 3\n") + opml("<outline text=\"A\" xmlUrl=\"http://a.example/\"/>")
        << QStringLiteral("A [http://a.example/]") << QString() << true;
    // XML predefines just five entities, and these two HTML ones are not among them. They must
    // become U+00E9 and U+00A0 instead of ending the parse.
    QTest::newRow("broken-undeclared-entity")
        << opml("<outline text=\"Caf&eacute;&nbsp;Talk\" xmlUrl=\"http://c.example/\"/>")
        << QString::fromUtf8("Caf\u00e9\u00a0Talk [http://c.example/]") << QString() << true;
    // The body and the root are never closed. Outlines complete before the end are kept and the
    // result is still ok, with the repair recorded.
    QTest::newRow("broken-truncated")
        << QByteArray("<?xml version=\"1.0\"?><opml version=\"2.0\"><body><outline text=\"A\" xmlUrl=\"http://a.example/\"/>"
                      "<outline text=\"B\" xmlUrl=\"http://b.example/\"/>")
        << QStringLiteral("A [http://a.example/]\nB [http://b.example/]") << QString() << true;
    // The escaped tags are decoded once and stay text in the name. The four-byte UTF-8 character
    // needs a surrogate pair in a QString. All of this is well formed, so no repair may be
    // recorded.
    QTest::newRow("outside-bmp-and-markup-in-text")
        << opml("<outline text=\"&lt;b&gt;Bold&lt;/b&gt; \xF0\x9F\x8E\x99\" xmlUrl=\"http://m.example/\"/>")
        << QString::fromUtf8("<b>Bold</b> \xF0\x9F\x8E\x99 [http://m.example/]") << QString() << false;
}

void tst_Opml::shapes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tree);
    QFETCH(QString, skipped);
    QFETCH(bool, repaired);

    const OpmlReadResult result = readOpml(bytes);
    QVERIFY2(result.ok, qPrintable(result.errorMessage));
    QCOMPARE(render(result.list), tree);
    QCOMPARE(issues(result.list), skipped);
    // Compares just whether there were repairs; their number and wording are left open.
    QCOMPARE(!result.repairs.isEmpty(), repaired);
    // The quick check has to accept the damaged inputs too, including those with blanks or a stray
    // line before the declaration.
    QVERIFY(looksLikeOpml(bytes));
}

void tst_Opml::roundTrip()
{
    QFETCH(QByteArray, bytes);
    const OpmlReadResult first = readOpml(bytes);
    QVERIFY(first.ok);
    const QByteArray written = writeOpml(first.list);
    // Writing the same list twice must give identical bytes.
    QCOMPARE(writeOpml(first.list), written);
    const OpmlReadResult second = readOpml(written);
    QVERIFY2(second.ok, qPrintable(second.errorMessage));
    // The first read may have repaired its input, but what the writer produces must be readable
    // without any repair.
    QVERIFY(second.repairs.isEmpty());
    QVERIFY(second.list == first.list);
    QCOMPARE(render(second.list), render(first.list));
}

void tst_Opml::attributesKept()
{
    // The description and language have members of their own and are missing from the attribute
    // list below, while version and isComment stay in it as unknown attributes.
    const OpmlReadResult result = readOpml(opml(
        "<outline text=\"A\" xmlUrl=\"http://a.example/\" zeta=\"1\" alpha=\"2\" isComment=\"false\" "
        "description=\"About A\" language=\"de\" version=\"RSS2\"/>"));
    QVERIFY(result.ok);
    const Outline &a = result.list.outlines.at(0);
    QCOMPARE(a.description, QStringLiteral("About A"));
    QCOMPARE(a.language, QStringLiteral("de"));
    // Unknown attributes in the order written: never sorted, never dropped.
    const QList<QPair<QString, QString>> expected{{QStringLiteral("zeta"), QStringLiteral("1")},
                                                  {QStringLiteral("alpha"), QStringLiteral("2")},
                                                  {QStringLiteral("isComment"), QStringLiteral("false")},
                                                  {QStringLiteral("version"), QStringLiteral("RSS2")}};
    QCOMPARE(a.attributes, expected);
    QCOMPARE(a.attribute(QStringLiteral("alpha")), QStringLiteral("2"));
    // A null string marks an attribute that is not there.
    QVERIFY(a.attribute(QStringLiteral("missing")).isNull());
    const QByteArray written = writeOpml(result.list);
    // The name zeta comes before alpha in the input, against the alphabet, so a writer that sorts
    // its attributes fails here.
    QVERIFY(written.indexOf("zeta=\"1\"") < written.indexOf("alpha=\"2\""));
}

void tst_Opml::headKept()
{
    const QByteArray bytes("<opml version=\"1.0\"><head><title> Feeds </title><dateCreated>Mon, 31 Dec 2026 10:00:00 GMT"
                           "</dateCreated><ownerName>Kim</ownerName></head><body/></opml>");
    const OpmlReadResult result = readOpml(bytes);
    QVERIFY(result.ok);
    // The title is trimmed and kept apart from the other head elements. This is why dateCreated,
    // the second element in the head, is at index 0 of the list below.
    QCOMPARE(result.list.title, QStringLiteral("Feeds"));
    QCOMPARE(result.list.headValue(QStringLiteral("ownerName")), QStringLiteral("Kim"));
    QCOMPARE(result.list.head.at(0).first, QStringLiteral("dateCreated"));
    QVERIFY(readOpml(writeOpml(result.list)).list == result.list);
}

void tst_Opml::subscriptionsWithFolders()
{
    const OpmlReadResult result = readOpml(opml(
        "<outline text=\"Tech\"><outline text=\"News\"><outline text=\"S\" xmlUrl=\"http://s.example/\"/></outline></outline>"
        "<outline text=\"Top\" xmlUrl=\"http://t.example/\"/><outline text=\"Dup\" xmlUrl=\"http://s.example/\"/>"));
    QVERIFY(result.ok);
    const QList<Subscription> subscriptions = result.list.subscriptions();
    // Three outlines have a feed URL, but "Dup" repeats the URL of "S". The first in document
    // order wins, even though it sits two folders deep and the repeat is at the top level.
    QCOMPARE(subscriptions.size(), 2);
    QCOMPARE(subscriptions.at(0).outline.text, QStringLiteral("S"));
    // The folder path runs from the outermost folder inwards and leaves out the subscription's own
    // name.
    QCOMPARE(subscriptions.at(0).folder, (QStringList{QStringLiteral("Tech"), QStringLiteral("News")}));
    QVERIFY(subscriptions.at(1).folder.isEmpty());
    const QList<OutlineIssue> skipped = result.list.issues();
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0).reason, OutlineIssue::Duplicate);
    // The position is a path of indexes from the top level down: {2} is the third top-level
    // outline.
    QCOMPARE(skipped.at(0).position, (QList<int>{2}));
}

void tst_Opml::notOpml_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("rss") << QByteArray("<rss version=\"2.0\"><channel/></rss>");
    // The word "opml" occurs in the text of this page, so searching the bytes for it would not be
    // enough to recognise a list.
    QTest::newRow("html") << QByteArray("<!DOCTYPE html><html><body>opml</body></html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("just words");
}

void tst_Opml::notOpml()
{
    QFETCH(QByteArray, bytes);
    const OpmlReadResult result = readOpml(bytes);
    QVERIFY(!result.ok);
    QVERIFY(!result.errorMessage.isEmpty());
    QVERIFY(!looksLikeOpml(bytes));
}

void tst_Opml::writtenEscaping()
{
    SubscriptionList list;
    // In XML text the sequence "]]>" must not appear literally, so the writer has to escape its
    // last character.
    list.title = QStringLiteral("A & B <list> ]]>");
    Outline outline;
    // A parser turns a raw tab or newline inside an attribute value into a blank. Both come back
    // unchanged only if they are written as character references.
    outline.text = QStringLiteral("\"Quoted\" & <tagged>\tand\nlines\x01");
    outline.xmlUrl = QStringLiteral("http://e.example/?a=1&b=2");
    list.outlines.append(outline);
    const QByteArray written = writeOpml(list);
    const OpmlReadResult result = readOpml(written);
    QVERIFY(result.ok);
    QVERIFY(result.repairs.isEmpty());
    QCOMPARE(result.list.title, list.title);
    // The control character cannot be written; everything else comes back as it was.
    QCOMPARE(result.list.outlines.at(0).text, QStringLiteral("\"Quoted\" & <tagged>\tand\nlines"));
    QCOMPARE(result.list.outlines.at(0).xmlUrl, outline.xmlUrl);
}

void tst_Opml::deepNesting()
{
    QByteArray body;
    // Each level is a folder named "f" around the next one, with one feed in the innermost.
    const int depth = 2000;
    for (int i = 0; i < depth; ++i)
        body += "<outline text=\"f\">";
    body += "<outline text=\"leaf\" xmlUrl=\"http://deep.example/\"/>";
    for (int i = 0; i < depth; ++i)
        body += "</outline>";
    const OpmlReadResult result = readOpml(opml(body.constData()));
    QVERIFY(result.ok);
    const QList<Subscription> subscriptions = result.list.subscriptions();
    QCOMPARE(subscriptions.size(), 1);
    // One folder name per level, 2000 in all; the leaf is not part of its own path.
    QCOMPARE(subscriptions.at(0).folder.size(), depth);
    // Writing, reading again and comparing must all cope with the same depth.
    QVERIFY(readOpml(writeOpml(result.list)).list == result.list);
}

// Runs the tests with a QCoreApplication, without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Opml)
#include "tst_opml.moc"
