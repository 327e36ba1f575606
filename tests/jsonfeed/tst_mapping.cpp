// The JSON Feed mapping onto the abstract model and the format classes behind it: ids,
// content, dates, authors and their inheritance, attachments, tags, and extension members
// as DOM elements and as raw JSON.

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/specificitemvisitor.h>
#include <varnel/jsonfeed/constants.h>
#include <varnel/jsonfeed/document.h>
#include <varnel/jsonfeed/item.h>

#include <QByteArray>
#include <QDomElement>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

using namespace Varnel;

namespace {

// Takes the feed's members without the surrounding braces, such as "title":"t", and puts them
// after the version member. The comma is added only when there is something to follow it, since a
// trailing comma is not valid JSON.
FeedPtr parseFeed(const QByteArray &members)
{
    const QByteArray bytes = "{\"version\":\"https://jsonfeed.org/version/1.1\"" + (members.isEmpty() ? QByteArray() : "," + members) + "}";
    return parse(DocumentSource(bytes, QStringLiteral("https://example.org/feed.json")));
}

// The only item of a feed with @p item as its one item object.
ItemPtr parseItem(const QByteArray &item, const QByteArray &feedMembers = QByteArray())
{
    // Feed members go before the items array, so a test can set feed-level values that the item
    // may inherit.
    const FeedPtr feed = parseFeed((feedMembers.isEmpty() ? QByteArray() : feedMembers + ",") + "\"items\":[" + item + "]");
    // A failed parse and a wrong item count both come back as a null pointer. Callers that
    // dereference the result at once rely on their input giving exactly one item.
    if (!feed || feed->items().size() != 1)
        return ItemPtr();
    return feed->items().first();
}

// Remembers the item it was shown. The pointer is not owned, so it may be used only while the
// specific item that was visited is still held elsewhere.
class ItemVisitor : public SpecificItemVisitor
{
public:
    JSONFeed::Item *seen = nullptr;
    bool visitJSONFeedItem(JSONFeed::Item *item) override
    {
        seen = item;
        // The value that visit() hands back to the caller: specificItemThroughVisitor() expects
        // true here and false from a visitor without this override.
        return true;
    }
};

// Flattens a list to "name|uri|email" entries joined by ";". Empty parts keep their bars, so a
// person with just a name reads "Old||", and an address that lands in the wrong part changes the
// text.
QString persons(const QList<PersonPtr> &list)
{
    QStringList out;
    for (const PersonPtr &p : list)
        out.append(p->name() + QLatin1Char('|') + p->uri() + QLatin1Char('|') + p->email());
    return out.join(QLatin1Char(';'));
}

} // namespace

class TestJSONFeedMapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tagsListedOnce();
    void ids_data();
    void ids();
    void hashIdIsStable();
    void content_data();
    void content();
    void dates_data();
    void dates();
    void authors_data();
    void authors();
    void linkFallsBackToExternalUrl();
    void enclosureNumbers_data();
    void enclosureNumbers();
    void feedFields();
    void extensionElements();
    void extensionNamesThatAreNoElementNames();
    void extensionsOutliveTheFeed();
    void rawExtensions();
    void specificItemThroughVisitor();
};

void TestJSONFeedMapping::ids_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("string") << QByteArray("\"tag:a,2024:1\"") << QStringLiteral("tag:a,2024:1");
    QTest::newRow("integer") << QByteArray("1042") << QStringLiteral("1042");
    QTest::newRow("negative") << QByteArray("-7") << QStringLiteral("-7");
    // Zero is a real id and must not be taken for a missing one.
    QTest::newRow("zero") << QByteArray("0") << QStringLiteral("0");
    // 2^53 + 1 has no exact double: read as one it would become 9007199254740992. The row passes
    // only if integers are kept as integers up to the string.
    QTest::newRow("beyond 2^53") << QByteArray("9007199254740993") << QStringLiteral("9007199254740993");
    QTest::newRow("fraction") << QByteArray("3.25") << QStringLiteral("3.25");
    // A whole number written with a fraction loses it, so 12.0 and 12 give the same id.
    QTest::newRow("integral double") << QByteArray("12.0") << QStringLiteral("12");
}

void TestJSONFeedMapping::ids()
{
    QFETCH(QByteArray, id);
    QFETCH(QString, expected);
    // If an id were rejected, the item would get a "hash:" id, as in hashIdIsStable(), and the
    // comparison would show it.
    const ItemPtr item = parseItem("{\"id\":" + id + ",\"title\":\"t\"}");
    QVERIFY(item);
    QCOMPARE(item->id(), expected);
}

void TestJSONFeedMapping::hashIdIsStable()
{
    // Missing, null, boolean, object and empty ids all fall back to the hash of the texts.
    const QRegularExpression hashId(QStringLiteral("^hash:[0-9a-f]{32}$"));
    // This item has no id member at all and sets the reference that the loop compares the unusable
    // ids with.
    const QString first = parseItem(R"({"title":"Same","url":"https://example.org/1"})")->id();
    QVERIFY2(hashId.match(first).hasMatch(), qPrintable(first));
    for (const QByteArray id : {"null", "true", "{}", "\"\""}) {
        const ItemPtr item = parseItem("{\"id\":" + id + R"(,"title":"Same","url":"https://example.org/1"})");
        QCOMPARE(item->id(), first);
    }
    // Only the title differs from the first item, so the title must be part of what is hashed.
    const QString other = parseItem(R"({"title":"Other","url":"https://example.org/1"})")->id();
    QVERIFY(other != first);
}

void TestJSONFeedMapping::content_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("description");

    // The markup is passed on with its entity untouched and the outer spaces trimmed, and
    // content_text is ignored when usable HTML is present.
    QTest::newRow("html wins") << QByteArray(R"({"content_html":" <p>a &amp; b</p> ","content_text":"a & b"})")
                               << QStringLiteral("<p>a &amp; b</p>") << QString();
    // Plain text is turned into HTML: the markup characters and quotes are escaped and the line
    // break becomes <br/>, while ">" stays as it is. The backslashes belong to the JSON, since the
    // C++ literal is raw.
    QTest::newRow("text escaped") << QByteArray(R"({"content_text":"x < y & \"z\"\nnext > line"})")
                                  << QStringLiteral("x &lt; y &amp; &quot;z&quot;<br/>next > line") << QString();
    // An empty content_html counts as absent, and so does one of the wrong type in the next row.
    // Otherwise the item would lose its text.
    QTest::newRow("empty html, text") << QByteArray(R"({"content_html":"","content_text":"t"})") << QStringLiteral("t") << QString();
    QTest::newRow("html not a string") << QByteArray(R"({"content_html":7,"content_text":"t"})") << QStringLiteral("t") << QString();
    // The summary goes to the description and leaves the content empty. Its escaping also covers
    // ">" and the apostrophe, unlike the content_text row.
    QTest::newRow("summary escaped") << QByteArray(R"({"summary":"<b>not bold</b> & 'quoted'"})") << QString()
                                     << QStringLiteral("&lt;b&gt;not bold&lt;/b&gt; &amp; &apos;quoted&apos;");
    QTest::newRow("neither") << QByteArray("{}") << QString() << QString();
}

void TestJSONFeedMapping::content()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, content);
    QFETCH(QString, description);
    const ItemPtr mapped = parseItem(item);
    QVERIFY(mapped);
    // QString() in a row stands for empty: QString's comparison does not tell null from empty.
    QCOMPARE(mapped->content(), content);
    QCOMPARE(mapped->description(), description);
}

void TestJSONFeedMapping::dates_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<uint>("published");
    QTest::addColumn<uint>("updated");

    // The same clock time in two zones: 10:30 at +02:00 is 08:30 UTC, so the second value is 7200
    // seconds less than the first.
    QTest::newRow("both") << QByteArray(R"({"date_published":"2004-05-12T10:30:00Z","date_modified":"2004-05-12T10:30:00+02:00"})")
                          << 1084357800u << 1084350600u;
    // A single date serves for both values, here and in the next row the other way round.
    QTest::newRow("published only") << QByteArray(R"({"date_published":"2004-05-12T10:30:00Z"})") << 1084357800u << 1084357800u;
    QTest::newRow("modified only") << QByteArray(R"({"date_modified":"2004-05-12T10:30:00Z"})") << 1084357800u << 1084357800u;
    QTest::newRow("fraction of a second") << QByteArray(R"({"date_published":"2004-05-12T10:30:00.250Z"})") << 1084357800u << 1084357800u;
    // 0 is the value for no date. The next row shows that a bare number is not taken as seconds
    // since 1970, even though it would be the right value.
    QTest::newRow("unreadable") << QByteArray(R"({"date_published":"soon"})") << 0u << 0u;
    QTest::newRow("a number") << QByteArray(R"({"date_published":1084357800})") << 0u << 0u;
}

void TestJSONFeedMapping::dates()
{
    QFETCH(QByteArray, item);
    QFETCH(uint, published);
    QFETCH(uint, updated);
    const ItemPtr mapped = parseItem(item);
    QVERIFY(mapped);
    QCOMPARE(mapped->datePublished(), published);
    QCOMPARE(mapped->dateUpdated(), updated);
}

void TestJSONFeedMapping::authors_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("feedAuthors");
    QTest::addColumn<QString>("itemAuthors");

    // An item without authors reports the feed's whole list, in the same order.
    QTest::newRow("1.1 authors inherited") << QByteArray(R"("authors":[{"name":"A","url":"https://a.example/"},{"name":"B"}])")
                                           << QByteArray("{}") << QStringLiteral("A|https://a.example/|;B||")
                                           << QStringLiteral("A|https://a.example/|;B||");
    QTest::newRow("1.0 author inherited") << QByteArray(R"("author":{"name":"Old"})") << QByteArray("{}")
                                          << QStringLiteral("Old||") << QStringLiteral("Old||");
    // When both forms are present, the 1.1 list replaces the 1.0 member; the two are not merged.
    QTest::newRow("authors before author") << QByteArray(R"("authors":[{"name":"New"}],"author":{"name":"Old"})")
                                           << QByteArray("{}") << QStringLiteral("New||") << QStringLiteral("New||");
    // The item's own author replaces the inherited ones, even though it uses the 1.0 form and the
    // feed the 1.1 form.
    QTest::newRow("own authors, not the feed's") << QByteArray(R"("authors":[{"name":"Feed"}])")
                                                 << QByteArray(R"({"author":{"name":"Own"}})") << QStringLiteral("Feed||")
                                                 << QStringLiteral("Own||");
    // An empty array is treated as no authors given, so it does not switch inheritance off.
    QTest::newRow("empty own list inherits") << QByteArray(R"("authors":[{"name":"Feed"}])") << QByteArray(R"({"authors":[]})")
                                             << QStringLiteral("Feed||") << QStringLiteral("Feed||");
    // The scheme is matched without regard to case and stripped. The address moves to the e-mail
    // and the URI stays empty, so it is not listed twice.
    QTest::newRow("mailto url is the e-mail") << QByteArray(R"("authors":[{"name":"M","url":"MAILTO:m@example.org"}])")
                                              << QByteArray("{}") << QStringLiteral("M||m@example.org")
                                              << QStringLiteral("M||m@example.org");
    // No conversion is attempted: a string is not a name, an array is not an author, and a lone
    // object under "authors" is not a list of one.
    QTest::newRow("wrong types") << QByteArray(R"("authors":"A","author":["B"])") << QByteArray(R"({"authors":{"name":"C"}})")
                                 << QString() << QString();
    QTest::newRow("non-objects skipped") << QByteArray(R"("authors":["x",{"name":"Y"},3])") << QByteArray("{}")
                                         << QStringLiteral("Y||") << QStringLiteral("Y||");
}

void TestJSONFeedMapping::authors()
{
    QFETCH(QByteArray, feed);
    QFETCH(QByteArray, item);
    QFETCH(QString, feedAuthors);
    QFETCH(QString, itemAuthors);
    // The comma is unconditional here, so each row has to give at least one feed member.
    const FeedPtr mapped = parseFeed(feed + ",\"items\":[" + item + "]");
    QVERIFY(mapped);
    QCOMPARE(persons(mapped->authors()), feedAuthors);
    // Checked before first() is called on the list below.
    QCOMPARE(mapped->items().size(), 1);
    QCOMPARE(persons(mapped->items().first()->authors()), itemAuthors);
}

void TestJSONFeedMapping::linkFallsBackToExternalUrl()
{
    // With both present the item's own url is the link; external_url steps in only when url is
    // missing.
    const ItemPtr both = parseItem(R"({"url":"https://a.example/own","external_url":"https://b.example/"})");
    const ItemPtr external = parseItem(R"({"external_url":"https://b.example/"})");
    const ItemPtr wrongType = parseItem(R"({"url":5})");
    QCOMPARE(both->link(), QStringLiteral("https://a.example/own"));
    QCOMPARE(external->link(), QStringLiteral("https://b.example/"));
    QCOMPARE(wrongType->link(), QString());
}

void TestJSONFeedMapping::enclosureNumbers_data()
{
    QTest::addColumn<QByteArray>("attachment");
    QTest::addColumn<int>("length");
    QTest::addColumn<uint>("duration");

    QTest::newRow("whole") << QByteArray(R"({"url":"u","size_in_bytes":1234,"duration_in_seconds":3725})") << 1234 << 3725u;
    // Fractions are cut off, not rounded to the nearest: 10.9 gives 10 and 59.99 gives 59.
    QTest::newRow("fractions round down") << QByteArray(R"({"url":"u","size_in_bytes":10.9,"duration_in_seconds":59.99})") << 10 << 59u;
    // length() is an int, which ends at 2147483647. A larger size becomes 0, not a wrapped or
    // capped number.
    QTest::newRow("beyond int") << QByteArray(R"({"url":"u","size_in_bytes":3000000000})") << 0 << 0u;
    // duration() is unsigned, so -5 converted directly would turn into a huge value. Negative
    // numbers have to be caught before the conversion.
    QTest::newRow("negative") << QByteArray(R"({"url":"u","size_in_bytes":-1,"duration_in_seconds":-5})") << 0 << 0u;
    QTest::newRow("strings") << QByteArray(R"({"url":"u","size_in_bytes":"12","duration_in_seconds":"60"})") << 0 << 0u;
    // Converting a double that is out of the target's range is undefined behaviour in C++, so the
    // range must be tested on the double itself.
    QTest::newRow("huge duration") << QByteArray(R"({"url":"u","duration_in_seconds":1e300})") << 0 << 0u;
}

void TestJSONFeedMapping::enclosureNumbers()
{
    QFETCH(QByteArray, attachment);
    QFETCH(int, length);
    QFETCH(uint, duration);
    const ItemPtr item = parseItem("{\"attachments\":[" + attachment + "]}");
    QVERIFY(item);
    QCOMPARE(item->enclosures().size(), 1);
    // The attachment survives with its URL in each row: an unusable number costs that number, not
    // the enclosure.
    QCOMPARE(item->enclosures().first()->url(), QStringLiteral("u"));
    QCOMPARE(item->enclosures().first()->length(), length);
    QCOMPARE(item->enclosures().first()->duration(), duration);
}

void TestJSONFeedMapping::feedFields()
{
    const FeedPtr feed = parseFeed(R"("title":"A & B","description":"<desc>","home_page_url":"https://h.example/",)"
                                   R"("icon":"https://h.example/i.png","favicon":"https://h.example/f.ico","language":"de")");
    QVERIFY(feed);
    // JSON Feed titles are plain text while the model's are HTML, hence the escaping of the title
    // here and of the description below.
    QCOMPARE(feed->title(), QStringLiteral("A &amp; B"));
    QCOMPARE(feed->description(), QStringLiteral("&lt;desc&gt;"));
    QCOMPARE(feed->link(), QStringLiteral("https://h.example/"));
    // The names cross over: the "icon" member becomes image() and "favicon" becomes icon().
    QCOMPARE(feed->image()->url(), QStringLiteral("https://h.example/i.png"));
    QCOMPARE(feed->icon()->url(), QStringLiteral("https://h.example/f.ico"));
    QCOMPARE(feed->language(), QStringLiteral("de"));
    QVERIFY(feed->copyright().isEmpty());
    QVERIFY(feed->categories().isEmpty());
    // Members with a mapping of their own must not show up a second time as extensions.
    QVERIFY(feed->additionalProperties().isEmpty());

    const FeedPtr bare = parseFeed(QByteArray());
    QVERIFY(bare);
    // A feed without images still returns objects that can be dereferenced. Absence is told by
    // isNull() on the object, not by a null pointer.
    QVERIFY(bare->image()->isNull());
    QVERIFY(bare->icon()->isNull());
    QVERIFY(bare->items().isEmpty());
}

void TestJSONFeedMapping::extensionElements()
{
    const ItemPtr item = parseItem(R"({"id":"1","_podcast":{"explicit":false,"season":2,"rating":4.5,"hosts":["Ann",{"name":"Bo"}],"note":null,"title":"S2"},"_flag":"on"})");
    QVERIFY(item);
    const QString ns = JSONFeed::jsonFeedExtensionNamespace();
    const QMultiMap<QString, QDomElement> properties = item->additionalProperties();
    // Keys are the extension namespace followed directly by the member name. The map sorts them,
    // so _flag comes first although the JSON has it last.
    QCOMPARE(properties.keys(), QStringList({ns + QStringLiteral("_flag"), ns + QStringLiteral("_podcast")}));

    const QDomElement flag = properties.value(ns + QStringLiteral("_flag"));
    QCOMPARE(flag.attribute(QStringLiteral("type")), QStringLiteral("string"));
    QCOMPARE(flag.text(), QStringLiteral("on"));

    const QDomElement podcast = properties.value(ns + QStringLiteral("_podcast"));
    QCOMPARE(podcast.namespaceURI(), ns);
    // The elements' document lives with the item that made them.
    QVERIFY(!podcast.ownerDocument().isNull());
    // Creating an element proves that the owner document still works, beyond the handle being
    // non-null.
    QCOMPARE(podcast.ownerDocument().createElement(QStringLiteral("x")).tagName(), QStringLiteral("x"));
    QCOMPARE(podcast.localName(), QStringLiteral("_podcast"));
    QCOMPARE(podcast.attribute(QStringLiteral("type")), QStringLiteral("object"));
    // Looks up a direct child by name. A missing child gives a null element with empty text, so
    // the comparisons with non-empty values also prove that the child exists.
    auto child = [&](const char *name) { return podcast.firstChildElement(QString::fromLatin1(name)); };
    QCOMPARE(child("explicit").text(), QStringLiteral("false"));
    QCOMPARE(child("explicit").attribute(QStringLiteral("type")), QStringLiteral("boolean"));
    QCOMPARE(child("season").text(), QStringLiteral("2"));
    QCOMPARE(child("season").attribute(QStringLiteral("type")), QStringLiteral("number"));
    QCOMPARE(child("rating").text(), QStringLiteral("4.5"));
    // The type attribute is what sets a JSON null apart from an empty string. Checking it first
    // also shows that the element exists, since a null element has no child nodes either.
    QCOMPARE(child("note").attribute(QStringLiteral("type")), QStringLiteral("null"));
    QVERIFY(!child("note").hasChildNodes());
    QCOMPARE(child("title").text(), QStringLiteral("S2"));
    QCOMPARE(child("title").namespaceURI(), ns);

    const QDomElement hosts = child("hosts");
    QCOMPARE(hosts.attribute(QStringLiteral("type")), QStringLiteral("array"));
    // Array entries have no names of their own, so each becomes an "item" element that carries its
    // own type and may nest further.
    const QDomElement first = hosts.firstChildElement(QStringLiteral("item"));
    QCOMPARE(first.text(), QStringLiteral("Ann"));
    const QDomElement second = first.nextSiblingElement(QStringLiteral("item"));
    QCOMPARE(second.attribute(QStringLiteral("type")), QStringLiteral("object"));
    QCOMPARE(second.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Bo"));
    QVERIFY(second.nextSiblingElement().isNull());
}

void TestJSONFeedMapping::extensionNamesThatAreNoElementNames()
{
    const FeedPtr feed = parseFeed(R"("_x":{"cover art":"c.png","2x":"d.png","ok-name.1":"e","":"f"})");
    QVERIFY(feed);
    const QDomElement x = feed->additionalProperties().value(JSONFeed::jsonFeedExtensionNamespace() + QStringLiteral("_x"));
    QVERIFY(!x.isNull());
    QStringList seen;
    // Writes each child as localName=name attribute=text. The middle part is empty when the
    // attribute is missing or empty.
    for (QDomElement e = x.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        seen.append(e.localName() + QLatin1Char('=') + e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.text());
    // Names that XML would not accept, with a space, a leading digit or no characters, become
    // "member" elements with the original in the name attribute. A valid name is used directly and
    // gets no attribute. The order is that of the sorted keys, not of the source.
    QCOMPARE(seen, QStringList({QStringLiteral("member==f"), QStringLiteral("member=2x=d.png"),
                                QStringLiteral("member=cover art=c.png"), QStringLiteral("ok-name.1==e")}));
}

void TestJSONFeedMapping::extensionsOutliveTheFeed()
{
    QMultiMap<QString, QDomElement> properties;
    {
        const FeedPtr feed = parseFeed(R"("items":[{"_ext":{"a":{"b":"deep"}}}])");
        QVERIFY(feed);
        // Copies the map out of the scope. After the closing brace the local feed pointer is gone,
        // and the elements must still be usable through these handles.
        properties = feed->items().first()->additionalProperties();
    }
    QCOMPARE(properties.size(), 1);
    const QDomElement ext = properties.first();
    // Goes two levels down, from _ext through a to b, because nested nodes would be lost first if
    // the tree had died with the feed.
    QCOMPARE(ext.firstChildElement().firstChildElement().text(), QStringLiteral("deep"));
    QCOMPARE(ext.localName(), QStringLiteral("_ext"));
}

void TestJSONFeedMapping::rawExtensions()
{
    const FeedPtr feed = parseFeed(R"("title":"t","_a":{"k":1},"items":[{"id":"1","_b":[1,2],"attachments":[{"url":"u","_c":true}]}],"authors":[{"name":"n","_d":"x"}])");
    QVERIFY(feed);
    // The cast is unchecked and holds because parseFeed() writes a JSON Feed version into the
    // input. The plain pointer owns nothing, so feed has to stay in scope while doc is used.
    const auto *doc = static_cast<JSONFeed::Document *>(feed->specificDocument().data());
    // Each level lists its own underscore members only: _b, _c and _d belong to objects further
    // down and must not appear here, nor must the ordinary title, which is read through object()
    // below.
    QCOMPARE(doc->extensions().keys(), QStringList({QStringLiteral("_a")}));
    QCOMPARE(doc->extensions().value(QStringLiteral("_a")).toObject().value(QStringLiteral("k")).toInt(), 1);
    QCOMPARE(doc->object().value(QStringLiteral("title")).toString(), QStringLiteral("t"));
    const JSONFeed::Item item = doc->items().first();
    QCOMPARE(item.extensions().keys(), QStringList({QStringLiteral("_b")}));
    QCOMPARE(item.attachments().first().extensions().keys(), QStringList({QStringLiteral("_c")}));
    QCOMPARE(doc->authors().first().extensions().keys(), QStringList({QStringLiteral("_d")}));
}

void TestJSONFeedMapping::tagsListedOnce()
{
    const ItemPtr item = parseItem(R"({"id":"v","tags":["a","b","a","A","b"]})");
    QVERIFY(item);
    QStringList terms;
    for (const CategoryPtr &c : item->categories())
        terms << c->term();
    // The first occurrence decides the position, and the comparison is case-sensitive: "A" stays
    // beside "a", while the second "a" and "b" are dropped.
    QCOMPARE(terms, (QStringList{"a", "b", "A"}));
}

void TestJSONFeedMapping::specificItemThroughVisitor()
{
    const ItemPtr item = parseItem(R"({"id":"v","image":"https://i.example/p.jpg","external_url":"https://e.example/","tags":["a","b"]})",
                                   R"("language":"fr")");
    QVERIFY(item);
    ItemVisitor visitor;
    // Kept in a local so that the item behind visitor.seen stays alive through the checks that
    // follow.
    const SpecificItemPtr specific = item->specificItem();
    QVERIFY(visitor.visit(specific.data()));
    QVERIFY(visitor.seen);
    QCOMPARE(visitor.seen->image(), QStringLiteral("https://i.example/p.jpg"));
    QCOMPARE(visitor.seen->externalUrl(), QStringLiteral("https://e.example/"));
    // The item has no language of its own. The feed's value has to show both in the format class
    // and in the abstract item.
    QCOMPARE(visitor.seen->language(), QStringLiteral("fr"));
    QCOMPARE(item->language(), QStringLiteral("fr"));
    QCOMPARE(item->categories().size(), 2);
    QCOMPARE(item->categories().at(1)->term(), QStringLiteral("b"));
    // -1 means that no count is known, which differs from a count of 0.
    QCOMPARE(item->commentsCount(), -1);

    // The base visitor handles no format, so visit() must report false and the caller can tell
    // that nothing was done.
    SpecificItemVisitor plain;
    QVERIFY(!plain.visit(specific.data()));
}

QTEST_GUILESS_MAIN(TestJSONFeedMapping)
#include "tst_mapping.moc"
