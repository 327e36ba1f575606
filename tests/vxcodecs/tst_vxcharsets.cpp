/*
 * Runs VxCharsets::resolveEntities() and VxCharsets::fromWindows1252() over tables of input and
 * expected output, and walks the entity table itself to check that the lookup finds what the table
 * holds. Qt Test calls a function ending in _data first to fill the rows, then the function
 * without that ending once per row, where QFETCH reads the columns back by name. The tests share
 * no state, so each can run alone. Besides values, they check that unresolved input comes back
 * sharing its buffer and that inputs of a million characters are handled.
 */
#include <QtTest>

#include "entitytable_p.h"
#include "vxcharsets_p.h"

class TestVxCharsets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolve_data();
    void resolve();
    void everyTableEntryResolves();
    void unresolvedInputIsShared_data();
    void unresolvedInputIsShared();
    void hugeInput_data();
    void hugeInput();
    void windows1252_data();
    void windows1252();
};

void TestVxCharsets::resolve_data()
{
    // Column names and types must match the QFETCH lines of resolve(). Qt Test looks them up at
    // run time, so a mismatch compiles and then fails.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("no reference") << QStringLiteral("plain text") << QStringLiteral("plain text");

    // Named references: case-sensitive, exact name, including the table ends and names
    // that are prefixes of one another.
    QTest::newRow("amp") << QStringLiteral("&amp;") << QStringLiteral("&");
    QTest::newRow("eacute") << QStringLiteral("&eacute;") << QStringLiteral("\u00e9");
    QTest::newRow("Eacute") << QStringLiteral("&Eacute;") << QStringLiteral("\u00c9");
    // The exact spelling counts: eacute and Eacute are two names with two values, and EAcute is
    // neither, so it stays as written.
    QTest::newRow("wrong case") << QStringLiteral("&EAcute;") << QStringLiteral("&EAcute;");
    QTest::newRow("upper-case AMP") << QStringLiteral("&AMP;") << QStringLiteral("&");
    QTest::newRow("not") << QStringLiteral("&not;") << QStringLiteral("\u00ac");
    QTest::newRow("notin") << QStringLiteral("&notin;") << QStringLiteral("\u2209");
    // not, notin and notinva begin alike; a lookup that settled for the shortest match would turn
    // this one into U+00AC followed by "inva;".
    QTest::newRow("notinva") << QStringLiteral("&notinva;") << QStringLiteral("\u2209");
    QTest::newRow("prefix of a name") << QStringLiteral("&no;") << QStringLiteral("&no;");
    // HTML parsers accept some old names without a semicolon and would read U+00AC and "it;" here.
    // This resolver takes the name up to the semicolon, and notit is no name.
    QTest::newRow("legacy prefix match") << QStringLiteral("&notit;") << QStringLiteral("&notit;");
    // First and last name in sorted order, where a search with a bound off by one would miss.
    QTest::newRow("first entry") << QStringLiteral("&AElig;") << QStringLiteral("\u00c6");
    QTest::newRow("last entry") << QStringLiteral("&zwnj;") << QStringLiteral("\u200c");
    QTest::newRow("longest name") << QStringLiteral("&CounterClockwiseContourIntegral;")
                                  << QStringLiteral("\u2233");
    QTest::newRow("two code points") << QStringLiteral("&NotEqualTilde;")
                                     << QStringLiteral("\u2242\u0338");
    // One code point but two UTF-16 units, D835 DD04, so a value's length is not its number of
    // characters.
    QTest::newRow("outside the BMP") << QStringLiteral("&Afr;") << QStringLiteral("\U0001D504");
    QTest::newRow("two-letter name") << QStringLiteral("&GT;") << QStringLiteral(">");

    // Numeric references.
    QTest::newRow("decimal") << QStringLiteral("&#233;") << QStringLiteral("\u00e9");
    // 0x1F600 less 0x10000 is 0xF600, which splits into the surrogates D83D and DE00.
    QTest::newRow("hex") << QStringLiteral("&#x1F600;") << QStringLiteral("\U0001F600");
    QTest::newRow("hex upper X, lower digits") << QStringLiteral("&#X1f600;")
                                               << QStringLiteral("\U0001F600");
    QTest::newRow("decimal outside the BMP") << QStringLiteral("&#128512;")
                                             << QStringLiteral("\U0001F600");
    // The number of digits must not decide: the zeros add nothing, leaving 65 and 0x41, both the
    // letter A.
    QTest::newRow("leading zeros") << QStringLiteral("&#0000000000000000000065;&#x00000000000041;")
                                   << QStringLiteral("AA");
    QTest::newRow("last code point") << QStringLiteral("&#x10FFFF;") << QStringLiteral("\U0010FFFF");
    // D7FF and E000 are the neighbours of the surrogate range D800 to DFFF and must pass through
    // unreplaced.
    QTest::newRow("before surrogates") << QStringLiteral("&#xD7FF;") << QStringLiteral("\ud7ff");
    QTest::newRow("after surrogates") << QStringLiteral("&#xE000;") << QStringLiteral("\ue000");

    // Numeric references to characters a string cannot hold become U+FFFD.
    QTest::newRow("zero") << QStringLiteral("&#0;") << QStringLiteral("\ufffd");
    QTest::newRow("hex zero") << QStringLiteral("&#x0000;") << QStringLiteral("\ufffd");
    QTest::newRow("high surrogate") << QStringLiteral("&#xD800;") << QStringLiteral("\ufffd");
    QTest::newRow("low surrogate") << QStringLiteral("&#xDFFF;") << QStringLiteral("\ufffd");
    // 55296 is 0xD800: the surrogate check has to act on the value, whichever base it was written
    // in.
    QTest::newRow("decimal surrogate") << QStringLiteral("&#55296;") << QStringLiteral("\ufffd");
    QTest::newRow("past the last code point") << QStringLiteral("&#x110000;")
                                              << QStringLiteral("\ufffd");
    // 1114112 is 0x110000, one past U+10FFFF.
    QTest::newRow("decimal past the last code point") << QStringLiteral("&#1114112;")
                                                      << QStringLiteral("\ufffd");
    // 2^32 + 65 and 2^64 + 65: wrap-around would turn these into 'A'.
    QTest::newRow("wraps 32 bits") << QStringLiteral("&#4294967361;") << QStringLiteral("\ufffd");
    QTest::newRow("wraps 32 bits, hex") << QStringLiteral("&#x100000041;")
                                        << QStringLiteral("\ufffd");
    QTest::newRow("wraps 64 bits") << QStringLiteral("&#x10000000000000041;")
                                   << QStringLiteral("\ufffd");
    // Too long for a 64-bit accumulator, so the value has to stop growing once it is past the last
    // code point.
    QTest::newRow("many digits") << QStringLiteral("&#99999999999999999999999999999999999999;")
                                 << QStringLiteral("\ufffd");

    // Unclosed, unknown or malformed references stay as written.
    const char *const unchanged[] = {
        "&amp", "&amp text", "&eacute", "&#233", "&#x41 ", "&unknown;", "&;", "&", "text&",
        "&#", "&#x", "&#;", "&#x;", "&#12a;", "&#xG;", "&#x-1;", "&# 65;", "&#-65;", "&#+65;",
        "& amp;", "&am p;", "&#X;", "&&&&", "&x;",
        "&aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;", // longer than any name
    };
    // The input doubles as the row name, so a failure shows the text that caused it.
    for (const char *text : unchanged)
        QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(text);
    QTest::newRow("non-ASCII in name") << QStringLiteral("&am\u00e9;") << QStringLiteral("&am\u00e9;");
    // U+0661 is a digit to QChar::isDigit() but not in a character reference, so digits have to be
    // tested as ASCII.
    QTest::newRow("non-ASCII digit") << QStringLiteral("&#\u0661;") << QStringLiteral("&#\u0661;");

    // One pass, left to right: what a reference produces is not looked at again, and a
    // failed reference does not hide the one that follows it.
    QTest::newRow("amp;amp;") << QStringLiteral("&amp;amp;") << QStringLiteral("&amp;");
    // &#38; gives an ampersand, which now stands before "lt;". Scanning the output again would
    // wrongly go on to a less-than sign.
    QTest::newRow("#38;lt;") << QStringLiteral("&#38;lt;") << QStringLiteral("&lt;");
    QTest::newRow("double ampersand") << QStringLiteral("&&amp;") << QStringLiteral("&&");
    // The second ampersand ends the unclosed name and starts a reference of its own, so &amp stays
    // and &lt; resolves.
    QTest::newRow("unclosed then named") << QStringLiteral("&amp&lt;") << QStringLiteral("&amp<");
    QTest::newRow("unclosed then numeric") << QStringLiteral("&#12&#65;") << QStringLiteral("&#12A");
    QTest::newRow("hex then named") << QStringLiteral("&#x&gt;") << QStringLiteral("&#x>");
    QTest::newRow("adjacent") << QStringLiteral("&lt;&gt;&#65;&#x42;") << QStringLiteral("<>AB");
    QTest::newRow("mixed text")
        << QStringLiteral("Caf&eacute; &amp; cr&#232;me br&#xFB;l&#xE9;e &unknown; &#x1F600;!")
        << QStringLiteral("Caf\u00e9 & cr\u00e8me br\u00fbl\u00e9e &unknown; \U0001F600!");
    QTest::newRow("markup") << QStringLiteral("&lt;p class=&quot;x&quot;&gt;a &amp b&lt;/p&gt;")
                            << QStringLiteral("<p class=\"x\">a &amp b</p>");
}

void TestVxCharsets::resolve()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(VxCharsets::resolveEntities(input), expected);
}

// Checks the generated table and the lookup together: every name is found, with its
// own value, wherever it sits in the sorted order.
void TestVxCharsets::everyTableEntryResolves()
{
    using namespace VxEntities;
    // Starts empty, so the first comparison also proves that the first name is not empty.
    QByteArray previous;
    for (const EntityEntry &entry : entityTable) {
        const QByteArray name(entityNames + entry.nameOffset, entry.nameLength);
        // Strictly ascending order rules out duplicates as well as disorder. Bytes are compared,
        // so upper-case letters sort before lower-case ones.
        QVERIFY2(previous < name, name.constData());
        previous = name;

        // valueLength counts UTF-16 units: a value may be a single unit, a surrogate pair or a
        // character with a combining mark.
        const QString value(reinterpret_cast<const QChar *>(entry.value), entry.valueLength);
        // The x and y on either side show that the replacement takes the reference and nothing
        // around it.
        const QString input = QLatin1String("x&") + QString::fromLatin1(name) + QLatin1String(";y");
        QCOMPARE(VxCharsets::resolveEntities(input), QLatin1Char('x') + value + QLatin1Char('y'));
    }
}

void TestVxCharsets::unresolvedInputIsShared_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QStringLiteral("");
    QTest::newRow("no ampersand") << QStringLiteral("no references here");
    // The last reference would become U+FFFD if it were closed; without its semicolon it stays,
    // and the whole string is unchanged.
    QTest::newRow("only unresolved") << QStringLiteral("&unknown; & &amp &#; &#xD800");
}

void TestVxCharsets::unresolvedInputIsShared()
{
    QFETCH(QString, input);
    const QString result = VxCharsets::resolveEntities(input);
    QCOMPARE(result, input);
    // Equal pointers mean that the result shares the input's buffer through QString's implicit
    // sharing. constData() does not detach, so asking for the pointer makes no copy.
    QCOMPARE(result.constData(), input.constData());
}

// Input built to make a careless scanner quadratic or make it overflow; each must come
// back right (ctest's timeout catches a scanner that does not come back at all).
void TestVxCharsets::hugeInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const qsizetype n = 1 << 20;
    // Each of the 1048576 ampersands could start a reference. Looking ahead to the end of the
    // string from each would take about n * n / 2 steps.
    const QString ampersands(n, u'&');
    QTest::newRow("ampersands") << ampersands << ampersands;

    const QString zeros(n, u'0');
    QTest::newRow("closed zeros") << QStringLiteral("&#") + zeros + QStringLiteral(";")
                                  << QStringLiteral("\ufffd");
    QTest::newRow("unclosed zeros") << QStringLiteral("&#") + zeros << QStringLiteral("&#") + zeros;
    QTest::newRow("zeros then A") << QStringLiteral("&#") + zeros + QStringLiteral("65;")
                                  << QStringLiteral("A");
    // Unlike the zeros, each of these digits adds to the value, so the running number must be
    // capped on the way.
    QTest::newRow("hex digits") << QStringLiteral("&#x") + QString(n, u'F') + QStringLiteral(";")
                                << QStringLiteral("\ufffd");

    const QString longName = QStringLiteral("&") + QString(n, u'a') + QStringLiteral(";");
    QTest::newRow("long name") << longName << longName;

    QTest::newRow("many references") << QStringLiteral("&amp;").repeated(n) << ampersands;
    // Six characters with two unclosed references, repeated 262144 times: 1572864 characters to
    // give back as they are.
    const QString unclosed = QStringLiteral("&#1&lt").repeated(n / 4);
    QTest::newRow("many unclosed") << unclosed << unclosed;
}

void TestVxCharsets::hugeInput()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // QCOMPARE would print a megabyte on failure.
    const QString result = VxCharsets::resolveEntities(input);
    // Sizes go first: a failure here prints two numbers and tells a wrong length from wrong
    // content.
    QCOMPARE(result.size(), expected.size());
    QVERIFY(result == expected);
}

void TestVxCharsets::windows1252_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");

    QTest::newRow("nul") << 0x00 << 0x0000;
    QTest::newRow("ascii") << 0x41 << 0x0041;
    QTest::newRow("del") << 0x7F << 0x007F;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    // Between 0x80 and 0x9F the code page departs from Latin-1, and five bytes there have no
    // character: 81, 8D, 8F, 90 and 9D. They map to the control code of the same value.
    QTest::newRow("hole 0x81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("hole 0x8D") << 0x8D << 0x008D;
    QTest::newRow("hole 0x8F") << 0x8F << 0x008F;
    QTest::newRow("hole 0x90") << 0x90 << 0x0090;
    QTest::newRow("left quote") << 0x93 << 0x201C;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("hole 0x9D") << 0x9D << 0x009D;
    QTest::newRow("y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("last") << 0xFF << 0x00FF;
}

void TestVxCharsets::windows1252()
{
    QFETCH(int, byte);
    QFETCH(int, expected);
    // The cast keeps 0xE9 at 233 where a signed char would make it -23. Comparing as int prints
    // numbers on failure.
    QCOMPARE(int(VxCharsets::fromWindows1252(static_cast<unsigned char>(byte))), expected);
}

QTEST_APPLESS_MAIN(TestVxCharsets)

#include "tst_vxcharsets.moc"
