// Inputs that once made a fuzz target fail - a crash, a sanitizer report or a leak -
// replayed through the same calls. Each must now come through cleanly, with the outcome
// pinned per row: the error code, and for a feed its item count and title. They are most telling in the sanitizer build,
// where a stray read fails the test at once and a leak fails it at exit.

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/loader/dataretriever.h>
#include <varnel/loader/loader.h>

#include "feedwalker.h"

#include <QtTest>

using namespace Varnel;

namespace {

// The way most applications write a retriever: the fetched bytes are a member, emitted
// from within retrieve(). The Loader deletes the retriever during that emission.
class MemberBytesRetriever : public DataRetriever
{
public:
    explicit MemberBytesRetriever(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    void retrieve(const QUrl &) override { Q_EMIT dataRetrieved(m_bytes, true); }
    int errorCode() const override { return 0; }
    void abort() override {}

private:
    QByteArray m_bytes;
};

} // namespace

class TestFuzzRegress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseSurvives_data();
    void parseSurvives();
    void loaderWithMemberBytes_data();
    void loaderWithMemberBytes();
};

void TestFuzzRegress::parseSurvives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QString>("title");

    // An rdf:Seq listing itself, directly or through a nested sequence: the sequence
    // kept itself alive through its own item list, so the whole graph leaked.
    QTest::newRow("rdf-seq-contains-itself")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                      "<rdf:Seq rdf:about=\"s\"><rdf:li rdf:resource=\"s\"/></rdf:Seq></rdf:RDF>")
        << int(InvalidDocument) << 0 << QString();
    QTest::newRow("rdf-seqs-contain-each-other")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                      "<rdf:Seq rdf:about=\"a\"><rdf:li><rdf:Seq rdf:about=\"b\">"
                      "<rdf:li rdf:resource=\"a\"/></rdf:Seq></rdf:li></rdf:Seq></rdf:RDF>")
        << int(InvalidDocument) << 0 << QString();
    QTest::newRow("rss10-channel-seq-contains-itself")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                      "xmlns=\"http://purl.org/rss/1.0/\"><channel rdf:about=\"c\"><title>t</title>"
                      "<items><rdf:Seq rdf:about=\"s\"><rdf:li rdf:resource=\"s\"/>"
                      "<rdf:li rdf:resource=\"i\"/></rdf:Seq></items></channel>"
                      "<item rdf:about=\"i\"><title>i</title></item></rdf:RDF>")
        << int(NoError) << 1 << QStringLiteral("t");
    // The sequence takes over the channel's URI, so its member "c" is the sequence.
    QTest::newRow("rdf-seq-takes-over-channel-uri")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                      "xmlns=\"http://purl.org/rss/1.0/\"><rdf:Description rdf:about=\"c\">"
                      "<rdf:type rdf:resource=\"http://purl.org/rss/1.0/channel\"/><title>t</title>"
                      "<items rdf:resource=\"c\"/></rdf:Description>"
                      "<rdf:Seq rdf:about=\"c\"><rdf:li rdf:resource=\"c\"/></rdf:Seq></rdf:RDF>")
        << int(NoError) << 0 << QStringLiteral("t");
}

void TestFuzzRegress::parseSurvives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(int, itemCount);
    QFETCH(QString, title);

    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("http://example.org/feed.xml")));
    QCOMPARE(int(parserCollection()->lastError()), error);
    QCOMPARE(bool(feed), error == NoError);
    if (!feed)
        return;
    VarnelFuzz::FeedWalker walker;
    walker.walk(feed);
    QCOMPARE(int(feed->items().size()), itemCount);
    QCOMPARE(feed->title(), title);
}

void TestFuzzRegress::loaderWithMemberBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("feedUrl");

    // fuzz_discovery: the Loader read the emitted bytes after deleting the retriever
    // that held them, both to parse and to run discovery.
    QTest::newRow("html-page-with-feed-link")
        << QByteArray("<html><head><link rel=\"alternate\" type=\"application/rss+xml\" "
                      "href=\"/feed.rss\"/></head></html>")
        << int(NoParserAccepted) << QStringLiteral("http://example.org/feed.rss");
    QTest::newRow("not-xml")
        << QByteArray("<html><body><p>unclosed") << int(NotXml) << QString();
    QTest::newRow("rss-feed")
        << QByteArray("<rss version=\"2.0\"><channel><title>T</title></channel></rss>")
        << int(NoError) << QString();
}

void TestFuzzRegress::loaderWithMemberBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, feedUrl);

    int completions = 0;
    int reported = -1;
    bool gotFeed = false;
    QUrl discovered;
    Loader *loader = Loader::create();
    connect(loader, &Loader::loadingComplete,
            [&](Loader *done, const FeedPtr &feed, ErrorCode error) {
                ++completions;
                reported = int(error);
                gotFeed = bool(feed);
                discovered = done->discoveredFeedURL();
            });
    loader->loadFrom(QUrl(QStringLiteral("http://example.org/page.html")),
                     new MemberBytesRetriever(bytes));

    QCOMPARE(completions, 1);
    QCOMPARE(reported, status);
    QCOMPARE(gotFeed, status == NoError);
    QCOMPARE(discovered.toString(), feedUrl);
}

QTEST_GUILESS_MAIN(TestFuzzRegress)
#include "tst_fuzzregress.moc"
