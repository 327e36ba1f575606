// The RSS 2 mapping onto the abstract model: item link and id, durations, comment
// fields, update dates, persons, images and the additional properties.

#include "rss2testhelpers.h"

#include "../common/dctermsdaterows.h"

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

// Wraps the given markup in a feed through rssWithItem(), parses it and returns the first mapped
// item. It returns a null pointer both when parsing fails and when the feed has no items, because
// QVERIFY can't be used in a function that returns a value and first() must not be called on an
// empty list. Callers therefore check the pointer before using it.
ItemPtr mappedItem(const QByteArray &itemContent)
{
    const FeedPtr feed = parseFeed(rssWithItem(itemContent));
    if (!feed || feed->items().isEmpty())
        return ItemPtr();
    return feed->items().first();
}

} // namespace

// QtTest runs the private slots as test functions and pairs them by name: X_data() fills a table,
// then X() runs once per row and reads the row with QFETCH. The names passed to QFETCH must match
// the column names, and the types must match too. Most slots here parse a small feed and read it
// back through the abstract Feed and Item interfaces, so they check the mapping rather than the
// RSS 2 classes.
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
    void feedAuthorsFromModules_data();
    void feedAuthorsFromModules();
    void itemAuthorsFromModules_data();
    void itemAuthorsFromModules();
    void imageFromModules_data();
    void imageFromModules();
    void categoriesFromModules_data();
    void categoriesFromModules();
    void itemCategoriesListedOnce_data();
    void itemCategoriesListedOnce();
    void languageFromXmlLang_data();
    void languageFromXmlLang();
    void itemLanguage_data();
    void itemLanguage();
    void descriptionFromModules_data();
    void descriptionFromModules();
    void enclosuresFromMediaContent_data();
    void enclosuresFromMediaContent();
    void datesFromDcTerms_data();
    void otherNamespaceSpellings_data();
    void otherNamespaceSpellings();
    void datesFromDcTerms();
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
    // Without a module author the managing editor is the feed's author.
    QCOMPARE(feed->authors().size(), 1);
    QCOMPARE(feed->authors().first()->name(), QStringLiteral("Ed"));
    QCOMPARE(feed->authors().first()->email(), QStringLiteral("ed@example.org"));
    QVERIFY(feed->items().isEmpty());
    QVERIFY(feed->categories().isEmpty());
}

// Rows for the link and id an item reports. The id comes from a non-empty guid, otherwise from a
// hash of the item's texts. The link comes from the link element, otherwise from a guid that
// counts as a permalink.
void TestRss2Mapping::itemLinkAndId_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    // A null string and an empty one mean different things in this column: null is no link, while
    // "" is a link that is present but empty, as in the empty-guid row. A char literal is stored
    // as a non-null QString, so the null case needs QString() written out.
    QTest::addColumn<QString>("link"); // null: no link
    QTest::addColumn<QString>("id");

    // With isPermaLink="false" the guid is only an identifier, so it must not be offered as a link
    // even though the item has no other.
    QTest::newRow("guid-not-permalink-no-link") << QByteArray("<guid isPermaLink=\"false\">tag:x,1</guid>")
                                                << QString() << "tag:x,1";
    // RSS 2.0 takes a missing isPermaLink attribute as true, so this row expects the same link as
    // the next one, where the attribute is written out.
    QTest::newRow("guid-permalink-absent") << QByteArray("<guid>http://example.org/p/1</guid>")
                                           << "http://example.org/p/1" << "http://example.org/p/1";
    QTest::newRow("guid-permalink-true") << QByteArray("<guid isPermaLink=\"true\">http://example.org/p/1</guid>")
                                         << "http://example.org/p/1" << "http://example.org/p/1";
    // The two elements serve different fields here: the link element supplies the link, and the
    // guid still supplies the id.
    QTest::newRow("link-wins-over-guid")
        << QByteArray("<link>http://example.org/a</link><guid>http://example.org/p/1</guid>")
        << "http://example.org/a" << "http://example.org/p/1";
    QTest::newRow("guid-kept-as-is-for-id") << QByteArray("<guid isPermaLink=\"false\"> 42 </guid><link>x</link>")
                                            << "http://example.org/x" << "42";
    QTest::newRow("no-guid-hashes-texts")
        << QByteArray("<title>Hello</title><description>World</description><link>http://example.org/1</link>")
        << "http://example.org/1" << "hash:3d7ddf475ceaaa58e508113a4e60a381";
    // The hash is taken over the mapped texts: normalised title, resolved link, content.
    QTest::newRow("hash-over-mapped-texts")
        << QByteArray("<title>Fish &amp; Chips</title><link>/a</link>"
                      "<content:encoded>&lt;p&gt;C&lt;/p&gt;</content:encoded>")
        << "http://example.org/a" << "hash:31c3ab8deaa6ed864131849b8745b584";
    // An empty guid is no id, but it still stands in for the missing link.
    QTest::newRow("empty-guid") << QByteArray("<guid></guid><title>T</title>") << ""
                                << "hash:b9ece18c950afbfa6b0fdbfa4ff731d3";
    // With no title, link, description or content there is nothing to hash, so the digits after
    // "hash:" are the well-known MD5 of empty input. Such items still get an id, but they all get
    // the same one.
    QTest::newRow("nothing-at-all") << QByteArray("<dc:subject>s</dc:subject>") << QString()
                                    << "hash:d41d8cd98f00b204e9800998ecf8427e";
}

void TestRss2Mapping::itemLinkAndId()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, link);
    QFETCH(QString, id);

    const ItemPtr item = mappedItem(itemContent);
    // A failing QVERIFY returns from the test function, so the lines below never dereference a
    // null item.
    QVERIFY(item);
    QCOMPARE(item->link(), link);
    // QCOMPARE treats a null QString and an empty one as equal, so this second comparison is what
    // tells "no link" from "empty link".
    QCOMPARE(item->link().isNull(), link.isNull());
    QCOMPARE(item->id(), id);
}

// Checks the properties a hashed id must have instead of one fixed value: parsing the same bytes
// again gives the same id, changing one letter of the description gives another, and equal items
// get equal ids. Readers that use the id to recognise an item across fetches depend on the first
// of these.
void TestRss2Mapping::idFollowsTexts()
{
    const QByteArray xml = rssWithItem("<title>Hello</title><description>World</description>");
    const QString first = parseFeed(xml)->items().first()->id();
    QCOMPARE(parseFeed(xml)->items().first()->id(), first);
    QVERIFY(first.startsWith(QLatin1String("hash:")));
    // Five characters for the "hash:" prefix plus the 32 hexadecimal digits of an MD5 sum.
    QCOMPARE(first.size(), 5 + 32);

    // Works on a copy, so the original bytes stay as they were for the comparison with the first
    // id.
    QByteArray changed = xml;
    changed.replace("World", "Worle");
    QVERIFY(parseFeed(changed)->items().first()->id() != first);

    // Items with equal texts share the id.
    const FeedPtr twins = parseFeed(rss("<item><title>Same</title></item><item><title>Same</title></item>"));
    QCOMPARE(twins->items().at(0)->id(), twins->items().at(1)->id());
}

// Rows for itunes:duration as seconds, minutes:seconds or hours:minutes:seconds. The result is
// unsigned and 0 means unknown, so a malformed text can't be told from a missing element.
void TestRss2Mapping::duration_data()
{
    QTest::addColumn<QByteArray>("durationElement");
    // The column is uint, so the expected values carry the u suffix. QtTest checks the streamed
    // type against the column and does not convert a plain int.
    QTest::addColumn<uint>("duration");

    QTest::newRow("seconds") << QByteArray("<itunes:duration>45</itunes:duration>") << 45u;
    QTest::newRow("minutes-seconds") << QByteArray("<itunes:duration>1:30</itunes:duration>") << 90u;
    // 1 * 3600 + 2 * 60 + 3 = 3723; leading zeros do not matter.
    QTest::newRow("hours-minutes-seconds") << QByteArray("<itunes:duration>01:02:03</itunes:duration>") << 3723u;
    QTest::newRow("trimmed") << QByteArray("<itunes:duration>\n  12:00 </itunes:duration>") << 720u;
    // Parts are not limited to 59: 1 * 60 + 75 = 135.
    QTest::newRow("no-range-check") << QByteArray("<itunes:duration>1:75</itunes:duration>") << 135u;
    QTest::newRow("four-parts") << QByteArray("<itunes:duration>1:2:3:4</itunes:duration>") << 0u;
    // An empty part makes the whole text invalid, so the result is 0 and not 1 * 3600 + 3. The
    // trailing colon in the next row is the same case at the end of the text.
    QTest::newRow("empty-part") << QByteArray("<itunes:duration>1::3</itunes:duration>") << 0u;
    QTest::newRow("trailing-colon") << QByteArray("<itunes:duration>5:</itunes:duration>") << 0u;
    QTest::newRow("letter") << QByteArray("<itunes:duration>1:3a</itunes:duration>") << 0u;
    QTest::newRow("unit-suffix") << QByteArray("<itunes:duration>45s</itunes:duration>") << 0u;
    QTest::newRow("decimal-seconds") << QByteArray("<itunes:duration>45.5</itunes:duration>") << 0u;
    QTest::newRow("negative") << QByteArray("<itunes:duration>-5</itunes:duration>") << 0u;
    // A negative part is not treated like a letter: it counts as zero and the other parts are
    // kept, so 2:-5 gives 2 * 60 = 120. For the single part "-5" above, the same rule leaves 0.
    QTest::newRow("negative-part-counts-zero") << QByteArray("<itunes:duration>2:-5</itunes:duration>") << 120u;
    QTest::newRow("too-large-part") << QByteArray("<itunes:duration>99999999999</itunes:duration>") << 0u;
    // The sum is taken in 32-bit unsigned arithmetic: 1193047 * 3600 = 4294969200, and less 2^32 =
    // 4294967296 that leaves 1904. The row pins this wrapping down, so switching to a wider type
    // would change the result.
    QTest::newRow("hours-wrap-unsigned") << QByteArray("<itunes:duration>1193047:0:0</itunes:duration>") << 1904u;
    QTest::newRow("empty") << QByteArray("<itunes:duration/>") << 0u;
    QTest::newRow("absent") << QByteArray() << 0u;
    // The element has to be in the iTunes namespace; a plain duration element is ignored.
    QTest::newRow("wrong-namespace") << QByteArray("<duration>45</duration>") << 0u;
}

void TestRss2Mapping::duration()
{
    QFETCH(QByteArray, durationElement);
    QFETCH(uint, duration);

    // Two enclosures are placed before the duration element, and the second has no length, so the
    // rows also show that neither the order of the elements nor a missing length affects the
    // duration.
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

// Rows for slash:comments. Here -1 stands for "no count", so that a real 0 stays distinguishable,
// unlike the duration, where 0 means unknown.
void TestRss2Mapping::commentsCount_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<int>("count");

    QTest::newRow("number") << QByteArray("<slash:comments>12</slash:comments>") << 12;
    QTest::newRow("zero") << QByteArray("<slash:comments>0</slash:comments>") << 0;
    // The value is only parsed and not checked for range, so a negative number is reported as
    // written.
    QTest::newRow("negative-passed-through") << QByteArray("<slash:comments>-3</slash:comments>") << -3;
    QTest::newRow("absent") << QByteArray() << -1;
    QTest::newRow("letters") << QByteArray("<slash:comments>many</slash:comments>") << -1;
    QTest::newRow("empty") << QByteArray("<slash:comments/>") << -1;
    // The number doesn't fit into an int, so it counts as unreadable and gives -1 instead of a
    // clipped or wrapped value.
    QTest::newRow("too-large") << QByteArray("<slash:comments>99999999999</slash:comments>") << -1;
    // The plain RSS comments element holds the address of a comments page. Even when its text is a
    // number it must not be read as the count.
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

// Rows for the address of an item's comments feed. Two spellings of the element are in use,
// commentRss and commentRSS; the first is preferred whichever comes first in the document.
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
    // The choice depends on whether commentRss is present, not on whether it has text. An empty
    // one therefore hides a filled commentRSS, and the result is empty but not null.
    QTest::newRow("empty-commentRss-still-wins")
        << QByteArray("<wfw:commentRss/><wfw:commentRSS>http://example.org/c2</wfw:commentRSS>") << "";
    QTest::newRow("none") << QByteArray("<comments>http://example.org/page</comments>") << QString();
}

void TestRss2Mapping::commentsFeed()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, feed);

    // Each row also gets a wfw:comment element, the address for posting comments. Its name is
    // close to commentRss, so the rows also show that the two fields are not mixed up, above all
    // the "none" row, where the feed must stay null.
    const ItemPtr item = mappedItem(itemContent + "<wfw:comment>http://example.org/post</wfw:comment>");
    QVERIFY(item);
    QCOMPARE(item->commentsFeed(), feed);
    QCOMPARE(item->commentsFeed().isNull(), feed.isNull());
    QCOMPARE(item->commentPostUri(), QStringLiteral("http://example.org/post"));
}

// Rows for the publication and update times in seconds since 1970 UTC. When atom:updated is
// missing or empty, the update time is the publication time; with no dates at all both are 0.
void TestRss2Mapping::dateUpdated_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<uint>("published");
    QTest::addColumn<uint>("updated");

    // Declared as uint to match the column type, since QtTest does not convert the values streamed
    // into a row.
    const uint published = 1084350600; // 2004-05-12 08:30:00 UTC
    const uint updated = 1122812969;   // 2005-07-31 12:29:29 UTC
    const QByteArray pubDate("<pubDate>Wed, 12 May 2004 08:30:00 +0000</pubDate>");
    QTest::newRow("atom-updated") << pubDate + "<atom:updated>2005-07-31T12:29:29Z</atom:updated>" << published
                                  << updated;
    QTest::newRow("no-atom-updated") << pubDate << published << published;
    QTest::newRow("empty-atom-updated") << pubDate + "<atom:updated/>" << published << published;
    // An update date that is present but unreadable gives 0 and does not fall back to the
    // publication date. Only a missing or empty element does that, as in the two rows above.
    QTest::newRow("broken-atom-updated") << pubDate + "<atom:updated>later</atom:updated>" << published << 0u;
    // The RFC 822 style date that RSS uses is accepted in atom:updated as well, and gives the same
    // time as the ISO form in the first row.
    QTest::newRow("rfc-atom-updated") << pubDate + "<atom:updated>Sun, 31 Jul 2005 12:29:29 GMT</atom:updated>"
                                      << published << updated;
    // Without a pubDate, dc:date supplies the publication time, and the update time follows it.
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

// Rows for items with at most one author. They cover both common ways of writing an address with a
// name and the order of the sources: a non-empty author element first, then dc:creator.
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
    // The two sources are not merged. The author element has an address and no name, and the name
    // from dc:creator is not used to fill the gap.
    QTest::newRow("author-wins-over-creator")
        << QByteArray("<author>a@example.org</author><dc:creator>Jane Doe</dc:creator>") << QString()
        << "a@example.org";
    // An empty author element says nothing, so the creator fills in.
    QTest::newRow("empty-author") << QByteArray("<author>  </author><dc:creator>Jane</dc:creator>") << "Jane"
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
    // Both columns null is the mark for "no author", where the list itself must be empty. It must
    // not hold a person without data, so the checks below don't apply.
    if (name.isNull() && email.isNull()) {
        QVERIFY(authors.isEmpty());
        return;
    }
    QCOMPARE(authors.size(), 1);
    QVERIFY(!authors.first()->isNull());
    // A null expected string matches an empty one here, so the rows don't fix which of the two a
    // missing name or address comes back as.
    QCOMPARE(authors.first()->name(), name);
    QCOMPARE(authors.first()->email(), email);
    QVERIFY(authors.first()->uri().isEmpty());
}

// Checks categories on both levels and an enclosure with no length. The category text " Arts\n
// Crafts " comes back as "Arts Crafts": the ends are trimmed and inner runs of white space become
// one space. The domain attribute becomes the scheme, and the label stays null because RSS has no
// such value.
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
    // The enclosure in the feed has no length attribute, and a missing length is reported as 0.
    QCOMPARE(enclosures.first()->length(), 0);
    QVERIFY(enclosures.first()->title().isNull());
}

// Checks that image() returns an object even for a feed without an image. Callers test isNull() on
// that object, not the pointer.
void TestRss2Mapping::imageAndIcon()
{
    const FeedPtr without = parseFeed(rss("<title>T</title>"));
    QVERIFY(without);
    QVERIFY(without->image());
    QVERIFY(without->image()->isNull());
    // RSS 2.0 gives an image a default size of 88 by 31, and the null image reports it too. A
    // non-zero width is therefore no sign that an image exists.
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
    // The image element has a height but no width, and the default applies to each value by
    // itself: the width is 88 while the height is the 40 that was written.
    QCOMPARE(image->width(), 88u);
    QCOMPARE(image->height(), 40u);
    // An image is never taken for the icon.
    QVERIFY(with->icon()->isNull());
}

// The additional properties hold the child elements that the mapping has not already used up as a
// field. In this feed title, dc:date and ttl are left out, while the two iTunes categories and the
// plain category stay, which makes three entries under two keys.
void TestRss2Mapping::feedAdditionalProperties()
{
    const FeedPtr feed = parseFeed(rss("<title>T</title>"
                                       "<itunes:category text=\"Arts\"/>"
                                       "<category>plain</category>"
                                       "<itunes:category text=\"History\"/>"
                                       "<dc:date>2004-05-12</dc:date><ttl>60</ttl>"));
    QVERIFY(feed);
    const QMultiMap<QString, QDomElement> properties = feed->additionalProperties();
    // A key is the namespace URI directly followed by the local name, with no separator. An
    // element without a namespace has just its name as the key.
    const QString itunesCategory = itunesNamespace() + QStringLiteral("category");
    // uniqueKeys() returns the keys in ascending order, so the expected list must be in that
    // order: "category" sorts before a key that starts with "http".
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

// Checks which item children count as handled. Title, dc:date and guid don't appear in the map,
// while category, enclosure, content:encoded, dc:creator and slash:comments do, even though the
// abstract item also reports them through its own methods.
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
    // uniqueKeys() is sorted, so the expected list is sorted the same way. That way the test need
    // not rely on how the namespace URIs compare with each other.
    expectedKeys.sort();
    QCOMPARE(properties.uniqueKeys(), expectedKeys);
    // Six elements under five keys, because category occurs twice.
    QCOMPARE(properties.size(), 6);
    // Written as a then b but returned as b then a, since QMultiMap gives the most recently
    // inserted value first.
    const QList<QDomElement> categories = properties.values(QStringLiteral("category"));
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).text(), QStringLiteral("b"));
    QCOMPARE(categories.at(1).text(), QStringLiteral("a"));
}

// Rows that compare the whole map, so a missing, extra or misplaced element shows up as well as a
// wrong key.
void TestRss2Mapping::propertiesKeyEveryUnhandledElement_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    // Each property as key=text, in the map's order: keys sorted, and among equal keys the
    // element written last first.
    QTest::addColumn<QStringList>("properties");

    // Guid and dc:date are handled and do not appear. The enclosure and the empty itunes:category
    // show that an element without text is still listed. Its key ends in "dtdcategory" because the
    // URI has no closing slash and nothing is put in between.
    QTest::newRow("mixed") << QByteArray("<category>a</category><wfw:commentRss>f</wfw:commentRss><guid>g</guid>"
                                         "<dc:creator>x</dc:creator><category>b</category><itunes:category/>"
                                         "<enclosure url=\"u\"/><dc:date>2004-05-12</dc:date>")
                           << QStringList{"category=b", "category=a", "enclosure=",
                                          "http://purl.org/dc/elements/1.1/creator=x",
                                          "http://wellformedweb.org/CommentAPI/commentRss=f",
                                          "http://www.itunes.com/dtds/podcast-1.0.dtdcategory="};
    // Two namespaces of one length and one last character, and an element that takes the
    // default namespace of its own.
    QTest::newRow("look-alike-namespaces")
        << QByteArray("<a:t xmlns:a=\"urn:a:x\">1</a:t><b:t xmlns:b=\"urn:b:x\">2</b:t><t xmlns=\"urn:a:x\">3</t>"
                      "<title>t</title><t>4</t><a:t xmlns:a=\"urn:a:x\">5</a:t>")
        << QStringList{"t=4", "urn:a:xt=5", "urn:a:xt=3", "urn:a:xt=1", "urn:b:xt=2"};
    QTest::newRow("only-handled") << QByteArray("<title>t</title><link>l</link><dc:date>2004-05-12</dc:date>")
                                  << QStringList();
}

void TestRss2Mapping::propertiesKeyEveryUnhandledElement()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QStringList, properties);
    const ItemPtr item = mappedItem(itemContent);
    QVERIFY(item);

    // Each unhandled element under its namespace URI followed by its local name, handed
    // out as the item's own child element rather than a copy.
    const QMultiMap<QString, QDomElement> map = item->additionalProperties();
    // The item's own DOM element, reached through the RSS 2 object behind the abstract item, to
    // compare against the parent of each property.
    const QDomElement itemElement = Rss2Test::rss2Item(item).element();
    QStringList actual;
    // Walks the map with an iterator because that visits each key and value pair in map order,
    // repeated keys included, and that order is what the rows spell out.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Comparing QDomNode objects checks whether they refer to the same node, not whether the
        // content is equal. A cloned element would have no parent and would fail here.
        QVERIFY(it.value().parentNode() == itemElement);
        actual.append(it.key() + QLatin1Char('=') + it.value().text());
    }
    QCOMPARE(actual, properties);
}

// Checks the way back from the abstract model to the RSS 2 objects: specificDocument() for the
// feed, read through a visitor, and specificItem() for an item.
void TestRss2Mapping::specificObjects()
{
    const QByteArray xml = rssWithItem("<title>Visited</title>");
    const FeedPtr feed = parseFeed(xml);
    QVERIFY(feed);
    Rss2Test::DocumentGrabber documents;
    QVERIFY(documents.visit(feed->specificDocument().data()));
    // The title "T" is not in the markup passed above, so it is the channel title that
    // rssWithItem() adds. Finding it shows that the visitor received the document and not the
    // item.
    QCOMPARE(documents.found->title(), QStringLiteral("T"));

    const ItemPtr item = feed->items().first();
    const RSS2::Item specific = Rss2Test::rss2Item(item);
    QCOMPARE(specific.rawTitle(), QStringLiteral("Visited"));
    // Each call hands out a new object on the same element.
    QVERIFY(item->specificItem() != item->specificItem());
    // The objects are new on each call, but comparing two RSS2::Item values made from the same
    // item still gives equality.
    QVERIFY(Rss2Test::rss2Item(item) == specific);
}

namespace {

// Starts with a space and has one between the two declarations, because moduleRss() puts the text
// straight after the tag name "<channel".
const QByteArray ModuleNamespaces = " xmlns:media=\"http://search.yahoo.com/mrss/\""
                                    " xmlns:dcterms=\"http://purl.org/dc/terms/\"";

// rss() with the Media RSS and Dublin Core terms namespaces declared on the channel.
QByteArray moduleRss(const QByteArray &channelContent)
{
    // The declarations are added by replacing the text "<channel>", so this depends on rss()
    // writing that tag without attributes. If the text were not found, the media and dcterms
    // prefixes would stay undeclared.
    QByteArray xml = rss(channelContent);
    return xml.replace("<channel>", "<channel" + ModuleNamespaces + ">");
}

// Does the same as mappedItem(), with the same null result on failure, but for items that use the
// media and dcterms prefixes.
ItemPtr moduleItem(const QByteArray &itemContent)
{
    const FeedPtr feed = parseFeed(moduleRss("<link>http://example.org/</link><item>" + itemContent + "</item>"));
    if (!feed || feed->items().isEmpty())
        return ItemPtr();
    return feed->items().first();
}

QStringList personTexts(const QList<PersonPtr> &persons)
{
    QStringList texts;
    for (const PersonPtr &p : persons)
        texts.append(p->name() + QLatin1Char('|') + p->email());
    return texts;
}

// Gives "term|scheme", or the term alone when the scheme is empty. The rows can then write plain
// categories as bare terms and still notice a scheme that should not be there.
QStringList categoryTexts(const QList<CategoryPtr> &categories)
{
    QStringList texts;
    for (const CategoryPtr &c : categories)
        texts.append(c->scheme().isEmpty() ? c->term() : c->term() + QLatin1Char('|') + c->scheme());
    return texts;
}

} // namespace

// Rows for the order in which a feed's author sources are tried. Rows with two sources show that
// dc:creator beats itunes:author, and that itunes:author and itunes:owner each beat
// managingEditor. The first source that yields a person is used alone; the results are not merged.
void TestRss2Mapping::feedAuthorsFromModules_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QStringList>("authors"); // name|email

    // Repeated dc:creator elements each give one person, in document order. Their text is parsed
    // like an RSS author, so the address in angle brackets is split off.
    QTest::newRow("dc-creators") << QByteArray("<dc:creator>Ann</dc:creator><dc:creator>Bo &lt;bo@example.org&gt;</dc:creator>"
                                               "<itunes:author>Cy</itunes:author>")
                                 << QStringList{"Ann|", "Bo|bo@example.org"};
    QTest::newRow("itunes-author") << QByteArray("<itunes:author>Cy</itunes:author><managingEditor>e@example.org</managingEditor>")
                                   << QStringList{"Cy|"};
    QTest::newRow("itunes-owner") << QByteArray("<itunes:owner><itunes:name>Di</itunes:name>"
                                                "<itunes:email>di@example.org</itunes:email></itunes:owner>"
                                                "<managingEditor>e@example.org</managingEditor>")
                                  << QStringList{"Di|di@example.org"};
    QTest::newRow("managing-editor") << QByteArray("<managingEditor>e@example.org (Ed)</managingEditor>")
                                     << QStringList{"Ed|e@example.org"};
    // Elements that are blank or have no content give no person at all, so a caller never gets an
    // author without data from them.
    QTest::newRow("empty-module-elements") << QByteArray("<dc:creator> </dc:creator><itunes:author/><itunes:owner/>")
                                           << QStringList();
    // The webMaster looks after the technical side of the feed and is not used as an author, even
    // when nobody else is named.
    QTest::newRow("none") << QByteArray("<webMaster>w@example.org</webMaster>") << QStringList();
}

void TestRss2Mapping::feedAuthorsFromModules()
{
    QFETCH(QByteArray, channel);
    QFETCH(QStringList, authors);

    const FeedPtr feed = parseFeed(rss(channel));
    QVERIFY(feed);
    QCOMPARE(personTexts(feed->authors()), authors);
}

// Rows for the item authors when several modules name them. Author elements and Atom persons come
// first, then dc:creator, then itunes:author. Apart from being the last choice, itunes:author can
// also lend its name to an author known only by address.
void TestRss2Mapping::itemAuthorsFromModules_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QStringList>("authors");

    QTest::newRow("several-creators") << QByteArray("<dc:creator>Ann</dc:creator><dc:creator>Bo</dc:creator>")
                                      << QStringList{"Ann|", "Bo|"};
    // The author's address wins over dc:creator; itunes:author gives it its name.
    QTest::newRow("author-wins") << QByteArray("<author>a@example.org</author><dc:creator>Ann</dc:creator>"
                                               "<itunes:author>Cy</itunes:author>")
                                 << QStringList{"Cy|a@example.org"};
    QTest::newRow("author-address-without-itunes") << QByteArray("<author>a@example.org</author><dc:creator>Ann</dc:creator>")
                                                   << QStringList{"|a@example.org"};
    // The name is only filled in where it is missing, so "Al" is not replaced by "Cy".
    QTest::newRow("author-named-keeps-name") << QByteArray("<author>a@example.org (Al)</author><itunes:author>Cy</itunes:author>")
                                             << QStringList{"Al|a@example.org"};
    // This author has a name but no address, so there is nothing to fill in and itunes:author is
    // ignored.
    QTest::newRow("author-name-only-and-itunes") << QByteArray("<author>Al</author><itunes:author>Cy</itunes:author>")
                                                 << QStringList{"Al|"};
    // One iTunes name can't be assigned to one of two addresses, so both authors stay without a
    // name.
    QTest::newRow("two-addresses-not-named") << QByteArray("<author>a@example.org</author><author>b@example.org</author>"
                                                           "<itunes:author>Cy</itunes:author>")
                                             << QStringList{"|a@example.org", "|b@example.org"};
    // The iTunes author is itself just an address and holds no name to lend, and it isn't added as
    // a second person either.
    QTest::newRow("itunes-author-address-only") << QByteArray("<author>a@example.org</author>"
                                                              "<itunes:author>c@example.org</itunes:author>")
                                                << QStringList{"|a@example.org"};
    // Author elements written the way Atom writes persons: each is one person.
    QTest::newRow("author-with-children")
        << QByteArray("<author><name>Ann Lee</name><title>Engineer</title><email>ann@example.org</email></author>"
                      "<author><name>Bo</name><uri>http://example.org/bo</uri></author>")
        << QStringList{"Ann Lee|ann@example.org", "Bo|"};
    // A child that is only markup does not make the element a structured person, so the text of
    // the whole element is used and gives "Ann Lee".
    QTest::newRow("author-with-markup-only") << QByteArray("<author><b>Ann</b> Lee</author>") << QStringList{"Ann Lee|"};
    QTest::newRow("creator-with-children")
        << QByteArray("<dc:creator><name>Ann</name><organization>X</organization></dc:creator><dc:creator>Bo</dc:creator>")
        << QStringList{"Ann|", "Bo|"};
    // The author element has a name child, but that is blank. It counts as empty, so dc:creator
    // takes over just as it does for an author element with no text.
    QTest::newRow("children-all-empty") << QByteArray("<author><name> </name></author><dc:creator>Ann</dc:creator>")
                                        << QStringList{"Ann|"};
    QTest::newRow("plain-authors-each-one") << QByteArray("<author>Al</author><author>Bo</author>")
                                            << QStringList{"Al|", "Bo|"};
    // Atom persons inside an RSS item count as the item's own.
    QTest::newRow("atom-author-and-contributor")
        << QByteArray("<atom:contributor><atom:name>Cy</atom:name></atom:contributor>"
                      "<atom:author><atom:name>Ann</atom:name><atom:email>ann@example.org</atom:email></atom:author>"
                      "<dc:creator>Dee</dc:creator>")
        << QStringList{"Ann|ann@example.org", "Cy|"};
    // The plain author comes before the Atom author although it is written after it.
    QTest::newRow("author-then-atom-author")
        << QByteArray("<atom:author><atom:name>Ann</atom:name></atom:author><author>Al</author>")
        << QStringList{"Al|", "Ann|"};
    QTest::newRow("itunes-author") << QByteArray("<itunes:author>Cy</itunes:author>") << QStringList{"Cy|"};
    QTest::newRow("creator-over-itunes") << QByteArray("<itunes:author>Cy</itunes:author><dc:creator>Ann</dc:creator>")
                                         << QStringList{"Ann|"};
}

void TestRss2Mapping::itemAuthorsFromModules()
{
    QFETCH(QByteArray, item);
    QFETCH(QStringList, authors);

    const ItemPtr mapped = mappedItem(item);
    QVERIFY(mapped);
    QCOMPARE(personTexts(mapped->authors()), authors);
}

// Rows for the order of the feed's image sources: the image element, then itunes:image, then
// media:thumbnail. The width shows which kind was used: 88 is the RSS default, while an image from
// a module has no stated size and gives 0.
void TestRss2Mapping::imageFromModules_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("url");
    QTest::addColumn<uint>("width");

    QTest::newRow("image-wins") << QByteArray("<image><url>http://example.org/a.png</url></image>"
                                              "<itunes:image href=\"http://example.org/b.png\"/>")
                                << "http://example.org/a.png" << 88u;
    QTest::newRow("itunes-image") << QByteArray("<itunes:image href=\"http://example.org/b.png\"/>"
                                                "<media:thumbnail url=\"http://example.org/c.png\"/>")
                                  << "http://example.org/b.png" << 0u;
    // An image element without a url can't be shown, so it is passed over and the iTunes image is
    // used, including its width of 0 instead of 88.
    QTest::newRow("image-without-url") << QByteArray("<image><title>T</title></image>"
                                                     "<itunes:image href=\"http://example.org/b.png\"/>")
                                       << "http://example.org/b.png" << 0u;
    QTest::newRow("media-thumbnail") << QByteArray("<media:thumbnail url=\"http://example.org/c.png\"/>")
                                     << "http://example.org/c.png" << 0u;
    QTest::newRow("media-thumbnail-in-group")
        << QByteArray("<media:group><media:thumbnail url=\"http://example.org/d.png\"/></media:group>")
        << "http://example.org/d.png" << 0u;
    // An itunes:image without an href gives no image. The result is then the null RSS image, which
    // is why the width is 88 again and not 0.
    QTest::newRow("none") << QByteArray("<itunes:image/>") << QString() << 88u;
}

void TestRss2Mapping::imageFromModules()
{
    QFETCH(QByteArray, channel);
    QFETCH(QString, url);
    QFETCH(uint, width);

    const FeedPtr feed = parseFeed(moduleRss(channel));
    QVERIFY(feed);
    const ImagePtr image = feed->image();
    QCOMPARE(image->url(), url);
    // An image counts as null exactly when the row expects no address.
    QCOMPARE(image->isNull(), url.isEmpty());
    QCOMPARE(image->width(), width);
}

// Rows for the order of the category sources: category, itunes:category, dc:subject,
// media:category. The first kind that gives something is used alone, so "B" and "C" don't appear
// next to "A".
void TestRss2Mapping::categoriesFromModules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("categories"); // term|scheme

    QTest::newRow("category-wins") << QByteArray("<category>A</category><itunes:category text=\"B\"/>"
                                                 "<dc:subject>C</dc:subject>")
                                   << QStringList{"A"};
    // Nested iTunes categories are flattened, parent before child. "Arts" occurs twice as a parent
    // but is listed once, at its first place, so the result is Arts, Design, Food.
    QTest::newRow("itunes-nested-each-once")
        << QByteArray("<itunes:category text=\"Arts\"><itunes:category text=\"Design\"/></itunes:category>"
                      "<itunes:category text=\"Arts\"><itunes:category text=\"Food\"/></itunes:category>"
                      "<dc:subject>C</dc:subject>")
        << QStringList{"Arts", "Design", "Food"};
    // Each dc:subject is one category, and white space is simplified as for the plain element: " D
    // E " becomes "D E".
    QTest::newRow("dc-subject") << QByteArray("<dc:subject>C</dc:subject><dc:subject> D  E </dc:subject>"
                                              "<media:category>M</media:category>")
                                << QStringList{"C", "D E"};
    QTest::newRow("media-category") << QByteArray("<media:category scheme=\"urn:s\">M</media:category>")
                                    << QStringList{"M|urn:s"};
    QTest::newRow("media-category-in-group")
        << QByteArray("<media:group><media:category>G</media:category></media:group>") << QStringList{"G"};
    QTest::newRow("empty-module-elements") << QByteArray("<itunes:category/><dc:subject/>") << QStringList();
}

void TestRss2Mapping::categoriesFromModules()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, categories);

    // The same elements give the same categories on the channel and on an item.
    const FeedPtr feed = parseFeed(moduleRss(content + "<item>" + content + "</item>"));
    QVERIFY(feed);
    QCOMPARE(categoryTexts(feed->categories()), categories);
    QCOMPARE(categoryTexts(feed->items().first()->categories()), categories);
    for (const CategoryPtr &c : feed->categories())
        QVERIFY(!c->isNull());
}

// Rows for repeated categories on an item. Two are the same when both term and scheme match after
// white space is simplified; the first one keeps its place and later ones are dropped.
void TestRss2Mapping::itemCategoriesListedOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("categories"); // term|scheme

    QTest::newRow("repeated") << QByteArray("<category>A</category><category>B</category><category>A</category>")
                              << QStringList{"A", "B"};
    QTest::newRow("same after simplifying") << QByteArray("<category>A  B</category><category> A B </category>")
                                            << QStringList{"A B"};
    // The scheme is part of the comparison, so "A" without a domain and "A" with domain "d" both
    // stay. Only the second "A" in domain "d" is dropped.
    QTest::newRow("other domain kept") << QByteArray("<category>A</category><category domain=\"d\">A</category>"
                                                     "<category domain=\"d\">A</category>")
                                       << QStringList{"A", "A|d"};
    // Terms are compared with letter case, so "a" and "A" are two categories.
    QTest::newRow("letter case kept") << QByteArray("<category>a</category><category>A</category>")
                                      << QStringList{"a", "A"};
    QTest::newRow("repeated subjects") << QByteArray("<dc:subject>C</dc:subject><dc:subject>C</dc:subject>")
                                       << QStringList{"C"};
    // Beyond a few dozen the repeats are found another way: the result must be the same.
    QByteArray many;
    QStringList distinct;
    // Writes 50 categories with only 20 different terms: i = 20 gives c0 again, so c0 to c9 occur
    // three times and c10 to c19 twice. The expected list is c0 to c19 in the order of their first
    // appearance.
    for (int i = 0; i < 50; ++i) {
        many += "<category>c" + QByteArray::number(i % 20) + "</category>";
        if (i < 20)
            distinct << QStringLiteral("c%1").arg(i);
    }
    QTest::newRow("many, repeated") << many << distinct;
}

void TestRss2Mapping::itemCategoriesListedOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, categories);

    const FeedPtr feed = parseFeed(moduleRss("<item>" + content + "</item>"));
    QVERIFY(feed);
    QCOMPARE(categoryTexts(feed->items().first()->categories()), categories);
}

// Rows for the feed language. The language element and dc:language come before xml:lang, which is
// looked for on the channel and on the rss element. The rows hold whole documents because these
// attributes sit on tags that rss() writes itself. The xml prefix is built into XML and needs no
// declaration.
void TestRss2Mapping::languageFromXmlLang_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("language");

    QTest::newRow("language-wins")
        << QByteArray("<rss xml:lang=\"fr\"><channel><language>de</language></channel></rss>") << "de";
    QTest::newRow("dc-language-wins")
        << QByteArray("<rss xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><channel xml:lang=\"fr\">"
                      "<dc:language>nl</dc:language></channel></rss>")
        << "nl";
    QTest::newRow("channel-xml-lang") << QByteArray("<rss><channel xml:lang=\"fr-CA\"><title>T</title></channel></rss>")
                                      << "fr-CA";
    QTest::newRow("root-xml-lang") << QByteArray("<rss xml:lang=\"it\"><channel><title>T</title></channel></rss>")
                                   << "it";
    // An empty language element counts as missing, so the xml:lang of the root is used.
    QTest::newRow("empty-language") << QByteArray("<rss xml:lang=\"it\"><channel><language/></channel></rss>")
                                    << "it";
    QTest::newRow("none") << QByteArray("<rss><channel><title>T</title></channel></rss>") << QString();
}

void TestRss2Mapping::languageFromXmlLang()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, language);

    const FeedPtr feed = parseFeed(xml);
    QVERIFY(feed);
    // For a feed without a language only emptiness is checked, so either a null or an empty string
    // will do.
    QCOMPARE(feed->language().isEmpty(), language.isEmpty());
    if (!language.isEmpty())
        QCOMPARE(feed->language(), language);
}

// Rows for an item's language, which falls back to the feed's language from whichever source that
// has. An item names its own through dc:language; a plain language element inside an item has no
// effect, as categoriesAndEnclosures() shows.
void TestRss2Mapping::itemLanguage_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("language");
    // Only the opening rss tag, with the dc prefix declared. Rows that start with it still have to
    // close the rss element themselves.
    const QByteArray dc = "<rss xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";

    QTest::newRow("channel-language") << QByteArray("<rss><channel><language>de</language><item><title>a</title></item></channel></rss>")
                                      << "de";
    QTest::newRow("channel-dc-language") << dc + "<channel><dc:language>nl</dc:language><item><title>a</title></item></channel></rss>"
                                         << "nl";
    QTest::newRow("root-xml-lang") << QByteArray("<rss xml:lang=\"it\"><channel><item><title>a</title></item></channel></rss>")
                                   << "it";
    QTest::newRow("item-dc-language-wins")
        << dc + "<channel><language>de</language><item><dc:language>fr</dc:language></item></channel></rss>" << "fr";
    QTest::newRow("none") << QByteArray("<rss><channel><item><title>a</title></item></channel></rss>") << QString();
}

void TestRss2Mapping::itemLanguage()
{
    // An item is written in the channel's language unless it names its own.
    QFETCH(QByteArray, xml);
    QFETCH(QString, language);
    const FeedPtr feed = parseFeed(xml);
    QVERIFY(feed);
    QCOMPARE(feed->items().size(), 1);
    QCOMPARE(feed->items().first()->language(), language);
}

// Rows for the order of the description sources: description, itunes:summary, media:description.
// Empty elements are passed over. The result is HTML whichever source it comes from.
void TestRss2Mapping::descriptionFromModules_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("description");

    QTest::newRow("description-wins") << QByteArray("<description>D</description><itunes:summary>S</itunes:summary>")
                                      << "D";
    // The XML parser turns the summary into the plain text "Fish & chips". It is escaped again on
    // the way out because the description is HTML, so the ampersand comes back as an entity.
    QTest::newRow("itunes-summary") << QByteArray("<itunes:summary>Fish &amp; chips</itunes:summary>"
                                                  "<media:description>M</media:description>")
                                    << "Fish &amp; chips";
    QTest::newRow("media-description") << QByteArray("<description/><media:description>M</media:description>")
                                       << "M";
    // After XML decoding this text is "<b>G</b>". It is kept as markup and not escaped a second
    // time, unlike the bare ampersand in the summary row.
    QTest::newRow("media-description-in-group")
        << QByteArray("<media:group><media:description>&lt;b&gt;G&lt;/b&gt;</media:description></media:group>")
        << "<b>G</b>";
    QTest::newRow("none") << QByteArray("<itunes:summary/>") << QString();
}

void TestRss2Mapping::descriptionFromModules()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, description);

    const ItemPtr mapped = moduleItem(item);
    QVERIFY(mapped);
    QCOMPARE(mapped->description(), description);
}

// Rows for media:content, which stands in for enclosures only when the item has no enclosure
// element. The columns are joined into one string in the order url, type, length, duration.
void TestRss2Mapping::enclosuresFromMediaContent_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QStringList>("enclosures"); // url|type|length|duration

    QTest::newRow("enclosure-wins")
        << QByteArray("<enclosure url=\"http://example.org/a.mp3\" type=\"audio/mpeg\" length=\"5\"/>"
                      "<media:content url=\"http://example.org/b.mp3\"/>")
        << QStringList{"http://example.org/a.mp3|audio/mpeg|5|0"};
    // The length comes from fileSize. The duration of 61.5 seconds is cut to 61, not rounded up.
    // The second element has only a url, so its type is empty and both numbers are 0.
    QTest::newRow("media-content")
        << QByteArray("<media:content url=\"http://example.org/b.mp4\" type=\"video/mp4\" fileSize=\"1200\""
                      " duration=\"61.5\"/><media:content url=\"http://example.org/c.mp4\"/>")
        << QStringList{"http://example.org/b.mp4|video/mp4|1200|61", "http://example.org/c.mp4||0|0"};
    // An element's own duration of 5 goes before the item-wide itunes:duration. The second element
    // has none, so it gets the item's 1:00, which is 60 seconds.
    QTest::newRow("media-duration-before-itunes")
        << QByteArray("<itunes:duration>1:00</itunes:duration><media:content url=\"http://example.org/b\" duration=\"5\"/>"
                      "<media:content url=\"http://example.org/c\"/>")
        << QStringList{"http://example.org/b||0|5", "http://example.org/c||0|60"};
    // Elements inside a media:group are found as well. The fileSize "x" is not a number and gives
    // 0, while the enclosure itself is kept.
    QTest::newRow("in-group")
        << QByteArray("<media:group><media:content url=\"http://example.org/g.mp4\" fileSize=\"x\"/></media:group>")
        << QStringList{"http://example.org/g.mp4||0|0"};
    // Without a url there is nothing to fetch, so no enclosure is made.
    QTest::newRow("without-url") << QByteArray("<media:content type=\"video/mp4\"/>") << QStringList();
}

void TestRss2Mapping::enclosuresFromMediaContent()
{
    QFETCH(QByteArray, item);
    QFETCH(QStringList, enclosures);

    const ItemPtr mapped = moduleItem(item);
    QVERIFY(mapped);
    QStringList actual;
    for (const EnclosurePtr &e : mapped->enclosures()) {
        // An enclosure built from media:content must count as filled, just like one from an
        // enclosure element.
        QVERIFY(!e->isNull());
        actual.append(QStringList{e->url(), e->type(), QString::number(e->length()), QString::number(e->duration())}
                          .join(QLatin1Char('|')));
    }
    QCOMPARE(actual, enclosures);
}

void TestRss2Mapping::datesFromDcTerms_data()
{
    // Must come before the rows below: it sets up the table shared with other tests, and its
    // columns are the item, published and updated that datesFromDcTerms() fetches.
    DcTermsDateRows::addRows();
    // With a pubDate, neither dcterms date is used. The update time follows the pubDate to January
    // and does not take the March of dcterms:modified.
    QTest::newRow("pubDate-wins") << QByteArray("<pubDate>Sat, 01 Jan 2005 00:00:00 GMT</pubDate>"
                                                "<dcterms:issued>2005-02-01T00:00:00Z</dcterms:issued>"
                                                "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified>")
                                  << DcTermsDateRows::Jan << DcTermsDateRows::Jan;
    // The update time is the February of atom:updated. There is no publication date, so
    // dcterms:modified fills in for it, which puts the publication in March, after the update.
    QTest::newRow("atom-updated-wins") << QByteArray("<atom:updated>2005-02-01T00:00:00Z</atom:updated>"
                                                     "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified>")
                                       << DcTermsDateRows::Mar << DcTermsDateRows::Feb;
}

void TestRss2Mapping::datesFromDcTerms()
{
    QFETCH(QByteArray, item);
    QFETCH(uint, published);
    QFETCH(uint, updated);

    const ItemPtr mapped = moduleItem(item);
    QVERIFY(mapped);
    QCOMPARE(mapped->datePublished(), published);
    QCOMPARE(mapped->dateUpdated(), updated);
}

// Rows for namespace URIs that differ a little from the usual ones but must still be recognised.
// Each row declares its own prefix, and the field column names the item value by which the test
// can tell that the element was understood.
void TestRss2Mapping::otherNamespaceSpellings_data()
{
    QTest::addColumn<QByteArray>("namespaces");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("itunes letter case")
        << QByteArray(" xmlns:itunes=\"http://www.itunes.com/DTDs/Podcast-1.0.dtd\"")
        << QByteArray("<itunes:author>Cy</itunes:author>") << "author" << "Cy|";
    QTest::newRow("content without slash")
        << QByteArray(" xmlns:content=\"http://purl.org/rss/1.0/modules/content\"")
        << QByteArray("<content:encoded>&lt;b&gt;C&lt;/b&gt;</content:encoded>") << "content" << "<b>C</b>";
    QTest::newRow("dc without slash")
        << QByteArray(" xmlns:dc=\"http://purl.org/dc/elements/1.1\"")
        << QByteArray("<dc:creator>Ann</dc:creator><dc:date>2004-05-12T10:30:00Z</dc:date>") << "author" << "Ann|";
    // The expected number is 2004-05-12 10:30:00 UTC in seconds since 1970, written as text
    // because the value column is a string for all fields.
    QTest::newRow("dc date over https")
        << QByteArray(" xmlns:dc=\"https://purl.org/dc/elements/1.1/\"")
        << QByteArray("<dc:date>2004-05-12T10:30:00Z</dc:date>") << "date" << "1084357800";
    QTest::newRow("media at the rss board")
        << QByteArray(" xmlns:media=\"http://www.rssboard.org/media-rss\"")
        << QByteArray("<media:content url=\"http://example.org/b.mp4\"/>") << "enclosure" << "http://example.org/b.mp4";
    // Recognition is not loose matching: version 1.2 in place of 1.1 is a different namespace, so
    // the creator is ignored and the author list is empty.
    QTest::newRow("unknown namespace stays unknown")
        << QByteArray(" xmlns:dc=\"http://purl.org/dc/elements/1.2/\"")
        << QByteArray("<dc:creator>Ann</dc:creator>") << "author" << "";
}

void TestRss2Mapping::otherNamespaceSpellings()
{
    QFETCH(QByteArray, namespaces);
    QFETCH(QByteArray, item);
    QFETCH(QString, field);
    QFETCH(QString, value);

    // The feed is written out here instead of through rss(), so that the prefix is bound to the
    // row's URI and nothing else.
    const FeedPtr feed = parseFeed("<rss version=\"2.0\"" + namespaces + "><channel><title>T</title>"
                                   "<link>http://example.org/</link><item>" + item + "</item></channel></rss>");
    QVERIFY(feed);
    QCOMPARE(feed->items().size(), 1);
    const ItemPtr mapped = feed->items().first();
    // Holds the chosen field as text so that one comparison serves all rows. A new field name in
    // the table needs its own branch below, or this stays null.
    QString actual;
    if (field == QLatin1String("author"))
        actual = personTexts(mapped->authors()).join(QLatin1Char(';'));
    else if (field == QLatin1String("content"))
        actual = mapped->content();
    else if (field == QLatin1String("date"))
        actual = QString::number(mapped->datePublished());
    else if (field == QLatin1String("enclosure"))
        actual = mapped->enclosures().isEmpty() ? QString() : mapped->enclosures().first()->url();
    QCOMPARE(actual, value);
}

// Supplies a main() that runs the test with a QCoreApplication, so no display is needed. The moc
// output is included below because the class with Q_OBJECT is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestRss2Mapping)
#include "tst_mapping.moc"
