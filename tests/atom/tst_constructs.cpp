/*
 * Checks how the Atom classes for content, text constructs, links, persons, categories and
 * generators read a single element. Each test turns inline XML into a DOM element with the
 * AtomTest helpers, builds the Atom object on it and compares its accessors. Many also compare the
 * whole debugInfo() text, so a changed label or line order in a dump fails here too. Table-driven
 * tests come in pairs, where the _data slot supplies the rows and the slot of the same name
 * fetches them by column name. The tests share no fixture of their own, so each can run alone.
 */
#include "atomtestutil.h"

#include <varnel/atom/category.h>
#include <varnel/atom/content.h>
#include <varnel/atom/feeddocument.h>
#include <varnel/atom/generator.h>
#include <varnel/atom/link.h>
#include <varnel/atom/person.h>

#include <QtTest>

using namespace Varnel;
using AtomTest::atomNs;
using AtomTest::feedXml;
using AtomTest::firstChildOf;
using AtomTest::rootOf;

// Makes the enum known to Qt's meta type system, through which addColumn() and QFETCH store and
// fetch table cells. The macro has to stand outside any namespace and before the first table that
// uses the type.
Q_DECLARE_METATYPE(Varnel::Atom::Content::Format)

class TestAtomConstructs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests, except those ending in _data, which it calls to
    // fill the table for the slot named without that ending. Renaming one of a pair without the
    // other leaves the test with no rows to fetch from.
    void namespaces();
    void mapTypeToFormat_data();
    void mapTypeToFormat();
    void contentAsString_data();
    void contentAsString();
    void binaryContent();
    void outOfLineContent();
    void contentSource_data();
    void contentSource();
    void contentFormatCacheIsShared();
    void textConstruct_data();
    void textConstruct();
    void linkAttributes();
    void linkLength_data();
    void linkLength();
    void personDump();
    void categoryDump();
    void generator();
    void nullConstructs();
};

// Namespace names are compared character by character, so the http scheme and the final # of the
// 0.3 name are part of what is pinned.
void TestAtomConstructs::namespaces()
{
    QCOMPARE(Atom::atom1Namespace(), QStringLiteral("http://www.w3.org/2005/Atom"));
    QCOMPARE(Atom::atom0_3Namespace(), QStringLiteral("http://purl.org/atom/ns#"));
}

void TestAtomConstructs::mapTypeToFormat_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("src");
    QTest::addColumn<Atom::Content::Format>("format");

    // Null is also what src() gives for an element without a src attribute, see contentSource().
    const QString noSrc;
    QTest::newRow("html") << "html" << noSrc << Atom::Content::EscapedHTML;
    QTest::newRow("text/html") << "text/html" << noSrc << Atom::Content::EscapedHTML;
    QTest::newRow("html with src") << "html" << "a.html" << Atom::Content::EscapedHTML;
    // The types are first compared as written, where the text/ prefix test ignores case;
    // only a type that then names nothing is read again trimmed, in lower case and without
    // parameters.
    QTest::newRow("HTML is html on the second look") << "HTML" << noSrc << Atom::Content::EscapedHTML;
    // "TEXT/HTML" is not equal to "text/html" as written, but it does match the text/ prefix, so
    // it is settled as plain text and the second look never happens. A parameter after "text/html"
    // has the same effect.
    QTest::newRow("TEXT/HTML is plain") << "TEXT/HTML" << noSrc << Atom::Content::PlainText;
    QTest::newRow("text/html with parameters is plain")
        << "text/html; charset=utf-8" << noSrc << Atom::Content::PlainText;
    QTest::newRow("html with blanks") << " html\n" << noSrc << Atom::Content::EscapedHTML;
    // The opposite of the "TEXT/HTML" row: the leading blank defeats both the comparison and the
    // prefix test, so the type names nothing at first, and the second look finds "text/html" once
    // the blank is trimmed.
    QTest::newRow("text/html after a blank") << " text/html" << noSrc << Atom::Content::EscapedHTML;
    QTest::newRow("text") << "text" << noSrc << Atom::Content::PlainText;
    QTest::newRow("TEXT is text on the second look") << "TEXT" << noSrc << Atom::Content::PlainText;
    QTest::newRow("XHTML") << "XHTML" << noSrc << Atom::Content::XML;
    // With its parameter the type neither equals a known name nor ends in +xml, and it has no
    // text/ prefix to catch it. Only the second look, which cuts it at the parameters, makes it
    // XML.
    QTest::newRow("xhtml+xml with parameters")
        << "application/xhtml+xml; charset=utf-8" << noSrc << Atom::Content::XML;
    QTest::newRow("text/plain") << "text/plain" << noSrc << Atom::Content::PlainText;
    QTest::newRow("text/css") << "text/css" << noSrc << Atom::Content::PlainText;
    QTest::newRow("TEXT/PLAIN") << "TEXT/PLAIN" << noSrc << Atom::Content::PlainText;
    QTest::newRow("text/x-dtd is caught by the text/ prefix") << "text/x-dtd" << noSrc << Atom::Content::PlainText;
    QTest::newRow("xhtml") << "xhtml" << noSrc << Atom::Content::XML;
    QTest::newRow("application/xhtml+xml") << "application/xhtml+xml" << noSrc << Atom::Content::XML;
    // The text/ prefix rule has to leave out the names that go on with xml, in either case:
    // text/xml and text/xml-external-parsed-entity are XML, while text/x-dtd stays plain text.
    QTest::newRow("text/xml") << "text/xml" << noSrc << Atom::Content::XML;
    QTest::newRow("TEXT/XML") << "TEXT/XML" << noSrc << Atom::Content::XML;
    QTest::newRow("application/xml") << "application/xml" << noSrc << Atom::Content::XML;
    QTest::newRow("text/xml-external-parsed-entity") << "text/xml-external-parsed-entity" << noSrc << Atom::Content::XML;
    QTest::newRow("upper-case external entity on the second look")
        << "TEXT/XML-EXTERNAL-PARSED-ENTITY" << noSrc << Atom::Content::XML;
    QTest::newRow("application/xml-external-parsed-entity")
        << "application/xml-external-parsed-entity" << noSrc << Atom::Content::XML;
    QTest::newRow("application/xml-dtd") << "application/xml-dtd" << noSrc << Atom::Content::XML;
    QTest::newRow("application/atom+xml") << "application/atom+xml" << noSrc << Atom::Content::XML;
    // Here the ending decides and not the main type: image/svg+XML and model/XML are XML, while
    // image/png, under the same main type as the first, is Binary.
    QTest::newRow("image/svg+XML") << "image/svg+XML" << noSrc << Atom::Content::XML;
    QTest::newRow("model/XML suffix") << "model/XML" << noSrc << Atom::Content::XML;
    QTest::newRow("image/png") << "image/png" << noSrc << Atom::Content::Binary;
    QTest::newRow("application/octet-stream") << "application/octet-stream" << noSrc << Atom::Content::Binary;
    // Still names nothing after trimming and lower-casing. Binary is the answer left when both
    // looks fail.
    QTest::newRow("IMAGE/PNG with blanks") << " IMAGE/PNG " << noSrc << Atom::Content::Binary;
    // Without a type the src decides: none gives PlainText, and "movie.ogv" gives Binary. With a
    // type it has no say, as in the row "html with src", which stays EscapedHTML.
    QTest::newRow("no type, no src") << QString() << noSrc << Atom::Content::PlainText;
    QTest::newRow("no type, src") << QString() << "movie.ogv" << Atom::Content::Binary;
    // An empty or blank type says nothing, like a missing one.
    QTest::newRow("empty type, no src") << QStringLiteral("") << noSrc << Atom::Content::PlainText;
    QTest::newRow("blank type, no src") << QStringLiteral("  ") << noSrc << Atom::Content::PlainText;
    QTest::newRow("empty type, src") << QStringLiteral("") << "movie.ogv" << Atom::Content::Binary;
}

// Calls the mapping directly, without an element. The tests that build a Content check the same
// rules together with the reading of the attributes, so a failure there but not here points to the
// reading.
void TestAtomConstructs::mapTypeToFormat()
{
    QFETCH(QString, type);
    QFETCH(QString, src);
    QFETCH(Atom::Content::Format, format);
    QCOMPARE(Atom::Content::mapTypeToFormat(type, src), format);
}

void TestAtomConstructs::contentAsString_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<Atom::Content::Format>("format");
    QTest::addColumn<QString>("asString");

    const QString ns = atomNs();
    // The parser first turns the entities into characters, leaving Fish & "chips" <3, a line break
    // and > 2 with blanks around it. asString() trims that, escapes the ampersand, the quotes and
    // the less-than sign, and writes the line break as <br/>. The greater-than sign stays as it
    // is, unlike in titles, see textConstruct_data().
    QTest::newRow("plain text without type")
        << QStringLiteral("<content %1>  Fish &amp; \"chips\" &lt;3\n> 2  </content>").arg(ns)
        << Atom::Content::PlainText << QStringLiteral("Fish &amp; &quot;chips&quot; &lt;3<br/>> 2");
    // The parser takes off one level of escaping, and what is left is already HTML: &amp;amp;
    // becomes &amp; and must not be escaped again. The blanks at both ends are trimmed.
    QTest::newRow("escaped html")
        << QStringLiteral("<content %1 type=\"html\"> &lt;p&gt;a &amp;amp; b&lt;/p&gt; </content>").arg(ns)
        << Atom::Content::EscapedHTML << QStringLiteral("<p>a &amp; b</p>");
    QTest::newRow("text/html from Atom 0.3")
        << QStringLiteral("<content %1 type=\"text/html\">&lt;b&gt;x&lt;/b&gt;</content>").arg(ns)
        << Atom::Content::EscapedHTML << QStringLiteral("<b>x</b>");
    QTest::newRow("xhtml keeps its div")
        << QStringLiteral("<content %1 type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">Hi</div></content>").arg(ns)
        << Atom::Content::XML << QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\">Hi</div>");
    QTest::newRow("binary has no string")
        << QStringLiteral("<content %1 type=\"image/png\">iVBORw0K</content>").arg(ns)
        << Atom::Content::Binary << QString();
    // HTML written in unescaped: the children as markup, without the Atom namespace.
    QTest::newRow("html with element children")
        << QStringLiteral("<content %1 type=\"html\">&lt;i&gt;i&lt;/i&gt; <p>one</p><p>two <a href=\"x\">l</a></p></content>").arg(ns)
        << Atom::Content::EscapedHTML << QStringLiteral("<i>i</i> <p>one</p><p>two <a href=\"x\">l</a></p>");
    QTest::newRow("text/html with element children")
        << QStringLiteral("<content %1 type=\"text/html\"><p>one</p></content>").arg(ns)
        << Atom::Content::EscapedHTML << QStringLiteral("<p>one</p>");
    // A base in scope must not turn the missing src into an out-of-line reference.
    QTest::newRow("plain text under xml:base")
        << QStringLiteral("<content %1 xml:base=\"http://example.org/\">a &lt; b</content>").arg(ns)
        << Atom::Content::PlainText << QStringLiteral("a &lt; b");
}

// For rows with inline content only: the checks on isContained() and src() hold for every row, so
// a row with a src attribute belongs in contentSource_data().
void TestAtomConstructs::contentAsString()
{
    QFETCH(QString, xml);
    QFETCH(Atom::Content::Format, format);
    QFETCH(QString, asString);

    const Atom::Content content(rootOf(xml));
    QCOMPARE(content.format(), format);
    QCOMPARE(content.asString(), asString);
    QVERIFY(content.isContained());
    // Asks for null and not just empty, since a src given as an empty string is a different case.
    QVERIFY(content.src().isNull());
    // The four predicates have to agree with format(), so exactly one of them is true for each
    // row.
    QCOMPARE(content.isPlainText(), format == Atom::Content::PlainText);
    QCOMPARE(content.isEscapedHTML(), format == Atom::Content::EscapedHTML);
    QCOMPARE(content.isXML(), format == Atom::Content::XML);
    QCOMPARE(content.isBinary(), format == Atom::Content::Binary);
}

void TestAtomConstructs::binaryContent()
{
    // The length is given because the data holds a zero byte. Without it the array would end
    // there, with 8 bytes instead of 10.
    const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\xff", 10);
    // The line breaks and blanks around the base64 text stand for an indented document. They must
    // not disturb the decoding.
    const QString xml = QStringLiteral("<content %1 type=\"image/png\">\n   %2\n  </content>")
                            .arg(atomNs(), QString::fromLatin1(bytes.toBase64()));
    const Atom::Content content(rootOf(xml));
    QCOMPARE(content.format(), Atom::Content::Binary);
    QCOMPARE(content.asByteArray(), bytes);
    QVERIFY(content.asString().isEmpty());
    // The length in the dump counts the decoded bytes, 10, and not the 16 characters of base64
    // that carry them. There is no src line because the element has no src.
    QCOMPARE(content.debugInfo(),
             QStringLiteral("### Content: ###################\n"
                            "type: #image/png#\n"
                            "binary length: #10#\n"
                            "### Content end ################\n"));

    // Text content is never decoded.
    const Atom::Content text(rootOf(QStringLiteral("<content %1>aGVsbG8=</content>").arg(atomNs())));
    // With neither type nor src the format is PlainText, and asByteArray() stays empty for it
    // although the text has the shape of base64.
    QVERIFY(text.asByteArray().isEmpty());
}

// The relative src is resolved against the element's own xml:base. The format becomes Binary
// because of the src alone: type() stays null and is not filled with a guess, which the dump shows
// as an empty type line.
void TestAtomConstructs::outOfLineContent()
{
    const Atom::Content content(rootOf(QStringLiteral(
        "<content %1 xml:base=\"http://example.org/media/\" src=\"talk.ogv\"/>").arg(atomNs())));
    QCOMPARE(content.src(), QStringLiteral("http://example.org/media/talk.ogv"));
    QVERIFY(!content.isContained());
    QVERIFY(content.type().isNull());
    QCOMPARE(content.format(), Atom::Content::Binary);
    QVERIFY(content.asByteArray().isEmpty());
    QCOMPARE(content.debugInfo(),
             QStringLiteral("### Content: ###################\n"
                            "type: ##\n"
                            "src: #http://example.org/media/talk.ogv#\n"
                            "binary length: #0#\n"
                            "### Content end ################\n"));
}

void TestAtomConstructs::contentSource_data()
{
    QTest::addColumn<QString>("attributes");
    // This column tells null from empty: QString() means that no src was given, QStringLiteral("")
    // that one was given with nothing in it. Swapping them changes what contentSource() checks.
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("contained");
    QTest::addColumn<Atom::Content::Format>("format");

    // The blank at the end separates this attribute from the one that rows append to it. Without
    // it the XML would not be well formed.
    const QString base = QStringLiteral("xml:base=\"http://example.org/films/\" ");
    // A missing attribute means inline content, whatever base is in scope. A present one
    // is resolved even when empty: under a base it then names the base itself, an
    // out-of-line reference; with no base it stays empty, and the content is inline.
    QTest::newRow("absent, no base") << QString() << QString() << true << Atom::Content::PlainText;
    QTest::newRow("absent, base") << base << QString() << true << Atom::Content::PlainText;
    QTest::newRow("empty, no base") << QStringLiteral("src=\"\"") << QStringLiteral("") << true
                                    << Atom::Content::PlainText;
    QTest::newRow("empty, base") << base + QStringLiteral("src=\"\"") << QStringLiteral("http://example.org/films/")
                                 << false << Atom::Content::Binary;
    // The ".." climbs out of films/, so the result lies directly under the host.
    QTest::newRow("relative, base") << base + QStringLiteral("src=\"../trailer.mkv\"")
                                    << QStringLiteral("http://example.org/trailer.mkv") << false
                                    << Atom::Content::Binary;
    QTest::newRow("absolute ignores base") << base + QStringLiteral("src=\"https://cdn.example.net/a.mkv\"")
                                           << QStringLiteral("https://cdn.example.net/a.mkv") << false
                                           << Atom::Content::Binary;
    // The type decides before the reference does: out-of-line html is still html.
    QTest::newRow("html type with src") << base + QStringLiteral("type=\"text/html\" src=\"notes.html\"")
                                        << QStringLiteral("http://example.org/films/notes.html") << false
                                        << Atom::Content::EscapedHTML;
}

void TestAtomConstructs::contentSource()
{
    QFETCH(QString, attributes);
    QFETCH(QString, src);
    QFETCH(bool, contained);
    QFETCH(Atom::Content::Format, format);

    const Atom::Content content(rootOf(QStringLiteral("<content %1 %2/>").arg(atomNs(), attributes)));
    QCOMPARE(content.src(), src);
    // QCOMPARE takes a null and an empty string as equal, so the line above cannot tell a missing
    // src from an empty one. This one does.
    QCOMPARE(content.src().isNull(), src.isNull());
    QCOMPARE(content.isContained(), contained);
    QCOMPARE(content.format(), format);

    // The dump lists src whenever the attribute gave one, empty or not.
    const QString dump = content.debugInfo();
    // The line break in front ties the match to the start of a line in the dump.
    QCOMPARE(dump.contains(QLatin1String("\nsrc: #")), !src.isNull());
    if (!src.isNull())
        QVERIFY(dump.contains(QStringLiteral("\nsrc: #%1#\n").arg(src)));
    // The length line belongs to Binary content only, and it reads 0 in every such row because the
    // elements have no text.
    QCOMPARE(dump.contains(QLatin1String("\nbinary length: #0#\n")), format == Atom::Content::Binary);
}

// Several Content objects made from one another share the computed format. The element is changed
// under them on purpose, to tell a cached answer from a fresh one.
void TestAtomConstructs::contentFormatCacheIsShared()
{
    // Not const, because it is changed below. QDomElement is a handle to a shared node, so the
    // change reaches the element that the Content objects were built on.
    QDomElement el = rootOf(QStringLiteral("<content %1>plain</content>").arg(atomNs()));
    const Atom::Content original(el);
    // The copy has to be made before format() is first called. Made later, it could simply have
    // copied a cache already filled, and the test would pass without any sharing.
    const Atom::Content copy(original);
    QCOMPARE(copy.format(), Atom::Content::PlainText);

    // Once computed through the copy, the original answers from the same cache and does not
    // see the changed attribute; a fresh object does.
    el.setAttribute(QStringLiteral("type"), QStringLiteral("html"));
    QCOMPARE(original.format(), Atom::Content::PlainText);
    QCOMPARE(Atom::Content(el).format(), Atom::Content::EscapedHTML);

    // Assignment has to take over the filled cache as well. Had it taken only the element,
    // format() would read the changed type and give EscapedHTML.
    Atom::Content assigned;
    assigned = original;
    QCOMPARE(assigned.format(), Atom::Content::PlainText);
}

void TestAtomConstructs::textConstruct_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("title");

    // One level of escaping goes in the parser, and the rest is returned as markup: &amp;amp; in
    // the source ends as &amp;.
    QTest::newRow("html is passed through") << QStringLiteral("<title type=\"html\">&lt;b&gt;bold&lt;/b&gt; &amp;amp;</title>")
                                            << QStringLiteral("<b>bold</b> &amp;");
    // Titles escape more than Content::asString() is shown to: the greater-than sign becomes &gt;
    // and the apostrophe &apos;. The blanks around the text are trimmed.
    QTest::newRow("text is escaped") << QStringLiteral("<title> a&amp;b \"q\" &lt;i&gt; it's </title>")
                                     << QStringLiteral("a&amp;b &quot;q&quot; &lt;i&gt; it&apos;s");
    QTest::newRow("explicit text") << QStringLiteral("<title type=\"text\">x &gt; y</title>") << QStringLiteral("x &gt; y");
    // Pins the serialised form to the character: the inner em repeats the XHTML namespace, and a
    // line break and a blank stand before the closing div.
    QTest::newRow("xhtml keeps the div")
        << QStringLiteral("<title type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">A <em>B</em></div></title>")
        << QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\">A <em xmlns=\"http://www.w3.org/1999/xhtml\">B</em>\n </div>");
    QTest::newRow("type in any case") << QStringLiteral("<title type=\"HTML\">&lt;b&gt;x&lt;/b&gt;</title>")
                                      << QStringLiteral("<b>x</b>");
    QTest::newRow("text/plain is text") << QStringLiteral("<title type=\"text/plain\">x &amp; y</title>")
                                        << QStringLiteral("x &amp; y");
    // In a text construct a type that names nothing means text. The same image/png on a content
    // element means Binary.
    QTest::newRow("unknown type is text") << QStringLiteral("<title type=\"image/png\">&lt;b&gt;x</title>")
                                          << QStringLiteral("&lt;b&gt;x");
    // The parser leaves entities in CDATA alone, so the text arrives as a &amp; <b>. It is
    // resolved to a & <b> and then escaped. Without the first step the result would hold
    // &amp;amp;.
    QTest::newRow("unknown type in cdata is text") << QStringLiteral("<title type=\"x\"><![CDATA[a &amp; <b>]]></title>")
                                                   << QStringLiteral("a &amp; &lt;b&gt;");
    QTest::newRow("html with element children")
        << QStringLiteral("<title type=\"html\">A &amp;amp; <em>B</em><b>C</b></title>") << QStringLiteral("A &amp; <em>B</em><b>C</b>");
    QTest::newRow("text/html with element children")
        << QStringLiteral("<title type=\"text/html\"><p>one</p><p>two</p></title>") << QStringLiteral("<p>one</p><p>two</p>");
    QTest::newRow("missing") << QStringLiteral("<subtitle>x</subtitle>") << QString();
    QTest::newRow("title in another namespace is not read")
        << QStringLiteral("<dc:title xmlns:dc=\"http://purl.org/dc/elements/1.1/\">x</dc:title>") << QString();
    QTest::newRow("first title wins") << QStringLiteral("<title>one</title><title>two</title>") << QStringLiteral("one");
    // Entities survive inside CDATA; they are resolved before escaping only when the
    // CDATA section opens the construct. Blanks before it do not count: the DOM drops
    // them, so the section is still the first child. A word before it does count.
    QTest::newRow("cdata first") << QStringLiteral("<title><![CDATA[Tom &amp; Jerry <3]]></title>")
                                 << QStringLiteral("Tom &amp; Jerry &lt;3");
    // The entity is one of HTML's, which plain XML does not declare. It gets through the parser
    // only because it stands in CDATA, and is resolved afterwards. The resulting letters need no
    // escaping.
    QTest::newRow("whitespace before cdata is dropped") << QStringLiteral("<title>\n   <![CDATA[&eacute;t&eacute;]]></title>")
                                                        << QStringLiteral("\u00e9t\u00e9");
    // The construct opens with a word, so the entity in the CDATA section is taken literally and
    // its ampersand is escaped: &amp; becomes &amp;amp;.
    QTest::newRow("word before cdata") << QStringLiteral("<title>Hi <![CDATA[&amp;]]></title>")
                                       << QStringLiteral("Hi &amp;amp;");
}

// Reads the title through a whole feed, since the choice of the child (first one, right namespace)
// is part of what the rows check.
void TestAtomConstructs::textConstruct()
{
    QFETCH(QString, body);
    QFETCH(QString, title);

    const Atom::FeedDocument doc(rootOf(feedXml(body)));
    QCOMPARE(doc.title(), title);
}

void TestAtomConstructs::linkAttributes()
{
    // The base stands on the feed element and not on the links, so this also covers a base
    // inherited from the parent.
    const QDomElement feed = rootOf(feedXml(QStringLiteral(
        "<link href=\"about\" type=\"text/html\" hreflang=\"de\" title=\"Über uns\"/>"
        "<link rel=\"self\" href=\"https://other.example/feed\"/>"), QStringLiteral("xml:base=\"http://example.org/blog/\"")));
    const QDomElement first = feed.firstChildElement();
    const Atom::Link link(first);
    // The element has no rel. The default is filled in by rel(), and the dump below prints it like
    // a value that was given.
    QCOMPARE(link.rel(), QStringLiteral("alternate"));
    QCOMPARE(link.href(), QStringLiteral("http://example.org/blog/about"));
    QCOMPARE(link.type(), QStringLiteral("text/html"));
    QCOMPARE(link.hrefLanguage(), QStringLiteral("de"));
    QCOMPARE(link.title(), QStringLiteral("Über uns"));
    QCOMPARE(link.debugInfo(),
             QStringLiteral("### Link: ###################\n"
                            "title: #Über uns#\n"
                            "href: #http://example.org/blog/about#\n"
                            "rel: #alternate#\n"
                            "type: #text/html#\n"
                            "hrefLanguage: #de#\n"
                            "### Link end ################\n"));

    // An absolute href is kept as it is, although the same base is in scope.
    const Atom::Link self(first.nextSiblingElement());
    QCOMPARE(self.rel(), QStringLiteral("self"));
    QCOMPARE(self.href(), QStringLiteral("https://other.example/feed"));
}

// Length 0 stands both for a missing attribute and for one that cannot be read. A value is taken
// only when the whole of it is a decimal number that fits: 4294967295 is the largest 32-bit
// unsigned value, and one more gives 0 instead of wrapping round.
void TestAtomConstructs::linkLength_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<uint>("length");

    QTest::newRow("absent") << QString() << 0u;
    QTest::newRow("decimal") << "12345" << 12345u;
    QTest::newRow("largest") << "4294967295" << 4294967295u;
    QTest::newRow("too large") << "4294967296" << 0u;
    QTest::newRow("trailing garbage") << "12abc" << 0u;
    QTest::newRow("negative") << "-5" << 0u;
    QTest::newRow("hexadecimal") << "0x10" << 0u;
    QTest::newRow("empty") << "" << 0u;
}

void TestAtomConstructs::linkLength()
{
    QFETCH(QString, attribute);
    QFETCH(uint, length);

    // Null leaves the attribute out, while the empty string of the last row writes length="", so
    // the two cases reach Link as different XML.
    const QString lengthAttr = attribute.isNull() ? QString() : QStringLiteral("length=\"%1\"").arg(attribute);
    const Atom::Link link(rootOf(QStringLiteral("<link %1 rel=\"enclosure\" %2/>").arg(atomNs(), lengthAttr)));
    QCOMPARE(link.length(), length);
    const QString dump = link.debugInfo();
    // The dump leaves out a length of 0, so it shows no difference between a missing, an
    // unreadable and a zero length.
    QCOMPARE(dump.contains(QLatin1String("length: #")), length != 0);
    if (length != 0)
        QVERIFY(dump.contains(QStringLiteral("length: #%1#\n").arg(length)));
}

void TestAtomConstructs::personDump()
{
    // An author without children still gets all three lines in its dump, each with an empty value.
    const Atom::Person empty(rootOf(QStringLiteral("<author %1/>").arg(atomNs())));
    QCOMPARE(empty.debugInfo(),
             QStringLiteral("### Person: ###################\n"
                            "name: ##\n"
                            "email: ##\n"
                            "uri: ##\n"
                            "### Person end ################\n"));

    // The name is trimmed and the uri resolved against xml:base. The dc:name comes last and must
    // not replace the name, since only its local name matches.
    const Atom::Person full(rootOf(QStringLiteral(
        "<author %1 xml:base=\"http://example.org/people/\"><name> Ann Lee </name><email>ann@example.org</email>"
        "<uri>ann</uri><dc:name xmlns:dc=\"http://purl.org/dc/elements/1.1/\">other</dc:name></author>").arg(atomNs())));
    QCOMPARE(full.name(), QStringLiteral("Ann Lee"));
    QCOMPARE(full.email(), QStringLiteral("ann@example.org"));
    QCOMPARE(full.uri(), QStringLiteral("http://example.org/people/ann"));
    QCOMPARE(full.debugInfo(),
             QStringLiteral("### Person: ###################\n"
                            "name: #Ann Lee#\n"
                            "email: #ann@example.org#\n"
                            "uri: #http://example.org/people/ann#\n"
                            "### Person end ################\n"));
}

void TestAtomConstructs::categoryDump()
{
    // Only the term has a line whether it is there or not. The lines for scheme and label are left
    // out when there is none, as this dump and that of the category without a term show.
    const Atom::Category termOnly(rootOf(QStringLiteral("<category %1 term=\"rust\"/>").arg(atomNs())));
    QCOMPARE(termOnly.debugInfo(),
             QStringLiteral("### Category: ###################\n"
                            "term: #rust#\n"
                            "### Category end ################\n"));

    // The scheme is an identifier, not a link: it is not resolved against xml:base.
    const Atom::Category full(rootOf(QStringLiteral(
        "<category %1 xml:base=\"http://example.org/\" term=\"go\" scheme=\"tags/\" label=\"Go &amp; more\"/>").arg(atomNs())));
    QCOMPARE(full.scheme(), QStringLiteral("tags/"));
    QCOMPARE(full.label(), QStringLiteral("Go & more"));
    QCOMPARE(full.debugInfo(),
             QStringLiteral("### Category: ###################\n"
                            "term: #go#\n"
                            "scheme: #tags/#\n"
                            "label: #Go & more#\n"
                            "### Category end ################\n"));

    const Atom::Category noTerm(rootOf(QStringLiteral("<category %1/>").arg(atomNs())));
    QCOMPARE(noTerm.debugInfo(),
             QStringLiteral("### Category: ###################\n"
                            "term: ##\n"
                            "### Category end ################\n"));
}

void TestAtomConstructs::generator()
{
    const Atom::Generator gen(rootOf(QStringLiteral(
        "<generator %1 xml:base=\"http://example.org/\" uri=\"engine/\" version=\"3.0\"> Inkwell </generator>").arg(atomNs())));
    // The blanks around the name are kept, unlike those of a person's name, and so they show up in
    // the dump.
    QCOMPARE(gen.name(), QStringLiteral(" Inkwell "));
    QCOMPARE(gen.uri(), QStringLiteral("http://example.org/engine/"));
    QCOMPARE(gen.version(), QStringLiteral("3.0"));
    QCOMPARE(gen.debugInfo(),
             QStringLiteral("### Generator: ###################\n"
                            "name: # Inkwell #\n"
                            "uri: #http://example.org/engine/#\n"
                            "version: #3.0#\n"
                            "### Generator end ################\n"));

    // No line is printed for a missing value, not even for the name, so the dump is just its
    // frame.
    const Atom::Generator bare(rootOf(QStringLiteral("<generator %1/>").arg(atomNs())));
    QCOMPARE(bare.debugInfo(),
             QStringLiteral("### Generator: ###################\n"
                            "### Generator end ################\n"));
}

// Objects made without an element have to answer like an element with nothing in it: the defaults
// still apply ("alternate" for rel, 0 for the length) and the strings are empty.
void TestAtomConstructs::nullConstructs()
{
    QCOMPARE(Atom::Link().rel(), QStringLiteral("alternate"));
    QCOMPARE(Atom::Link().length(), 0u);
    QVERIFY(Atom::Link().href().isEmpty());
    QVERIFY(Atom::Person().name().isEmpty());
    QVERIFY(Atom::Category().term().isEmpty());
    QVERIFY(Atom::Generator().name().isEmpty());

    // A null content counts as contained because it has no src, and as PlainText because it has
    // neither type nor src. Callers who need to know whether there is any content have to ask
    // isNull().
    const Atom::Content content;
    QVERIFY(content.isNull());
    QVERIFY(content.isContained());
    QCOMPARE(content.format(), Atom::Content::PlainText);
    QVERIFY(content.asString().isEmpty());
    QVERIFY(content.asByteArray().isEmpty());
}

// Runs the tests with a QCoreApplication only, so no display is needed. The moc include below has
// to stay, because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAtomConstructs)
#include "tst_constructs.moc"
