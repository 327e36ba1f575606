// The JSON Feed parser: what it accepts, what the collection reports for JSON that is no
// feed, bytes that are neither XML nor JSON, hostile nesting, and parsing on several
// threads at once.

#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/parsercollection.h>
#include <varnel/jsonfeed/document.h>
#include <varnel/jsonfeed/parser.h>

#include <QByteArray>
#include <QObject>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Varnel;

namespace {

// The title goes into the JSON text unescaped, so a caller must not pass a quote or a backslash.
// The second item has only an id, and threadsParseAtOnce() counts on exactly two items.
QByteArray feedWithTitle(const QByteArray &title)
{
    return "{\"version\":\"https://jsonfeed.org/version/1.1\",\"title\":\"" + title
        + "\",\"items\":[{\"id\":\"1\",\"title\":\"one\"},{\"id\":\"2\"}]}";
}

// Opening and closing brackets balance, so a reader that fails on the result fails on its depth
// and not on a missing end. A depth of 2 gives "items":[[]].
QByteArray nestedArrays(int depth)
{
    return "{\"version\":\"https://jsonfeed.org/version/1.1\",\"items\":" + QByteArray(depth, '[')
        + QByteArray(depth, ']') + "}";
}

// Overrides just the JSON Feed hook and records what it was handed, so a test can tell whether
// visit() dispatched to that hook.
class FormatVisitor : public DocumentVisitor
{
public:
    // Borrowed, not owned: it may be used only while the feed that holds the document lives. Null
    // means the hook was never called.
    JSONFeed::Document *seen = nullptr;
    bool visitJSONFeedDocument(JSONFeed::Document *document) override
    {
        seen = document;
        return true;
    }
};

} // namespace

// Qt Test runs each private slot as a test, except init(), which runs before every test function
// and every data row, and outcomes_data(), which fills the table for outcomes().
class TestJSONFeedParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Any warning not announced by the test with ignoreMessage() fails it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".?"))); }

    void outcomes_data();
    void outcomes();
    void formatNameAndHint();
    void visitorSeesDocument();
    void acceptAndParseOfDifferentSources();
    void rawDataSource();
    void deepNestingInsideAcceptedFeed();
    void threadsParseAtOnce();
};

void TestJSONFeedParser::outcomes_data()
{
    // Each row must supply its values in the order and with the types of these columns, and
    // outcomes() fetches them by the same names and types.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("items");
    // What the outcome says; nothing is printed for bytes that are merely not a feed.
    QTest::addColumn<QString>("message");

    // Marks rows that yield no feed. The number itself is never compared, because outcomes()
    // counts items only when a feed came back.
    const int none = -1;
    // An item without any member still counts, so the expected number is 1.
    QTest::newRow("1.1") << QByteArray(R"({"version":"https://jsonfeed.org/version/1.1","items":[{}]})") << int(NoError) << 1 << QString();
    QTest::newRow("1.0") << QByteArray(R"({"version":"https://jsonfeed.org/version/1","items":[]})") << int(NoError) << 0 << QString();
    // This row and the next have no "items" at all, which gives a feed with no items and not an
    // error.
    QTest::newRow("final slash") << QByteArray(R"({"version":"https://jsonfeed.org/version/1.1/"})") << int(NoError) << 0 << QString();
    QTest::newRow("http") << QByteArray(R"({"version":"http://jsonfeed.org/version/1"})") << int(NoError) << 0 << QString();
    // An ordinary literal is needed here, since a raw one would keep the backslash sequences as
    // text. The space after \xbf also ends that escape.
    QTest::newRow("bom and blanks") << QByteArray("\xef\xbb\xbf \r\n\t{\"version\":\"https://jsonfeed.org/version/1\"}") << int(NoError) << 0 << QString();
    // A wrong type for "items" is read as an empty list; "version" alone decides whether the
    // document is a feed.
    QTest::newRow("items not an array") << QByteArray(R"({"version":"https://jsonfeed.org/version/1","items":"many"})") << int(NoError) << 0 << QString();
    // Members may come in any order, so the version cannot be required to stand first.
    QTest::newRow("version after items") << QByteArray(R"({"items":[{"id":"a"}],"version":"https://jsonfeed.org/version/1"})") << int(NoError) << 1 << QString();

    // JSON that is no JSON Feed is, like any other bytes that are not XML, NotXml.
    QTest::newRow("empty") << QByteArray() << int(NotXml) << none << QStringLiteral("empty document");
    QTest::newRow("blanks") << QByteArray("  \n ") << int(NotXml) << none << QStringLiteral("empty document");
    QTest::newRow("empty object") << QByteArray("{}") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    QTest::newRow("no version") << QByteArray(R"({"title":"x","items":[]})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    QTest::newRow("version 2") << QByteArray(R"({"version":"https://jsonfeed.org/version/2"})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    // Guards against comparing by prefix: "1.10" begins with the accepted "1.1" but names another
    // version.
    QTest::newRow("version 1.10") << QByteArray(R"({"version":"https://jsonfeed.org/version/1.10"})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    QTest::newRow("version with blank") << QByteArray(R"({"version":" https://jsonfeed.org/version/1"})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    QTest::newRow("version a number") << QByteArray(R"({"version":1.1})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    QTest::newRow("version other site") << QByteArray(R"({"version":"https://example.org/version/1"})") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1");
    // The object inside the array would be a valid feed on its own, but the parser does not look
    // for one below the top level.
    QTest::newRow("array root") << QByteArray(R"([{"version":"https://jsonfeed.org/version/1"}])") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: the top level is no object");
    // The input is 62 bytes long and stops right after the closing quote of "1", so the reported
    // position is the end of the data.
    QTest::newRow("truncated") << QByteArray(R"({"version":"https://jsonfeed.org/version/1","items":[{"id":"1")") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: it does not parse (unterminated string at byte 62)");
    // The position counts from zero: the object takes bytes 0 to 43, the blank is byte 44 or 45 by
    // either count, and the error is reported once 45 bytes are passed.
    QTest::newRow("trailing garbage") << QByteArray(R"({"version":"https://jsonfeed.org/version/1"} x)") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: it does not parse (garbage at the end of the document at byte 45)");
    QTest::newRow("single quotes") << QByteArray("{'version':'https://jsonfeed.org/version/1'}") << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: it does not parse (unterminated object at byte 2)");
    // Eight characters of two bytes each. The last \0 belongs to the text, so only the terminator
    // that the compiler adds is cut off: sizeof gives 17, and 16 bytes are passed on.
    static const char utf16[] = "{\0\"\0v\0\"\0:\0\"\0\"\0}\0";
    QTest::newRow("utf-16") << QByteArray(utf16, sizeof(utf16) - 1) << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: it does not parse (unterminated object at byte 2)");
    // The text before the first bracket is 54 bytes long, and 54 + 1024 = 1078. The outer object
    // takes one of the 1024 levels, so the 1024th bracket is the one too many.
    QTest::newRow("100000 nested arrays") << nestedArrays(100000) << int(NotXml) << none << QStringLiteral("JSON, but not a JSON Feed: it does not parse (too deeply nested document at byte 1078)");
    // These bytes do not look like JSON, so the message is the XML reader's and not one about JSON
    // Feed.
    QTest::newRow("plain text") << QByteArray("version https://jsonfeed.org/version/1") << int(NotXml) << none << QStringLiteral("not XML: line 1, column 1: Start tag expected.");

    // XML keeps its outcomes, even when its text looks like a JSON Feed.
    QTest::newRow("xml non-feed") << QByteArray(R"(<html><body>{"version":"https://jsonfeed.org/version/1"}</body></html>)") << int(NoParserAccepted) << none << QStringLiteral("no parser accepted the document (root element <html>)");
    QTest::newRow("rss 2") << QByteArray("<rss version=\"2.0\"><channel><title>t</title><item><title>i</title></item></channel></rss>") << int(NoError) << 1 << QString();
}

// Checks one row through the whole collection, so that the choice between JSON, XML and no format
// is tested along with the parser.
void TestJSONFeedParser::outcomes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(int, items);
    QFETCH(QString, message);

    ParseOutcome outcome;
    const FeedPtr feed = parserCollection()->parse(DocumentSource(bytes, QString()), QString(), &outcome);
    QCOMPARE(int(outcome.error()), error);
    // The error is reported in two places, the outcome object and the collection, and both must
    // agree.
    QCOMPARE(int(parserCollection()->lastError()), error);
    // A feed is returned exactly when there is no error; callers may test either one.
    QCOMPARE(bool(feed), error == NoError);
    QCOMPARE(outcome.errorMessage(), message);
    if (feed)
        QCOMPARE(feed->items().size(), items);
}

// The hint may only suggest a parser. An empty, a right and a wrong hint must all lead to the
// format that the bytes really have.
void TestJSONFeedParser::formatNameAndHint()
{
    const DocumentSource source(feedWithTitle("T"), QString());
    QCOMPARE(JSONFeed::Parser().format(), QStringLiteral("jsonfeed"));

    for (const QString &hint : {QString(), QStringLiteral("jsonfeed"), QStringLiteral("atom")}) {
        ParseOutcome outcome;
        const FeedPtr feed = parserCollection()->parse(source, hint, &outcome);
        // The hint is the failure message, so a failing pass of the loop can be told from the
        // others.
        QVERIFY2(feed, qPrintable(hint));
        QCOMPARE(outcome.format(), QStringLiteral("jsonfeed"));
        QCOMPARE(feed->title(), QStringLiteral("T"));
    }

    // The hint does not make XML a JSON Feed.
    const DocumentSource rss(QByteArray("<rss version=\"2.0\"><channel><title>r</title></channel></rss>"), QString());
    ParseOutcome outcome;
    QVERIFY(parserCollection()->parse(rss, QStringLiteral("jsonfeed"), &outcome));
    QCOMPARE(outcome.format(), QStringLiteral("rss2"));
}

// Follows a document from parse() through visit() to the matching hook, and checks that it arrives
// with its content.
void TestJSONFeedParser::visitorSeesDocument()
{
    const FeedPtr feed = parse(DocumentSource(feedWithTitle("Seen"), QString()));
    QVERIFY(feed);
    FormatVisitor visitor;
    // The visitor gets a raw pointer. The feed stays in scope until the end of the test, so the
    // recorded pointer can still be read below.
    QVERIFY(visitor.visit(feed->specificDocument().data()));
    QVERIFY(visitor.seen);
    QCOMPARE(visitor.seen->title(), QStringLiteral("Seen"));

    // A visitor that handles only other kinds turns the document down.
    DocumentVisitor plain;
    QVERIFY(!plain.visit(feed->specificDocument().data()));
}

// The parser is const and used repeatedly, so whatever accept() may remember must be tied to its
// source. A title taken from the wrong source would show here.
void TestJSONFeedParser::acceptAndParseOfDifferentSources()
{
    // parse() after accept() of another source reads its own bytes, not the other's.
    const JSONFeed::Parser parser;
    const DocumentSource a(feedWithTitle("A"), QString());
    const DocumentSource b(feedWithTitle("B"), QString());
    QVERIFY(parser.accept(a));
    const SpecificDocumentPtr doc = parser.parse(b);
    QVERIFY(doc->isValid());
    QCOMPARE(doc.staticCast<JSONFeed::Document>()->title(), QStringLiteral("B"));
    QCOMPARE(parser.parse(a).staticCast<JSONFeed::Document>()->title(), QStringLiteral("A"));

    // Accepting, then parsing bytes that are no feed, gives a document that is not valid.
    QVERIFY(parser.accept(a));
    // The result is dereferenced without a null check: parse() has to return a document even on
    // failure, and isValid() tells the difference.
    QVERIFY(!parser.parse(DocumentSource(QByteArray("{}"), QString()))->isValid());
    QVERIFY(!parser.parse(DocumentSource())->isValid());
}

void TestJSONFeedParser::rawDataSource()
{
    // Bytes the array does not own may change in place between two parses.
    QByteArray buffer = feedWithTitle("One");
    const JSONFeed::Parser parser;
    {
        // fromRawData() copies nothing, so the source reads straight from buffer, which must
        // outlive it. The block ends this source before the bytes change.
        const DocumentSource source(QByteArray::fromRawData(buffer.constData(), buffer.size()), QString());
        QVERIFY(parser.accept(source));
    }
    // Both words have three letters, so the size stays the same and only the content differs. The
    // item title "one" is untouched because replace() heeds case.
    buffer.replace("One", "Two");
    const DocumentSource changed(QByteArray::fromRawData(buffer.constData(), buffer.size()), QString());
    QVERIFY(parser.accept(changed));
    QCOMPARE(parser.parse(changed).staticCast<JSONFeed::Document>()->title(), QStringLiteral("Two"));
}

void TestJSONFeedParser::deepNestingInsideAcceptedFeed()
{
    // Nearly as deep as the JSON reader goes (1024 levels): the feed is read, and the
    // deep member is kept whole.
    const int depth = 1000;
    // The object adds one level to the 1000 arrays, which makes 1001 and stays below the limit.
    const QByteArray bytes = "{\"version\":\"https://jsonfeed.org/version/1.1\",\"_deep\":"
        + QByteArray(depth, '[') + QByteArray(depth, ']') + ",\"items\":[{\"id\":\"x\"}]}";
    const FeedPtr feed = parse(DocumentSource(bytes, QString()));
    QVERIFY(feed);
    QCOMPARE(feed->items().size(), 1);
    // The member comes back as XML elements. The size is checked before first() is called, since
    // an empty map has no first entry.
    const QMultiMap<QString, QDomElement> properties = feed->additionalProperties();
    QCOMPARE(properties.size(), 1);
    int levels = 0;
    // Each array became one element inside the previous one, so stepping to the first child until
    // there is none counts the levels.
    for (QDomElement e = properties.first(); !e.isNull(); e = e.firstChildElement())
        ++levels;
    QCOMPARE(levels, depth);
    // The common dump leaves the extra member out; only the format's own dump, checked below, has
    // it.
    QCOMPARE(feed->debugInfo(), QStringLiteral("# Feed begin ######################\n"
                                               "# Item begin ######################\n"
                                               "id: #x#\n"
                                               "# Item end ########################\n"
                                               "# Feed end ########################\n"));
    // The format's own dump writes the deep member out whole, as JSON.
    const QString deep = QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
    QVERIFY(feed->specificDocument()->debugInfo().contains(
        QStringLiteral("\nextensions: #{\"_deep\":") + deep + QStringLiteral("}#\n")));
}

void TestJSONFeedParser::threadsParseAtOnce()
{
    // Each thread parses its own sources; none may see another's feed.
    const int threadCount = 8;
    // Workers only count failures. A QCOMPARE inside the lambda would return from the lambda and
    // not from the test.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The thread number is captured by value because the loop goes on changing t. The counter
        // is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([t, &wrong] {
            for (int round = 0; round < 200; ++round) {
                // Unique for each thread and round, such as "t3-17", so a feed mixed up between
                // two threads shows as a wrong title.
                const QByteArray title = "t" + QByteArray::number(t) + "-" + QByteArray::number(round);
                const FeedPtr feed = parse(DocumentSource(feedWithTitle(title), QString()));
                if (!feed || feed->title() != QString::fromLatin1(title) || feed->items().size() != 2)
                    ++wrong;
            }
        });
    }
    // All threads must be joined before the check: QCOMPARE can return early, and destroying a
    // thread that is still joinable ends the program.
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestJSONFeedParser)
#include "tst_parser.moc"
