/*
 * Qt Test cases that pin down how DocumentSource turns raw bytes into a hash, a DOM tree or an
 * error. Each case builds sources from literal bytes, asks for the DOM, then compares the tree,
 * the error text and position, or the list of repairs. Parsing waits for asDomDocument() and its
 * outcome is shared between copies, so the order of copying, capturing messages and asking for the
 * DOM matters. Cases about silence either capture output in a MessageLog or make a warning fail
 * the test.
 */
#include "../common/messagelog.h"

#include <varnel/core/documentsource.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>

using namespace Varnel;

// QTest finds these private slots through the meta-object and runs them in turn. A slot ending in
// _data is not a test: it fills the table for the slot with the same stem, which then runs once
// per row.
class TestDocumentSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hash_data();
    void hash();
    void defaultSource();
    void emptyBytes();
    void domIsSharedByCopies();
    void malformedLogsOnce_data();
    void malformedLogsOnce();
    void notAFeedIsQuiet_data();
    void notAFeedIsQuiet();
    void jsonIsNotXml();
    void repairedFeed();
    void namespacesAreProcessed();
    void whitespaceOnlyTextIsDropped();
    void nestingLimit_data();
    void nestingLimit();
};

void TestDocumentSource::hash_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("expected");

    // QTest checks that a streamed value has the type of its column, hence the u suffixes. Empty
    // input hashes to 0, not to the starting value 5381.
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("abc") << QByteArray("abc") << 193485963u;
    // The zero byte ends the hash before anything is mixed in, which leaves 5381 and keeps this
    // input distinct from the empty one.
    QTest::newRow("single-zero-byte") << QByteArray(1, '\0') << 5381u;
    // Each step is h * 33 + byte: 5381 gives 177670 after a, 5863208 after b and 193485963 after
    // c. The bytes after the zero leave the hash alone, though size() must still report 7.
    QTest::newRow("stops-at-zero") << QByteArray("abc\0def", 7) << 193485963u;
    // Bytes above 127 count as unsigned values.
    QTest::newRow("high-byte") << QByteArray("\xff") << (5381u * 33u + 255u);
    // Long input wraps in 32 bits instead of overflowing.
    QTest::newRow("wraps") << QByteArray(64, 'z') << [] {
        // The expected value is computed with quint32, since unsigned arithmetic is reduced modulo
        // 2^32; a signed type would overflow with undefined behaviour.
        quint32 h = 5381;
        for (int i = 0; i < 64; ++i)
            h = h * 33u + 'z';
        return uint(h);
    }();
}

void TestDocumentSource::hash()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, expected);
    const DocumentSource src(bytes, QStringLiteral("http://example.org/feed"));
    QCOMPARE(src.hash(), expected);
    // Asking a second time must give the same value, so the first call may not leave state behind
    // that alters the result.
    QCOMPARE(src.hash(), expected);
    QCOMPARE(src.size(), int(bytes.size()));
}

void TestDocumentSource::defaultSource()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const DocumentSource src;
    QCOMPARE(src.size(), 0);
    QCOMPARE(src.hash(), 0u);
    QVERIFY(src.url().isEmpty());
    QVERIFY(src.asByteArray().isEmpty());
    QVERIFY(src.asDomDocument().isNull());
}

void TestDocumentSource::emptyBytes()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const DocumentSource src{QByteArray(), QString()};
    QVERIFY(src.asDomDocument().isNull());
    QCOMPARE(src.size(), 0);
    QCOMPARE(src.hash(), 0u);
    QCOMPARE(src.errorMessage(), QStringLiteral("empty document"));
    QCOMPARE(src.errorLine(), 0);
    // Blank bytes are as empty as none.
    const DocumentSource blank{QByteArray(" \r\n\t "), QString()};
    QVERIFY(blank.asDomDocument().isNull());
    QCOMPARE(blank.errorMessage(), QStringLiteral("empty document"));
}

void TestDocumentSource::domIsSharedByCopies()
{
    const DocumentSource original(QByteArray("<rss><channel/></rss>"), QStringLiteral("u"));
    // This copy is taken before any parsing and the one below after it; both must reach the tree
    // that the original hands out.
    const DocumentSource copyBefore(original);
    QDomDocument first = original.asDomDocument();
    QVERIFY(!first.isNull());

    // A change through one handle is seen through every copy: they share one tree.
    first.documentElement().setAttribute(QStringLiteral("marker"), QStringLiteral("1"));
    DocumentSource assigned;
    assigned = original;
    QCOMPARE(copyBefore.asDomDocument().documentElement().attribute(QStringLiteral("marker")), QStringLiteral("1"));
    QCOMPARE(assigned.asDomDocument().documentElement().attribute(QStringLiteral("marker")), QStringLiteral("1"));
    QCOMPARE(assigned.url(), QStringLiteral("u"));
}

void TestDocumentSource::malformedLogsOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    // Ill-formed bytes that do not look like a feed are never repaired; a Strict source
    // repairs nothing at all.
    QTest::newRow("page") << QByteArray("<html><body></html>") << int(DocumentSource::Lenient);
    QTest::newRow("strict-feed") << QByteArray("<rss><channel></rss>") << int(DocumentSource::Strict);
}

void TestDocumentSource::malformedLogsOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    // The mode travels through the table as an int and is cast back here. Both sources are built
    // before the log starts capturing, so the expected line is caught only because construction
    // does not parse.
    const DocumentSource src(bytes, QString(), DocumentSource::Mode(mode));
    const DocumentSource copy(src);
    // Nothing on standard error by default; with varnel.parse's debug output on, one
    // line in that category, however often the DOM is asked for.
    const MessageLog log(QStringLiteral("varnel.parse.debug=true"));
    QVERIFY(src.asDomDocument().isNull());
    QVERIFY(copy.asDomDocument().isNull());
    QVERIFY(src.asDomDocument().isNull());
    // The whole list is compared, so a second line fails the test. Three requests over two copies
    // give one message only if the failed outcome is remembered and shared too.
    QCOMPARE(log.messages(), QStringList{QStringLiteral("varnel.parse: not XML: \"Opening and ending tag mismatch.\" on line 1")});
    QCOMPARE(src.mode(), DocumentSource::Mode(mode));
    QVERIFY(src.repairs().isEmpty());
    QCOMPARE(src.errorMessage(), QStringLiteral("Opening and ending tag mismatch."));
    QCOMPARE(src.errorLine(), 1);
    QVERIFY(src.errorColumn() > 0);
}

void TestDocumentSource::notAFeedIsQuiet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("html-page") << QByteArray("<html><head><title>x</title></head><body><p>a<br>b</body></html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("json") << QByteArray("{\"title\": \"no version\"}");
    QTest::newRow("too-deep") << QByteArray("<a>").repeated(5000);
    // The entity nbsp is not predefined in XML, so Strict must refuse this row, while Lenient can
    // repair it.
    QTest::newRow("broken-feed-strict") << QByteArray("<rss><channel><title>&nbsp;</title></channel></rss>");
}

void TestDocumentSource::notAFeedIsQuiet()
{
    // Input that is merely not a feed prints nothing under the default logging rules,
    // in any category and at any level: the outcome says what went wrong.
    QFETCH(QByteArray, bytes);
    const MessageLog log;
    const DocumentSource lenient(bytes, QString());
    const DocumentSource strict(bytes, QString(), DocumentSource::Strict);
    lenient.asDomDocument();
    strict.asDomDocument();
    // Only the strict source must report an error in each row, because the lenient one may succeed
    // on a repaired feed.
    QVERIFY(!strict.errorMessage().isEmpty());
    QCOMPARE(log.messages(), QStringList());
}

void TestDocumentSource::jsonIsNotXml()
{
    // JSON is never parsed as XML: no DOM, no warning, and a message that says why.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // A byte order mark and blanks before the brace must not hide that this is JSON.
    const DocumentSource src(QByteArray("\xef\xbb\xbf \n{\"version\": \"https://jsonfeed.org/version/1.1\"}"), QString());
    QVERIFY(src.asDomDocument().isNull());
    QCOMPARE(src.errorMessage(), QStringLiteral("a JSON Feed, not XML"));
    const DocumentSource other(QByteArray("{\"version\": \"https://jsonfeed.org/version/2\"}"), QString());
    QVERIFY(other.asDomDocument().isNull());
    QCOMPARE(other.errorMessage(), QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1"));
    QCOMPARE(src.errorLine(), 0);
    QVERIFY(src.repairs().isEmpty());
}

void TestDocumentSource::repairedFeed()
{
    // The same bytes Lenient (the default) and Strict: a feed with a blank line before its
    // declaration and an HTML entity.
    const QByteArray bytes("\n<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>a&eacute;b</title></channel></rss>");
    const DocumentSource lenient(bytes, QString());
    const QDomDocument doc = lenient.asDomDocument();
    QVERIFY(!doc.isNull());
    QCOMPARE(doc.documentElement().firstChildElement().firstChildElement().text(), QStringLiteral("a\u00e9b"));
    QVERIFY(lenient.errorMessage().isEmpty());
    QCOMPARE(lenient.errorLine(), 0);
    QList<XmlRepair::Kind> kinds;
    // Only the kinds are collected, and the checks ask whether two are present, so further repairs
    // or another order would still pass.
    for (const XmlRepair &repair : lenient.repairs())
        kinds.append(repair.kind());
    QVERIFY2(kinds.contains(XmlRepair::LeadingContent), qPrintable(QString::number(kinds.size())));
    QVERIFY(kinds.contains(XmlRepair::UndeclaredEntity));
    // The bytes themselves are never changed.
    QCOMPARE(lenient.asByteArray(), bytes);

    // The ban on warnings starts here and covers only the strict half of the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const DocumentSource strict(bytes, QString(), DocumentSource::Strict);
    QVERIFY(strict.asDomDocument().isNull());
    QVERIFY(strict.repairs().isEmpty());
    QVERIFY(!strict.errorMessage().isEmpty());
}

void TestDocumentSource::namespacesAreProcessed()
{
    const QByteArray xml("<feed xmlns='http://www.w3.org/2005/Atom' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                         "<dc:title>t</dc:title></feed>");
    const QDomDocument doc = DocumentSource(xml, QString()).asDomDocument();
    QVERIFY(!doc.isNull());
    QCOMPARE(doc.documentElement().namespaceURI(), QStringLiteral("http://www.w3.org/2005/Atom"));
    const QDomElement child = doc.documentElement().firstChildElement();
    // Without namespace processing, QDom would leave both the namespace URI and the local name
    // empty and keep dc:title as a plain tag name.
    QCOMPARE(child.namespaceURI(), QStringLiteral("http://purl.org/dc/elements/1.1/"));
    QCOMPARE(child.localName(), QStringLiteral("title"));
}

void TestDocumentSource::whitespaceOnlyTextIsDropped()
{
    const QDomDocument doc = DocumentSource(QByteArray("<a>\n  <b/>\n</a>"), QString()).asDomDocument();
    // Keeping the blank text on either side of b would give three child nodes instead of one.
    QCOMPARE(doc.documentElement().childNodes().count(), 1);
}

namespace {

// Wraps the repeated tags in four outer elements, so the deepest level is depth + 4 with the
// default tags. Passing ready-made markup as open, with depth 1 and an empty close, puts siblings
// or other content inside description instead.
QByteArray nested(int depth, const QByteArray &open = "<d>", const QByteArray &close = "</d>")
{
    return "<rss><channel><item><description>" + open.repeated(depth) + close.repeated(depth)
        + "</description></item></channel></rss>";
}

// Widens each character to two bytes after a byte order mark, so '<' becomes 3C 00 in
// little-endian order. It holds for ASCII input only, as the high byte is always zero.
QByteArray utf16(const QByteArray &ascii, bool bigEndian)
{
    QByteArray out(bigEndian ? "\xfe\xff" : "\xff\xfe");
    for (char c : ascii) {
        if (bigEndian)
            out.append('\0').append(c);
        else
            out.append(c).append('\0');
    }
    return out;
}

} // namespace

void TestDocumentSource::nestingLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");

    // rss, channel, item and description add four levels.
    QTest::newRow("at-limit") << nested(4096 - 4) << true;
    // 4093 nested tags plus the four outer ones make 4097 levels, while the row above stops at
    // exactly 4096.
    QTest::newRow("one-past-limit") << nested(4096 - 3) << false;
    QTest::newRow("million-deep") << nested(1000000) << false;
    QTest::newRow("self-closing-siblings") << nested(1, QByteArray("<x a='1'/>").repeated(10000), "") << true;
    // The 20000 siblings all sit at level 5, so depth must be measured, not the number of opening
    // tags. The quoted > and / are attribute text and must not end or close a tag.
    QTest::newRow("many-shallow-siblings") << nested(1, QByteArray("<p a='x>y' b=\"/\">t</p>").repeated(20000), "") << true;
    // Each half holds 5000 opening tags, more than the limit, but inside a comment or CDATA they
    // are text and add no level.
    QTest::newRow("markup-in-comment-and-cdata")
        << nested(1, "<!--" + QByteArray("<d>").repeated(5000) + "--><![CDATA[" + QByteArray("<d>").repeated(5000) + "]]>", "") << true;
    // The tags belong to the value of an entity that the body never refers to, so the document
    // itself is only five levels deep.
    QTest::newRow("markup-in-doctype")
        << "<!DOCTYPE rss [ <!ENTITY e '" + QByteArray("<d>").repeated(5000) + "'> ]>" + nested(1) << true;
    // These two rows reach 5004 levels, and the limit must hold in either byte order although a
    // zero byte separates the characters.
    QTest::newRow("utf16le-deep") << utf16(nested(5000), false) << false;
    QTest::newRow("utf16be-deep") << utf16(nested(5000), true) << false;
    QTest::newRow("utf16le-wide") << utf16(nested(1, QByteArray("<p>t</p>").repeated(6000), ""), false) << true;
}

void TestDocumentSource::nestingLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const DocumentSource src(bytes, QString());
    // Refused or not, nothing is printed: the source's error says what went wrong.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(src.asDomDocument().isNull(), !accepted);
}

// Provides a main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestDocumentSource)
#include "tst_documentsource.moc"
