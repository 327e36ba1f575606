/*
 * Checks what callers read from feeds and items when the input is RDF: ids, authors, comment data,
 * dates, languages, categories and the plain text fields. Each test wraps a fragment of XML in a
 * small document, parses it and compares the getters of the resulting feed or item with expected
 * values, in most cases taken from a table of rows. Where the public getters do not reach far
 * enough, a visitor goes through the specific item to the RDF item or its graph node. Every row
 * parses its own document, so no test depends on what another one left behind.
 */
#include "rdftest.h"

#include "../common/dctermsdaterows.h"

#include <varnel/core/category.h>
#include <varnel/core/feed.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/person.h>
#include <varnel/core/specificitemvisitor.h>
#include <varnel/rdf/item.h>
#include <varnel/rdf/literal.h>

#include <QCryptographicHash>
#include <QTest>

using namespace Varnel;
using namespace RdfTest;

namespace {

// Lower-case hex of the MD5 over the UTF-8 bytes, the form an item id has after its "hash:"
// prefix. Computing it here lets a row show the text that is hashed instead of a digest.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The only item of a feed whose channel has @p channel as children and whose item has @p item.
ItemPtr onlyItem(const QByteArray &item, const QByteArray &about = "urn:item")
{
    // A null @p about leaves the attribute out, while an empty one writes an empty rdf:about. The
    // first gives an anonymous item and the second an item named by the empty URI, so the check
    // must be isNull() and not isEmpty().
    const QByteArray attribute = about.isNull() ? QByteArray() : " rdf:about=\"" + about + "\"";
    const FeedPtr feed = parseFeed(rss10("<channel rdf:about=\"urn:c\"/><item" + attribute + ">" + item + "</item>"));
    // A failed parse, no item or several items all end in a null pointer for the caller to check.
    if (!feed || feed->items().size() != 1)
        return ItemPtr();
    // The local feed pointer ends here, so the item itself has to keep whatever its getters need.
    return feed->items().first();
}

// Flattens each person to "name|email", so that one comparison covers a whole list and its order.
// The bar is written even without an address: a bare name gives "Author|".
QStringList describe(const QList<PersonPtr> &persons)
{
    QStringList result;
    for (const PersonPtr &person : persons)
        result << person->name() + QLatin1Char('|') + person->email();
    return result;
}

// Copies the raw title out of the RDF item it visits. Returning true marks the item as handled,
// and itemFields() checks that visit() reports it.
struct RdfItemTitle : SpecificItemVisitor
{
    bool visitRDFItem(RDF::Item *item) override
    {
        title = item->rawTitle();
        return true;
    }
    QString title;
};

// Keeps the graph node behind an item. The shared pointer outlives the visited RDF item, so
// dates() can go on to edit the graph through it.
struct RdfItemResource : SpecificItemVisitor
{
    bool visitRDFItem(RDF::Item *item) override
    {
        resource = item->resource();
        return true;
    }
    RDF::ResourcePtr resource;
};

} // namespace

// Qt Test runs a slot that has a matching _data slot once for each row added there. QFETCH finds a
// column by the variable's name, so names and types in a test must agree with its addColumn()
// calls. dates(), feedFields() and itemFields() have no table and run once.
class TestMapping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void feedLanguage_data();
    void feedLanguage();
    void itemLanguage_data();
    void itemLanguage();
    void itemId_data();
    void itemId();
    void authors_data();
    void authors();
    void comments_data();
    void comments();
    void dates();
    void feedFields();
    void itemFields();
    void categoriesFromSubjects_data();
    void categoriesFromSubjects();
    void datesFromDcTerms_data();
    void datesFromDcTerms();
};

void TestMapping::itemId_data()
{
    QTest::addColumn<QByteArray>("about");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("id");

    // An rdf:about that is present is the id as it stands, never hashed, even when it is empty as
    // in the next row.
    QTest::newRow("about-without-title") << QByteArray("http://example.org/1") << QByteArray() << "http://example.org/1";
    QTest::newRow("empty-about") << QByteArray("") << QByteArray("<title>T</title>") << "";
    QTest::newRow("anonymous-and-empty") << QByteArray() << QByteArray() << "hash:" + md5(QString());
    // Title, description, link and content are joined in this order with nothing between them.
    // Another order or a separator would change the id of every anonymous item that has texts.
    QTest::newRow("anonymous-with-texts")
        << QByteArray()
        << QByteArray("<title>Fish &amp; chips</title><description>d</description><link>http://l/</link>"
                      "<content:encoded>&lt;p&gt;c&lt;/p&gt;</content:encoded>")
        // The id is built from the texts as the item shows them: the escaped title.
        << "hash:" + md5(QStringLiteral("Fish &amp; chipsdhttp://l/<p>c</p>"));
}

// The node of an anonymous item gets a generated URI, which differs between two parses of the same
// bytes. An id taken from the node would therefore fail the second comparison.
void TestMapping::itemId()
{
    QFETCH(QByteArray, about);
    QFETCH(QByteArray, content);
    QFETCH(QString, id);
    const ItemPtr item = onlyItem(content, about);
    QVERIFY(item);
    QCOMPARE(item->id(), id);
    QCOMPARE(item->id(), onlyItem(content, about)->id()); // stable across parses
}

void TestMapping::authors_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QStringList>("persons");

    QTest::newRow("none") << QByteArray() << QStringList();
    // The text is split into a name and the address in angle brackets. The rows below give names
    // only, which leaves the part after the bar empty.
    QTest::newRow("creator-with-address") << QByteArray("<dc:creator>Jane Doe &lt;jane@example.org&gt;</dc:creator>")
                                          << QStringList{"Jane Doe|jane@example.org"};
    // The contributor stands first in the XML but last in the result: creators come first, in
    // document order, and contributors follow.
    QTest::newRow("creators-before-contributors")
        << QByteArray("<dc:contributor>Helper</dc:contributor><dc:creator>Author</dc:creator><dc:creator>Co Author</dc:creator>")
        << QStringList{"Author|", "Co Author|", "Helper|"};
    // Empty parentheses leave neither a name nor an address: a null person.
    QTest::newRow("null-person-dropped") << QByteArray("<dc:creator>()</dc:creator><dc:contributor>Kept</dc:contributor>")
                                         << QStringList{"Kept|"};
    // This namespace differs from the usual spelling in its scheme, its letter case and the
    // missing final slash, yet still counts as Dublin Core. The prefix x shows that the prefix
    // plays no part.
    QTest::newRow("dc-spelled-without-slash")
        << QByteArray("<x:creator xmlns:x=\"HTTPS://purl.org/dc/elements/1.1\">Other Spelling</x:creator>")
        << QStringList{"Other Spelling|"};
    QTest::newRow("duplicates-kept") << QByteArray("<dc:creator>Same</dc:creator><dc:contributor>Same</dc:contributor>")
                                     << QStringList{"Same|", "Same|"};
}

void TestMapping::authors()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, persons);
    const ItemPtr item = onlyItem(elements);
    QVERIFY(item);
    QCOMPARE(describe(item->authors()), persons);

    // The channel must give the same people for the same elements, so one table serves both
    // levels.
    const FeedPtr feed = parseFeed(rss10("<channel rdf:about=\"urn:c\">" + elements + "</channel>"));
    QCOMPARE(describe(feed->authors()), persons);
}

void TestMapping::comments_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("post");

    // -1 means that no count is known, which keeps it apart from the real 0 two rows below.
    QTest::newRow("none") << QByteArray() << -1 << QString() << QString();
    QTest::newRow("count") << QByteArray("<slash:comments>12</slash:comments>") << 12 << QString() << QString();
    QTest::newRow("zero") << QByteArray("<slash:comments>0</slash:comments>") << 0 << QString() << QString();
    QTest::newRow("not-a-number") << QByteArray("<slash:comments>many</slash:comments>") << -1 << QString() << QString();
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. The count becomes
    // unknown instead of wrapping to a wrong number.
    QTest::newRow("too-large") << QByteArray("<slash:comments>99999999999</slash:comments>") << -1 << QString() << QString();
    QTest::newRow("comment-api") << QByteArray("<wfw:commentRss>http://x/c.rdf</wfw:commentRss><wfw:comment>http://x/post</wfw:comment>")
                                 << -1 << "http://x/c.rdf" << "http://x/post";
}

void TestMapping::comments()
{
    QFETCH(QByteArray, elements);
    QFETCH(int, count);
    QFETCH(QString, feed);
    QFETCH(QString, post);
    const ItemPtr item = onlyItem(elements);
    QVERIFY(item);
    QCOMPARE(item->commentsCount(), count);
    QCOMPARE(item->commentsFeed(), feed);
    QCOMPARE(item->commentPostUri(), post);
    // Holds for the comment API row too: neither of its two elements fills the link to a comments
    // page.
    QVERIFY(item->commentsLink().isEmpty());
}

void TestMapping::dates()
{
    // Without any date both getters give 0, the value for an unknown date.
    const ItemPtr undated = onlyItem("<title>T</title>");
    QCOMPARE(undated->datePublished(), 0u);
    QCOMPARE(undated->dateUpdated(), 0u);

    // 10:30 at +02:00 is 08:30 UTC, or 1084350600 seconds since the epoch. A dc:date alone serves
    // as both the published and the updated date.
    const ItemPtr dated = onlyItem("<dc:date>2004-05-12T10:30:00+02:00</dc:date>");
    QCOMPARE(dated->datePublished(), 1084350600u);
    QCOMPARE(dated->dateUpdated(), 1084350600u);

    // dc:date is ISO 8601 first, but an RFC 822 date is understood too.
    QCOMPARE(onlyItem("<dc:date>Wed, 12 May 2004 08:30:00 GMT</dc:date>")->datePublished(), 1084350600u);

    // Each read follows the graph as it is.
    RdfItemResource catcher;
    // The specific item is a temporary that lives only until the end of this statement; what stays
    // is the node caught from it.
    catcher.visit(dated->specificItem().data());
    // This Model refers to the graph the item was parsed into, so changes made through it show up
    // in the getters of the item.
    RDF::Model model = catcher.resource->model();
    const RDF::PropertyPtr date = term(dcNs() + "date");
    // With its one dc:date statement gone the item is undated again. A date cached by the reads
    // above would still show up here.
    model.removeStatement(catcher.resource->property(date));
    QCOMPARE(dated->datePublished(), 0u);
    QCOMPARE(dated->dateUpdated(), 0u);
    // The new date is 14611 days and 11045 seconds after the epoch, which makes 1262401445.
    model.addStatement(catcher.resource, date, model.createLiteral(QStringLiteral("2010-01-02T03:04:05Z")));
    QCOMPARE(dated->dateUpdated(), 1262401445u);
    QCOMPARE(dated->datePublished(), 1262401445u);
}

// The rows go down the order of precedence: dc:language, xml:lang on the channel, xml:lang on the
// root. In the row with two channels the second has a title and a URI that sorts first ("urn:c"
// before "urn:first"), so only document order leads to "it".
void TestMapping::feedLanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    // The root tag is left without its closing bracket, so that each row can add an xml:lang or
    // close it at once.
    const QByteArray ns = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";
    QTest::newRow("dc-language-wins")
        << ns + " xml:lang=\"en\"><channel rdf:about=\"urn:c\" xml:lang=\"fr\"><dc:language>de</dc:language></channel></rdf:RDF>"
        << "de";
    QTest::newRow("channel-xml-lang") << ns + " xml:lang=\"en\"><channel rdf:about=\"urn:c\" xml:lang=\"fr\"/></rdf:RDF>" << "fr";
    QTest::newRow("root-xml-lang") << ns + " xml:lang=\"en-GB\"><channel rdf:about=\"urn:c\"/></rdf:RDF>" << "en-GB";
    // Of two channels the first in the document is read, and so is its language.
    QTest::newRow("the-channel-read") << ns + "><channel rdf:about=\"urn:first\" xml:lang=\"it\"/>"
                                              "<channel rdf:about=\"urn:c\" xml:lang=\"nl\"><title>T</title></channel></rdf:RDF>"
                                      << "it";
    QTest::newRow("none") << ns + "><channel rdf:about=\"urn:c\"/></rdf:RDF>" << QString();
}

void TestMapping::feedLanguage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    const FeedPtr feed = parseFeed(bytes);
    QVERIFY(feed);
    QCOMPARE(feed->language(), language);
}

void TestMapping::itemLanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    const QByteArray ns = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";
    // Left open like the root tag, so that a row can put a dc:language inside before it closes the
    // item.
    const QByteArray item = "<item rdf:about=\"urn:i\"><title>a</title>";
    QTest::newRow("channel-dc-language") << ns + "><channel rdf:about=\"urn:c\"><dc:language>de</dc:language></channel>" + item
                                                 + "</item></rdf:RDF>"
                                         << "de";
    QTest::newRow("root-xml-lang") << ns + " xml:lang=\"en-GB\"><channel rdf:about=\"urn:c\"/>" + item + "</item></rdf:RDF>"
                                   << "en-GB";
    QTest::newRow("item-dc-language-wins") << ns + "><channel rdf:about=\"urn:c\"><dc:language>de</dc:language></channel>" + item
                                                   + "<dc:language>fr</dc:language></item></rdf:RDF>"
                                           << "fr";
    QTest::newRow("none") << ns + "><channel rdf:about=\"urn:c\"/>" + item + "</item></rdf:RDF>" << QString();
}

void TestMapping::itemLanguage()
{
    // An item is written in the channel's language unless it names its own.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    const FeedPtr feed = parseFeed(bytes);
    QVERIFY(feed);
    QCOMPARE(feed->items().size(), 1);
    QCOMPARE(feed->items().first()->language(), language);
}

void TestMapping::feedFields()
{
    // The channel only names its image by URI; the fields come from the separate image element
    // with the same rdf:about. The image checks below fail if the two are not joined.
    const FeedPtr feed = parseFeed(rss10("<channel rdf:about=\"urn:c\"><title>T &amp; U</title><link>http://x/</link>"
                                         "<description>&lt;p&gt;d&lt;/p&gt;</description>"
                                         "<dc:language>de</dc:language><dc:rights>(c) me</dc:rights>"
                                         "<image rdf:resource=\"urn:img\"/></channel>"
                                         "<image rdf:about=\"urn:img\"><url>http://x/i.png</url><title>I</title><link>http://x/</link></image>"));
    QVERIFY(feed);
    // XML parsing leaves a bare ampersand in the title, and the feed escapes it again because it
    // hands titles out as HTML. The description already contains markup and is not escaped a
    // second time.
    QCOMPARE(feed->title(), QStringLiteral("T &amp; U"));
    QCOMPARE(feed->link(), QStringLiteral("http://x/"));
    QCOMPARE(feed->description(), QStringLiteral("<p>d</p>"));
    QCOMPARE(feed->language(), QStringLiteral("de"));
    QCOMPARE(feed->copyright(), QStringLiteral("(c) me"));
    QVERIFY(feed->categories().isEmpty());
    QVERIFY(feed->additionalProperties().isEmpty());
    QVERIFY(feed->items().isEmpty());

    const ImagePtr image = feed->image();
    QVERIFY(!image->isNull());
    QCOMPARE(image->url(), QStringLiteral("http://x/i.png"));
    QCOMPARE(image->title(), QStringLiteral("I"));
    QCOMPARE(image->link(), QStringLiteral("http://x/"));
    QVERIFY(image->description().isEmpty());
    // The document gives no size, which reads as 0.
    QCOMPARE(image->width(), 0u);
    QCOMPARE(image->height(), 0u);
    // A missing icon is an object whose isNull() is true, not a null pointer, so callers can
    // follow the pointer directly. The bare feed below shows the same for image().
    QVERIFY(feed->icon());
    QVERIFY(feed->icon()->isNull());
    QVERIFY(feed->icon()->url().isEmpty());

    const FeedPtr bare = parseFeed(rss10("<channel rdf:about=\"urn:c\"/>"));
    QVERIFY(bare->image());
    QVERIFY(bare->image()->isNull());
    QVERIFY(bare->title().isEmpty());
    QVERIFY(bare->authors().isEmpty());
    QVERIFY(documentOf(bare).isValid());
    // Both calls give the same document pointer, unlike specificItem() on an item, which builds a
    // new object each time.
    QCOMPARE(bare->specificDocument(), bare->specificDocument());
}

void TestMapping::itemFields()
{
    const ItemPtr item = onlyItem("<title>T</title><link>http://x/1</link><description>D</description>"
                                  "<content:encoded>  &lt;p&gt;Body&lt;/p&gt; </content:encoded><dc:language>fr</dc:language>");
    QVERIFY(item);
    QCOMPARE(item->title(), QStringLiteral("T"));
    QCOMPARE(item->link(), QStringLiteral("http://x/1"));
    QCOMPARE(item->description(), QStringLiteral("D"));
    QCOMPARE(item->content(), QStringLiteral("  <p>Body</p> ")); // content:encoded is passed on unchanged
    QCOMPARE(item->language(), QStringLiteral("fr"));
    QVERIFY(item->enclosures().isEmpty());
    QVERIFY(item->categories().isEmpty());
    QVERIFY(item->additionalProperties().isEmpty());

    // A new specific item on every call, visited as an RDF item.
    const SpecificItemPtr first = item->specificItem();
    QVERIFY(first != item->specificItem());
    RdfItemTitle visitor;
    // visit() gets a bare pointer, so the shared pointer in first has to stay in scope during the
    // call.
    QVERIFY(visitor.visit(first.data()));
    QCOMPARE(visitor.title, QStringLiteral("T"));
}

void TestMapping::categoriesFromSubjects_data()
{
    QTest::addColumn<QByteArray>("subjects");
    QTest::addColumn<QStringList>("terms");

    // dc:title is Dublin Core as well but not a subject, so it adds no category.
    QTest::newRow("none") << QByteArray("<dc:title>T</dc:title>") << QStringList();
    QTest::newRow("one") << QByteArray("<dc:subject>Woodworking</dc:subject>") << QStringList{"Woodworking"};
    // Blanks at the ends are dropped and the line break with its indentation becomes one space,
    // which gives "Oak trees".
    QTest::newRow("several-in-order") << QByteArray("<dc:subject> Oak\n  trees </dc:subject><dc:subject>Ash</dc:subject>")
                                      << QStringList{"Oak trees", "Ash"};
    QTest::newRow("empty-left-out") << QByteArray("<dc:subject> </dc:subject><dc:subject>Ash</dc:subject>")
                                    << QStringList{"Ash"};
}

void TestMapping::categoriesFromSubjects()
{
    QFETCH(QByteArray, subjects);
    QFETCH(QStringList, terms);

    // The same subjects on the channel and on its item.
    const FeedPtr feed = parseFeed(rss10("<channel rdf:about=\"urn:c\">" + subjects + "</channel><item rdf:about=\"urn:i\">"
                                         + subjects + "</item>"));
    QVERIFY(feed);
    // Lists the terms of categories that carry nothing but a term. A subject that came back with a
    // scheme or a label would be missing from the list and fail the comparison.
    const auto termsOf = [](const QList<CategoryPtr> &categories) {
        QStringList list;
        for (const CategoryPtr &c : categories) {
            if (!c->isNull() && c->scheme().isEmpty() && c->label().isEmpty())
                list << c->term();
        }
        return list;
    };
    QCOMPARE(termsOf(feed->categories()), terms);
    QCOMPARE(feed->items().size(), 1);
    QCOMPARE(termsOf(feed->items().first()->categories()), terms);
}

void TestMapping::datesFromDcTerms_data()
{
    // Has to come first: it sets up the columns item, published and updated, and a row can only be
    // added to a table that has columns.
    DcTermsDateRows::addRows();
    // The later dcterms:modified is passed over even for the updated date, so both expected values
    // are January.
    QTest::newRow("dc-date-wins") << QByteArray("<dc:date>2005-01-01T00:00:00Z</dc:date>"
                                                "<dcterms:modified>2005-03-01T00:00:00Z</dcterms:modified>")
                                  << DcTermsDateRows::Jan << DcTermsDateRows::Jan;
}

void TestMapping::datesFromDcTerms()
{
    QFETCH(QByteArray, item);
    QFETCH(uint, published);
    QFETCH(uint, updated);

    // The item declares the dcterms prefix itself, so the rows can use it without a declaration of
    // their own.
    const FeedPtr feed = parseFeed(rss10("<channel rdf:about=\"urn:c\"/><item rdf:about=\"urn:i\""
                                         " xmlns:dcterms=\"http://purl.org/dc/terms/\">"
                                         + item + "</item>"));
    QVERIFY(feed);
    QCOMPARE(feed->items().size(), 1);
    QCOMPARE(feed->items().first()->datePublished(), published);
    QCOMPARE(feed->items().first()->dateUpdated(), updated);
}

// Runs the tests under a QCoreApplication, without a display. The moc file has to be included
// after the class because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMapping)
#include "tst_mapping.moc"
