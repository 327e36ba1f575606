// The HTML fields of parsed feeds made safe through the format-neutral calls: each
// format's bases (xml:base nested and relative, the document's URL, srcset), person
// names, plain text, and the URL that answered a load after redirects.
#include <varnel/varnel.h>
#include <varnel/sanitize/safecontent.h>

#include <QtTest>

using namespace Varnel;

namespace {

// An empty url means the document has no address of its own, so relative links have only xml:base
// values to resolve against; plainText() and one Atom row depend on that.
FeedPtr parsed(const QByteArray &bytes, const QString &url)
{
    return parse(DocumentSource(bytes, url));
}

// Answers at once, as if it had followed a redirect to "finalUrl".
class RedirectedRetriever : public DataRetriever
{
    Q_OBJECT
    Q_PROPERTY(QUrl finalUrl READ finalUrl)

public:
    RedirectedRetriever(const QByteArray &bytes, const QUrl &finalUrl)
        : m_bytes(bytes)
        , m_finalUrl(finalUrl)
    {
    }
    // Emits from inside the call, so a load finishes before loadFrom() returns.
    // loadedFeedUsesTheUrlThatAnswered() runs no event loop and compares its results straight
    // away, so a queued or delayed signal here would make it fail.
    void retrieve(const QUrl &) override { Q_EMIT dataRetrieved(m_bytes, true); }
    int errorCode() const override { return 0; }
    void abort() override {}
    // Not an override of the base class: the value is published through the Q_PROPERTY above,
    // which lets it be read by name through the meta-object without knowing this class.
    QUrl finalUrl() const { return m_finalUrl; }

private:
    QByteArray m_bytes;
    QUrl m_finalUrl;
};

// The bases stack: blog/ on the feed, people/ or 2024/ below it, and ../ on the summary, which
// steps back out of 2024/. The subtitle starts again from the host root, and one paragraph inside
// the XHTML content moves to another host. Changing any xml:base here changes expected strings in
// both data tables.
const char atomFeed[] =
    "<feed xmlns='http://www.w3.org/2005/Atom' xml:base='blog/'>"
    "<title type='html'>&lt;a href='about.html'&gt;About&lt;/a&gt;</title>"
    "<subtitle type='html' xml:base='/sub/'>&lt;img src='s.png'&gt;</subtitle>"
    "<rights type='html'>&lt;a href='license.html' onclick='x()'&gt;L&lt;/a&gt;</rights>"
    "<author xml:base='people/'><name>&lt;a href='ann.html'&gt;Ann&lt;/a&gt;</name></author>"
    "<entry xml:base='2024/'><id>e1</id><title type='html'>&lt;img src='t.png'&gt;</title>"
    "<summary type='html' xml:base='../'>&lt;img src='a.png' srcset='a.png 1x, b.png 2x'&gt;</summary>"
    "<content type='xhtml'><div xmlns='http://www.w3.org/1999/xhtml'><p xml:base='http://img.example/deep/'><img src='c.png'/></p>"
    "<img src='d.png' onerror='x()'/></div></content>"
    "</entry></feed>";

// The channel base is absolute and on a different host from the document URL the tests pass, so a
// result shows which of the two was used.
const char rssFeed[] =
    "<rss version='2.0' xmlns:content='http://purl.org/rss/1.0/modules/content/'>"
    "<channel xml:base='http://cdn.example/site/'><title>T</title>"
    "<description>&lt;img src='logo.png'&gt;</description>"
    "<item><title>i</title><description>&lt;a href='p.html'&gt;p&lt;/a&gt;</description>"
    "<content:encoded xml:base='/c/'>&lt;img src='x.png'&gt;&lt;script&gt;x()&lt;/script&gt;</content:encoded></item>"
    "</channel></rss>";

// The first item adds 2024/ to the channel base, while the second item has no base and its author
// element carries one itself. The two person elements, dc:creator and author, are thus covered
// with different sources of the base.
const char rssPersons[] =
    "<rss version='2.0' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
    "<channel xml:base='http://example.org/site/'><title>T</title>"
    "<dc:creator>&lt;a href='team.html'&gt;Team&lt;/a&gt;</dc:creator>"
    "<item xml:base='2024/'><title>i</title><dc:creator>&lt;a href='ann.html'&gt;Ann&lt;/a&gt;</dc:creator></item>"
    "<item><title>j</title><author xml:base='/staff/'>bob@example.org (Bob)</author></item>"
    "</channel></rss>";

// Has no xml:base anywhere, so the document URL is the only possible base. The redirect test
// relies on this as well.
const char rssWithoutBase[] =
    "<rss version='2.0'><channel><title>T</title><description>d</description>"
    "<item><title>i</title><description>&lt;img src='pic.png'&gt;</description></item></channel></rss>";

// The channel's link and rdf:about point at the host root, but the tests load the document from
// below x/. Resolving c.png against the link would lose the x/ and fail the feed row.
const char rdfFeed[] =
    "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' xmlns='http://purl.org/rss/1.0/'"
    " xmlns:dc='http://purl.org/dc/elements/1.1/'>"
    "<channel rdf:about='http://example.org/'><title>T</title><link>http://example.org/</link>"
    "<description>&lt;img src='c.png'&gt;</description>"
    "<items><rdf:Seq><rdf:li rdf:resource='http://example.org/1'/></rdf:Seq></items></channel>"
    "<item rdf:about='http://example.org/1'><title>i</title><link>http://example.org/1</link>"
    "<description>&lt;a href='../up.html'&gt;u&lt;/a&gt;</description>"
    "<dc:creator>&lt;a href='r.html'&gt;R&lt;/a&gt;</dc:creator></item></rdf:RDF>";

const char jsonFeed[] =
    "{\"version\": \"https://jsonfeed.org/version/1.1\", \"title\": \"T\", \"items\": ["
    "{\"id\": \"1\", \"content_html\": \"<img src='j.png' srcset='j.png 1x'><iframe src='x'></iframe>\","
    " \"authors\": [{\"name\": \"<a href='me.html'>J</a>\"}]}]}";

} // namespace

class TestSafeContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the names must stay in step.
    void relativeUrls_data();
    void relativeUrls();
    void personName_data();
    void personName();
    void plainText();
    void baseOfUnsetField();
    void loadedFeedUsesTheUrlThatAnswered();
};

void TestSafeContent::relativeUrls_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("documentUrl");
    QTest::addColumn<int>("item"); // -1 for a feed field
    // A plain int because the value is a Feed::Field or an Item::Field depending on the item
    // column; relativeUrls() casts it back by the same test.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");

    const QByteArray atom(atomFeed);
    const QString atomUrl = QStringLiteral("https://example.org/feeds/atom.xml");
    // Resolving blog/ against feeds/atom.xml replaces the last segment and gives feeds/blog/, to
    // which about.html is added. The rel attribute is not in the source; it is expected on every
    // link in the output.
    QTest::newRow("atom-feed-title-relative-root-base") << atom << atomUrl << -1 << int(Feed::TitleField)
        << "<a href=\"https://example.org/feeds/blog/about.html\" rel=\"noopener noreferrer\">About</a>";
    // A base with a leading slash discards feeds/blog/ and keeps only the scheme and host.
    QTest::newRow("atom-feed-subtitle-absolute-path-base") << atom << atomUrl << -1 << int(Feed::DescriptionField)
        << "<img src=\"https://example.org/sub/s.png\">";
    // The rights element has no base of its own and takes the feed's. The onclick attribute must
    // be gone from the result.
    QTest::newRow("atom-feed-rights") << atom << atomUrl << -1 << int(Feed::CopyrightField)
        << "<a href=\"https://example.org/feeds/blog/license.html\" rel=\"noopener noreferrer\">L</a>";
    QTest::newRow("atom-entry-title-nested") << atom << atomUrl << 0 << int(Item::TitleField)
        << "<img src=\"https://example.org/feeds/blog/2024/t.png\">";
    // The ../ cancels the entry's 2024/, leaving feeds/blog/. Each srcset candidate is resolved
    // separately and keeps its 1x or 2x descriptor.
    QTest::newRow("atom-summary-parent-base-srcset") << atom << atomUrl << 0 << int(Item::DescriptionField)
        << "<img src=\"https://example.org/feeds/blog/a.png\" srcset=\"https://example.org/feeds/blog/a.png 1x, "
           "https://example.org/feeds/blog/b.png 2x\">";
    // Two bases apply within one field: c.png follows the paragraph's, d.png the entry's. The
    // comparison is exact, so the line breaks and indentation of the serialized XHTML are part of
    // the expectation.
    QTest::newRow("atom-xhtml-content-inner-base") << atom << atomUrl << 0 << int(Item::ContentField)
        << "<div>\n  <p>\n   <img src=\"http://img.example/deep/c.png\">\n  </p>\n  <img src=\"https://example.org/feeds/blog/2024/d.png\">\n </div>";
    // With no document URL, blog/ and 2024/ never reach an absolute base, and the link is expected
    // as written rather than as blog/2024/t.png.
    QTest::newRow("atom-without-document-url") << atom << QString() << 0 << int(Item::TitleField)
        << "<img src=\"t.png\">";

    const QByteArray rss(rssFeed);
    const QString rssUrl = QStringLiteral("http://example.org/rss.xml");
    QTest::newRow("rss2-channel-base") << rss << rssUrl << -1 << int(Feed::DescriptionField)
        << "<img src=\"http://cdn.example/site/logo.png\">";
    QTest::newRow("rss2-item-inherits-channel-base") << rss << rssUrl << 0 << int(Item::DescriptionField)
        << "<a href=\"http://cdn.example/site/p.html\" rel=\"noopener noreferrer\">p</a>";
    // The leading slash in /c/ is resolved against the channel's base, so the host is the
    // channel's and not the document's. The script must vanish together with its text, leaving the
    // image alone.
    QTest::newRow("rss2-content-encoded-own-base") << rss << rssUrl << 0 << int(Item::ContentField)
        << "<img src=\"http://cdn.example/c/x.png\">";
    // The last segment, feed, counts as a file name and is dropped, so the image lands in a/b/.
    QTest::newRow("rss2-document-url") << QByteArray(rssWithoutBase) << QStringLiteral("https://example.org/a/b/feed")
        << 0 << int(Item::DescriptionField) << "<img src=\"https://example.org/a/b/pic.png\">";

    QTest::newRow("rdf-document-url-feed") << QByteArray(rdfFeed) << QStringLiteral("http://example.org/x/rdf.xml")
        << -1 << int(Feed::DescriptionField) << "<img src=\"http://example.org/x/c.png\">";
    // From x/rdf.xml, ../ climbs out of x/ to the host root.
    QTest::newRow("rdf-document-url-item") << QByteArray(rdfFeed) << QStringLiteral("http://example.org/x/rdf.xml")
        << 0 << int(Item::DescriptionField) << "<a href=\"http://example.org/up.html\" rel=\"noopener noreferrer\">u</a>";

    // JSON has no xml:base, so the document URL applies to both src and srcset. The iframe leaves
    // no trace in the output.
    QTest::newRow("jsonfeed-document-url-srcset") << QByteArray(jsonFeed) << QStringLiteral("https://example.org/j/feed.json")
        << 0 << int(Item::ContentField)
        << "<img src=\"https://example.org/j/j.png\" srcset=\"https://example.org/j/j.png 1x\">";
}

void TestSafeContent::relativeUrls()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, documentUrl);
    QFETCH(int, item);
    QFETCH(int, field);
    QFETCH(QString, expected);

    const FeedPtr feed = parsed(bytes, documentUrl);
    QVERIFY(feed);
    QString safe;
    if (item < 0) {
        safe = safeHtml(*feed, Feed::Field(field));
    } else {
        const QList<ItemPtr> items = feed->items();
        // Must come before at(), which requires a valid index; a failed QVERIFY returns from the
        // test.
        QVERIFY(items.size() > item);
        safe = safeHtml(*items.at(item), Item::Field(field));
    }
    QCOMPARE(safe, expected);
}

void TestSafeContent::personName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("item"); // -1: the feed's authors
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("safe");

    QTest::newRow("atom-author-own-base") << QByteArray(atomFeed) << "https://example.org/feeds/atom.xml" << -1
        << "https://example.org/feeds/blog/people/"
        << "<a href=\"https://example.org/feeds/blog/people/ann.html\" rel=\"noopener noreferrer\">Ann</a>";
    // An entry without authors of its own lists the feed's, with the same base.
    QTest::newRow("atom-entry-inherits-feed-author") << QByteArray(atomFeed) << "https://example.org/feeds/atom.xml" << 0
        << "https://example.org/feeds/blog/people/"
        << "<a href=\"https://example.org/feeds/blog/people/ann.html\" rel=\"noopener noreferrer\">Ann</a>";
    const QString rssUrl = QStringLiteral("https://example.org/rss.xml");
    QTest::newRow("rss2-channel-creator") << QByteArray(rssPersons) << rssUrl << -1 << "http://example.org/site/"
        << "<a href=\"http://example.org/site/team.html\" rel=\"noopener noreferrer\">Team</a>";
    QTest::newRow("rss2-creator-under-item-base") << QByteArray(rssPersons) << rssUrl << 0
        << "http://example.org/site/2024/"
        << "<a href=\"http://example.org/site/2024/ann.html\" rel=\"noopener noreferrer\">Ann</a>";
    // Only the name in parentheses is kept, without the mail address. It holds no link, so the
    // base column alone shows that /staff/ was applied.
    QTest::newRow("rss2-author-own-base") << QByteArray(rssPersons) << rssUrl << 1 << "http://example.org/staff/" << "Bob";
    // The expected base is the whole document URL including rdf.xml, not its directory; resolving
    // r.html then replaces that last segment.
    QTest::newRow("rdf-document-url") << QByteArray(rdfFeed) << "http://example.org/x/rdf.xml" << 0
        << "http://example.org/x/rdf.xml"
        << "<a href=\"http://example.org/x/r.html\" rel=\"noopener noreferrer\">R</a>";
    QTest::newRow("jsonfeed-document-url") << QByteArray(jsonFeed) << "https://example.org/j/feed.json" << 0
        << "https://example.org/j/feed.json"
        << "<a href=\"https://example.org/j/me.html\" rel=\"noopener noreferrer\">J</a>";
}

void TestSafeContent::personName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, url);
    QFETCH(int, item);
    QFETCH(QString, base);
    QFETCH(QString, safe);
    const FeedPtr feed = parsed(bytes, url);
    QVERIFY(feed);
    const QList<PersonPtr> authors = item < 0 ? feed->authors() : feed->items().at(item)->authors();
    // Guards the first() calls below, which need a non-empty list.
    QCOMPARE(authors.size(), 1);
    QCOMPARE(authors.first()->baseUrl(), base);
    QCOMPARE(safeHtml(*authors.first()), safe);
    QVERIFY(!safeText(*authors.first()).contains(u'<'));
}

void TestSafeContent::plainText()
{
    const FeedPtr feed = parsed(QByteArray(rssFeed), QString());
    QVERIFY(feed);
    const ItemPtr item = feed->items().first();
    QCOMPARE(safeText(*item, Item::DescriptionField), QStringLiteral("p"));
    // The content is an image and a script, and neither yields text. A script body kept as text
    // would show up here as x().
    QCOMPARE(safeText(*item, Item::ContentField), QString());
    QCOMPARE(safeText(*feed, Feed::TitleField), QStringLiteral("T"));
    // fieldValue() must return the same string as the dedicated getter, markup included, as no
    // cleaning is involved on either side.
    QCOMPARE(fieldValue(*item, Item::DescriptionField), item->description());
    QCOMPARE(fieldValue(*feed, Feed::CopyrightField), feed->copyright());
}

void TestSafeContent::baseOfUnsetField()
{
    // No element to look at: the item's own scope, else the document.
    const FeedPtr feed = parsed(QByteArray(rssFeed), QStringLiteral("http://example.org/rss.xml"));
    QVERIFY(feed);
    QCOMPARE(feed->baseUrl(Feed::CopyrightField), QStringLiteral("http://cdn.example/site/"));
    QCOMPARE(safeHtml(*feed, Feed::CopyrightField), QString());
    const FeedPtr plain = parsed(QByteArray(rssWithoutBase), QStringLiteral("http://example.org/rss.xml"));
    QCOMPARE(plain->items().first()->baseUrl(Item::ContentField), QStringLiteral("http://example.org/rss.xml"));
    QCOMPARE(plain->specificDocument()->documentUrl(), QStringLiteral("http://example.org/rss.xml"));
}

void TestSafeContent::loadedFeedUsesTheUrlThatAnswered()
{
    QString safe;
    QString documentUrl;
    Loader *loader = Loader::create();
    // Connected before loadFrom() because the signal arrives during that call. A failing QCOMPARE
    // in the lambda leaves only the lambda; both strings then stay empty, as they would if the
    // signal never came, and the comparisons after the load fail too.
    connect(loader, &Loader::loadingComplete, this, [&](Loader *, const FeedPtr &feed, ErrorCode status) {
        QCOMPARE(status, NoError);
        documentUrl = feed->specificDocument()->documentUrl();
        safe = safeHtml(*feed->items().first(), Item::DescriptionField);
    });
    loader->loadFrom(QUrl(QStringLiteral("http://old.example/feed")),
                     new RedirectedRetriever(QByteArray(rssWithoutBase), QUrl(QStringLiteral("https://new.example/dir/feed"))));
    // The requested address differs in scheme, host and path from the one that answered, so
    // neither result can match by accident. The image resolves into dir/ of the answering URL.
    QCOMPARE(documentUrl, QStringLiteral("https://new.example/dir/feed"));
    QCOMPARE(safe, QStringLiteral("<img src=\"https://new.example/dir/pic.png\">"));
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below supplies the
// meta-object code for the Q_OBJECT classes defined in this source file.
QTEST_GUILESS_MAIN(TestSafeContent)
#include "tst_safecontent.moc"
