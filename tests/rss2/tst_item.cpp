// RSS 2 items and the small channel and item elements: link joining, guid permalink
// flag, content choice, author and date fallbacks, numeric attribute defaults, the item
// handled-name list and the feed-wide normalisation of titles and descriptions.

#include "rss2testhelpers.h"

#include <varnel/rss2/category.h>
#include <varnel/rss2/cloud.h>
#include <varnel/rss2/document.h>
#include <varnel/rss2/enclosure.h>
#include <varnel/rss2/image.h>
#include <varnel/rss2/item.h>
#include <varnel/rss2/source.h>

#include <QDomDocument>
#include <QtTest>

using namespace Varnel;
using Rss2Test::elementNames;
using Rss2Test::firstItem;
using Rss2Test::parseDocument;
using Rss2Test::rss;
using Rss2Test::rssWithItem;

namespace {

// Parses a fragment without the helpers' channel around it, for the test that needs an item with
// no document behind it. Malformed XML gives a null element, so a typo in a fixture shows up as
// failing comparisons, not as a crash.
QDomElement elementFrom(const QByteArray &xml)
{
    QDomDocument doc;
    // The second argument turns on namespace processing. Without it elements have no namespace or
    // local name, and lookups by namespace, which tell <title> from <dc:title>, would not work.
    if (!doc.setContent(xml, true))
        return QDomElement();
    return doc.documentElement();
}

} // namespace

// Qt Test runs the private slots in order. A slot with a _data twin is called once for each row
// the twin adds, so columns and QFETCH names must match in name and type. Expected strings use
// QString() for "absent" and "" for "present but empty", and the checks keep the two apart where
// the difference matters.
class TestRss2Item : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void link_data();
    void link();
    void guidIsPermaLink_data();
    void guidIsPermaLink();
    void content_data();
    void content();
    void authorAndDate_data();
    void authorAndDate();
    void titleAndDescriptionNormalisation_data();
    void titleAndDescriptionNormalisation();
    void itemWithoutDocumentKeepsRawText();
    void childElements();
    void htmlWithElementChildren_data();
    void htmlWithElementChildren();
    void unhandledElements_data();
    void unhandledElements();
    void imageSize_data();
    void imageSize();
    void cloudPort_data();
    void cloudPort();
    void enclosureLength_data();
    void enclosureLength();
    void categoryText_data();
    void categoryText();
    void categoryDomain();
    void pubDateFollowsTheText();
};

// Rows for resolving an item's link. The base is the channel's link, changed by an xml:base if one
// is in scope. A link that already has a scheme is returned as written, and so is a relative one
// when no absolute base exists.
void TestRss2Item::link_data()
{
    QTest::addColumn<QByteArray>("channelLink"); // empty: no link element in the channel
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("expected"); // null: no link
    QTest::addColumn<bool>("linkAfterItems");

    // Without a final slash "blog" counts as a file name and is replaced, so story/1 lands at
    // /story/1. With the slash it is a folder and stays in the path.
    const QByteArray blog("<link>http://example.org/blog</link>");
    const QByteArray blogSlash("<link>http://example.org/blog/</link>");

    // Resolved as a browser resolves a link on the channel's page.
    QTest::newRow("relative-base-without-slash") << blog << QByteArray("<link>story/1</link>")
                                                 << "http://example.org/story/1" << false;
    QTest::newRow("relative-base-with-slash") << blogSlash << QByteArray("<link>story/1</link>")
                                              << "http://example.org/blog/story/1" << false;
    QTest::newRow("leading-slash-from-host") << blog << QByteArray("<link>/story/1</link>")
                                             << "http://example.org/story/1" << false;
    QTest::newRow("leading-slash-and-base-slash") << blogSlash << QByteArray("<link>/story/1</link>")
                                                  << "http://example.org/story/1" << false;
    // The last path segment, b.html, is dropped before x is appended, which leaves /a/x.
    QTest::newRow("relative-to-a-page") << QByteArray("<link>http://example.org/a/b.html</link>")
                                        << QByteArray("<link>x</link>") << "http://example.org/a/x" << false;
    // /blog/ and ../x join to /blog/../x, and removing the dot segments leaves /x.
    QTest::newRow("dot-segments-removed") << blogSlash << QByteArray("<link>../x</link>")
                                          << "http://example.org/x" << false;
    // A reference made of a query alone keeps the whole base path, final slash included.
    QTest::newRow("query-only") << blogSlash << QByteArray("<link>?p=1</link>") << "http://example.org/blog/?p=1"
                                << false;
    // Two leading slashes start a host, not a path, so only the scheme is taken from the channel
    // link.
    QTest::newRow("network-path") << QByteArray("<link>https://example.org/</link>")
                                  << QByteArray("<link>//cdn.example/x</link>") << "https://cdn.example/x" << false;
    // Decoding %20 on the way through QUrl would put a bare blank in the result.
    QTest::newRow("encoded-space-stays-encoded") << blogSlash << QByteArray("<link>a%20b</link>")
                                                 << "http://example.org/blog/a%20b" << false;
    // An absolute xml:base replaces the channel link entirely as the base.
    QTest::newRow("xml-base-in-scope") << blogSlash << QByteArray("<link xml:base=\"http://other.example/d/\">x</link>")
                                       << "http://other.example/d/x" << false;
    // A relative xml:base is itself resolved first: /blog/ plus sub/ gives /blog/sub/, and x is
    // joined to that.
    QTest::newRow("relative-xml-base") << blogSlash << QByteArray("<link xml:base=\"sub/\">x</link>")
                                       << "http://example.org/blog/sub/x" << false;
    // A channel link with no scheme and host cannot serve as a base. The item link then comes back
    // as "x", not half resolved to "/blog/x".
    QTest::newRow("relative-channel-link") << QByteArray("<link>/blog/</link>") << QByteArray("<link>x</link>")
                                           << "x" << false;
    QTest::newRow("http-unchanged") << blog << QByteArray("<link>http://other.example/x</link>")
                                    << "http://other.example/x" << false;
    QTest::newRow("https-unchanged") << blog << QByteArray("<link>https://other.example/x</link>")
                                     << "https://other.example/x" << false;
    // The scheme is recognised whatever its case, yet the text is returned with its capitals, so
    // an absolute link must not be rewritten by a round trip through a normaliser.
    QTest::newRow("scheme-in-capitals-is-absolute") << blog << QByteArray("<link>HTTP://other.example/x</link>")
                                                    << "HTTP://other.example/x" << false;
    QTest::newRow("other-scheme-is-absolute") << blog << QByteArray("<link>ftp://other.example/x</link>")
                                              << "ftp://other.example/x" << false;
    // Both sides are trimmed first. A leading line feed left in the item link, or a blank in the
    // base, would spoil the join.
    QTest::newRow("trimmed-before-joining") << QByteArray("<link> http://example.org </link>")
                                            << QByteArray("<link>\n  story/1\n</link>")
                                            << "http://example.org/story/1" << false;
    QTest::newRow("no-channel-link") << QByteArray() << QByteArray("<link>story/1</link>") << "story/1" << false;
    // An empty channel link behaves like a missing one.
    QTest::newRow("empty-channel-link") << QByteArray("<link/>") << QByteArray("<link>story/1</link>")
                                        << "story/1" << false;
    // Only a link element in no namespace names the channel's page; the Atom one points at the
    // feed itself here and must not become the base.
    QTest::newRow("namespaced-channel-link-ignored")
        << QByteArray("<atom:link href=\"http://example.org/feed\"/>") << QByteArray("<link>story/1</link>")
        << "story/1" << false;
    // The base is found even when the channel's link follows its items, so it cannot be fixed
    // while the items before it are being read.
    QTest::newRow("channel-link-after-items") << QByteArray("<link>http://late.example</link>")
                                              << QByteArray("<link>story/1</link>")
                                              << "http://late.example/story/1" << true;
    // Plain URL resolution would turn an empty reference into the base itself. An item without
    // link text must report no link instead of the channel's page.
    QTest::newRow("empty-item-link") << blog << QByteArray("<link></link>") << QString() << false;
    QTest::newRow("blank-item-link") << blog << QByteArray("<link>   </link>") << QString() << false;
    // link() does not fall back to the guid, although this guid counts as a permalink; a caller
    // who wants that has to combine the two.
    QTest::newRow("no-item-link") << blog << QByteArray("<guid>http://example.org/g</guid>") << QString() << false;
    QTest::newRow("only-atom-link") << blog << QByteArray("<atom:link href=\"http://example.org/a\"/>")
                                    << QString() << false;
    // Later link elements are ignored, and the chosen one is still resolved against the base.
    QTest::newRow("first-of-two-links") << blogSlash << QByteArray("<link>a</link><link>b</link>")
                                        << "http://example.org/blog/a" << false;
}

void TestRss2Item::link()
{
    QFETCH(QByteArray, channelLink);
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, expected);
    QFETCH(bool, linkAfterItems);

    const QByteArray itemXml = "<item>" + itemContent + "</item>";
    // The same two pieces are joined in either order, so the row's flag alone decides whether the
    // base comes before or after the item that needs it.
    const QByteArray channel = linkAfterItems ? itemXml + channelLink : channelLink + itemXml;

    const RSS2::Item item = firstItem(rss(channel));
    QCOMPARE(item.link(), expected);
    // QString's == treats null and empty as equal, so the line above would accept "" where no link
    // is expected. This check separates them.
    QCOMPARE(item.link().isNull(), expected.isNull());
}

// The flag is true unless the first un-namespaced guid carries isPermaLink with exactly the value
// "false". Other spellings, an absent attribute and an absent guid all leave it true.
void TestRss2Item::guidIsPermaLink_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<bool>("permaLink");

    QTest::newRow("no-guid") << QByteArray("<title>t</title>") << true;
    QTest::newRow("no-attribute") << QByteArray("<guid>http://example.org/1</guid>") << true;
    QTest::newRow("false") << QByteArray("<guid isPermaLink=\"false\">id-1</guid>") << false;
    QTest::newRow("true") << QByteArray("<guid isPermaLink=\"true\">http://example.org/1</guid>") << true;
    QTest::newRow("False") << QByteArray("<guid isPermaLink=\"False\">id-1</guid>") << true;
    QTest::newRow("FALSE") << QByteArray("<guid isPermaLink=\"FALSE\">id-1</guid>") << true;
    // "0" is a valid false in XML Schema booleans, but it is not read that way here.
    QTest::newRow("0") << QByteArray("<guid isPermaLink=\"0\">id-1</guid>") << true;
    QTest::newRow("no") << QByteArray("<guid isPermaLink=\"no\">id-1</guid>") << true;
    // The value is compared untrimmed, so one trailing blank is enough to leave the flag true.
    QTest::newRow("false-with-blank") << QByteArray("<guid isPermaLink=\"false \">id-1</guid>") << true;
    QTest::newRow("empty-value") << QByteArray("<guid isPermaLink=\"\">id-1</guid>") << true;
    // XML attribute names are case-sensitive, so this is a different attribute and the default
    // applies.
    QTest::newRow("attribute-name-case") << QByteArray("<guid ispermalink=\"false\">id-1</guid>") << true;
    // The second guid's "false" has no effect, because the first guid, which has no attribute,
    // already settles the answer.
    QTest::newRow("first-guid-decides") << QByteArray("<guid>a</guid><guid isPermaLink=\"false\">b</guid>")
                                        << true;
    QTest::newRow("namespaced-guid-ignored")
        << QByteArray("<dc:guid isPermaLink=\"false\">x</dc:guid>") << true;
}

void TestRss2Item::guidIsPermaLink()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(bool, permaLink);

    const RSS2::Item item = firstItem(rssWithItem(itemContent));
    QCOMPARE(item.guidIsPermaLink(), permaLink);
    // The dump carries this line only when the flag is true. The line feeds at both ends make the
    // match cover a whole line, so a guid whose text contains the words cannot satisfy it.
    QCOMPARE(item.debugInfo().contains(QLatin1String("\nguid is PL: #true#\n")), permaLink);
}

// Content comes from content:encoded, then an XHTML body, then an XHTML div. Order in the document
// does not matter between these kinds, and the description is never a substitute. Outer blanks are
// trimmed.
void TestRss2Item::content_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("expected"); // null: no content

    QTest::newRow("encoded-wins-over-body")
        << QByteArray("<content:encoded>  &lt;p&gt;Full&lt;/p&gt;\n</content:encoded>"
                      "<xhtml:body><xhtml:p>Body</xhtml:p></xhtml:body>")
        << "<p>Full</p>";
    // The XML parser leaves &amp; alone inside CDATA, so it is still there in the HTML value and
    // must not be decoded a second time.
    QTest::newRow("encoded-cdata") << QByteArray("<content:encoded><![CDATA[ <p>A &amp; B</p> ]]></content:encoded>")
                                   << "<p>A &amp; B</p>";
    QTest::newRow("first-encoded") << QByteArray("<content:encoded>one</content:encoded>"
                                                 "<content:encoded>two</content:encoded>")
                                   << "one";
    // An empty content:encoded is present, so the search ends there with a non-null empty string
    // and the body is not used.
    QTest::newRow("empty-encoded-is-set") << QByteArray("<content:encoded/><xhtml:body>b</xhtml:body>") << "";
    QTest::newRow("body-wins-over-div") << QByteArray("<xhtml:div>Div</xhtml:div><xhtml:body>Body</xhtml:body>")
                                        << "Body";
    // The div's children are serialised without the div itself. The prefix therefore has to be
    // declared again on the inner element, or the fragment could not be read on its own.
    QTest::newRow("div-only") << QByteArray("<xhtml:div> Some <xhtml:em>text</xhtml:em> </xhtml:div>")
                              << "Some <xhtml:em xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">text</xhtml:em>";
    // The element is matched by namespace, not by prefix. The declaration stood on the body, which
    // is left out, so it moves to the paragraph.
    QTest::newRow("body-default-namespace")
        << QByteArray("<body xmlns=\"http://www.w3.org/1999/xhtml\"><p>Hi</p></body>")
        << "<p xmlns=\"http://www.w3.org/1999/xhtml\">Hi</p>";
    QTest::newRow("description-is-not-content") << QByteArray("<description>Only a summary</description>")
                                                << QString();
    // Without their namespaces neither element counts as content, whatever its name.
    QTest::newRow("encoded-without-namespace") << QByteArray("<encoded>x</encoded><body>y</body>") << QString();
    // Only direct children of the item are searched, so a body inside another child is not found.
    QTest::newRow("nested-body-ignored") << QByteArray("<source url=\"u\"><xhtml:body>x</xhtml:body></source>")
                                         << QString();
}

void TestRss2Item::content()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, expected);

    const RSS2::Item item = firstItem(rssWithItem(itemContent));
    QCOMPARE(item.content(), expected);
    QCOMPARE(item.content().isNull(), expected.isNull());
}

// An author element beats dc:creator, and pubDate beats dc:date, by presence alone: an empty or
// unreadable first choice still blocks the second. A missing or unparsable date reads as 0.
void TestRss2Item::authorAndDate_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QString>("author"); // null: none
    QTest::addColumn<uint>("pubDate");

    const uint instant = 1084350600; // 2004-05-12 08:30:00 UTC
    QTest::newRow("author-wins") << QByteArray("<dc:creator>Creator</dc:creator><author>a@example.org</author>")
                                 << "a@example.org" << 0u;
    QTest::newRow("creator-only") << QByteArray("<dc:creator> Jane Doe </dc:creator>") << "Jane Doe" << 0u;
    // The empty author gives "" and not null, which tells a caller that the element was there.
    QTest::newRow("empty-author-wins") << QByteArray("<author/><dc:creator>Creator</dc:creator>") << "" << 0u;
    QTest::newRow("neither") << QByteArray("<itunes:author>Pod</itunes:author>") << QString() << 0u;
    QTest::newRow("pubDate") << QByteArray("<pubDate>Wed, 12 May 2004 08:30:00 +0000</pubDate>") << QString()
                             << instant;
    QTest::newRow("pubDate-GMT") << QByteArray("<pubDate>Wed, 12 May 2004 08:30:00 GMT</pubDate>") << QString()
                                 << instant;
    // 10:30 at +0200 is 08:30 UTC, the shared instant. The dc:date stands first and is a later
    // date, so neither position nor recency can explain the result.
    QTest::newRow("pubDate-wins-over-dc-date")
        << QByteArray("<dc:date>2010-01-01T00:00:00Z</dc:date><pubDate>Wed, 12 May 2004 10:30:00 +0200</pubDate>")
        << QString() << instant;
    QTest::newRow("dc-date-only") << QByteArray("<dc:date>2004-05-12T10:30:00+02:00</dc:date>") << QString()
                                  << instant;
    // A pubDate that cannot be parsed gives 0 even with a good dc:date beside it.
    QTest::newRow("broken-pubDate-no-fallback")
        << QByteArray("<pubDate>yesterday</pubDate><dc:date>2004-05-12T08:30:00Z</dc:date>") << QString() << 0u;
}

void TestRss2Item::authorAndDate()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QString, author);
    QFETCH(uint, pubDate);

    const RSS2::Item item = firstItem(rssWithItem(itemContent));
    QCOMPARE(item.author(), author);
    QCOMPARE(item.author().isNull(), author.isNull());
    QCOMPARE(item.pubDate(), pubDate);
}

// Titles and descriptions come out as HTML, and how much conversion they need is judged for the
// feed as a whole. Many rows therefore hold several items and check one by its zero-based index,
// to show that one item's form affects another's result.
void TestRss2Item::titleAndDescriptionNormalisation_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");

    // Plain text: escaped, line feeds kept.
    QTest::newRow("plain") << QByteArray("<item><title> Fish &amp; \"Chips\" </title>"
                                         "<description>a &lt; b\nc</description></item>")
                           << 0 << "Fish &amp; &quot;Chips&quot;" << "a &lt; b\nc";
    // Markup anywhere in the first items switches every item to "already HTML".
    QTest::newRow("markup-in-second-applies-to-first")
        << QByteArray("<item><title>Fish &amp; Chips</title></item>"
                      "<item><title>&lt;b&gt;Bold&lt;/b&gt; </title></item>")
        << 0 << "Fish & Chips" << QString();
    // The same feed seen from its second item: the markup is kept as it is and only the trailing
    // blank goes.
    QTest::newRow("markup-in-second-item-itself")
        << QByteArray("<item><title>Fish &amp; Chips</title></item>"
                      "<item><title>&lt;b&gt;Bold&lt;/b&gt; </title></item>")
        << 1 << "<b>Bold</b>" << QString();
    // CDATA: entities resolved first, then escaped once, line feeds turned into breaks.
    QTest::newRow("cdata-first-item")
        << QByteArray("<item><title><![CDATA[Tom & Jerry\nagain]]></title></item>") << 0
        << "Tom &amp; Jerry<br/>again" << QString();
    // The CDATA sits in the first item, yet the second gets its treatment too: "A\nB & C" has its
    // ampersand escaped and its line feed turned into <br/>.
    QTest::newRow("cdata-flag-applies-to-plain-item")
        << QByteArray("<item><title><![CDATA[One]]></title></item><item><title>A\nB &amp; C</title></item>")
        << 1 << "A<br/>B &amp; C" << QString();
    // An entity in the first ten titles would count as markup; beyond them a value holding
    // an entity reference is still HTML itself, not escaped a second time.
    QByteArray eleven("<item><title><![CDATA[One]]></title></item>");
    // Titles 2 to 10 fill up the ten that are examined, so whatever is appended next is the
    // eleventh item, index 10.
    for (int i = 2; i <= 10; ++i)
        eleven += "<item><title>Title " + QByteArray::number(i) + "</title></item>";
    // Copied before the eleventh item is added, so that the following rows can each append their
    // own.
    const QByteArray beyondProbe = eleven;
    // The value holds entity references and is taken as HTML: nothing is escaped and the line feed
    // stays, where the next row's bare "&" and "<" are escaped and its line feed becomes <br/>.
    eleven += "<item><title><![CDATA[R&amp;D\n&lt;3]]></title></item>";
    QTest::newRow("cdata-entities-beyond-probe-are-html") << eleven << 10 << "R&amp;D\n&lt;3" << QString();
    QTest::newRow("cdata-beyond-probe-resolved-then-escaped")
        << beyondProbe + "<item><title><![CDATA[R & D\n<3]]></title></item>" << 10 << "R &amp; D<br/>&lt;3"
        << QString();
    // The XML parser turns &amp;quot; into &quot;, which is already HTML. Escaping it again would
    // show readers the entity's code in place of a quotation mark.
    QTest::newRow("escaped-entity-beyond-probe")
        << beyondProbe + "<item><title>Say &amp;quot;hi&amp;quot;</title><description>&amp;amp; co</description></item>"
        << 10 << "Say &quot;hi&quot;" << "&amp; co";
    QTest::newRow("plain-item-of-a-plain-channel")
        << QByteArray("<item><title>Plain</title><description>a &amp; b</description></item>"
                      "<item><title>T</title><description>x &lt; y &amp; z</description></item>")
        << 1 << "T" << "x &lt; y &amp; z";
    // The first title sets off both rules. Markup wins, so the second title's line feed is left
    // alone instead of becoming <br/>.
    QTest::newRow("markup-flag-beats-cdata-flag")
        << QByteArray("<item><title><![CDATA[<i>One</i>]]></title></item><item><title>a\nb</title></item>")
        << 1 << "a\nb" << QString();
    QTest::newRow("description-cdata-with-markup")
        << QByteArray("<item><description><![CDATA[ <p>Para</p> ]]></description></item>") << 0 << QString()
        << "<p>Para</p>";
    // An empty title stays empty but not null, while the missing description is null.
    QTest::newRow("empty-title-is-set") << QByteArray("<item><title/></item>") << 0 << "" << QString();
}

void TestRss2Item::titleAndDescriptionNormalisation()
{
    QFETCH(QByteArray, items);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, description);

    const QList<RSS2::Item> list = parseDocument(rss(items)).items();
    // Checked before at(), which must not be given an index outside the list.
    QVERIFY(index < list.size());
    const RSS2::Item item = list.at(index);
    QCOMPARE(item.title(), title);
    QCOMPARE(item.title().isNull(), title.isNull());
    QCOMPARE(item.description(), description);
    QCOMPARE(item.description().isNull(), description.isNull());
}

// An item built straight from an element has no feed to consult, so its text is only trimmed and
// not turned into HTML, and its relative link has no base to be joined to.
void TestRss2Item::itemWithoutDocumentKeepsRawText()
{
    const QDomElement e = elementFrom("<item><title> A &amp; B </title><description>&lt;x&gt;</description>"
                                      "<link>rel</link></item>");
    const RSS2::Item item(e);
    QCOMPARE(item.title(), QStringLiteral("A & B"));
    QCOMPARE(item.rawTitle(), QStringLiteral("A & B"));
    QCOMPARE(item.description(), QStringLiteral("<x>"));
    QCOMPARE(item.link(), QStringLiteral("rel"));

    // The braces matter: with parentheses around QDomElement() this line would declare a function,
    // not an item.
    const RSS2::Item null{QDomElement()};
    QVERIFY(null.isNull());
    QVERIFY(null.title().isNull());
    QVERIFY(null.content().isNull());
    QVERIFY(null.link().isNull());
    // A null item still answers true, in line with the default for an item that has no guid.
    QVERIFY(null.guidIsPermaLink());
    QVERIFY(null.unhandledElements().isEmpty());
}

// Some feeds put real elements where escaped HTML is expected. The children are then written back
// as markup and the text among them is kept. The field column selects the accessor that is
// compared.
void TestRss2Item::htmlWithElementChildren_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // Wraps item content in a whole feed. Rows that need their own root element or channel content
    // build the XML themselves.
    const auto item = [](const QByteArray &content) { return rss("<item>" + content + "</item>"); };
    QTest::newRow("paragraphs") << item("<description><p>one</p><p>two</p></description>") << "description"
                                << "<p>one</p><p>two</p>";
    // Only blanks at the outer ends are removed; those around the link belong to the sentence.
    QTest::newRow("text around a link")
        << item("<description> See <a href=\"http://example.org/x\" title=\"X\">this</a>, now. </description>")
        << "description" << "See <a href=\"http://example.org/x\" title=\"X\">this</a>, now.";
    // The text beside the children is HTML source already: its escaped markup is kept
    // as markup, not escaped a second time.
    QTest::newRow("escaped markup beside children")
        << item("<description>&lt;b&gt;x&lt;/b&gt;<p>y &amp; z</p></description>") << "description"
        << "<b>x</b><p>y &amp; z</p>";
    QTest::newRow("nested and empty elements")
        << item("<description><p>a<br/>b <em><strong>c</strong></em></p></description>") << "description"
        << "<p>a<br/>b <em><strong>c</strong></em></p>";
    // The CDATA text joins the result as markup, not as escaped text, just like the escaped markup
    // two rows above.
    QTest::newRow("cdata beside children") << item("<description><![CDATA[<i>i</i>]]><p>p</p></description>")
                                           << "description" << "<i>i</i><p>p</p>";
    QTest::newRow("title") << item("<title>A <em>B</em></title>") << "title" << "A <em>B</em>";
    QTest::newRow("content encoded") << item("<content:encoded><p>x</p><p>y</p></content:encoded>") << "content"
                                     << "<p>x</p><p>y</p>";
    // The feed's own namespace is no part of the HTML.
    QTest::newRow("in a default namespace")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\"><channel><item>"
                      "<description><p>x</p></description></item></channel></rss>")
        << "description" << "<p>x</p>";
    // The paragraph inherits the feed's default namespace although its parent is in another one,
    // and that declaration must still be left out.
    QTest::newRow("content encoded in a default namespace")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\" xmlns:content=\"http://purl.org/rss/1.0/modules/content/\">"
                      "<channel><item><content:encoded><p>x</p></content:encoded></item></channel></rss>")
        << "content" << "<p>x</p>";
    // This namespace is declared on the element itself and differs from the feed's, so dropping it
    // would change what the element means.
    QTest::newRow("own namespace kept")
        << item("<description><svg xmlns=\"http://www.w3.org/2000/svg\"/></description>") << "description"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // The empty item is there only because the test insists on a non-empty item list.
    QTest::newRow("channel description") << rss("<description><p>C</p></description><item/>") << "channel"
                                         << "<p>C</p>";
}

void TestRss2Item::htmlWithElementChildren()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, field);
    QFETCH(QString, value);

    const RSS2::Document doc = parseDocument(xml);
    // first() must not be called on an empty list, so a feed that failed to parse stops here.
    QVERIFY(!doc.items().isEmpty());
    const RSS2::Item item = doc.items().first();
    QString actual;
    if (field == QLatin1String("description"))
        actual = item.description();
    else if (field == QLatin1String("title"))
        actual = item.title();
    else if (field == QLatin1String("content"))
        actual = item.content();
    else
        actual = doc.description();
    QCOMPARE(actual, value);
}

void TestRss2Item::childElements()
{
    // Namespaced look-alikes stand between the real elements: dc:subject between the categories
    // and media:content between the enclosures. The counts below prove that they are skipped
    // without ending the search.
    const RSS2::Item item = firstItem(rssWithItem(
        "<category domain=\"tags\">one</category><dc:subject>no</dc:subject><category>two</category>"
        "<enclosure url=\"a.mp3\" type=\"audio/mpeg\" length=\"10\"/>"
        "<media:content xmlns:media=\"http://search.yahoo.com/mrss/\" url=\"x\"/>"
        "<enclosure url=\"b.ogg\"/>"
        "<source url=\"http://other.example/rss\"> Other Feed </source><source url=\"second\"/>"
        "<comments> http://example.org/c </comments>"));

    const QList<RSS2::Category> categories = item.categories();
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).domain(), QStringLiteral("tags"));
    QCOMPARE(categories.at(1).category(), QStringLiteral("two"));

    const QList<RSS2::Enclosure> enclosures = item.enclosures();
    QCOMPARE(enclosures.size(), 2);
    QCOMPARE(enclosures.at(0).url(), QStringLiteral("a.mp3"));
    QCOMPARE(enclosures.at(0).type(), QStringLiteral("audio/mpeg"));
    QCOMPARE(enclosures.at(1).url(), QStringLiteral("b.ogg"));
    // A missing attribute reads as null, not as an empty string.
    QVERIFY(enclosures.at(1).type().isNull());

    // The source's text is kept as written, blanks included.
    QCOMPARE(item.source().source(), QStringLiteral(" Other Feed "));
    // With two source elements the first one is used, so "second" must not appear.
    QCOMPARE(item.source().url(), QStringLiteral("http://other.example/rss"));
    QCOMPARE(item.comments(), QStringLiteral("http://example.org/c"));

    // On an item with none of these children the lists are empty and the single values are null,
    // so callers need no check beforehand.
    const RSS2::Item bare = firstItem(rssWithItem("<title>t</title>"));
    QVERIFY(bare.source().isNull());
    QVERIFY(bare.categories().isEmpty());
    QVERIFY(bare.enclosures().isEmpty());
    QVERIFY(bare.comments().isNull());
    QVERIFY(bare.guid().isNull());
}

// The handled list goes by element name and is separate from what the accessors read: category,
// enclosure, content:encoded and dc:creator all have accessors and are still reported. Expected
// names are in document order.
void TestRss2Item::unhandledElements_data()
{
    QTest::addColumn<QByteArray>("itemContent");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("read-by-accessors-but-not-handled")
        << QByteArray("<title>t</title><category>c</category><enclosure url=\"u\"/>"
                      "<slash:comments>3</slash:comments><dc:date>2004-05-12</dc:date>")
        << QStringList{"category", "enclosure", "slash:comments"};
    // dc:date is the one namespaced name in this list. The rest are handled only without a
    // namespace, as dc:title in the next row shows.
    QTest::newRow("all-handled-names")
        << QByteArray("<title/><link/><description/><pubDate/><expirationDate/><rating/><source/>"
                      "<guid/><comments/><author/><dc:date/>")
        << QStringList();
    QTest::newRow("namespaced-content-and-creator")
        << QByteArray("<content:encoded>x</content:encoded><dc:creator>c</dc:creator><dc:title>t</dc:title>"
                      "<wfw:commentRss>f</wfw:commentRss><itunes:duration>1</itunes:duration>")
        << QStringList{"content:encoded", "dc:creator", "dc:title", "wfw:commentRss", "itunes:duration"};
    // The item's list is its own: names that belong to the channel are reported when they appear
    // inside an item.
    QTest::newRow("channel-only-names-are-foreign-here")
        << QByteArray("<language>en</language><copyright>c</copyright><ttl>5</ttl>")
        << QStringList{"language", "copyright", "ttl"};
}

void TestRss2Item::unhandledElements()
{
    QFETCH(QByteArray, itemContent);
    QFETCH(QStringList, expected);

    const RSS2::Item item = firstItem(rssWithItem(itemContent));
    QCOMPARE(elementNames(item.unhandledElements()), expected);
}

// A size that is missing or not a whole unsigned number falls back to 88 by 31, each dimension on
// its own. Zero is a valid number and is kept.
void TestRss2Item::imageSize_data()
{
    QTest::addColumn<QByteArray>("imageContent");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");

    QTest::newRow("absent-defaults") << QByteArray("<url>u</url>") << 88u << 31u;
    QTest::newRow("given") << QByteArray("<width>144</width><height>400</height>") << 144u << 400u;
    QTest::newRow("blanks-trimmed") << QByteArray("<width> 120 </width>") << 120u << 31u;
    // Negative text is refused and gets the default; it must not wrap round to a huge unsigned
    // value.
    QTest::newRow("negative") << QByteArray("<width>-5</width><height>-1</height>") << 88u << 31u;
    // Conversion needs the entire text to be a number, so "10px" gives the default and not 10.
    QTest::newRow("letters") << QByteArray("<width>wide</width><height>10px</height>") << 88u << 31u;
    QTest::newRow("empty") << QByteArray("<width/><height></height>") << 88u << 31u;
    QTest::newRow("zero") << QByteArray("<width>0</width>") << 0u << 31u;
    QTest::newRow("namespaced-ignored") << QByteArray("<dc:width>5</dc:width>") << 88u << 31u;
}

void TestRss2Item::imageSize()
{
    QFETCH(QByteArray, imageContent);
    QFETCH(uint, width);
    QFETCH(uint, height);

    const RSS2::Image image = parseDocument(rss("<image>" + imageContent + "</image>")).image();
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), width);
    QCOMPARE(image.height(), height);
    // Both size lines are always in the dump, defaults included.
    const QString dump = image.debugInfo();
    QVERIFY(dump.contains(QStringLiteral("\nwidth: #%1#\nheight: #%2#\n").arg(width).arg(height)));
}

// -1 stands for no usable port, whether the attribute is absent, empty, not a number or too large
// for an int.
void TestRss2Item::cloudPort_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("port");

    QTest::newRow("absent") << QByteArray("domain=\"rpc.example.org\"") << -1;
    QTest::newRow("given") << QByteArray("port=\"80\"") << 80;
    QTest::newRow("letters") << QByteArray("port=\"http\"") << -1;
    QTest::newRow("empty") << QByteArray("port=\"\"") << -1;
    QTest::newRow("too-large") << QByteArray("port=\"99999999999\"") << -1;
    // Port 0 is a value that was given, so it stays apart from -1 and is printed in the dump.
    QTest::newRow("zero") << QByteArray("port=\"0\"") << 0;
}

void TestRss2Item::cloudPort()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, port);

    const RSS2::Cloud cloud = parseDocument(rss("<cloud " + attributes + "/>")).cloud();
    QCOMPARE(cloud.port(), port);
    // The dump leaves the port line out exactly when the port reads -1.
    QCOMPARE(cloud.debugInfo().contains(QLatin1String("port: #")), port != -1);
}

// Unlike the cloud's port, a missing or unreadable length reads as 0 and is printed. Only a length
// of -1 is left out of the dump, and that value has to be written in the feed.
void TestRss2Item::enclosureLength_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("lengthLine");

    QTest::newRow("absent-reads-0-and-prints") << QByteArray("url=\"u\"") << 0 << true;
    QTest::newRow("given") << QByteArray("length=\"48213760\"") << 48213760 << true;
    QTest::newRow("minus-one-omitted") << QByteArray("length=\"-1\"") << -1 << false;
    QTest::newRow("other-negative-kept") << QByteArray("length=\"-7\"") << -7 << true;
    QTest::newRow("letters") << QByteArray("length=\"big\"") << 0 << true;
    // 3000000000 is above 2147483647, the largest 32-bit int, so the conversion fails and gives 0
    // rather than a wrapped negative number.
    QTest::newRow("too-large") << QByteArray("length=\"3000000000\"") << 0 << true;
}

void TestRss2Item::enclosureLength()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, length);
    QFETCH(bool, lengthLine);

    const RSS2::Item item = firstItem(rssWithItem("<enclosure " + attributes + "/>"));
    QCOMPARE(item.enclosures().size(), 1);
    const RSS2::Enclosure enclosure = item.enclosures().first();
    QCOMPARE(enclosure.length(), length);
    // Looks for the value as well as the label, so a dump that printed a different length would
    // fail too.
    QCOMPARE(enclosure.debugInfo().contains(QStringLiteral("length: #%1#").arg(length)), lengthLine);
}

// Category text has its outer blanks removed and each inner run of white space, line feeds and
// tabs included, reduced to one blank.
void TestRss2Item::categoryText_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("term");

    QTest::newRow("indented-lines") << QByteArray("<category>\n    Arts\n    and\tCrafts\n  </category>")
                                    << QStringLiteral("Arts and Crafts");
    QTest::newRow("cdata-double-blanks") << QByteArray("<category><![CDATA[ Fish  &  Chips ]]></category>")
                                         << QStringLiteral("Fish & Chips");
    QTest::newRow("already-simple") << QByteArray("<category>Back End</category>") << QStringLiteral("Back End");
    // The bytes c2 a0 are a no-break space in UTF-8, which counts as white space and becomes a
    // plain blank. The literal is split because B is a hex digit and would otherwise be read as
    // part of the \xa0 escape.
    QTest::newRow("no-break-space") << QByteArray("<category>A\xc2\xa0" "B</category>") << QStringLiteral("A B");
    QTest::newRow("trailing-blank") << QByteArray("<category><![CDATA[x ]]></category>") << QStringLiteral("x");
    // Text and CDATA are joined before blanks are simplified. Trimming each piece on its own would
    // lose the blank and give "ab".
    QTest::newRow("text-and-cdata") << QByteArray("<category>a<![CDATA[ b]]></category>") << QStringLiteral("a b");
    QTest::newRow("empty") << QByteArray("<category/>") << QStringLiteral("");
}

void TestRss2Item::categoryText()
{
    QFETCH(QByteArray, category);
    QFETCH(QString, term);

    const RSS2::Item item = firstItem(rssWithItem(category));
    const QList<RSS2::Category> categories = item.categories();
    QCOMPARE(categories.size(), 1);
    QCOMPARE(categories.first().category(), term);
    // Empty is not absent.
    QVERIFY(!categories.first().category().isNull());
}

void TestRss2Item::categoryDomain()
{
    const RSS2::Item item = firstItem(rssWithItem("<category domain=\"http://example.org/tax\">Arts</category>"
                                                  "<category>Fish</category>"));
    const QList<RSS2::Category> categories = item.categories();
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories.at(0).domain(), QStringLiteral("http://example.org/tax"));
    // A category without the attribute has a null domain and does not inherit one from the
    // category before it.
    QVERIFY(categories.at(1).domain().isNull());
}

void TestRss2Item::pubDateFollowsTheText()
{
    // The date of an item is kept with the text it came from; a text changed in the DOM
    // is parsed again.
    const RSS2::Item item = firstItem(rssWithItem("<pubDate>Wed, 12 May 2004 08:30:00 +0000</pubDate>"));
    // Copied before any date is read, so the copy has to notice the later changes itself. Both
    // items refer to the same DOM element.
    const RSS2::Item copy(item);
    QCOMPARE(item.pubDate(), 1084350600u);
    // QDom handles share their node, so setting this text node's value changes what both items
    // see.
    QDomNode text = item.firstElementByTagNameNS(QString(), QStringLiteral("pubDate")).firstChild();
    text.setNodeValue(QStringLiteral("Wed, 12 May 2004 08:30:01 +0000"));
    QCOMPARE(item.pubDate(), 1084350601u);
    QCOMPARE(copy.pubDate(), 1084350601u);
    text.setNodeValue(QStringLiteral("not a date"));
    // A failed parse must replace the date read earlier; returning the old one would hide that the
    // text has changed.
    QCOMPARE(copy.pubDate(), 0u);

    // The same text read as dc:date goes through the ISO parser first.
    const RSS2::Item dcItem = firstItem(rssWithItem("<dc:date>2004-05-12</dc:date>"));
    // A date without a time is placed at noon UTC: 1084363200 is 12600 seconds, or three and a
    // half hours, after the 08:30 instant used above.
    QCOMPARE(dcItem.pubDate(), 1084363200u);
    // The second read, with the text unchanged, must give the same answer as the first.
    QCOMPARE(dcItem.pubDate(), 1084363200u);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file has to
// be included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRss2Item)
#include "tst_item.moc"
