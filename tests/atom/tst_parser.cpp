/*
 * Tests how the Atom parser turns XML into document objects and which input it takes. Each test
 * wraps a string in a document source, hands it to Atom::Parser directly or to Varnel::parse, and
 * inspects the result; DocumentKind recovers the concrete class behind the generic document
 * pointer. Table-driven tests get their rows from the matching _data slot. An Atom 1.0 feed is
 * expected to be used in place, while version 0.3 feeds are converted into a separate tree that
 * leaves the source untouched. The later tests push element nesting to the admitted limit and far
 * beyond it, then check errors reported through the parser collection.
 */
#include "atomtestutil.h"

#include <varnel/atom/content.h>
#include <varnel/atom/entrydocument.h>
#include <varnel/atom/feeddocument.h>
#include <varnel/atom/parser.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/namespaces.h>
#include <varnel/core/parsercollection.h>

#include <QtTest>

// Lets the enum travel in a QVariant, which is how QTest stores the values of a data column and
// hands them back through QFETCH. The macro has to stand outside any namespace, hence its place up
// here.
Q_DECLARE_METATYPE(Varnel::Atom::Content::Format)

using namespace Varnel;

namespace {

// Uses the source's default mode, so the parser may get a document the source has already
// repaired. Tests about missing namespaces or broken XML need strictSourceOf instead, or they
// would measure the repair and not the parser.
DocumentSource sourceOf(const QString &xml)
{
    return DocumentSource(xml.toUtf8(), QStringLiteral("http://example.org/feed"));
}

// The bytes as they are, for what the parser itself makes of them: repairing ill-formed
// or namespace-less feeds is the document source's job.
DocumentSource strictSourceOf(const QString &xml)
{
    return DocumentSource(xml.toUtf8(), QStringLiteral("http://example.org/feed"), DocumentSource::Strict);
}

// Takes the document apart with a visitor so that the tests see which class the parser chose;
// holds the document so that the pointers stay valid.
class DocumentKind : public DocumentVisitor
{
public:
    // The member initialisers set both pointers to null before the body runs, so the visit can
    // overwrite them. Calling a virtual-dispatching function here works because the object already
    // has its final type DocumentKind inside its own constructor body; a class derived from it
    // would not see its overrides called.
    explicit DocumentKind(const SpecificDocumentPtr &doc)
        : held(doc)
    {
        visit(doc.data());
    }
    // Exactly one of the two overrides is expected to fire per document, which is why parseKinds
    // checks both pointers: one set, the other still null.
    bool visitAtomFeedDocument(Atom::FeedDocument *doc) override
    {
        feed = doc;
        return true;
    }
    bool visitAtomEntryDocument(Atom::EntryDocument *doc) override
    {
        entry = doc;
        return true;
    }
    // The two raw pointers below refer into this document. Dropping this reference would leave
    // them dangling whenever the caller passes a temporary, as in
    // DocumentKind(Atom::Parser().parse(...)).
    SpecificDocumentPtr held;
    Atom::FeedDocument *feed = nullptr;
    Atom::EntryDocument *entry = nullptr;
};

// Turns the whole tree into text, so one string comparison covers element names, namespaces,
// attributes and content alike.
QString serialized(const QDomDocument &doc)
{
    return doc.toString(1);
}

const char legacyFeed[] =
    "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    "      xml:base=\"http://example.org/\">"
    "<title>Plain title</title>"
    "<tagline type=\"text/html\" mode=\"escaped\">&lt;i&gt;tag&lt;/i&gt;</tagline>"
    "<copyright type=\"text/plain\">(c) 2004</copyright>"
    "<modified>2004-05-12T10:30:00Z</modified>"
    "<generator url=\"http://gen.example.com/\" version=\"2\">Gen</generator>"
    "<author><name>Ann</name><url>people/ann</url><email>ann@example.org</email></author>"
    "<info type=\"text/plain\">About</info>"
    "<dc:subject>boats</dc:subject>"
    "<entry>"
    "<title type=\"application/xhtml+xml\" mode=\"xml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">X <b>y</b></div></title>"
    "<issued>2004-05-12T08:30:00Z</issued>"
    "<modified>2004-05-13T08:30:00Z</modified>"
    "<copyright>(c) entry</copyright>"
    "<summary type=\"image/png\">not an image</summary>"
    "<content type=\"text/html\" mode=\"escaped\">&lt;p&gt;Body&lt;/p&gt;</content>"
    "<author><name>Bo</name><url>http://bo.example.net/</url></author>"
    "<dc:subject>sea</dc:subject>"
    "</entry>"
    "</feed>";

// Builds a feed whose x elements sit inside one another, depth levels below the feed element. The
// title is a sibling of the outermost x and adds nothing to the depth. The version argument is a
// complete attribute, such as version="0.3", and is pasted into the start tag as it is.
QString deeplyNested(int depth, const QString &version)
{
    QString xml = QStringLiteral("<feed xmlns=\"http://purl.org/atom/ns#\" %1><title>deep</title>").arg(version);
    // Each level costs 7 characters, 3 for the start tag and 4 for the end tag, so 8 per level
    // plus 200 for the frame avoids regrowing the string in the loops.
    xml.reserve(depth * 8 + 200);
    for (int i = 0; i < depth; ++i)
        xml += QLatin1String("<x>");
    for (int i = 0; i < depth; ++i)
        xml += QLatin1String("</x>");
    xml += QLatin1String("</feed>");
    return xml;
}

} // namespace

// QTest finds the tests as private slots through the meta-object, so a new test must be declared
// in this section to run. A slot named like a test plus _data supplies its rows and is not run as
// a test itself. The class has no data members, so the tests share nothing through it.
class TestAtomParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format();
    void accept_data();
    void accept();
    void parseKinds_data();
    void parseKinds();
    void atom1FeedIsUsedInPlace();
    void convertsAtom03();
    void textConstructTypes_data();
    void textConstructTypes();
    void atom1FeedWithVersion03();
    void atom03ContentModes_data();
    void atom03ContentModes();
    void atom03UnrenamedEntryElements();
    void conversionLeavesSourceUnchanged();
    void deepNesting();
    void deepEscapedMarkup();
    void deepestAdmittedNestingConverts();
    void parseThroughCollection_data();
    void parseThroughCollection();
};

void TestAtomParser::format()
{
    QCOMPARE(Atom::Parser().format(), QStringLiteral("atom"));
}

void TestAtomParser::accept_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("atom 1.0 feed") << "<feed xmlns=\"http://www.w3.org/2005/Atom\"/>" << true;
    QTest::newRow("atom 1.0 entry") << "<entry xmlns=\"http://www.w3.org/2005/Atom\"/>" << true;
    // Acceptance depends on the root's namespace and not on its name: a title root passes here,
    // although parsing such a document gives an invalid result, as parseKinds shows.
    QTest::newRow("atom 1.0 any root") << "<a:title xmlns:a=\"http://www.w3.org/2005/Atom\"/>" << true;
    QTest::newRow("atom 0.3 feed") << "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"/>" << true;
    QTest::newRow("atom 0.3 entry") << "<entry xmlns=\"http://purl.org/atom/ns#\"/>" << true;
    QTest::newRow("rss") << "<rss version=\"2.0\"><channel/></rss>" << false;
    QTest::newRow("feed in no namespace") << "<feed><title>x</title></feed>" << false;
    // Namespace matching tolerates a difference in case, https for http and a trailing slash, but
    // not a further path segment, as the next three rows show.
    QTest::newRow("namespace with different case") << "<feed xmlns=\"http://www.w3.org/2005/atom\"/>" << true;
    QTest::newRow("namespace with https and a slash") << "<feed xmlns=\"https://www.w3.org/2005/Atom/\"/>" << true;
    QTest::newRow("namespace with a longer path") << "<feed xmlns=\"http://www.w3.org/2005/Atom/x\"/>" << false;
    // Just the root element counts; an Atom feed further down does not make the document
    // acceptable.
    QTest::newRow("atom inside another root") << "<x><feed xmlns=\"http://www.w3.org/2005/Atom\"/></x>" << false;
    QTest::newRow("not xml") << "<feed xmlns=\"http://www.w3.org/2005/Atom\">" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAtomParser::accept()
{
    QFETCH(QString, xml);
    QFETCH(bool, accepted);
    QCOMPARE(Atom::Parser().accept(strictSourceOf(xml)), accepted);
}

void TestAtomParser::parseKinds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("isFeed");
    QTest::addColumn<bool>("valid");

    QTest::newRow("atom 1.0 feed") << "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>t</title></feed>" << true << true;
    QTest::newRow("prefixed atom 1.0 feed") << "<a:feed xmlns:a=\"http://www.w3.org/2005/Atom\"/>" << true << true;
    QTest::newRow("atom 1.0 entry") << "<entry xmlns=\"http://www.w3.org/2005/Atom\"><title>t</title></entry>" << false << false;
    QTest::newRow("atom 0.3 feed") << "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"/>" << true << true;
    // The Atom 0.3 namespace alone is not enough: without version="0.3" the feed is accepted by
    // accept() but parsed into an invalid document. The next row shows the same for another
    // version.
    QTest::newRow("atom 0.3 feed without version") << "<feed xmlns=\"http://purl.org/atom/ns#\"/>" << true << false;
    QTest::newRow("atom 0.3 feed, other version") << "<feed version=\"0.2\" xmlns=\"http://purl.org/atom/ns#\"/>" << true << false;
    // Stand-alone entries get an entry document for Atom 1.0 only; the 0.3 form ends as an invalid
    // feed document, even with the right version.
    QTest::newRow("atom 0.3 entry") << "<entry version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"/>" << true << false;
    QTest::newRow("other atom root") << "<title xmlns=\"http://www.w3.org/2005/Atom\"/>" << true << false;
    QTest::newRow("not xml") << "<feed" << true << false;
}

void TestAtomParser::parseKinds()
{
    QFETCH(QString, xml);
    QFETCH(bool, isFeed);
    QFETCH(bool, valid);

    const SpecificDocumentPtr doc = Atom::Parser().parse(strictSourceOf(xml));
    // Must come before the dereference below: parse() is expected to return an object even for
    // text that is not XML.
    QVERIFY(doc);
    QCOMPARE(doc->isValid(), valid);
    const DocumentKind kind(doc);
    QCOMPARE(kind.feed != nullptr, isFeed);
    QCOMPARE(kind.entry != nullptr, !isFeed);
    // A stand-alone entry is never wrapped: the entry document the parser returns is empty.
    if (kind.entry)
        QVERIFY(kind.entry->entry().isNull());
}

void TestAtomParser::atom1FeedIsUsedInPlace()
{
    const DocumentSource source = sourceOf(QStringLiteral(
        "<feed xmlns=\"http://www.w3.org/2005/Atom\" version=\"1.0\"><title>t</title></feed>"));
    const SpecificDocumentPtr doc = Atom::Parser().parse(source);
    const DocumentKind kind(doc);
    QVERIFY(kind.feed);
    // QDomElement's == compares node identity, not content. It holds only if the feed document
    // refers to the very root node of the source, so an equal-looking copy would fail here.
    QVERIFY(kind.feed->element() == source.asDomDocument().documentElement());
}

// Walks through the whole conversion of legacyFeed: first the feed-level elements, then generator
// and author, then what stays unhandled, then the entry.
void TestAtomParser::convertsAtom03()
{
    const DocumentSource source = sourceOf(QString::fromUtf8(legacyFeed));
    const SpecificDocumentPtr doc = Atom::Parser().parse(source);
    QVERIFY(doc->isValid());
    const DocumentKind kind(doc);
    QVERIFY(kind.feed);
    const Atom::FeedDocument &feed = *kind.feed;

    // The source root is in the Atom 0.3 namespace, so this already proves that a conversion took
    // place.
    QCOMPARE(feed.element().namespaceURI(), Atom::atom1Namespace());
    QCOMPARE(feed.title(), QStringLiteral("Plain title"));
    // The tagline was renamed to subtitle, and its type text/html became html. That makes the
    // accessor return the unescaped markup.
    QCOMPARE(feed.subtitle(), QStringLiteral("<i>tag</i>"));
    QCOMPARE(feed.rights(), QStringLiteral("(c) 2004"));
    // Comes from modified, renamed to updated: 2004-05-12T00:00:00Z is 1084320000, and 10:30 adds
    // 37800 seconds, giving 1084357800.
    QCOMPARE(feed.updated(), 1084357800u);
    // Attributes such as xml:base and mode come along unchanged.
    QCOMPARE(feed.xmlBase(), QStringLiteral("http://example.org/"));
    QCOMPARE(feed.firstElementByTagNameNS(Atom::atom1Namespace(), QStringLiteral("subtitle")).attribute(QStringLiteral("mode")),
             QStringLiteral("escaped"));

    const Atom::Generator gen = feed.generator();
    // The uri attribute is added beside the old url attribute, which the next line finds still in
    // place.
    QCOMPARE(gen.uri(), QStringLiteral("http://gen.example.com/"));
    QCOMPARE(gen.attribute(QStringLiteral("url")), QStringLiteral("http://gen.example.com/"));
    QCOMPARE(gen.version(), QStringLiteral("2"));

    const QList<Atom::Person> authors = feed.authors();
    QCOMPARE(authors.size(), 1);
    QCOMPARE(authors.first().uri(), QStringLiteral("http://example.org/people/ann"));
    QCOMPARE(authors.first().email(), QStringLiteral("ann@example.org"));

    // Unrenamed Atom 0.3 elements land in the Atom 1.0 namespace and stay unhandled, as do
    // elements of other namespaces, which keep theirs.
    const QList<QDomElement> unhandled = feed.unhandledElements();
    // The two are info and dc:subject, in document order. A higher count would mean that a renamed
    // element was not recognised under its new name.
    QCOMPARE(unhandled.size(), 2);
    QCOMPARE(unhandled.at(0).namespaceURI(), Atom::atom1Namespace());
    QCOMPARE(unhandled.at(0).localName(), QStringLiteral("info"));
    QCOMPARE(unhandled.at(1).namespaceURI(), dublinCoreNamespace());
    QCOMPARE(unhandled.at(1).localName(), QStringLiteral("subject"));

    const QList<Atom::Entry> entries = feed.entries();
    QCOMPARE(entries.size(), 1);
    const Atom::Entry entry = entries.first();
    // issued becomes published: 1084320000 for the day plus 30600 seconds for 08:30. The updated
    // value is exactly one day, 86400 seconds, later, since modified names 13 May.
    QCOMPARE(entry.published(), 1084350600u);
    QCOMPARE(entry.updated(), 1084437000u);
    QCOMPARE(entry.rights(), QStringLiteral("(c) entry"));
    // The div inherits the feed's base, which the serialised markup then carries.
    QCOMPARE(entry.title(), QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\" xml:base=\"http://example.org/\" "
                                           "xmlns:xml=\"http://www.w3.org/XML/1998/namespace\">X "
                                           "<b xmlns=\"http://www.w3.org/1999/xhtml\">y</b>\n </div>"));
    // image/png is no text construct type, so the summary falls back to plain text and its value
    // is read as it stands.
    QCOMPARE(entry.summary(), QStringLiteral("not an image"));
    QCOMPARE(entry.authors().first().uri(), QStringLiteral("http://bo.example.net/"));
    // Content keeps its MIME type, which the content classes understand as it is.
    QCOMPARE(entry.content().type(), QStringLiteral("text/html"));
    QCOMPARE(entry.content().asString(), QStringLiteral("<p>Body</p>"));
    QCOMPARE(entry.unhandledElements().size(), 1);
    QCOMPARE(entry.unhandledElements().first().namespaceURI(), dublinCoreNamespace());
}

// Each row gives an Atom 0.3 element with its type attribute and the name and type expected after
// conversion. A null typeAttribute means the attribute is left out altogether, which must give
// type text.
void TestAtomParser::textConstructTypes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("typeAttribute");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newType");

    QTest::newRow("title without type") << "title" << QString() << "title" << "text";
    QTest::newRow("title text/plain") << "title" << "text/plain" << "title" << "text";
    QTest::newRow("title text/html") << "title" << "text/html" << "title" << "html";
    QTest::newRow("title xhtml") << "title" << "application/xhtml+xml" << "title" << "xhtml";
    QTest::newRow("title image/png") << "title" << "image/png" << "title" << "text";
    // Type matching is case-sensitive here: TEXT/HTML does not count as text/html and falls back
    // to text.
    QTest::newRow("title TEXT/HTML") << "title" << "TEXT/HTML" << "title" << "text";
    QTest::newRow("tagline text/html") << "tagline" << "text/html" << "subtitle" << "html";
    QTest::newRow("copyright text/xml") << "copyright" << "text/xml" << "rights" << "xhtml";
    QTest::newRow("summary without type") << "summary" << QString() << "summary" << "text";
    // Only text constructs are rewritten.
    QTest::newRow("content text/html") << "content" << "text/html" << "content" << "text/html";
    QTest::newRow("info text/html") << "info" << "text/html" << "info" << "text/html";
}

void TestAtomParser::textConstructTypes()
{
    QFETCH(QString, element);
    QFETCH(QString, typeAttribute);
    QFETCH(QString, newName);
    QFETCH(QString, newType);

    // isNull() tells a missing attribute from an empty one, so a row with an empty but non-null
    // string would produce type="". For tagline with text/html the feed's child reads <tagline
    // type="text/html">x</tagline>, and subtitle with type html is expected back.
    const QString type = typeAttribute.isNull() ? QString() : QStringLiteral(" type=\"%1\"").arg(typeAttribute);
    const QString xml = QStringLiteral("<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><%1%2>x</%1></feed>")
                            .arg(element, type);
    const DocumentKind kind(Atom::Parser().parse(sourceOf(xml)));
    QVERIFY(kind.feed);
    // The feed has a single child, so the first child element is the converted one whatever its
    // new name is.
    const QDomElement converted = kind.feed->element().firstChildElement();
    QCOMPARE(converted.namespaceURI(), Atom::atom1Namespace());
    QCOMPARE(converted.localName(), newName);
    QCOMPARE(converted.attribute(QStringLiteral("type")), newType);
}

void TestAtomParser::atom1FeedWithVersion03()
{
    // Converted although already Atom 1.0: names stay, Atom 1.0 types survive the rewrite.
    const DocumentSource source = sourceOf(QStringLiteral(
        "<feed version=\"0.3\" xmlns=\"http://www.w3.org/2005/Atom\">"
        "<title type=\"html\">&lt;b&gt;B&lt;/b&gt;</title><subtitle type=\"xhtml\"><div xmlns=\"http://www.w3.org/1999/xhtml\">x</div></subtitle>"
        "<rights>r</rights><modified>m</modified></feed>"));
    const DocumentKind kind(Atom::Parser().parse(source));
    QVERIFY(kind.feed);
    // Version 0.3 triggers the conversion even in the Atom 1.0 namespace, so the root must be
    // another node than the source's, the opposite of atom1FeedIsUsedInPlace.
    QVERIFY(kind.feed->element() != source.asDomDocument().documentElement());
    QCOMPARE(kind.feed->title(), QStringLiteral("<b>B</b>"));
    QCOMPARE(kind.feed->subtitle(), QStringLiteral("<div xmlns=\"http://www.w3.org/1999/xhtml\">x</div>"));
    QCOMPARE(kind.feed->rights(), QStringLiteral("r"));
    // modified keeps its name in this case, so no updated element exists. The count of one
    // unhandled element below is that same modified; had it been renamed, the list would be empty.
    QVERIFY(kind.feed->updated() == 0);
    QCOMPARE(kind.feed->unhandledElements().size(), 1);
}

void TestAtomParser::atom03ContentModes_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("body");
    QTest::addColumn<Atom::Content::Format>("format");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<QByteArray>("bytes");

    // The MIME type decides the format; the mode only says how the value is written, and
    // base64 text is decoded by the conversion.
    QTest::newRow("escaped html") << "type=\"text/html\" mode=\"escaped\"" << "&lt;p&gt;a &amp;amp; b&lt;/p&gt;"
                                  << Atom::Content::EscapedHTML << "<p>a &amp; b</p>" << QByteArray();
    // Escaped HTML that came with its elements unescaped keeps them as markup.
    QTest::newRow("escaped html with element children")
        << "type=\"text/html\" mode=\"escaped\"" << "&lt;i&gt;i&lt;/i&gt;<p>one</p><p>two</p>"
        << Atom::Content::EscapedHTML << "<i>i</i><p>one</p><p>two</p>" << QByteArray();
    // The line breaks around the base64 text must not disturb decoding. The expected bytes contain
    // zeros, so the length 35 is given explicitly; without it QByteArray would stop at the first
    // zero, after 7 bytes.
    QTest::newRow("base64 gif") << "type=\"image/gif\" mode=\"base64\""
                                << "\n  R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=\n"
                                << Atom::Content::Binary << QString()
                                << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                              ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 35);
    // Without a type the decoded bytes count as plain text, so the value appears through
    // asString() and not as binary data: aGk= decodes to hi.
    QTest::newRow("base64 without type is text") << "mode=\"base64\"" << "aGk="
                                                 << Atom::Content::PlainText << "hi" << QByteArray();
    QTest::newRow("xml") << "type=\"application/xhtml+xml\" mode=\"xml\""
                         << "<div xmlns=\"http://www.w3.org/1999/xhtml\">x</div>"
                         << Atom::Content::XML << "<div xmlns=\"http://www.w3.org/1999/xhtml\">x</div>" << QByteArray();
}

void TestAtomParser::atom03ContentModes()
{
    QFETCH(QString, attributes);
    QFETCH(QString, body);
    QFETCH(Atom::Content::Format, format);
    QFETCH(QString, asString);
    QFETCH(QByteArray, bytes);

    // The two-argument arg() replaces both places in one pass, so a percent sign in attributes
    // cannot be mistaken for the second placeholder.
    const QString xml = QStringLiteral("<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\">"
                                       "<entry><content %1>%2</content></entry></feed>").arg(attributes, body);
    const DocumentKind kind(Atom::Parser().parse(sourceOf(xml)));
    QVERIFY(kind.feed);
    const Atom::Content content = kind.feed->entries().first().content();
    QCOMPARE(content.element().namespaceURI(), Atom::atom1Namespace());
    QCOMPARE(content.format(), format);
    // A null and an empty QString compare equal, as do null and empty QByteArray, so the rows'
    // default values stand for no string or no bytes.
    QCOMPARE(content.asString(), asString);
    QCOMPARE(content.asByteArray(), bytes);
}

void TestAtomParser::atom03UnrenamedEntryElements()
{
    // created has no Atom 1.0 counterpart: it moves into the Atom 1.0 namespace under its
    // own name and reaches the item as an additional property, not as a date.
    const FeedPtr feed = Varnel::parse(sourceOf(QStringLiteral(
        "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><entry>"
        "<created>2004-02-09T08:00:00Z</created><modified>2004-02-10T06:00:00Z</modified>"
        "</entry></feed>")));
    QVERIFY(feed);
    const ItemPtr item = feed->items().first();
    // Both dates come from modified, 2004-02-10T06:00:00Z: with no issued element, the publication
    // date falls back to the update date. Had created been used, the value would be 1076313600.
    QCOMPARE(item->datePublished(), 1076392800u);
    QCOMPARE(item->dateUpdated(), 1076392800u);
    const QMultiMap<QString, QDomElement> props = item->additionalProperties();
    // The property key is namespace and local name joined without a separator. modified does not
    // appear, because it was renamed and consumed as the update date.
    QCOMPARE(props.keys(), QStringList{Atom::atom1Namespace() + QStringLiteral("created")});
    QCOMPARE(props.first().text(), QStringLiteral("2004-02-09T08:00:00Z"));
}

void TestAtomParser::conversionLeavesSourceUnchanged()
{
    const DocumentSource source = sourceOf(QString::fromUtf8(legacyFeed));
    // Has to be taken before the first parse. Copies of a QDomDocument share their nodes, so a
    // conversion that renamed elements in place would show up in the source's own tree.
    const QString before = serialized(source.asDomDocument());
    const Atom::Parser parser;

    const SpecificDocumentPtr first = parser.parse(source);
    const QString firstDump = first->debugInfo();
    QCOMPARE(serialized(source.asDomDocument()), before);
    QCOMPARE(source.asDomDocument().documentElement().namespaceURI(), Atom::atom0_3Namespace());

    // Parsing the same source again with the same parser must give an equal result; a first run
    // that had altered the source would be noticed here too.
    const SpecificDocumentPtr second = parser.parse(source);
    QCOMPARE(second->debugInfo(), firstDump);
    QCOMPARE(serialized(source.asDomDocument()), before);
}

void TestAtomParser::deepNesting()
{
    // Hostile nesting must not exhaust the stack anywhere on the way to a feed.
    const DocumentSource source = sourceOf(deeplyNested(100000, QStringLiteral("version=\"0.3\"")));
    // Makes any warning logged from here to the end of the test count as a failure, so the
    // rejection has to be silent as well as correct.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!Atom::Parser().accept(source));
    const SpecificDocumentPtr doc = Atom::Parser().parse(source);
    QVERIFY(doc);
    QVERIFY(!doc->isValid());

    QVERIFY(!Varnel::parse(source));
    // Input nested beyond the limit is reported as if it were not XML at all, in contrast to
    // InvalidDocument for an XML document that is no usable feed. The error is read right after
    // the parse it belongs to.
    QCOMPARE(parserCollection()->lastError(), NotXml);
}

void TestAtomParser::deepEscapedMarkup()
{
    // Escaped XHTML is parsed into markup by the conversion; nested too deeply, it stays
    // the text it was, whole, rather than exhausting the stack.
    const int depth = 100000;
    QString markup;
    markup.reserve(depth * 9);
    for (int i = 0; i < depth; ++i)
        markup += QLatin1String("&lt;x&gt;");
    for (int i = 0; i < depth; ++i)
        markup += QLatin1String("&lt;/x&gt;");
    // The feed's real element depth is tiny, so the source admits it. The nesting appears only
    // when the conversion unescapes the content and tries to read it as XML.
    const DocumentKind kind(Atom::Parser().parse(sourceOf(QStringLiteral(
        "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><entry>"
        "<content type=\"application/xml\" mode=\"escaped\">%1</content></entry></feed>").arg(markup))));
    QVERIFY(kind.feed);
    const Atom::Content content = kind.feed->entries().first().content();
    // One text node proves that the attempt left neither partial markup nor split text behind. Its
    // length is 7 characters per level, 3 for <x> and 4 for </x>, so 700000 in total.
    QCOMPARE(content.element().childNodes().size(), 1);
    QVERIFY(content.element().firstChild().isText());
    QCOMPARE(content.element().text().size(), depth * 7);
    // The value is serialised as XML text, where the opening bracket is escaped and the closing
    // one is left as it is.
    QVERIFY(content.asString().startsWith(QLatin1String("&lt;x>&lt;x>")));
}

void TestAtomParser::deepestAdmittedNestingConverts()
{
    // The feed element plus 4095 levels below it is as deep as a source may go; all of it
    // is converted.
    const int levels = 4095;
    const DocumentSource source = sourceOf(deeplyNested(levels, QStringLiteral("version=\"0.3\"")));
    // Shows that the source itself admitted this depth; otherwise the checks below would fail for
    // a reason that has nothing to do with the conversion.
    QVERIFY(!source.asDomDocument().isNull());
    const DocumentKind kind(Atom::Parser().parse(source));
    QVERIFY(kind.feed);
    QVERIFY(kind.feed->isValid());
    QCOMPARE(kind.feed->title(), QStringLiteral("deep"));
    int depth = 0;
    QDomElement deepest;
    // The named lookup skips the title and starts at the outermost x; after that each x has at
    // most one child element. Walking down in a loop keeps the test itself free of deep recursion.
    for (QDomElement e = kind.feed->element().firstChildElement(QStringLiteral("x")); !e.isNull(); e = e.firstChildElement()) {
        deepest = e;
        ++depth;
    }
    QCOMPARE(depth, levels);
    QCOMPARE(deepest.namespaceURI(), Atom::atom1Namespace());

    const FeedPtr feed = Varnel::parse(source);
    QVERIFY(feed);
    // The nested x elements count as one property, since just the outermost is a child of the
    // feed, and the title is handled as a known element.
    QCOMPARE(feed->additionalProperties().size(), 1);
}

void TestAtomParser::parseThroughCollection_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hasFeed");
    // Stored as int, so the error enum needs no metatype declaration of its own like the one for
    // Content::Format.
    QTest::addColumn<int>("error");

    QTest::newRow("atom 1.0 feed") << "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>" << QString() << true << int(NoError);
    QTest::newRow("atom 1.0 feed, hint") << "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>" << "atom" << true << int(NoError);
    QTest::newRow("atom 0.3 feed") << "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><title>A</title></feed>" << QString() << true << int(NoError);
    // The parser recognises a stand-alone entry, but no feed can be made from it. With or without
    // the format hint, the outcome is a null feed and InvalidDocument.
    QTest::newRow("entry document") << "<entry xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></entry>" << QString() << false << int(InvalidDocument);
    QTest::newRow("entry document, hint") << "<entry xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></entry>" << "atom" << false << int(InvalidDocument);
    QTest::newRow("atom 0.3 without version") << "<feed xmlns=\"http://purl.org/atom/ns#\"><title>A</title></feed>" << QString() << false << int(InvalidDocument);
}

void TestAtomParser::parseThroughCollection()
{
    QFETCH(QString, xml);
    QFETCH(QString, hint);
    QFETCH(bool, hasFeed);
    QFETCH(int, error);

    const FeedPtr feed = Varnel::parse(sourceOf(xml), hint);
    QCOMPARE(bool(feed), hasFeed);
    QCOMPARE(int(parserCollection()->lastError()), error);
    if (feed) {
        QCOMPARE(feed->title(), QStringLiteral("A"));
        // The temporary DocumentKind lives until the end of the full expression, long enough for
        // its pointer to be tested.
        QVERIFY(DocumentKind(feed->specificDocument()).feed);
    }
}

// Runs the tests with a QCoreApplication and no GUI. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAtomParser)
#include "tst_parser.moc"
