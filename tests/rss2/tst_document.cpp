// The RSS 2 parser and channel document: which inputs are taken, the channel fields with
// their fallbacks, the handled-name list, and the feed-wide item format probe.

#include "rss2testhelpers.h"

#include <varnel/core/datetools.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/global.h>
#include <varnel/core/namespaces.h>
#include <varnel/core/parsercollection.h>
#include <varnel/rss2/category.h>
#include <varnel/rss2/cloud.h>
#include <varnel/rss2/document.h>
#include <varnel/rss2/image.h>
#include <varnel/rss2/item.h>
#include <varnel/rss2/parser.h>
#include <varnel/rss2/textinput.h>

#include <QDomDocument>
#include <QtTest>

using namespace Varnel;
using Rss2Test::elementNames;
using Rss2Test::parseDocument;
using Rss2Test::rss;

namespace {

// What debugInfo() gives for an invalid document: the opening and closing banner with no field
// line between them. The comparison is exact, so the final line feed counts too.
const QString EmptyBanners = QStringLiteral("### Document: ###################\n"
                                            "### Document end ################\n");

// Builds one item per entry, each holding a single child element. The texts go in as raw XML, so
// callers must escape them first: "Fish &amp; Chips" is text with a bare ampersand, while
// "<![CDATA[One]]>" becomes a real CDATA section. Passing "description" as the child name lets the
// same lists drive the description probe.
QByteArray itemsWithTitles(const QList<QByteArray> &titles, const QByteArray &childName = "title")
{
    QByteArray items;
    for (const QByteArray &t : titles)
        items += "<item><" + childName + ">" + t + "</" + childName + "></item>";
    return items;
}

} // namespace

// Qt Test runs each private slot as a test, and first calls the slot of the same name ending in
// _data, if there is one, to fill the rows. Renaming one of a pair without the other breaks the
// link between them. Every test parses its own documents, so none relies on a DOM left by another.
class TestRss2Document : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accept_data();
    void accept();
    void parseResult_data();
    void parseResult();
    void channelText_data();
    void channelText();
    void channelDates_data();
    void channelDates();
    void textInputSpellings_data();
    void textInputSpellings();
    void channelElements();
    void rssNamespacesReadAsPlain_data();
    void rssNamespacesReadAsPlain();
    void rssRootInKnownVocabularyNotRead_data();
    void rssRootInKnownVocabularyNotRead();
    void unhandledElements_data();
    void unhandledElements();
    void itemFormatProbe_data();
    void itemFormatProbe();
    void itemFormatComputedOncePerDocument();
    void itemsArePlainDirectChildren();
};

void TestRss2Document::accept_data()
{
    // The verdict depends on the root element alone. A missing channel, a missing version or a
    // namespace on the root does not stop acceptance; whether the content makes a valid document
    // is settled later, in parseResult().
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("rss-0.91") << QByteArray("<rss version=\"0.91\"><channel/></rss>") << true;
    QTest::newRow("rss-0.92") << QByteArray("<rss version=\"0.92\"><channel/></rss>") << true;
    QTest::newRow("rss-2.0") << QByteArray("<rss version=\"2.0\"><channel/></rss>") << true;
    QTest::newRow("rss-no-version") << QByteArray("<rss><channel/></rss>") << true;
    QTest::newRow("rss-without-channel") << QByteArray("<rss version=\"2.0\"/>") << true;
    QTest::newRow("rss-default-namespace")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\"><channel/></rss>") << true;
    // RDF-based feeds also have a channel element, but their root is rdf:RDF, so this parser must
    // leave them alone.
    QTest::newRow("rdf-rss-1.0")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
                      " xmlns=\"http://purl.org/rss/1.0/\"><channel/></rdf:RDF>")
        << false;
    QTest::newRow("rdf-rss-0.90")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
                      " xmlns=\"http://my.netscape.com/rdf/simple/0.9/\"><channel/></rdf:RDF>")
        << false;
    QTest::newRow("atom") << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"/>") << false;
    // An rss element further down does not count, because only the root is looked at.
    QTest::newRow("rss-nested-below-root") << QByteArray("<html><rss><channel/></rss></html>") << false;
    // The open tags stay unclosed here, since accept() builds its source in strict mode. A
    // repairing source could turn the same bytes into a document.
    QTest::newRow("not-xml") << QByteArray("<rss><channel>") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRss2Document::accept()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);

    // Bytes that are not XML are reported by the outcome, never on standard error.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    RSS2::Parser parser;
    // The format name is part of what callers can see, so a changed string fails every row.
    QCOMPARE(parser.format(), QStringLiteral("rss2"));
    // Strict, so that the parser sees the bytes as they are: repairing them is the
    // document source's job.
    QCOMPARE(parser.accept(DocumentSource(xml, QString(), DocumentSource::Strict)), accepted);
}

void TestRss2Document::parseResult_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("error");

    QTest::newRow("valid") << rss("<title>T</title>") << int(NoError);
    QTest::newRow("empty-channel") << rss(QByteArray()) << int(NoError);
    // This root passes accept(), as the row of the same name there shows, so the failure has to
    // come from the parse step and be reported as InvalidDocument. The title directly below rss
    // does not make up for the missing channel.
    QTest::newRow("rss-without-channel") << QByteArray("<rss version=\"2.0\"><title>T</title></rss>")
                                         << int(InvalidDocument);
    QTest::newRow("channel-in-default-namespace")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\"><channel><title>T</title></channel></rss>")
        << int(NoError);
}

void TestRss2Document::parseResult()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, error);

    const FeedPtr feed = Rss2Test::parseFeed(xml);
    // The error is read straight after the parse because it is held by the parser collection, not
    // by the feed, and so describes a parse that has already ended. Another parse placed in
    // between could change what is compared here.
    QCOMPARE(int(parserCollection()->lastError()), error);
    // A feed comes back exactly when there is no error; callers may test either one.
    QCOMPARE(feed.isNull(), error != NoError);

    // The parser itself always hands out a document; an invalid one reads empty.
    const SpecificDocumentPtr doc = RSS2::Parser().parse(DocumentSource(xml, QString()));
    // Even for the row without a channel the pointer must be set, and only isValid() tells the two
    // cases apart. This differs from the parse entry above, which returns a null feed for the same
    // bytes.
    QVERIFY(doc);
    QCOMPARE(doc->isValid(), error == NoError);
    if (!doc->isValid())
        QCOMPARE(doc->debugInfo(), EmptyBanners);
}

void TestRss2Document::channelText_data()
{
    // The field column names the getter that channelText() calls. Expected values keep null and
    // empty apart: QString() stands for an absent element, "" for one that is present but empty.
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // a null QString means "not set"

    // The XML parser turns &amp; into a plain ampersand, and the title is passed on like that with
    // only the outer spaces removed. The description rows below differ, because a description is
    // delivered as HTML.
    QTest::newRow("title-trimmed-not-escaped") << QByteArray("<title>  Fish &amp; Chips </title>")
                                               << "title" << "Fish & Chips";
    // Dublin Core is no general fallback: language, rights and date have one, the title has none.
    QTest::newRow("title-absent") << QByteArray("<dc:title>DC</dc:title>") << "title" << QString();
    QTest::newRow("link-trimmed") << QByteArray("<link>\n  http://example.org/ \n</link>") << "link"
                                  << "http://example.org/";
    // Text without markup is converted to HTML: the decoded ampersand is escaped again and the
    // line feed becomes a break.
    QTest::newRow("description-plain-escaped") << QByteArray("<description>Fish &amp; Chips\nto go</description>")
                                               << "description" << "Fish &amp; Chips<br/>to go";
    // Once decoded, the text holds a b tag, so it is taken as HTML already and only trimmed.
    // Escaping it again would show the tags to the reader.
    QTest::newRow("description-html-kept") << QByteArray("<description> &lt;b&gt;Bold&lt;/b&gt; </description>")
                                           << "description" << "<b>Bold</b>";
    QTest::newRow("description-absent") << QByteArray() << "description" << QString();

    // The Dublin Core element comes first in the document, so the row shows that the plain element
    // wins by rank and not by position.
    QTest::newRow("language-plain-wins") << QByteArray("<dc:language>de</dc:language><language>en</language>")
                                         << "language" << "en";
    QTest::newRow("language-dc-only") << QByteArray("<dc:language>de</dc:language>") << "language" << "de";
    // The presence of the plain element decides, not its content. An empty language element gives
    // an empty, non-null string and blocks the fallback to "de".
    QTest::newRow("language-empty-plain-still-wins")
        << QByteArray("<language/><dc:language>de</dc:language>") << "language" << "";
    QTest::newRow("language-none") << QByteArray() << "language" << QString();

    QTest::newRow("copyright-plain-wins") << QByteArray("<copyright>(c) A</copyright><dc:rights>B</dc:rights>")
                                          << "copyright" << "(c) A";
    QTest::newRow("copyright-dc-only") << QByteArray("<dc:rights>B</dc:rights>") << "copyright" << "B";
    QTest::newRow("copyright-none") << QByteArray("<dc:creator>X</dc:creator>") << "copyright" << QString();

    // Addresses are handed through as written; no person parsing at this level.
    QTest::newRow("managingEditor") << QByteArray("<managingEditor> ed@example.org (Ed) </managingEditor>")
                                    << "managingEditor" << "ed@example.org (Ed)";
    QTest::newRow("webMaster") << QByteArray("<webMaster>web@example.org</webMaster>") << "webMaster"
                               << "web@example.org";
    // Element names match by exact case, so webmaster is a different, unknown element and the
    // field stays null.
    QTest::newRow("webMaster-case-sensitive") << QByteArray("<webmaster>web@example.org</webmaster>")
                                              << "webMaster" << QString();
}

void TestRss2Document::channelText()
{
    QFETCH(QByteArray, channel);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    const RSS2::Document doc = parseDocument(rss(channel));
    QString actual;
    if (field == QLatin1String("title"))
        actual = doc.title();
    else if (field == QLatin1String("link"))
        actual = doc.link();
    else if (field == QLatin1String("description"))
        actual = doc.description();
    else if (field == QLatin1String("language"))
        actual = doc.language();
    else if (field == QLatin1String("copyright"))
        actual = doc.copyright();
    else if (field == QLatin1String("managingEditor"))
        actual = doc.managingEditor();
    else if (field == QLatin1String("webMaster"))
        actual = doc.webMaster();
    else
        QFAIL("unknown field");

    // QString treats null and empty as equal, so this comparison alone would let "" pass for an
    // unset field. The isNull() check after it separates "language-empty-plain-still-wins" from
    // "language-none".
    QCOMPARE(actual, expected);
    QCOMPARE(actual.isNull(), expected.isNull());
}

void TestRss2Document::channelDates_data()
{
    // Dates are seconds since 1970 in UTC, and 0 means no usable date. The zeros in the rows are
    // written 0u because Qt Test demands that the data type match the uint column exactly.
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<uint>("pubDate");
    QTest::addColumn<uint>("lastBuildDate");

    // The date is 11937 days after the epoch: 11937 * 86400 = 1031356800, plus 34951 seconds for
    // 09:42:31, gives 1031391751.
    const uint instant = 1031391751; // 2002-09-07 09:42:31 UTC
    QTest::newRow("pubDate-wins-over-dc-date")
        << QByteArray("<pubDate>Sat, 07 Sep 2002 09:42:31 GMT</pubDate><dc:date>2010-01-01T00:00:00Z</dc:date>")
        << instant << 0u;
    QTest::newRow("dc-date-when-no-pubDate") << QByteArray("<dc:date>2002-09-07T09:42:31Z</dc:date>")
                                             << instant << 0u;
    // As with the language, a pubDate that is present shuts out dc:date even when it cannot be
    // read. The result is 0, not the valid Dublin Core date beside it.
    QTest::newRow("broken-pubDate-no-fallback")
        << QByteArray("<pubDate>sometime last week</pubDate><dc:date>2002-09-07T09:42:31Z</dc:date>") << 0u << 0u;
    QTest::newRow("empty-pubDate-no-fallback")
        << QByteArray("<pubDate/><dc:date>2002-09-07T09:42:31Z</dc:date>") << 0u << 0u;
    // The element name does not fix the notation: an ISO date inside pubDate is read as well as
    // the usual RSS mail-style date.
    QTest::newRow("pubDate-written-as-iso") << QByteArray("<pubDate>2002-09-07T09:42:31Z</pubDate>")
                                            << instant << 0u;
    // The offset is applied: 11:42:31 at +0200 is 09:42:31 UTC, the same instant as in the other
    // rows.
    QTest::newRow("lastBuildDate") << QByteArray("<lastBuildDate>Sat, 07 Sep 2002 11:42:31 +0200</lastBuildDate>")
                                   << 0u << instant;
    // dc:date stands in for pubDate only. Taking it for lastBuildDate as well would claim a build
    // time the feed never gave.
    QTest::newRow("lastBuildDate-ignores-dc-date") << QByteArray("<dc:date>2002-09-07T09:42:31Z</dc:date>")
                                                   << instant << 0u;
    QTest::newRow("none") << QByteArray() << 0u << 0u;
}

void TestRss2Document::channelDates()
{
    QFETCH(QByteArray, channel);
    QFETCH(uint, pubDate);
    QFETCH(uint, lastBuildDate);

    const RSS2::Document doc = parseDocument(rss(channel));
    QCOMPARE(doc.pubDate(), pubDate);
    QCOMPARE(doc.lastBuildDate(), lastBuildDate);
}

void TestRss2Document::textInputSpellings_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("title"); // null: no text input

    // The lower-case element stands first, so taking the first match of either spelling would
    // return "lower". The camel-case spelling has to be looked for before the other.
    QTest::newRow("both-camel-case-wins")
        << QByteArray("<textinput><title>lower</title></textinput><textInput><title>camel</title></textInput>")
        << "camel";
    QTest::newRow("lower-case-only") << QByteArray("<textinput><title>lower</title></textinput>") << "lower";
    QTest::newRow("first-of-two") << QByteArray("<textInput><title>one</title></textInput>"
                                                "<textInput><title>two</title></textInput>")
                                  << "one";
    // Only the two spellings textInput and textinput are known; this is no case-insensitive match.
    QTest::newRow("none") << QByteArray("<TEXTINPUT><title>upper</title></TEXTINPUT>") << QString();
}

void TestRss2Document::textInputSpellings()
{
    QFETCH(QByteArray, channel);
    QFETCH(QString, title);

    const RSS2::TextInput input = parseDocument(rss(channel)).textInput();
    // An absent text input is a null object whose getters can still be called, so the title
    // comparison below is valid in the "none" row too.
    QCOMPARE(input.isNull(), title.isNull());
    QCOMPARE(input.title(), title);
}

void TestRss2Document::channelElements()
{
    // The markup mixes in near misses: a dc:subject, and a category inside an item. A search
    // through all descendants would count "item-level" and give three categories, where only the
    // two direct children of the channel belong in the list.
    const RSS2::Document doc = parseDocument(rss(
        "<category domain=\"d1\">One</category>"
        "<dc:subject>not a category</dc:subject>"
        "<item><category>item-level</category></item>"
        "<category>Two</category>"
        "<cloud domain=\"first\"/><cloud domain=\"second\"/>"
        "<image><url>http://example.org/a.png</url></image>"));

    const QList<RSS2::Category> categories = doc.categories();
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).category(), QStringLiteral("One"));
    QCOMPARE(categories.at(0).domain(), QStringLiteral("d1"));
    QCOMPARE(categories.at(1).category(), QStringLiteral("Two"));
    // A missing domain attribute reads as null, not as an empty string.
    QVERIFY(categories.at(1).domain().isNull());

    // Where an element may occur once but is repeated, the first in document order is used.
    QCOMPARE(doc.cloud().domain(), QStringLiteral("first"));
    QCOMPARE(doc.image().url(), QStringLiteral("http://example.org/a.png"));
    QVERIFY(doc.textInput().isNull());

    // An empty channel is still a valid document. Its single elements come back as null objects
    // and its lists empty, so callers need no check before asking.
    const RSS2::Document bare = parseDocument(rss(QByteArray()));
    QVERIFY(bare.isValid());
    QVERIFY(bare.cloud().isNull());
    QVERIFY(bare.image().isNull());
    QVERIFY(bare.categories().isEmpty());
    QVERIFY(bare.items().isEmpty());
}

void TestRss2Document::rssNamespacesReadAsPlain_data()
{
    QTest::addColumn<QByteArray>("xml");

    // The channel of every row: fields, an image, a category, an item with a guid, and
    // one Dublin Core element that stays foreign.
    const auto channel = [](const QByteArray &p) {
        // The prefix p goes before every RSS name in both opening and closing tags: "" gives
        // <channel><title>, "r:" gives <r:channel><r:title>. The dc:creator element never gets it
        // and declares its own namespace, so it stays foreign in both forms.
        return "<" + p + "channel><" + p + "title>Namespaced</" + p + "title><" + p + "link>http://example.org/</"
            + p + "link><" + p + "description>D</" + p + "description><" + p + "language>en</" + p
            + "language><dc:creator xmlns:dc=\"http://purl.org/dc/elements/1.1/\">Ann</dc:creator><" + p
            + "image><" + p + "url>http://example.org/i.png</" + p + "url></" + p + "image><" + p
            + "category>C</" + p + "category><" + p + "item><" + p + "title>I</" + p + "title><" + p
            + "guid>g1</" + p + "guid></" + p + "item></" + p + "channel>";
    };
    // The last two are a publisher's own choice, read the same because the root is rss.
    for (const char *ns : {"http://backend.userland.com/rss2", "http://backend.userland.com/rss",
                           "http://blogs.law.harvard.edu/tech/rss", "https://cyber.harvard.edu/rss/rss.html",
                           "urn:example:rss"}) {
        // Each address makes two rows, one with it as the default namespace and one bound to the
        // prefix r. Both must read the same, since the namespace counts and the prefix does not.
        // Five addresses and the unqualified row below make eleven rows.
        const QByteArray uri(ns);
        QTest::addRow("default %s", ns) << "<rss version=\"2.0\" xmlns=\"" + uri + "\">" + channel("") + "</rss>";
        QTest::addRow("prefixed %s", ns)
            << "<r:rss version=\"2.0\" xmlns:r=\"" + uri + "\">" + channel("r:") + "</r:rss>";
    }
    // Items and fields in no namespace below a namespaced channel are RSS elements too.
    QTest::newRow("unqualified children")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\"><channel>"
                      "<title xmlns=\"\">Namespaced</title><link>http://example.org/</link>"
                      "<description>D</description><language>en</language>"
                      "<dc:creator xmlns:dc=\"http://purl.org/dc/elements/1.1/\">Ann</dc:creator>"
                      "<image><url>http://example.org/i.png</url></image><category>C</category>"
                      "<item xmlns=\"\"><title>I</title><guid>g1</guid></item></channel></rss>");
}

void TestRss2Document::rssRootInKnownVocabularyNotRead_data()
{
    QTest::addColumn<QByteArray>("xml");

    // A root named rss is read in a namespace of its own, such as urn:example:rss above, but not
    // when that namespace belongs to another known vocabulary. Here the names title and item would
    // be RSS 1.0 terms.
    QTest::newRow("rss 1.0 namespace")
        << QByteArray("<rss xmlns=\"http://purl.org/rss/1.0/\"><channel><title>T</title><item><title>I</title>"
                      "</item></channel></rss>");
    // This address has https and no final slash, unlike the declared Dublin Core one. It must
    // still be recognised as that vocabulary; taken literally it would pass for a publisher's own
    // namespace and the channel would be read.
    QTest::newRow("dc namespace, other spelling")
        << QByteArray("<rss xmlns=\"https://purl.org/dc/elements/1.1\"><channel><title>T</title><item><title>I</title>"
                      "</item></channel></rss>");
    // Only the root's own namespace counts: a channel in another one is not RSS.
    QTest::newRow("channel in another namespace")
        << QByteArray("<rss xmlns=\"urn:example:rss\"><channel xmlns=\"urn:example:other\"><title>T</title>"
                      "<item><title>I</title></item></channel></rss>");
}

void TestRss2Document::rssRootInKnownVocabularyNotRead()
{
    QFETCH(QByteArray, xml);
    // parseDocument() fails the test if no feed or no RSS 2 document comes back. These rows
    // therefore expect the input to be parsed and to read as empty, not to be turned away.
    const RSS2::Document doc = parseDocument(xml);
    QVERIFY(doc.title().isEmpty());
    QVERIFY(doc.items().isEmpty());
}

void TestRss2Document::rssNamespacesReadAsPlain()
{
    // Early RSS 2 publishers put the RSS elements into a namespace of their own; those
    // documents read exactly like RSS in no namespace.
    QFETCH(QByteArray, xml);

    const RSS2::Document doc = parseDocument(xml);
    QVERIFY(doc.isValid());
    QCOMPARE(doc.title(), QStringLiteral("Namespaced"));
    QCOMPARE(doc.link(), QStringLiteral("http://example.org/"));
    QCOMPARE(doc.description(), QStringLiteral("D"));
    QCOMPARE(doc.language(), QStringLiteral("en"));
    QCOMPARE(doc.image().url(), QStringLiteral("http://example.org/i.png"));
    QCOMPARE(doc.categories().size(), 1);
    QCOMPARE(doc.categories().first().category(), QStringLiteral("C"));
    const QList<RSS2::Item> items = doc.items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().title(), QStringLiteral("I"));
    QCOMPARE(items.first().guid(), QStringLiteral("g1"));
    // Both title and guid must be known to the item as handled names whatever their namespace, or
    // they would turn up here as foreign elements.
    QVERIFY(items.first().unhandledElements().isEmpty());
    // Only what plain RSS leaves unhandled is left: the category and the foreign element.
    QCOMPARE(elementNames(doc.unhandledElements()).size(), 2);

    const FeedPtr feed = Rss2Test::parseFeed(xml);
    QVERIFY(feed);
    // Keys are the namespace address followed by the local name, so dc:creator is found under the
    // full Dublin Core address. The category must appear under its bare name in every row,
    // although in most of them the source puts it into a namespace.
    const QMultiMap<QString, QDomElement> properties = feed->additionalProperties();
    QCOMPARE(properties.size(), 2);
    QVERIFY(properties.contains(QStringLiteral("category")));
    QVERIFY(properties.contains(dublinCoreNamespace() + QStringLiteral("creator")));
    QCOMPARE(feed->items().size(), 1);
    // The guid has to survive the namespace handling up to the generic item, where it serves as
    // the id.
    QCOMPARE(feed->items().first()->id(), QStringLiteral("g1"));
}

void TestRss2Document::unhandledElements_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QStringList>("expected");

    // A category is listed although categories() reads it, while ttl and dc:date are left out as
    // handled. Having a getter and being on the handled list are two separate things.
    QTest::newRow("mixed")
        << QByteArray("<title>T</title><category>C</category><dc:date>2004-05-12</dc:date>"
                      "<dc:creator>X</dc:creator><ttl>60</ttl><itunes:author>A</itunes:author>")
        << QStringList{"category", "dc:creator", "itunes:author"};
    // This row holds the handled names, both text input spellings and the three Dublin Core
    // fallbacks included. A name dropped from the handled list shows up here as an unexpected
    // entry.
    QTest::newRow("all-handled-names")
        << QByteArray("<title/><link/><description/><language/><copyright/><managingEditor/>"
                      "<webMaster/><pubDate/><lastBuildDate/><skipDays/><skipHours/><item/>"
                      "<textinput/><textInput/><image/><ttl/><generator/><docs/><cloud/>"
                      "<dc:language/><dc:rights/><dc:date/>")
        << QStringList();
    // A name is handled only together with its namespace. The local names title and link are
    // handled when plain but not as dc:title, x:link or atom:link, while dc:language is handled
    // and so is missing from the expected list.
    QTest::newRow("namespace-matters")
        << QByteArray("<dc:title>T</dc:title><x:link xmlns:x=\"urn:x\">L</x:link><dc:language>en</dc:language>"
                      "<atom:link href=\"http://example.org/feed\" rel=\"self\"/>")
        << QStringList{"dc:title", "x:link", "atom:link"};
    QTest::newRow("case-sensitive") << QByteArray("<Title>T</Title><TTL>1</TTL><ttl>1</ttl><Generator/>")
                                    << QStringList{"Title", "TTL", "Generator"};
    // Repeated elements are all kept, in their original order and not grouped by name, and the XML
    // comment between them is skipped.
    QTest::newRow("document-order-and-repeats")
        << QByteArray("<foo/><category>1</category><!-- note --><foo/><category>2</category>")
        << QStringList{"foo", "category", "foo", "category"};
}

void TestRss2Document::unhandledElements()
{
    QFETCH(QByteArray, channel);
    QFETCH(QStringList, expected);

    const RSS2::Document doc = parseDocument(rss(channel));
    QCOMPARE(elementNames(doc.unhandledElements()), expected);
    // The list is built once; a second call must see the same.
    QCOMPARE(elementNames(doc.unhandledElements()), expected);
}

void TestRss2Document::itemFormatProbe_data()
{
    // The probe answers two questions for the whole feed: whether the first item's child is a
    // CDATA section, and whether the children of the first ten items, taken together, contain
    // markup. The initial column is what both outputs hold before the call, which shows whether
    // they were written.
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("isCDATA");
    QTest::addColumn<bool>("containsMarkup");

    QList<QByteArray> twelve;
    // Twelve plain titles, more than the probe looks at, so one changed entry can be placed on
    // either side of the limit.
    for (int i = 1; i <= 12; ++i)
        twelve.append("Title " + QByteArray::number(i));

    QList<QByteArray> markupIn11th = twelve;
    // Index 10 is the eleventh title, just past the limit, so its b tag must go unnoticed.
    markupIn11th[10] = "Title &lt;b&gt;11&lt;/b&gt;";
    QTest::newRow("markup-only-in-11th-item") << itemsWithTitles(markupIn11th) << QByteArray("title") << false
                                              << false << false;
    QList<QByteArray> markupIn10th = twelve;
    // Index 9 is the tenth title, the last one examined. With the row above it pins the limit from
    // both sides.
    markupIn10th[9] = "Title &lt;b&gt;10&lt;/b&gt;";
    QTest::newRow("markup-in-10th-item") << itemsWithTitles(markupIn10th) << QByteArray("title") << false
                                         << false << true;
    // Decoding &amp;amp; once leaves the text &amp;, an entity reference, which counts as markup
    // although there is no tag. In the next row one decoding leaves a bare ampersand, which does
    // not.
    QTest::newRow("entity-reference") << itemsWithTitles({"Fish &amp;amp; Chips"}) << QByteArray("title")
                                      << false << false << true;
    QTest::newRow("bare-ampersand-no-markup") << itemsWithTitles({"Fish &amp; Chips"}) << QByteArray("title")
                                              << false << false << false;
    // The probe looks at the titles joined without a separator, so a tag may straddle two.
    QTest::newRow("tag-across-two-titles") << itemsWithTitles({"a &lt;b", "&gt;c"}) << QByteArray("title")
                                           << false << false << true;
    QTest::newRow("first-title-cdata") << itemsWithTitles({"<![CDATA[One]]>", "Two"}) << QByteArray("title")
                                       << false << true << false;
    QTest::newRow("only-second-title-cdata") << itemsWithTitles({"One", "<![CDATA[Two]]>"})
                                             << QByteArray("title") << false << false << false;
    // The first item settles the CDATA question even when it has no title. The probe does not move
    // on to the second item, whose title is CDATA.
    QTest::newRow("first-item-without-title")
        << QByteArray("<item><link>l</link></item><item><title><![CDATA[Two]]></title></item>")
        << QByteArray("title") << false << false << false;
    QTest::newRow("cdata-holding-markup") << itemsWithTitles({"<![CDATA[<em>One</em>]]>"}) << QByteArray("title")
                                          << false << true << true;
    // If the item in the foreign namespace were counted, its CDATA title with a b tag would be the
    // first one seen and turn both flags true.
    QTest::newRow("namespaced-items-ignored")
        << QByteArray("<x:item xmlns:x=\"urn:x\"><title><![CDATA[<b>x</b>]]></title></x:item>"
                      "<item><title>plain</title></item>")
        << QByteArray("title") << false << false << false;
    // With no items there is nothing to judge, so neither output is written and both keep their
    // initial true. Callers must set their variables before the call.
    QTest::newRow("no-items-leaves-outputs") << QByteArray() << QByteArray("title") << true << true << true;

    QTest::newRow("description-cdata-markup")
        << itemsWithTitles({"<![CDATA[<p>One</p>]]>", "Two"}, "description") << QByteArray("description")
        << false << true << true;
    QTest::newRow("description-markup-in-11th")
        << itemsWithTitles(markupIn11th, "description") << QByteArray("description") << false << false << false;
    // Titles and descriptions are probed apart, so markup in a CDATA title says nothing about the
    // descriptions.
    QTest::newRow("description-probe-ignores-titles")
        << itemsWithTitles({"<![CDATA[<b>t</b>]]>"}) << QByteArray("description") << false << false << false;
}

void TestRss2Document::itemFormatProbe()
{
    QFETCH(QByteArray, items);
    QFETCH(QByteArray, child);
    QFETCH(bool, initial);
    QFETCH(bool, isCDATA);
    QFETCH(bool, containsMarkup);

    // The channel's own title is plain text and sits outside the items, so it has no part in the
    // probe.
    const RSS2::Document doc = parseDocument(rss("<title>T</title>" + items));
    bool cdata = initial;
    bool markup = initial;
    if (child == "title")
        doc.itemTitleFormat(&cdata, &markup);
    else
        doc.itemDescriptionFormat(&cdata, &markup);
    QCOMPARE(cdata, isCDATA);
    QCOMPARE(markup, containsMarkup);

    // Null outputs are allowed.
    doc.itemTitleFormat(nullptr, nullptr);
    doc.itemDescriptionFormat(nullptr, nullptr);
}

void TestRss2Document::itemFormatComputedOncePerDocument()
{
    const RSS2::Document doc = parseDocument(rss("<item><title>Plain</title></item>"));
    // Copies share one underlying document, including the stored probe result. The test needs a
    // copy that exists before the probe, to show that a result found through the original reaches
    // it as well.
    const RSS2::Document copy = doc; // made before the probe runs
    const QList<RSS2::Item> items = doc.items();
    // Reading an item's title needs the feed-wide flags, so this call runs the probe and stores
    // not CDATA, no markup. It must come before the DOM is changed below.
    QCOMPARE(items.first().title(), QStringLiteral("Plain")); // probes through the item

    // Change the DOM so that a new probe would find a CDATA title (one without markup,
    // which would be read as HTML whatever the probe says).
    QDomElement title = items.first().element().firstChildElement(QStringLiteral("title"));
    // Swaps the text node for a CDATA section in the DOM that doc, copy and the items all share.
    // From here on a fresh probe would report CDATA.
    title.replaceChild(title.ownerDocument().createCDATASection(QStringLiteral("x & y\nz")), title.firstChild());

    bool cdata = false;
    bool markup = false;
    // The copy has not been asked before, yet it must answer with the flags stored earlier and not
    // look at the changed title.
    copy.itemTitleFormat(&cdata, &markup);
    QCOMPARE(cdata, false);
    QCOMPARE(markup, false);
    // The line feed kept shows that the item applies the flags probed before the change
    // (a CDATA probe would turn it into a break).
    QCOMPARE(items.first().title(), QStringLiteral("x &amp; y\nz"));

    // A separately parsed document probes for itself.
    const RSS2::Document other = parseDocument(rss("<item><title><![CDATA[<b>x</b>]]></title></item>"));
    // Both variables are still false from the check above, so the two true values can only come
    // from this document's own probe.
    other.itemTitleFormat(&cdata, &markup);
    QCOMPARE(cdata, true);
    QCOMPARE(markup, true);
}

void TestRss2Document::itemsArePlainDirectChildren()
{
    const RSS2::Document doc = parseDocument(rss("<link>http://example.org/base/</link>"
                                                  "<item><link>a</link></item><item><link>b</link></item>"
                                                  "<x:item xmlns:x=\"urn:x\"><link>c</link></x:item>"));
    const QList<RSS2::Item> items = doc.items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).link(), QStringLiteral("http://example.org/base/a"));
    QCOMPARE(items.at(1).link(), QStringLiteral("http://example.org/base/b"));
    // Items wrap the very item elements of the channel, in document order.
    QVERIFY(items.at(0).element() == doc.element().firstChildElement(QStringLiteral("item")));
    // Each call builds new item objects on the same elements.
    QVERIFY(doc.items().at(1) == items.at(1));
}

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRss2Document)
#include "tst_document.moc"
