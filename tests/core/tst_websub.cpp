// The WebSub hubs and the self URL of a feed, through the abstract Feed, for every format
// that can carry them.
#include <varnel/varnel.h>

#include <QTest>

using namespace Varnel;

class TestWebSub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two slots by name: hubsAndSelf_data() fills the table, then hubsAndSelf()
    // runs once for each row.
    void hubsAndSelf_data();
    void hubsAndSelf();
};

void TestWebSub::hubsAndSelf_data()
{
    // The names and types here must match the QFETCH calls in hubsAndSelf(). An empty list or
    // QString() stands for a document that yields no hub or no self URL.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("hubs");
    QTest::addColumn<QString>("self");

    // Leaves channel and rss open, so each row that appends to it must close both.
    const QByteArray rss = "<rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><title>T</title>";
    QTest::newRow("rss2-hub-and-self")
        << rss + "<atom:link rel=\"hub\" href=\"https://hub.example.com/\"/>"
                 "<atom:link rel=\"self\" type=\"application/rss+xml\" href=\"https://example.com/feed.xml\"/></channel></rss>"
        << QStringList{"https://hub.example.com/"} << "https://example.com/feed.xml";
    QTest::newRow("rss2-two-hubs-in-order")
        << rss + "<atom:link rel=\"hub\" href=\"https://b.example.com/\"/><atom:link rel=\"hub\" href=\"https://a.example.com/\"/>"
                 "</channel></rss>"
        << QStringList{"https://b.example.com/", "https://a.example.com/"} << QString();
    QTest::newRow("rss2-relative-under-xml-base")
        << rss + "<atom:link xml:base=\"https://example.com/news/\" rel=\"self\" href=\"feed.xml\"/></channel></rss>"
        << QStringList() << "https://example.com/news/feed.xml";
    // The hub's href is a single space, which must count as empty rather than resolve to the
    // document's own URL.
    QTest::newRow("rss2-other-rels-and-empty-href")
        << rss + "<atom:link rel=\"alternate\" href=\"https://example.com/\"/><atom:link rel=\"hub\" href=\" \"/></channel></rss>"
        << QStringList() << QString();
    QTest::newRow("rss2-link-not-in-atom-namespace")
        << QByteArray("<rss version=\"2.0\"><channel><link rel=\"hub\" href=\"https://hub.example.com/\"/></channel></rss>")
        << QStringList() << QString();
    QTest::newRow("atom10")
        << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>T</title><id>urn:x</id>"
                      "<link rel=\"self\" href=\"https://example.com/atom.xml\"/><link rel=\"hub\" href=\"https://hub.example.com/\"/>"
                      "<link href=\"https://example.com/\"/></feed>")
        << QStringList{"https://hub.example.com/"} << "https://example.com/atom.xml";
    // The rssCloud entry has no url and so adds nothing, not even an empty string, to the hubs.
    QTest::newRow("jsonfeed")
        << QByteArray("{\"version\": \"https://jsonfeed.org/version/1.1\", \"title\": \"T\", \"feed_url\": \"https://example.com/feed.json\","
                      " \"hubs\": [{\"type\": \"WebSub\", \"url\": \"https://hub.example.com/\"}, {\"type\": \"rssCloud\"}], \"items\": []}")
        << QStringList{"https://hub.example.com/"} << "https://example.com/feed.json";
    QTest::newRow("rss10-none")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">"
                      "<channel rdf:about=\"urn:c\"><title>T</title></channel></rdf:RDF>")
        << QStringList() << QString();
}

void TestWebSub::hubsAndSelf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, hubs);
    QFETCH(QString, self);
    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("https://example.com/")));
    // QVERIFY returns from the test when parse() gives no feed, so the calls below never go
    // through a null pointer.
    QVERIFY(feed);
    // List comparison is sensitive to order, which is what makes rss2-two-hubs-in-order check
    // document order: b before a.
    QCOMPARE(feed->hubUrls(), hubs);
    QCOMPARE(feed->selfUrl(), self);
}

QTEST_GUILESS_MAIN(TestWebSub)

#include "tst_websub.moc"
