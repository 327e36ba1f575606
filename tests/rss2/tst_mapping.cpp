// The RSS 2 mapping onto the abstract model: item link and id, durations, comment
// fields, update dates, persons, images and the additional properties.

#include "rss2testhelpers.h"

#include <varnel/core/category.h>
#include <varnel/core/enclosure.h>
#include <varnel/core/feed.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/namespaces.h>
#include <varnel/core/person.h>
#include <varnel/rss2/item.h>

#include <QtTest>

using namespace Varnel;
using Rss2Test::parseFeed;
using Rss2Test::rss;
using Rss2Test::rssWithItem;

namespace {

ItemPtr mappedItem(const QByteArray &itemContent)
{
    const FeedPtr feed = parseFeed(rssWithItem(itemContent));
    if (!feed || feed->items().isEmpty())
        return ItemPtr();
    return feed->items().first();
}

} // namespace

class TestRss2Mapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feedFields();
    void itemLinkAndId_data();
    void itemLinkAndId();
    void idFollowsTexts();
    void duration_data();
    void duration();
    void commentsCount_data();
    void commentsCount();
    void commentsFeed_data();
    void commentsFeed();
    void dateUpdated_data();
    void dateUpdated();
    void itemAuthors_data();
    void itemAuthors();
    void categoriesAndEnclosures();
    void imageAndIcon();
    void feedAdditionalProperties();
    void itemAdditionalProperties();
    void propertiesKeyEveryUnhandledElement_data();
    void propertiesKeyEveryUnhandledElement();
    void specificObjects();
};

void TestRss2Mapping::feedFields()
{
    const FeedPtr feed = parseFeed(rss("<title> Fish &amp; Chips </title><link>http://example.org/</link>"
                                       "<description>Fresh &amp; hot</description>"
                                       "<dc:language>en-gb</dc:language><dc:rights>CC BY</dc:rights>"
                                       "<managingEditor>ed@example.org (Ed)</managingEditor>"
                                       "<webMaster>web@example.org</webMaster>"));
    QVERIFY(feed);
    QCOMPARE(feed->title(), QStringLiteral("Fish & Chips"));
    QCOMPARE(feed->link(), QStringLiteral("http://example.org/"));
    QCOMPARE(feed->description(), QStringLiteral("Fresh &amp; hot"));
    QCOMPARE(feed->language(), QStringLiteral("en-gb"));
    QCOMPARE(feed->copyright(), QStringLiteral("CC BY"));
    // Editor addresses are not authors of the feed.
    QVERIFY(feed->authors().isEmpty());
    QVERIFY(feed->items().isEmpty());
    QVERIFY(feed->categories().isEmpty());
}

void TestRss2Mapping::itemLinkAndId_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("link"); // null: no link
    QTest::addColumn<QString>("id");

    QTest::newRow("guid-not-permalink-no-link") << QByteArray("<guid isPermaLink=\"false\">tag:x,1</guid>")
                                                << QString() << "tag:x,1";
    QTest::newRow("guid-permalink-absent") << QByteArray("<guid>http://example.org/p/1</guid>")
                                           << "http://example.org/p/1" << "http://example.org/p/1";
    QTest::newRow("guid-permalink-true") << QByteArray("<guid isPermaLink=\"true\">http://example.org/p/1</guid>")
                                         << "http://example.org/p/1" << "http://example.org/p/1";
    QTest::newRow("link-wins-over-guid")
        << QByteArray("<link>http://example.org/a</link><guid>http://example.org/p/1</guid>")
        << "http://example.org/a" << "http://example.org/p/1";
    QTest::newRow("guid-kept-as-is-for-id") << QByteArray("<guid isPermaLink=\"false\"> 42 </guid><link>x</link>")
                                            << "http://example.org/x" << "42";
    QTest::newRow("no-guid-hashes-texts")
        << QByteArray("<title>Hello</title><description>World</description><link>http://example.org/1</link>")
        << "http://example.org/1" << "hash:3d7ddf475ceaaa58e508113a4e60a381";
    // The hash is taken over the mapped texts: normalised title, joined link, content.
    QTest::newRow("hash-over-mapped-texts")
        << QByteArray("<title>Fish &amp; Chips</title><link>/a</link>"
                      "<content:encoded>&lt;p&gt;C&lt;/p&gt;</content:encoded>")
        << "http://example.org//a" << "hash:7f2faa19a1005897348dee4b2d1f5565";
    // An empty guid is no id, but it still stands in for the missing link.
    QTest::newRow("empty-guid") << QByteArray("<guid></guid><title>T</title>") << ""
                                << "hash:b9ece18c950afbfa6b0fdbfa4ff731d3";
    QTest::newRow("nothing-at-all") << QByteArray("<dc:subject>s</dc:subject>") << QString()
                                    << "hash:d41d8cd98f00b204e9800998ecf8427e";
}

void TestRss2Mapping::itemLinkAndId()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, link);
    QFETCH(QString, id);

    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);
    QCOMPARE(item->link(), link);
    QCOMPARE(item->link().isNull(), link.isNull());
    QCOMPARE(item->id(), id);
}

void TestRss2Mapping::idFollowsTexts()
{
    const QByteArray xml = rssWithItem("<title>Hello</title><description>World</description>");
    const QString first = parseFeed(xml)->items().first()->id();
    QCOMPARE(parseFeed(xml)->items().first()->id(), first);
    QVERIFY(first.startsWith(QLatin1String("hash:")));
    QCOMPARE(first.size(), 5 + 32);

    QByteArray changed = xml;
    changed.replace("World", "Worle");
    QVERIFY(parseFeed(changed)->items().first()->id() != first);

    // Items with equal texts share the id.
    const FeedPtr twins = parseFeed(rss("<item><title>Same</title></item><item><title>Same</title></item>"));
    QCOMPARE(twins->items().at(0)->id(), twins->items().at(1)->id());
}

void TestRss2Mapping::duration_data()
{
    QTest::addColumn<QByteArray>("durationElement");
    QTest::addColumn<uint>("duration");

    QTest::newRow("seconds") << QByteArray("<itunes:duration>45</itunes:duration>") << 45u;
    QTest::newRow("minutes-seconds") << QByteArray("<itunes:duration>1:30</itunes:duration>") << 90u;
    QTest::newRow("hours-minutes-seconds") << QByteArray("<itunes:duration>01:02:03</itunes:duration>") << 3723u;
    QTest::newRow("trimmed") << QByteArray("<itunes:duration>\n  12:00 </itunes:duration>") << 720u;
    QTest::newRow("no-range-check") << QByteArray("<itunes:duration>1:75</itunes:duration>") << 135u;
    QTest::newRow("four-parts") << QByteArray("<itunes:duration>1:2:3:4</itunes:duration>") << 0u;
    QTest::newRow("empty-part") << QByteArray("<itunes:duration>1::3</itunes:duration>") << 0u;
    QTest::newRow("trailing-colon") << QByteArray("<itunes:duration>5:</itunes:duration>") << 0u;
    QTest::newRow("letter") << QByteArray("<itunes:duration>1:3a</itunes:duration>") << 0u;
    QTest::newRow("unit-suffix") << QByteArray("<itunes:duration>45s</itunes:duration>") << 0u;
    QTest::newRow("decimal-seconds") << QByteArray("<itunes:duration>45.5</itunes:duration>") << 0u;
    QTest::newRow("negative") << QByteArray("<itunes:duration>-5</itunes:duration>") << 0u;
    QTest::newRow("negative-part-counts-zero") << QByteArray("<itunes:duration>2:-5</itunes:duration>") << 120u;
    QTest::newRow("too-large-part") << QByteArray("<itunes:duration>99999999999</itunes:duration>") << 0u;
    QTest::newRow("hours-wrap-unsigned") << QByteArray("<itunes:duration>1193047:0:0</itunes:duration>") << 1904u;
    QTest::newRow("empty") << QByteArray("<itunes:duration/>") << 0u;
    QTest::newRow("absent") << QByteArray() << 0u;
    QTest::newRow("wrong-namespace") << QByteArray("<duration>45</duration>") << 0u;
}

void TestRss2Mapping::duration()
{
    QFETCH(QByteArray, durationElement);
    QFETCH(uint, duration);

    const ItemPtr item = mappedItem("<enclosure url=\"a.mp3\" length=\"1\" type=\"audio/mpeg\"/>"
                                    "<enclosure url=\"a.ogg\" type=\"audio/ogg\"/>"
                                    + durationElement);
    QVERIFY(item);
    const QList<EnclosurePtr> enclosures = item->enclosures();
    QCOMPARE(enclosures.size(), 2);
    // The duration belongs to the item, so every enclosure reports it.
    QCOMPARE(enclosures.at(0)->duration(), duration);
    QCOMPARE(enclosures.at(1)->duration(), duration);
}

void TestRss2Mapping::commentsCount_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<int>("count");

    QTest::newRow("number") << QByteArray("<slash:comments>12</slash:comments>") << 12;
    QTest::newRow("zero") << QByteArray("<slash:comments>0</slash:comments>") << 0;
    QTest::newRow("negative-passed-through") << QByteArray("<slash:comments>-3</slash:comments>") << -3;
    QTest::newRow("absent") << QByteArray() << -1;
    QTest::newRow("letters") << QByteArray("<slash:comments>many</slash:comments>") << -1;
    QTest::newRow("empty") << QByteArray("<slash:comments/>") << -1;
    QTest::newRow("too-large") << QByteArray("<slash:comments>99999999999</slash:comments>") << -1;
    QTest::newRow("plain-comments-is-a-link") << QByteArray("<comments>5</comments>") << -1;
}

void TestRss2Mapping::commentsCount()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(int, count);

    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);
    QCOMPARE(item->commentsCount(), count);
}

void TestRss2Mapping::commentsFeed_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("feed"); // null: none

    QTest::newRow("commentRss") << QByteArray("<wfw:commentRss>http://example.org/c1</wfw:commentRss>")
                                << "http://example.org/c1";
    QTest::newRow("commentRSS-when-commentRss-absent")
        << QByteArray("<wfw:commentRSS>http://example.org/c2</wfw:commentRSS>") << "http://example.org/c2";
    QTest::newRow("commentRss-wins") << QByteArray("<wfw:commentRSS>http://example.org/c2</wfw:commentRSS>"
                                                   "<wfw:commentRss>http://example.org/c1</wfw:commentRss>")
                                     << "http://example.org/c1";
    QTest::newRow("empty-commentRss-still-wins")
        << QByteArray("<wfw:commentRss/><wfw:commentRSS>http://example.org/c2</wfw:commentRSS>") << "";
    QTest::newRow("none") << QByteArray("<comments>http://example.org/page</comments>") << QString();
}

void TestRss2Mapping::commentsFeed()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, feed);

    const ItemPtr item = mappedItem(itemContent + "<wfw:comment>http://example.org/post</wfw:comment>");
    QVERIFY(item);
    QCOMPARE(item->commentsFeed(), feed);
    QCOMPARE(item->commentsFeed().isNull(), feed.isNull());
    QCOMPARE(item->commentPostUri(), QStringLiteral("http://example.org/post"));
}

void TestRss2Mapping::dateUpdated_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<uint>("published");
    QTest::addColumn<uint>("updated");

    const uint published = 1084350600; // 2004-05-12 08:30:00 UTC
    const uint updated = 1122812969;   // 2005-07-31 12:29:29 UTC
    const QByteArray pubDate("<pubDate>Wed, 12 May 2004 08:30:00 +0000</pubDate>");
    QTest::newRow("atom-updated") << pubDate + "<atom:updated>2005-07-31T12:29:29Z</atom:updated>" << published
                                  << updated;
    QTest::newRow("no-atom-updated") << pubDate << published << published;
    QTest::newRow("empty-atom-updated") << pubDate + "<atom:updated/>" << published << published;
    QTest::newRow("broken-atom-updated") << pubDate + "<atom:updated>later</atom:updated>" << published << 0u;
    QTest::newRow("rfc-atom-updated") << pubDate + "<atom:updated>Sun, 31 Jul 2005 12:29:29 GMT</atom:updated>"
                                      << published << updated;
    QTest::newRow("dc-date-as-published") << QByteArray("<dc:date>2004-05-12T08:30:00Z</dc:date>") << published
                                          << published;
    QTest::newRow("no-dates") << QByteArray() << 0u << 0u;
}

void TestRss2Mapping::dateUpdated()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(uint, published);
    QFETCH(uint, updated);

    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);
    QCOMPARE(item->datePublished(), published);
    QCOMPARE(item->dateUpdated(), updated);
}

void TestRss2Mapping::itemAuthors_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("name");  // null: no author at all
    QTest::addColumn<QString>("email");

    QTest::newRow("email-then-name") << QByteArray("<author>jane@example.org (Jane Doe)</author>") << "Jane Doe"
                                     << "jane@example.org";
    QTest::newRow("name-then-email") << QByteArray("<author>Jane Doe &lt;jane@example.org&gt;</author>")
                                     << "Jane Doe" << "jane@example.org";
    QTest::newRow("dc-creator-name") << QByteArray("<dc:creator>Jane Doe</dc:creator>") << "Jane Doe" << QString();
    QTest::newRow("author-wins-over-creator")
        << QByteArray("<author>a@example.org</author><dc:creator>Jane Doe</dc:creator>") << QString()
        << "a@example.org";
    QTest::newRow("empty-author") << QByteArray("<author>  </author><dc:creator>Jane</dc:creator>") << QString()
                                  << QString();
    QTest::newRow("none") << QByteArray() << QString() << QString();
}

void TestRss2Mapping::itemAuthors()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, name);
    QFETCH(QString, email);

    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);
    const QList<PersonPtr> authors = item->authors();
    if (name.isNull() && email.isNull()) {
        QVERIFY(authors.isEmpty());
        return;
    }
    QCOMPARE(authors.size(), 1);
    QVERIFY(!authors.first()->isNull());
    QCOMPARE(authors.first()->name(), name);
    QCOMPARE(authors.first()->email(), email);
    QVERIFY(authors.first()->uri().isEmpty());
}

void TestRss2Mapping::categoriesAndEnclosures()
{
    const FeedPtr feed = parseFeed(rss("<category domain=\"http://example.org/tax\"> Arts\n  Crafts </category>"
                                       "<item><category>One</category><category domain=\"d\">Two</category>"
                                       "<enclosure url=\"http://example.org/a.mp3\" type=\"audio/mpeg\"/>"
                                       "<language>de</language></item>"));
    QVERIFY(feed);
    const QList<CategoryPtr> feedCategories = feed->categories();
    QCOMPARE(feedCategories.size(), 1);
    QVERIFY(!feedCategories.first()->isNull());
    QCOMPARE(feedCategories.first()->term(), QStringLiteral("Arts Crafts"));
    QCOMPARE(feedCategories.first()->scheme(), QStringLiteral("http://example.org/tax"));
    QVERIFY(feedCategories.first()->label().isNull());

    const ItemPtr item = feed->items().first();
    QCOMPARE(item->categories().size(), 2);
    QCOMPARE(item->categories().at(1)->term(), QStringLiteral("Two"));
    QCOMPARE(item->categories().at(1)->scheme(), QStringLiteral("d"));
    // RSS items have no language of their own.
    QVERIFY(item->language().isNull());

    const QList<EnclosurePtr> enclosures = item->enclosures();
    QCOMPARE(enclosures.size(), 1);
    QVERIFY(!enclosures.first()->isNull());
    QCOMPARE(enclosures.first()->url(), QStringLiteral("http://example.org/a.mp3"));
    QCOMPARE(enclosures.first()->type(), QStringLiteral("audio/mpeg"));
    QCOMPARE(enclosures.first()->length(), 0);
    QVERIFY(enclosures.first()->title().isNull());
}

void TestRss2Mapping::imageAndIcon()
{
    const FeedPtr without = parseFeed(rss("<title>T</title>"));
    QVERIFY(without);
    QVERIFY(without->image());
    QVERIFY(without->image()->isNull());
    QCOMPARE(without->image()->width(), 88u);
    QCOMPARE(without->image()->height(), 31u);
    QVERIFY(without->image()->url().isEmpty());
    QVERIFY(without->icon()->isNull());

    const FeedPtr with = parseFeed(rss("<image><url>http://example.org/logo.png</url><title>Logo</title>"
                                       "<link>http://example.org/</link><description>D &amp; E</description>"
                                       "<height>40</height></image>"));
    QVERIFY(with);
    const ImagePtr image = with->image();
    QVERIFY(!image->isNull());
    QCOMPARE(image->url(), QStringLiteral("http://example.org/logo.png"));
    QCOMPARE(image->title(), QStringLiteral("Logo"));
    QCOMPARE(image->link(), QStringLiteral("http://example.org/"));
    QCOMPARE(image->description(), QStringLiteral("D & E"));
    QCOMPARE(image->width(), 88u);
    QCOMPARE(image->height(), 40u);
    // An image is never taken for the icon.
    QVERIFY(with->icon()->isNull());
}

void TestRss2Mapping::feedAdditionalProperties()
{
    const FeedPtr feed = parseFeed(rss("<title>T</title>"
                                       "<itunes:category text=\"Arts\"/>"
                                       "<category>plain</category>"
                                       "<itunes:category text=\"History\"/>"
                                       "<dc:date>2004-05-12</dc:date><ttl>60</ttl>"));
    QVERIFY(feed);
    const QMultiMap<QString, QDomElement> properties = feed->additionalProperties();
    const QString itunesCategory = itunesNamespace() + QStringLiteral("category");
    QCOMPARE(properties.uniqueKeys(), (QStringList{QStringLiteral("category"), itunesCategory}));
    QCOMPARE(properties.size(), 3);

    const QList<QDomElement> itunes = properties.values(itunesCategory);
    QCOMPARE(itunes.size(), 2);
    // Last inserted first among equal keys.
    QCOMPARE(itunes.at(0).attribute(QStringLiteral("text")), QStringLiteral("History"));
    QCOMPARE(itunes.at(1).attribute(QStringLiteral("text")), QStringLiteral("Arts"));
    QCOMPARE(properties.value(QStringLiteral("category")).text(), QStringLiteral("plain"));

    QVERIFY(parseFeed(rss("<title>T</title><ttl>5</ttl>"))->additionalProperties().isEmpty());
}

void TestRss2Mapping::itemAdditionalProperties()
{
    const ItemPtr item = mappedItem("<title>t</title><category>a</category><enclosure url=\"u\"/>"
                                    "<content:encoded>c</content:encoded><dc:creator>x</dc:creator>"
                                    "<slash:comments>1</slash:comments><category>b</category>"
                                    "<dc:date>2004-05-12</dc:date><guid>g</guid>");
    QVERIFY(item);
    const QMultiMap<QString, QDomElement> properties = item->additionalProperties();
    QStringList expectedKeys{QStringLiteral("category"), QStringLiteral("enclosure"),
                             contentNameSpace() + QStringLiteral("encoded"),
                             dublinCoreNamespace() + QStringLiteral("creator"),
                             slashNamespace() + QStringLiteral("comments")};
    expectedKeys.sort();
    QCOMPARE(properties.uniqueKeys(), expectedKeys);
    QCOMPARE(properties.size(), 6);
    const QList<QDomElement> categories = properties.values(QStringLiteral("category"));
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).text(), QStringLiteral("b"));
    QCOMPARE(categories.at(1).text(), QStringLiteral("a"));
}

void TestRss2Mapping::propertiesKeyEveryUnhandledElement_data()
{
    QTest::addColumn<QByteArray>("itemContent");

    QTest::newRow("mixed") << QByteArray("<category>a</category><wfw:commentRss>f</wfw:commentRss><guid>g</guid>"
                                         "<dc:creator>x</dc:creator><category>b</category><itunes:category/>"
                                         "<enclosure url=\"u\"/><dc:date>2004-05-12</dc:date>");
    // Two namespaces of one length and one last character, and an element that takes the
    // default namespace of its own.
    QTest::newRow("look-alike-namespaces")
        << QByteArray("<a:t xmlns:a=\"urn:a:x\">1</a:t><b:t xmlns:b=\"urn:b:x\">2</b:t><t xmlns=\"urn:a:x\">3</t>"
                      "<title>t</title><t>4</t><a:t xmlns:a=\"urn:a:x\">5</a:t>");
    QTest::newRow("only-handled") << QByteArray("<title>t</title><link>l</link><dc:date>2004-05-12</dc:date>");
}

void TestRss2Mapping::propertiesKeyEveryUnhandledElement()
{
    QFETCH(QByteArray, itemContent);
    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);

    // The map as it is defined: each unhandled element in document order under its
    // namespace URI followed by its local name.
    QMultiMap<QString, QDomElement> expected;
    const QList<QDomElement> unhandled = Rss2Test::rss2Item(item).unhandledElements();
    for (const QDomElement &e : unhandled)
        expected.insert(e.namespaceURI() + e.localName(), e);

    const QMultiMap<QString, QDomElement> properties = item->additionalProperties();
    QCOMPARE(properties.keys(), expected.keys());
    QCOMPARE(properties.values(), expected.values());
}

void TestRss2Mapping::specificObjects()
{
    const QByteArray xml = rssWithItem("<title>Visited</title>");
    const FeedPtr feed = parseFeed(xml);
    QVERIFY(feed);
    Rss2Test::DocumentGrabber documents;
    QVERIFY(documents.visit(feed->specificDocument().data()));
    QCOMPARE(documents.found->title(), QStringLiteral("T"));

    const ItemPtr item = feed->items().first();
    const RSS2::Item specific = Rss2Test::rss2Item(item);
    QCOMPARE(specific.rawTitle(), QStringLiteral("Visited"));
    // Each call hands out a new object on the same element.
    QVERIFY(item->specificItem() != item->specificItem());
    QVERIFY(Rss2Test::rss2Item(item) == specific);
}

QTEST_GUILESS_MAIN(TestRss2Mapping)
#include "tst_mapping.moc"
