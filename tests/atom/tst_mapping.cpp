/*
 * Feeds small Atom 1.0 and 0.3 documents, written inline as strings, to the parser and checks what
 * comes out of the format-neutral feed and item interfaces. A test wraps its XML fragment with
 * feedOf or itemOf, or builds the whole document itself in textTypes, and compares the mapped
 * values with literals. Where a slot has a partner ending in _data, that partner supplies the rows
 * and the slot runs once for each. textTypes and specificObjects also reach the Atom classes
 * beneath the interfaces, to check that both levels agree. The test class has no fields, so a test
 * depends on nothing another one left behind.
 */
#include "atomtestutil.h"

#include <varnel/atom/content.h>
#include <varnel/atom/entry.h>
#include <varnel/atom/feeddocument.h>
#include <varnel/core/category.h>
#include <varnel/core/person.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/enclosure.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/namespaces.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/specificitemvisitor.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtTest>

using namespace Varnel;
using AtomTest::feedXml;

namespace {

// Parses body as the content of a feed element that carries the given attributes, such as xml:base
// or xml:lang. Returns a null pointer when parsing fails, so a caller must check it before use.
FeedPtr feedOf(const QString &body, const QString &attributes = QString())
{
    const FeedPtr feed = Varnel::parse(DocumentSource(feedXml(body, attributes).toUtf8(), QString()), QStringLiteral("atom"));
    // The error code goes to the test log because a caller sees only a null pointer, which says
    // nothing about the reason.
    if (!feed)
        qWarning("feed did not parse, error %d", int(parserCollection()->lastError()));
    return feed;
}

// Returns the first item of a feed holding feedBody followed by one entry, or a null pointer when
// the parse fails or gives no items. Feed-level elements go in feedBody, which lets a test check
// what an entry inherits.
ItemPtr itemOf(const QString &entryBody, const QString &feedBody = QString(), const QString &attributes = QString())
{
    // The arg call applies to the entry template alone, so a percent sign in feedBody is left as
    // it stands.
    const FeedPtr feed = feedOf(feedBody + QStringLiteral("<entry>%1</entry>").arg(entryBody), attributes);
    if (!feed || feed->items().isEmpty())
        return ItemPtr();
    // The local feed pointer is released on return, so callers read an item whose feed they no
    // longer hold. itemsOutliveFeed tests that condition by itself.
    return feed->items().first();
}

// Flattens each person to name|uri|email so that lists can be compared by value in one QCOMPARE.
// Order, duplicates and empty fields stay visible: a person without any data gives "||".
QStringList describe(const QList<PersonPtr> &persons)
{
    QStringList list;
    for (const PersonPtr &p : persons)
        list.append(p->name() + QLatin1Char('|') + p->uri() + QLatin1Char('|') + p->email());
    return list;
}

// Gets from the generic specific item to the concrete Atom::Entry by way of the visitor's double
// dispatch, without a cast in the test.
class EntryGrabber : public SpecificItemVisitor
{
public:
    bool visitAtomEntry(Atom::Entry *item) override
    {
        entry = item;
        // specificObjects expects visit() to yield true, which is how it knows that the Atom
        // overload was reached.
        return true;
    }
    // Stays null until an Atom entry has been visited. The pointer is borrowed, so the shared
    // pointer that owns the item has to be kept alive while this is used.
    Atom::Entry *entry = nullptr;
};

} // namespace

// Qt Test calls the private slots in the order of declaration and pairs a test with its data slot
// purely by name, so both must be renamed together. The moduleFields pair is declared first but
// defined last, since it needs ModuleNs and moduleValues, which stand just above it.
class TestAtomMapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moduleFields_data();
    void moduleFields();
    void feedLink_data();
    void feedLink();
    void itemLinkAndEnclosures();
    void persons();
    void itemAuthorsFallBackToFeed();
    void dates_data();
    void dates();
    void idFallback();
    void content_data();
    void content();
    void textTypes_data();
    void textTypes();
    void comments_data();
    void comments();
    void imageAndIcon_data();
    void imageAndIcon();
    void language();
    void categories();
    void itemCategoryValues_data();
    void itemCategoryValues();
    void additionalProperties();
    void feedFields();
    void specificObjects();
    void itemsOutliveFeed();
};

// The expected link is the first one whose rel is missing or exactly "alternate"; with neither,
// the result is empty. A null QString compares equal to an empty one, so the rows expecting
// QString() accept both.
void TestAtomMapping::feedLink_data()
{
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("link");

    // The self link is passed over, then the link without rel is taken, although an explicit
    // alternate follows it. Document order decides, not how explicit the relation is.
    QTest::newRow("missing rel counts as alternate")
        << "<link rel=\"self\" href=\"http://a/self\"/><link href=\"http://a/page\"/><link rel=\"alternate\" href=\"http://a/alt\"/>"
        << "http://a/page";
    QTest::newRow("explicit alternate")
        << "<link rel=\"related\" href=\"http://a/rel\"/><link rel=\"alternate\" href=\"http://a/alt\"/>" << "http://a/alt";
    QTest::newRow("no fallback to other relations") << "<link rel=\"self\" href=\"http://a/self\"/>" << QString();
    QTest::newRow("relation is compared exactly") << "<link rel=\"Alternate\" href=\"http://a/A\"/>" << QString();
    QTest::newRow("relative link resolved") << "<link href=\"page\" xml:base=\"http://b/dir/\"/>" << "http://b/dir/page";
    QTest::newRow("no links") << QString() << QString();
}

// Runs the same links once as children of the feed and once as children of an entry, so both
// levels are held to one rule.
void TestAtomMapping::feedLink()
{
    QFETCH(QString, links);
    QFETCH(QString, link);

    const FeedPtr feed = feedOf(links);
    QVERIFY(feed);
    QCOMPARE(feed->link(), link);
    const ItemPtr item = itemOf(links);
    QVERIFY(item);
    QCOMPARE(item->link(), link);
}

void TestAtomMapping::itemLinkAndEnclosures()
{
    // Four links, of which two count as enclosures: the relation is matched with its exact case,
    // so "Enclosure" is dropped. The relative addresses resolve against the xml:base of the feed
    // element, which shows that the base is inherited down to the link.
    const ItemPtr item = itemOf(QStringLiteral(
        "<link rel=\"enclosure\" href=\"a.mp3\" type=\"audio/mpeg\" length=\"1234\" title=\"Part 1\"/>"
        "<link rel=\"Enclosure\" href=\"ignored.mp3\"/>"
        "<link href=\"post\"/>"
        "<link rel=\"enclosure\" href=\"b.ogg\" length=\"junk\"/>"),
        QString(), QStringLiteral("xml:base=\"http://example.org/\""));
    QVERIFY(item);
    QCOMPARE(item->link(), QStringLiteral("http://example.org/post"));
    const QList<EnclosurePtr> enclosures = item->enclosures();
    QCOMPARE(enclosures.size(), 2);
    QVERIFY(!enclosures.at(0)->isNull());
    QCOMPARE(enclosures.at(0)->url(), QStringLiteral("http://example.org/a.mp3"));
    QCOMPARE(enclosures.at(0)->type(), QStringLiteral("audio/mpeg"));
    QCOMPARE(enclosures.at(0)->title(), QStringLiteral("Part 1"));
    QCOMPARE(enclosures.at(0)->length(), 1234);
    // An Atom link has no duration attribute, so the enclosure reports 0.
    QCOMPARE(enclosures.at(0)->duration(), 0u);
    QCOMPARE(enclosures.at(1)->url(), QStringLiteral("http://example.org/b.ogg"));
    // A length that is not a number reads as 0 and does not cost the item its enclosure.
    QCOMPARE(enclosures.at(1)->length(), 0);
}

void TestAtomMapping::persons()
{
    // The contributor is written first on purpose: the result must list the authors before the
    // contributors whatever their order in the document.
    const FeedPtr feed = feedOf(QStringLiteral(
        "<contributor><name>C1</name></contributor>"
        "<author><name>A1</name><email>a1@x.org</email><uri>http://x.org/a1</uri></author>"
        "<author><name>A1</name><email>a1@x.org</email><uri>http://x.org/a1</uri></author>"
        "<author/>"));
    QVERIFY(feed);
    const QList<PersonPtr> persons = feed->authors();
    QCOMPARE(describe(persons), (QStringList{"A1|http://x.org/a1|a1@x.org", "A1|http://x.org/a1|a1@x.org", "||", "C1||"}));
    // An empty author element still yields a person, and nothing is deduplicated.
    QVERIFY(!persons.at(2)->isNull());
    // This compares pointers, not values: two identical author elements must give two separate
    // person objects.
    QVERIFY(persons.at(0) != persons.at(1));
}

void TestAtomMapping::itemAuthorsFallBackToFeed()
{
    const QString feedPeople = QStringLiteral("<author><name>Feed A</name></author><contributor><name>Feed C</name></contributor>");
    // The entry has a contributor but no author, so the author is taken from the feed. The feed's
    // contributor is not inherited, while the entry's own one is appended, which gives "Feed A"
    // and then "Entry C".
    const ItemPtr inherited = itemOf(QStringLiteral("<contributor><name>Entry C</name></contributor>"), feedPeople);
    QVERIFY(inherited);
    QCOMPARE(describe(inherited->authors()), (QStringList{"Feed A||", "Entry C||"}));

    // An author inside the entry's source element takes precedence over the author of the
    // enclosing feed.
    const ItemPtr fromSource = itemOf(QStringLiteral("<source><author><name>Src</name></author></source>"), feedPeople);
    QCOMPARE(describe(fromSource->authors()), QStringList{"Src||"});

    // With an author of its own the entry takes nobody from the feed, neither author nor
    // contributor.
    const ItemPtr own = itemOf(QStringLiteral("<author><name>Own</name></author>"), feedPeople);
    QCOMPARE(describe(own->authors()), QStringList{"Own||"});
}

// Times are seconds since the Unix epoch in UTC: 08:30 is 1084350600 and 10:30 is 7200 more,
// 1084357800. A date that is missing or unreadable is replaced by the other one, and 0 stands for
// no date at all.
void TestAtomMapping::dates_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<uint>("published");
    QTest::addColumn<uint>("updated");

    QTest::newRow("both") << "<published>2004-05-12T08:30:00Z</published><updated>2004-05-12T10:30:00Z</updated>"
                          << 1084350600u << 1084357800u;
    QTest::newRow("only updated") << "<updated>2004-05-12T10:30:00Z</updated>" << 1084357800u << 1084357800u;
    QTest::newRow("only published") << "<published>2004-05-12T08:30:00Z</published>" << 1084350600u << 1084350600u;
    QTest::newRow("unreadable published") << "<published>soon</published><updated>2004-05-12T10:30:00Z</updated>"
                                          << 1084357800u << 1084357800u;
    QTest::newRow("neither") << QString() << 0u << 0u;
}

void TestAtomMapping::dates()
{
    QFETCH(QString, body);
    QFETCH(uint, published);
    QFETCH(uint, updated);

    const ItemPtr item = itemOf(body);
    QVERIFY(item);
    QCOMPARE(item->datePublished(), published);
    QCOMPARE(item->dateUpdated(), updated);
}

void TestAtomMapping::idFallback()
{
    // Blanks around the id text are trimmed before it is returned.
    const ItemPtr withId = itemOf(QStringLiteral("<id> urn:uuid:1 </id><title>T</title>"));
    QCOMPARE(withId->id(), QStringLiteral("urn:uuid:1"));

    const QString body = QStringLiteral("<title>Caf\u00e9</title><summary>S</summary><link href=\"http://x/p\"/>"
                                        "<content type=\"html\">&lt;p&gt;C&lt;/p&gt;</content>");
    const ItemPtr item = itemOf(body);
    const QString id = item->id();
    // An entry without an id gets "hash:" and an MD5 digest, whose 16 bytes make 32 lowercase hex
    // digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^hash:[0-9a-f]{32}$")).match(id).hasMatch(), qPrintable(id));
    // The digest covers title, description, link and content in that order, as UTF-8.
    const QByteArray digest = QCryptographicHash::hash(QStringLiteral("Caf\u00e9Shttp://x/p<p>C</p>").toUtf8(),
                                                       QCryptographicHash::Md5).toHex();
    QCOMPARE(id, QStringLiteral("hash:") + QString::fromLatin1(digest));

    // Parsing the same entry again must give the same id, since an application can recognise a
    // known item only by a stable value.
    QCOMPARE(itemOf(body)->id(), id);
    // Only the title differs here, and that alone must change the id.
    QVERIFY(itemOf(QString(body).replace(QLatin1String("Caf"), QLatin1String("Bar")))->id() != id);
    // An empty id element counts as no id, so the hash is used instead of an empty string.
    QVERIFY(itemOf(QStringLiteral("<id></id>") + body)->id().startsWith(QLatin1String("hash:")));
}

// The expected value is HTML. Plain text is therefore escaped and its line breaks become br
// elements, while binary content and content referred to by src give an empty string.
void TestAtomMapping::content_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("content");

    QTest::newRow("none") << "<summary>only a summary</summary>" << QString();
    // XML parsing removes one level of escaping, so &amp;amp; arrives as &amp; and remains an
    // entity in the HTML that is returned.
    QTest::newRow("html") << "<content type=\"html\">&lt;p&gt;Hi &amp;amp; bye&lt;/p&gt;</content>" << "<p>Hi &amp; bye</p>";
    QTest::newRow("plain") << "<content>a &lt; b\nc</content>" << "a &lt; b<br/>c";
    QTest::newRow("binary") << "<content type=\"image/png\">AAAA</content>" << QString();
    QTest::newRow("out of line") << "<content type=\"text/html\" src=\"http://x/full\"/>" << QString();
}

void TestAtomMapping::content()
{
    QFETCH(QString, body);
    QFETCH(QString, content);

    const ItemPtr item = itemOf(body);
    QVERIFY(item);
    QCOMPARE(item->content(), content);
}

// Each row names the Atom version, the element under test, its attributes, its body exactly as it
// goes into the XML, and the HTML expected from it. The element also decides where textTypes
// places it, in the feed or in the entry.
void TestAtomMapping::textTypes_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("text");

    // Takes raw bytes and not a QString, so that a row can encode text that is not UTF-8. The
    // bytes are read up to the first NUL.
    const auto base64 = [](const char *bytes) { return QString::fromLatin1(QByteArray(bytes).toBase64()); };
    const QString atom1 = QStringLiteral("1.0");
    const QString atom03 = QStringLiteral("0.3");
    const QString xhtmlDiv = QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\">A <b>B</b></div>");
    // The output is not the input repeated: the nested element gets its own namespace declaration,
    // and a line break and a blank come before the closing tag. Rows that reach the same markup by
    // another route compare against this string too.
    const QString xhtmlDivOut = QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\">A "
                                               "<b xmlns=\"http://www.w3.org/1999/xhtml\">B</b>\n </div>");

    // Text constructs: the three keywords in any case and with blanks, the media types
    // they stand for, and any other type read as text rather than lost.
    QTest::newRow("1.0 title text") << atom1 << "title" << "type=\"text\"" << "a &lt; b" << "a &lt; b";
    QTest::newRow("1.0 title TEXT") << atom1 << "title" << "type=\"TEXT\"" << "a &lt; b" << "a &lt; b";
    QTest::newRow("1.0 title HTML") << atom1 << "title" << "type=\"HTML\"" << "&lt;b&gt;x&lt;/b&gt;" << "<b>x</b>";
    QTest::newRow("1.0 title html with blanks") << atom1 << "title" << "type=\" html \"" << "&lt;b&gt;x&lt;/b&gt;"
                                                << "<b>x</b>";
    QTest::newRow("1.0 title text/plain") << atom1 << "title" << "type=\"text/plain\"" << "Fish & chips"
                                          << "Fish &amp; chips";
    QTest::newRow("1.0 title text/html") << atom1 << "title" << "type=\"text/html\"" << "&lt;i&gt;x&lt;/i&gt;"
                                         << "<i>x</i>";
    QTest::newRow("1.0 title XHTML") << atom1 << "title" << "type=\"XHTML\"" << xhtmlDiv << xhtmlDivOut;
    QTest::newRow("1.0 title application/xhtml+xml")
        << atom1 << "title" << "type=\"application/xhtml+xml\"" << xhtmlDiv << xhtmlDivOut;
    QTest::newRow("1.0 title empty type") << atom1 << "title" << "type=\"\"" << "x &gt; y" << "x &gt; y";
    // A title with a type that is neither text nor markup is still shown, escaped as plain text.
    // Content differs here: the image/png row below gives an empty string.
    QTest::newRow("1.0 title other type") << atom1 << "title" << "type=\"application/octet-stream\""
                                          << "&lt;b&gt;x&lt;/b&gt;" << "&lt;b&gt;x&lt;/b&gt;";
    // Parameters after the semicolon and the case of the media type are both ignored when the type
    // is recognised.
    QTest::newRow("1.0 summary text/html with parameters")
        << atom1 << "summary" << "type=\"Text/HTML; charset=utf-8\"" << "&lt;p&gt;s&lt;/p&gt;" << "<p>s</p>";
    QTest::newRow("1.0 subtitle Html") << atom1 << "subtitle" << "type=\"Html\"" << "&lt;b&gt;sub&lt;/b&gt;"
                                       << "<b>sub</b>";
    QTest::newRow("1.0 rights text/plain") << atom1 << "rights" << "type=\"text/plain\"" << "(c) A & B"
                                           << "(c) A &amp; B";

    // Content keeps its media-type rules; only types that would have made its text opaque
    // data get the second look.
    QTest::newRow("1.0 content HTML") << atom1 << "content" << "type=\"HTML\"" << "&lt;p&gt;c&lt;/p&gt;" << "<p>c</p>";
    QTest::newRow("1.0 content text/html with a blank")
        << atom1 << "content" << "type=\" text/html\"" << "&lt;p&gt;c&lt;/p&gt;" << "<p>c</p>";
    QTest::newRow("1.0 content XHTML") << atom1 << "content" << "type=\"XHTML\"" << xhtmlDiv << xhtmlDivOut;
    QTest::newRow("1.0 content xhtml+xml with parameters")
        << atom1 << "content" << "type=\"application/xhtml+xml; charset=utf-8\"" << xhtmlDiv << xhtmlDivOut;
    QTest::newRow("1.0 content empty type") << atom1 << "content" << "type=\"\"" << "a < b" << "a &lt; b";
    QTest::newRow("1.0 content text/plain") << atom1 << "content" << "type=\"text/plain\"" << "a\nb" << "a<br/>b";
    // For content, the capitalised media type is not recognised as HTML, so the markup is shown as
    // text. Content escapes "<" but leaves ">" alone, whereas the title rows expect "&gt;" as
    // well.
    QTest::newRow("1.0 content TEXT/HTML stays plain text")
        << atom1 << "content" << "type=\"TEXT/HTML\"" << "&lt;p&gt;c&lt;/p&gt;" << "&lt;p>c&lt;/p>";
    QTest::newRow("1.0 content image/png stays binary") << atom1 << "content" << "type=\"image/png\"" << "AAAA"
                                                        << QString();

    // Atom 0.3 modes: base64 text decoded, escaped markup read as html, HTML written inline
    // as XML kept as markup (serialised as it stands, namespace declarations included);
    // what read a value before reads it still.
    QTest::newRow("0.3 title base64 text/plain")
        << atom03 << "title" << "type=\"text/plain\" mode=\"base64\"" << base64("Fish & chips") << "Fish &amp; chips";
    QTest::newRow("0.3 title base64 without type") << atom03 << "title" << "mode=\"base64\"" << base64("hi") << "hi";
    // The literal is split before "e" because C++ would otherwise take that letter as one more hex
    // digit of \x9f.
    QTest::newRow("0.3 title base64 UTF-8")
        << atom03 << "title" << "mode=\"base64\"" << base64("Gr\xc3\xbc\xc3\x9f" "e") << QStringLiteral("Gr\u00fc\u00dfe");
    // The decoded bytes are not valid UTF-8 and are then read as Latin-1, so the result equals
    // that of the row before.
    QTest::newRow("0.3 title base64 Latin-1")
        << atom03 << "title" << "mode=\"base64\"" << base64("Gr\xfc\xdf" "e") << QStringLiteral("Gr\u00fc\u00dfe");
    // The mode is matched after trimming and without regard to case. The insert call breaks the
    // line after the eighth base64 character, so together with the outer blanks the row shows that
    // white space does not hinder decoding.
    QTest::newRow("0.3 title base64 in capitals, line-wrapped")
        << atom03 << "title" << "type=\"text/html\" mode=\" BASE64 \""
        << "\n  " + base64("<b>bold</b> &amp; more").insert(8, QLatin1String("\n  ")) + "\n"
        << "<b>bold</b> &amp; more";
    // The blank and the exclamation mark do not belong to the base64 alphabet, so the value is
    // kept as written instead of being decoded to rubbish.
    QTest::newRow("0.3 title base64 that is not base64") << atom03 << "title" << "mode=\"base64\"" << "not base64!"
                                                         << "not base64!";
    QTest::newRow("0.3 title base64 image stays as written")
        << atom03 << "title" << "type=\"image/png\" mode=\"base64\"" << "AAAA" << "AAAA";
    QTest::newRow("0.3 tagline base64 xhtml")
        << atom03 << "tagline" << "type=\"application/xhtml+xml\" mode=\"base64\"" << base64("<p>Low <i>tide</i></p>")
        << "<p>Low <i>tide</i></p>";
    // After XML parsing the text reads <b>x</b> &amp;, which is already HTML and must not be
    // escaped a second time.
    QTest::newRow("0.3 title escaped text/html") << atom03 << "title" << "type=\"text/html\" mode=\"escaped\""
                                                 << "&lt;b&gt;x&lt;/b&gt; &amp;amp;" << "<b>x</b> &amp;";
    QTest::newRow("0.3 title escaped text/plain") << atom03 << "title" << "type=\"text/plain\" mode=\"escaped\""
                                                  << "a &lt; b" << "a &lt; b";
    QTest::newRow("0.3 copyright escaped xhtml")
        << atom03 << "copyright" << "type=\"application/xhtml+xml\" mode=\"escaped\"" << "&lt;p&gt;(c) &lt;b&gt;A&lt;/b&gt;&lt;/p&gt;"
        << "<p>(c) <b>A</b></p>";
    // The b element has no prefix and so belongs to the feed's default namespace, which the
    // serialised markup then has to declare.
    QTest::newRow("0.3 summary xml text/html")
        << atom03 << "summary" << "type=\"text/html\" mode=\"xml\"" << "<b>Low</b> tide"
        << "<b xmlns=\"http://purl.org/atom/ns#\">Low</b> tide";
    // The empty xmlns takes the element out of the Atom namespace. Without a mode attribute, the
    // child element is still kept as inline markup.
    QTest::newRow("0.3 title inline html without mode")
        << atom03 << "title" << "type=\"text/html\"" << "<i xmlns=\"\">x</i>" << "<i xmlns=\"\">x</i>";
    // For text/plain only the character data survives, so the b tags vanish but the word inside
    // them stays.
    QTest::newRow("0.3 title xml text/plain keeps its text")
        << atom03 << "title" << "type=\"text/plain\" mode=\"xml\"" << "<b>Low</b> tide" << "Low tide";
    QTest::newRow("0.3 title xml xhtml") << atom03 << "title" << "type=\"application/xhtml+xml\" mode=\"xml\""
                                         << xhtmlDiv << xhtmlDivOut;
    QTest::newRow("0.3 content base64 text/html")
        << atom03 << "content" << "type=\"text/html\" mode=\"base64\"" << base64("<p>c &amp; d</p>") << "<p>c &amp; d</p>";
    QTest::newRow("0.3 content base64 text/plain")
        << atom03 << "content" << "type=\"text/plain\" mode=\"base64\"" << base64("a < b\nc") << "a &lt; b<br/>c";
    // The decoded text is a complete XML document, and its XML declaration must not show up in the
    // result. What remains equals the inline xhtml of the other rows.
    QTest::newRow("0.3 content base64 xhtml")
        << atom03 << "content" << "type=\"application/xhtml+xml\" mode=\"base64\""
        << base64("<?xml version=\"1.0\"?><div xmlns=\"http://www.w3.org/1999/xhtml\">A <b>B</b></div>") << xhtmlDivOut;
    // Content with an image type gives an empty string, unlike the title row above with an image
    // type, which keeps its text as written.
    QTest::newRow("0.3 content base64 image stays binary")
        << atom03 << "content" << "type=\"image/gif\" mode=\"base64\"" << "R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs="
        << QString();
    QTest::newRow("0.3 content escaped xhtml")
        << atom03 << "content" << "type=\"application/xhtml+xml\" mode=\"escaped\""
        << "&lt;div xmlns=\"http://www.w3.org/1999/xhtml\"&gt;A &lt;b&gt;B&lt;/b&gt;&lt;/div&gt;" << xhtmlDivOut;
    // Markup that does not parse as XML is kept as the text it is.
    QTest::newRow("0.3 content escaped xhtml that is not XML")
        << atom03 << "content" << "type=\"application/xhtml+xml\" mode=\"escaped\"" << "&lt;p&gt;a&amp;nbsp;b"
        << "&lt;p>a&amp;nbsp;b";
    QTest::newRow("0.3 content escaped text/html") << atom03 << "content" << "type=\"text/html\" mode=\"escaped\""
                                                   << "&lt;p&gt;c&lt;/p&gt;" << "<p>c</p>";
    QTest::newRow("0.3 content xml text/html")
        << atom03 << "content" << "type=\"text/html\" mode=\"xml\""
        << "<p xmlns=\"http://www.w3.org/1999/xhtml\">c <b>d</b></p>"
        << "<p xmlns=\"http://www.w3.org/1999/xhtml\">c <b xmlns=\"http://www.w3.org/1999/xhtml\">d</b>\n </p>";
}

// Builds the document by hand instead of through feedOf, because the root element has to change
// with the Atom version. Each construct is then read twice, through the generic interface and
// through the Atom classes, and both must give the expected text.
void TestAtomMapping::textTypes()
{
    QFETCH(QString, version);
    QFETCH(QString, element);
    QFETCH(QString, attributes);
    QFETCH(QString, body);
    QFETCH(QString, text);

    const bool feedLevel = element == QLatin1String("subtitle") || element == QLatin1String("tagline")
        || element == QLatin1String("rights") || element == QLatin1String("copyright");
    // Passing the three strings in one arg call replaces them in a single pass, so a percent sign
    // inside a body is not taken for a placeholder. %1 appears twice to name both the opening and
    // the closing tag.
    const QString construct = QStringLiteral("<%1 %2>%3</%1>").arg(element, attributes, body);
    const QString root = version == QLatin1String("0.3")
        ? QStringLiteral("<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\">")
        : QStringLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\">");
    // The entry is written even for feed-level constructs, since the calls to first() below need a
    // non-empty list.
    const QString xml = root + (feedLevel ? construct : QString()) + QStringLiteral("<entry><id>e</id>")
        + (feedLevel ? QString() : construct) + QStringLiteral("</entry></feed>");
    const FeedPtr feed = Varnel::parse(DocumentSource(xml.toUtf8(), QString()), QStringLiteral("atom"));
    QVERIFY(feed);
    // The raw pointer comes from a temporary shared pointer, so doc may be used only while feed is
    // held.
    const auto *doc = dynamic_cast<const Atom::FeedDocument *>(feed->specificDocument().data());
    QVERIFY(doc);
    const Atom::Entry entry = doc->entries().first();
    const ItemPtr item = feed->items().first();

    QString abstractText;
    QString constructText;
    if (element == QLatin1String("title")) {
        abstractText = item->title();
        constructText = entry.title();
    } else if (element == QLatin1String("summary")) {
        abstractText = item->description();
        constructText = entry.summary();
    } else if (element == QLatin1String("content")) {
        abstractText = item->content();
        constructText = entry.content().asString();
    } else if (element == QLatin1String("subtitle") || element == QLatin1String("tagline")) {
        abstractText = feed->description();
        constructText = doc->subtitle();
    } else {
        abstractText = feed->copyright();
        constructText = doc->rights();
    }
    QCOMPARE(constructText, text);
    QCOMPARE(abstractText, text);
}

// A count of -1 means that no number is known, and must stay distinct from a real count of 0.
void TestAtomMapping::comments_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("count");

    // The prefix is declared on the element itself, so the row needs no namespace attributes on
    // the feed.
    const QString slash = QStringLiteral("xmlns:slash=\"http://purl.org/rss/1.0/modules/slash/\"");
    QTest::newRow("number") << QStringLiteral("<slash:comments %1> 12 </slash:comments>").arg(slash) << 12;
    QTest::newRow("zero") << QStringLiteral("<slash:comments %1>0</slash:comments>").arg(slash) << 0;
    QTest::newRow("word") << QStringLiteral("<slash:comments %1>twelve</slash:comments>").arg(slash) << -1;
    QTest::newRow("absent") << QString() << -1;
    // Without a prefix the element is not in the slash namespace, and its local name alone is not
    // enough to make it a comment count.
    QTest::newRow("atom comments element is not slash") << QStringLiteral("<comments>5</comments>") << -1;
}

void TestAtomMapping::comments()
{
    QFETCH(QString, body);
    QFETCH(int, count);

    const QString wfw = QStringLiteral("xmlns:wfw=\"http://wellformedweb.org/CommentAPI/\"");
    // The link and both wfw elements are added to each row, so the other comment fields are
    // checked whether or not there is a count. The one arg call fills both places marked %1.
    const ItemPtr item = itemOf(body + QStringLiteral("<link rel=\"replies\" href=\"http://x/c\"/>"
                                                      "<wfw:commentRss %1>http://x/c.atom</wfw:commentRss>"
                                                      "<wfw:comment %1>http://x/post</wfw:comment>").arg(wfw));
    QVERIFY(item);
    QCOMPARE(item->commentsCount(), count);
    // A link with rel "replies" is not taken over as the comments link, which stays empty.
    QVERIFY(item->commentsLink().isEmpty());
    QCOMPARE(item->commentsFeed(), QStringLiteral("http://x/c.atom"));
    QCOMPARE(item->commentPostUri(), QStringLiteral("http://x/post"));
}

void TestAtomMapping::imageAndIcon_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("icon");

    QTest::newRow("neither") << QString() << QString() << QString() << QString();
    QTest::newRow("both") << "<logo>http://x/logo.png</logo><icon>http://x/i.ico</icon>" << QString()
                          << "http://x/logo.png" << "http://x/i.ico";
    QTest::newRow("relative under base") << "<logo>logo.png</logo><icon>i.ico</icon>" << "xml:base=\"http://b/\""
                                         << "http://b/logo.png" << "http://b/i.ico";
    QTest::newRow("empty icon under base") << "<icon>  </icon>" << "xml:base=\"http://b/\"" << "http://b/" << QString();
}

void TestAtomMapping::imageAndIcon()
{
    QFETCH(QString, body);
    QFETCH(QString, attributes);
    QFETCH(QString, image);
    QFETCH(QString, icon);

    const FeedPtr feed = feedOf(body, attributes);
    QVERIFY(feed);
    const ImagePtr img = feed->image();
    QVERIFY(img);
    // The image pointer is set even when the feed has no image; absence is told by isNull(), not
    // by a null pointer. The same holds for the icon below.
    QCOMPARE(img->isNull(), image.isEmpty());
    QCOMPARE(img->url(), image);
    // Atom's logo carries nothing but an address, so the remaining image fields stay empty or 0.
    QVERIFY(img->title().isEmpty() && img->link().isEmpty() && img->description().isEmpty());
    QCOMPARE(img->width(), 0u);
    QCOMPARE(img->height(), 0u);
    const ImagePtr ico = feed->icon();
    QVERIFY(ico);
    QCOMPARE(ico->isNull(), icon.isEmpty());
    QCOMPARE(ico->url(), icon);
}

void TestAtomMapping::language()
{
    // The first entry has no xml:lang and inherits en-GB from the feed, while the second overrides
    // it with fr.
    const FeedPtr feed = feedOf(QStringLiteral("<entry><id>1</id></entry><entry xml:lang=\"fr\"><id>2</id></entry>"),
                                QStringLiteral("xml:lang=\"en-GB\""));
    QVERIFY(feed);
    QCOMPARE(feed->language(), QStringLiteral("en-GB"));
    const QList<ItemPtr> items = feed->items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->language(), QStringLiteral("en-GB"));
    QCOMPARE(items.at(1)->language(), QStringLiteral("fr"));
    QVERIFY(feedOf(QString())->language().isEmpty());
}

void TestAtomMapping::categories()
{
    const FeedPtr feed = feedOf(QStringLiteral(
        "<category term=\"f\" scheme=\"http://s/\" label=\"F\"/>"
        "<entry><category term=\"e1\"/><category term=\"e2\" label=\"E 2\"/></entry>"));
    QVERIFY(feed);
    const QList<CategoryPtr> feedCats = feed->categories();
    QCOMPARE(feedCats.size(), 1);
    QVERIFY(!feedCats.first()->isNull());
    QCOMPARE(feedCats.first()->term(), QStringLiteral("f"));
    QCOMPARE(feedCats.first()->scheme(), QStringLiteral("http://s/"));
    QCOMPARE(feedCats.first()->label(), QStringLiteral("F"));
    // The count of 2 also shows that the feed's category "f" is not passed on to the entry.
    const QList<CategoryPtr> itemCats = feed->items().first()->categories();
    QCOMPARE(itemCats.size(), 2);
    QCOMPARE(itemCats.at(1)->term(), QStringLiteral("e2"));
    QCOMPARE(itemCats.at(1)->label(), QStringLiteral("E 2"));
}

// Each category of an entry is expected as term|scheme|label. The element's text stands in for a
// missing or empty term, and repeated categories are dropped.
void TestAtomMapping::itemCategoryValues_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("categories"); // term|scheme|label

    // The text is trimmed and its entity resolved before it becomes the term.
    QTest::newRow("text without term") << "<category> Food &amp; Drink </category>" << QStringList{"Food & Drink||"};
    QTest::newRow("empty term, text") << "<category term=\"\" scheme=\"urn:s\">Food</category>"
                                      << QStringList{"Food|urn:s|"};
    QTest::newRow("term over text") << "<category term=\"t\">Food</category>" << QStringList{"t||"};
    // A category with neither term nor text is kept, so its label is not lost.
    QTest::newRow("neither") << "<category label=\"L\"/>" << QStringList{"||L"};
    // Six elements give four categories in order of first appearance. The third repeats the first
    // and the sixth repeats the fourth, while a different label or scheme makes an otherwise equal
    // term count as new.
    QTest::newRow("exact duplicates once")
        << "<category term=\"a\"/><category term=\"b\"/><category term=\"a\"/><category term=\"a\" label=\"A\"/>"
           "<category term=\"a\" scheme=\"urn:s\"/><category term=\"a\" label=\"A\"/>"
        << QStringList{"a||", "b||", "a||A", "a|urn:s|"};
    // Duplicates are looked for after the text has been taken as the term, so both elements end up
    // as the same category.
    QTest::newRow("text duplicates the term") << "<category term=\"a\"/><category>a</category>" << QStringList{"a||"};
}

void TestAtomMapping::itemCategoryValues()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, categories);

    const ItemPtr item = itemOf(entry);
    QVERIFY(item);
    QStringList actual;
    for (const CategoryPtr &c : item->categories())
        actual << c->term() + QLatin1Char('|') + c->scheme() + QLatin1Char('|') + c->label();
    QCOMPARE(actual, categories);
}

void TestAtomMapping::additionalProperties()
{
    const QString dc = QStringLiteral("xmlns:dc=\"http://purl.org/dc/elements/1.1/\"");
    const FeedPtr feed = feedOf(QStringLiteral(
        "<title>t</title><dc:publisher %1>P</dc:publisher><plain xmlns=\"\">p</plain>"
        "<entry><title>e</title><dc:subject %1>one</dc:subject><dc:subject %1>two</dc:subject><extra>x</extra></entry>").arg(dc));
    QVERIFY(feed);

    const QMultiMap<QString, QDomElement> feedProps = feed->additionalProperties();
    // The keys are the namespace URI joined to the local name, or just the local name when there
    // is no namespace. The title and the entry are not reported, which leaves publisher and plain.
    QCOMPARE(feedProps.size(), 2);
    QCOMPARE(feedProps.value(dublinCoreNamespace() + QStringLiteral("publisher")).text(), QStringLiteral("P"));
    QCOMPARE(feedProps.value(QStringLiteral("plain")).text(), QStringLiteral("p"));

    const QMultiMap<QString, QDomElement> itemProps = feed->items().first()->additionalProperties();
    // Two subjects and one extra: elements with the same key are all kept, so reading them with
    // value() would return just one of the subjects.
    QCOMPARE(itemProps.size(), 3);
    const QList<QDomElement> subjects = itemProps.values(dublinCoreNamespace() + QStringLiteral("subject"));
    QStringList texts;
    for (const QDomElement &e : subjects)
        texts.append(e.text());
    // QMultiMap returns the values of one key with the latest insertion first. Sorting keeps the
    // check independent of that order.
    texts.sort();
    QCOMPARE(texts, (QStringList{"one", "two"}));
    // The extra element inherits the default Atom namespace. An element that Atom does not define
    // is reported even though its namespace is Atom's.
    QVERIFY(itemProps.contains(Atom::atom1Namespace() + QStringLiteral("extra")));
}

void TestAtomMapping::feedFields()
{
    const FeedPtr feed = feedOf(QStringLiteral(
        "<title type=\"html\">&lt;b&gt;T&lt;/b&gt;</title><subtitle>S &amp; s</subtitle>"
        "<rights type=\"html\">&amp;copy; R</rights>"
        "<entry><title>E</title><summary type=\"html\">&lt;i&gt;sum&lt;/i&gt;</summary></entry>"));
    QVERIFY(feed);
    QCOMPARE(feed->title(), QStringLiteral("<b>T</b>"));
    // The subtitle is plain text, so its ampersand is escaped again for HTML. The rights value is
    // declared as html, and its &copy; entity passes through unchanged.
    QCOMPARE(feed->description(), QStringLiteral("S &amp; s"));
    QCOMPARE(feed->copyright(), QStringLiteral("&copy; R"));
    const ItemPtr item = feed->items().first();
    QCOMPARE(item->title(), QStringLiteral("E"));
    QCOMPARE(item->description(), QStringLiteral("<i>sum</i>"));
    // An element that already has a field of its own must not be listed again among the additional
    // properties.
    QVERIFY(feed->additionalProperties().isEmpty());
    QVERIFY(item->additionalProperties().isEmpty());
}

void TestAtomMapping::specificObjects()
{
    const FeedPtr feed = feedOf(QStringLiteral("<author><name>FA</name></author><entry><id>x</id></entry>"));
    QVERIFY(feed);
    // The feed hands out the same document object on each call, so comparing the pointers is
    // meaningful here. Items behave differently, as checked below.
    QCOMPARE(feed->specificDocument(), feed->specificDocument());
    QVERIFY(feed->specificDocument()->isValid());

    const ItemPtr item = feed->items().first();
    const SpecificItemPtr first = item->specificItem();
    const SpecificItemPtr second = item->specificItem();
    // An item makes a new specific object for each call, so a caller must not use its address as
    // the item's identity.
    QVERIFY(first != second);
    EntryGrabber grabber;
    // first has to stay in scope for the rest of the test, because the grabber keeps only a raw
    // pointer into it.
    QVERIFY(grabber.visit(first.data()));
    QVERIFY(grabber.entry);
    QCOMPARE(grabber.entry->id(), QStringLiteral("x"));
    // The entry has no author of its own, so FA shows that inheritance from the feed also works at
    // the level of Atom::Entry.
    QCOMPARE(grabber.entry->authors().size(), 1);
    QCOMPARE(grabber.entry->authors().first().name(), QStringLiteral("FA"));
}

// The inner scope ends the test's hold on the feed before the items are read. The author is the
// telling case, since it is written in the feed and the entry can reach it only if the item keeps
// what it needs alive.
void TestAtomMapping::itemsOutliveFeed()
{
    QList<ItemPtr> items;
    {
        const FeedPtr feed = feedOf(QStringLiteral("<author><name>FA</name></author>"
                                                   "<entry><title>kept</title><category term=\"c\"/>"
                                                   "<link rel=\"enclosure\" href=\"http://x/a\"/></entry>"));
        QVERIFY(feed);
        items = feed->items();
    }
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->title(), QStringLiteral("kept"));
    QCOMPARE(items.first()->authors().first()->name(), QStringLiteral("FA"));
    QCOMPARE(items.first()->categories().first()->term(), QStringLiteral("c"));
    QCOMPARE(items.first()->enclosures().first()->url(), QStringLiteral("http://x/a"));
}

namespace {

// Namespace declarations for the root element, passed as the attributes of feedOf so that the rows
// can use the prefixes freely. The second literal starts with a blank, which separates it from the
// attribute before it.
const QString ModuleNs = QStringLiteral(
    "xmlns:media=\"http://search.yahoo.com/mrss/\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\"");

// One line per mapped value that modules can fill, for a readable comparison.
QStringList moduleValues(const FeedPtr &feed)
{
    // The lines come in a fixed order, feed values before item values, and the expected lists have
    // to follow it. The feed must not be null, which moduleFields checks beforehand.
    QStringList values;
    values << QStringLiteral("image ") + feed->image()->url();
    for (const PersonPtr &p : feed->authors())
        values << QStringLiteral("author ") + p->name() + QLatin1Char('|') + p->email();
    for (const CategoryPtr &c : feed->categories())
        values << QStringLiteral("category ") + c->term();
    // value(0) gives a null pointer for an empty list where first() would not be allowed, so a
    // feed without entries yields its feed-level lines only.
    const ItemPtr item = feed->items().value(0);
    if (!item)
        return values;
    values << QStringLiteral("description ") + item->description();
    for (const PersonPtr &p : item->authors())
        values << QStringLiteral("item author ") + p->name();
    for (const CategoryPtr &c : item->categories())
        values << QStringLiteral("item category ") + c->term() + QLatin1Char('|') + c->scheme();
    // The address and type are filled in together, the two numbers by later calls. A percent sign
    // followed by a digit in a test address would therefore be taken for a placeholder.
    for (const EnclosurePtr &e : item->enclosures())
        values << QStringLiteral("enclosure %1|%2|%3|%4").arg(e->url(), e->type()).arg(e->length()).arg(e->duration());
    values << QStringLiteral("dates %1 %2").arg(item->datePublished()).arg(item->dateUpdated());
    return values;
}

} // namespace

// Module elements such as Media RSS, iTunes and Dublin Core only fill values that Atom's own
// elements leave open. Each row lists the complete output of moduleValues, so an unexpected extra
// value fails as well as a missing one.
void TestAtomMapping::moduleFields_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("values");

    // Each value has both an Atom source and a module source here, and none of the module values
    // may appear. For example, updated gives 1104537600 for both dates, since published is
    // missing, and the later dcterms:modified is ignored.
    QTest::newRow("atom-elements-win")
        << QStringLiteral("<logo>http://example.org/logo.png</logo><author><name>A</name></author>"
                          "<category term=\"c\"/><itunes:image href=\"http://example.org/i.png\"/>"
                          "<itunes:author>I</itunes:author><itunes:category text=\"T\"/>"
                          "<entry><summary>S</summary><category term=\"e\"/><updated>2005-01-01T00:00:00Z</updated>"
                          "<link rel=\"enclosure\" href=\"http://example.org/a.mp3\"/>"
                          "<media:group><media:description>M</media:description>"
                          "<media:content url=\"http://example.org/v.mp4\"/></media:group>"
                          "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified></entry>")
        << QStringList{"image http://example.org/logo.png", "author A|", "category c", "description S", "item author A",
                       "item category e|", "enclosure http://example.org/a.mp3||0|0", "dates 1104537600 1104537600"};
    // A video site's entry: everything but the title in Media RSS.
    QTest::newRow("media-group")
        << QStringLiteral("<entry><media:group><media:thumbnail url=\"http://example.org/t.jpg\"/>"
                          "<media:description>Fish &amp; chips</media:description>"
                          "<media:category scheme=\"urn:s\">Food</media:category>"
                          "<media:content url=\"http://example.org/v.mp4\" type=\"video/mp4\" fileSize=\"9\""
                          " duration=\"30\"/></media:group></entry>")
        << QStringList{"image ", "description Fish &amp; chips", "item category Food|urn:s",
                       "enclosure http://example.org/v.mp4|video/mp4|9|30", "dates 0 0"};
    // Nested iTunes categories are flattened with the parent first, and the owner becomes the
    // feed's author. The entry has creators of its own, so O is not inherited. issued gives the
    // published date 1104537600, and modified gives the updated date 59 days later, 1109635200.
    QTest::newRow("itunes-and-dc")
        << QStringLiteral("<itunes:image href=\"http://example.org/i.png\"/><itunes:owner><itunes:name>O</itunes:name>"
                          "<itunes:email>o@example.org</itunes:email></itunes:owner>"
                          "<itunes:category text=\"Arts\"><itunes:category text=\"Design\"/></itunes:category>"
                          "<entry><itunes:summary>Sum</itunes:summary><dc:creator>Ann</dc:creator><dc:creator>Bo</dc:creator>"
                          "<dc:subject>Oak</dc:subject><dcterms:issued>2005-01-01T00:00:00Z</dcterms:issued>"
                          "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified></entry>")
        << QStringList{"image http://example.org/i.png", "author O|o@example.org", "category Arts", "category Design",
                       "description Sum", "item author Ann", "item author Bo", "item category Oak|",
                       "dates 1104537600 1109635200"};
}

void TestAtomMapping::moduleFields()
{
    QFETCH(QString, body);
    QFETCH(QStringList, values);

    const FeedPtr feed = feedOf(body, ModuleNs);
    QVERIFY(feed);
    QCOMPARE(moduleValues(feed), values);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAtomMapping)
#include "tst_mapping.moc"
