/*
 * Checks the graph that the RDF parser builds from XML: which documents it accepts, how elements
 * become resources, literals, types and sequences, and how RSS 0.9 input is given RSS 1.0
 * statements. Most tests pass a fragment to modelOf(), which adds a channel and parses the whole,
 * and then look up nodes by URI and compare their statements. Tests of refused input read
 * lastError() from the shared parser collection right after the parse, before another parse can
 * replace it. The RSS 0.9 tests also compare the source's DOM before and after parsing.
 */
#include "rdftest.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/rdf/document.h>
#include <varnel/rdf/image.h>
#include <varnel/rdf/item.h>
#include <varnel/rdf/literal.h>
#include <varnel/rdf/model.h>
#include <varnel/rdf/sequence.h>
#include <varnel/rdf/textinput.h>

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QTest>

using namespace Varnel;
using namespace Varnel::RDF;
using namespace RdfTest;

namespace {

// A document without a channel is refused as invalid, so fragments that are not about channels
// need this one to get a model at all.
const QByteArray Channel = "<channel rdf:about=\"urn:channel\"><title>C</title></channel>";

// The model of a document made of the test channel and @p body.
Model modelOf(const QByteArray &body)
{
    // The document is gone when this function returns, so the Model has to keep the graph alive on
    // its own. sequencesInCyclesAreFreed() relies on this too: the returned Model is then the only
    // owner left to drop.
    const RDF::Document doc = parseDocument(rss10(Channel + body));
    return doc.resource()->model();
}

// Looks through all type statements, since a node can have several: one from its element name and
// more from rdf:type children.
bool hasType(const ResourcePtr &resource, const QString &typeURI)
{
    const QList<StatementPtr> types = resource->properties(term(rdfNs() + "type"));
    for (const StatementPtr &type : types) {
        if (type->asResource()->uri() == typeURI)
            return true;
    }
    return false;
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row; the others run once.
class TestParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void acceptAndErrors_data();
    void acceptAndErrors();
    void aboutAttribute();
    void literalsKeepText();
    void objectOfPropertyElement_data();
    void objectOfPropertyElement();
    void everyDescriptionIsTyped();
    void typeNodesFollowTheModel();
    void sequenceMembers();
    void sequencesInCyclesAreFreed_data();
    void sequencesInCyclesAreFreed();
    void onlySeqIsAContainer();
    void deepNesting();
    void emptyAboutDoesNotSwallowAnonymousNodes();
    void rss09Rewriting();
    void rss09NumberingLeavesTheDomAlone();
    void rss09ItemAsPropertyKeepsItsText();
};

// The rows separate three ways to fail: input that gives no XML document (NotXml), XML whose root
// is not in the RDF namespace (NoParserAccepted), and RDF without an RSS channel
// (InvalidDocument).
void TestParser::acceptAndErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("feed");
    QTest::addColumn<int>("error");

    QTest::newRow("rss10") << rss10(Channel) << true << int(NoError);
    // The root counts by its namespace, not by its local name, so rdf:Feeds is taken like rdf:RDF.
    QTest::newRow("root-named-otherwise")
        << QByteArray("<rdf:Feeds xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">"
                      "<channel rdf:about=\"urn:c\"/></rdf:Feeds>")
        << true << int(NoError);
    QTest::newRow("rdf-in-no-namespace") << QByteArray("<RDF><channel about=\"urn:c\"/></RDF>") << false << int(NoParserAccepted);
    // Only the final "#" is missing from the namespace, and that is enough for no parser to accept
    // it. Namespaces of the root are compared strictly.
    QTest::newRow("rdf-in-other-namespace")
        << QByteArray("<x:RDF xmlns:x=\"http://www.w3.org/1999/02/22-rdf-syntax-ns\"><channel/></x:RDF>") << false
        << int(NoParserAccepted);
    QTest::newRow("no-channel") << rss10("<item rdf:about=\"urn:i\"><title>T</title></item>") << false << int(InvalidDocument);
    // The local name alone does not make a channel; the element must be in an RSS namespace.
    QTest::newRow("channel-in-wrong-namespace") << rss10("<ex:channel rdf:about=\"urn:c\"/>") << false << int(InvalidDocument);
    QTest::newRow("empty-root") << rss10("") << false << int(InvalidDocument);
    // Cut short, the document is repaired (closed at the end), but it holds no channel.
    QTest::newRow("truncated") << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">") << false << int(InvalidDocument);
    QTest::newRow("not-xml") << QByteArray("rdf:RDF & <") << false << int(NotXml);
    QTest::newRow("empty") << QByteArray() << false << int(NotXml);
}

void TestParser::acceptAndErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, feed);
    QFETCH(int, error);
    // From here to the end of the row any logged warning is a failure, so bad input has to be
    // reported through lastError() alone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const FeedPtr parsed = parseFeed(bytes);
    QCOMPARE(bool(parsed), feed);
    QCOMPARE(int(parserCollection()->lastError()), error);
    if (feed) {
        QVERIFY(documentOf(parsed).isValid());
        // The prefix "urn:c" fits both channels used in the accepted rows, "urn:channel" and
        // "urn:c".
        QVERIFY(documentOf(parsed).resource()->uri().startsWith(QLatin1String("urn:c")));
    }
}

void TestParser::aboutAttribute()
{
    // Three items that differ in rdf:about: absent, empty, and padded with blanks.
    Model model = modelOf("<item><title>anonymous</title></item>"
                          "<item rdf:about=\"\"><title>empty</title></item>"
                          "<item rdf:about=\" urn:spaced \"><title>named</title></item>");
    // The new Resource is in no model and serves only as a key: the lookup goes by its URI.
    QList<ResourcePtr> items = model.resourcesWithType(ResourcePtr(new Resource(rssNs() + "item")));
    QCOMPARE(items.size(), 3);
    // Keyed by title, so the test does not depend on the order in which the model lists its
    // resources.
    QMap<QString, ResourcePtr> byTitle;
    for (const ResourcePtr &item : std::as_const(items))
        byTitle.insert(stringOf(item, rssNs() + "title"), item);

    // Without rdf:about the node is anonymous but still has a URI, a generated one of 38
    // characters.
    QVERIFY(byTitle.value("anonymous")->isAnon());
    QCOMPARE(byTitle.value("anonymous")->uri().size(), 38);
    // An empty rdf:about is a name like any other, so the node is not anonymous although its URI
    // is empty.
    QVERIFY(!byTitle.value("empty")->isAnon());
    QCOMPARE(byTitle.value("empty")->uri(), QString());
    // The blanks around the URI are kept; trimming them would make this a different resource.
    QCOMPARE(byTitle.value("named")->uri(), QStringLiteral(" urn:spaced "));
}

void TestParser::literalsKeepText()
{
    // Each property has its text broken up in another way: outer blanks, a CDATA section followed
    // by ordinary text, and a comment in the middle. The literal joins the text parts, skips the
    // comment and trims nothing.
    Model model = modelOf("<item rdf:about=\"urn:i\">"
                          "<title>  padded title \n</title>"
                          "<description><![CDATA[<b>bold</b>]]> and &amp; text</description>"
                          "<link>http://example.org/<!-- a comment -->page</link>"
                          "</item>");
    const ResourcePtr item = resourceFor(model, "urn:i");
    QCOMPARE(stringOf(item, rssNs() + "title"), QStringLiteral("  padded title \n"));
    QCOMPARE(stringOf(item, rssNs() + "description"), QStringLiteral("<b>bold</b> and & text"));
    QCOMPARE(stringOf(item, rssNs() + "link"), QStringLiteral("http://example.org/page"));
}

void TestParser::objectOfPropertyElement_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("literal");   // expected text, or null for a resource object
    QTest::addColumn<QString>("resource");  // expected URI of a resource object; "anon" for anonymous

    // Each row fills either the literal or the resource column and leaves the other null; the test
    // picks its checks by which one is null.
    QTest::newRow("text") << QByteArray("<ex:p>value</ex:p>") << "value" << QString();
    QTest::newRow("padded-text") << QByteArray("<ex:p> v </ex:p>") << " v " << QString();
    // The DOM drops text nodes made only of blanks, which leaves an empty element.
    QTest::newRow("blank-text") << QByteArray("<ex:p> </ex:p>") << QString() << "anon";
    QTest::newRow("resource-attribute") << QByteArray("<ex:p rdf:resource=\"urn:target\"/>") << QString() << "urn:target";
    // rdf:resource decides the object before any content is looked at, so the text is lost.
    QTest::newRow("resource-attribute-wins-over-text") << QByteArray("<ex:p rdf:resource=\"urn:target\">text</ex:p>") << QString() << "urn:target";
    QTest::newRow("empty-element") << QByteArray("<ex:p></ex:p>") << QString() << "anon";
    QTest::newRow("self-closing") << QByteArray("<ex:p/>") << QString() << "anon";
    QTest::newRow("comment-only") << QByteArray("<ex:p><!-- nothing --></ex:p>") << QString() << "anon";
    QTest::newRow("nested-description") << QByteArray("<ex:p><ex:Thing rdf:about=\"urn:nested\"/></ex:p>") << QString() << "urn:nested";
    QTest::newRow("text-beside-child-is-ignored") << QByteArray("<ex:p>before<ex:Thing rdf:about=\"urn:nested\"/>after</ex:p>") << QString() << "urn:nested";
    QTest::newRow("last-child-element-wins")
        << QByteArray("<ex:p><ex:Thing rdf:about=\"urn:first\"/><ex:Thing rdf:about=\"urn:last\"/></ex:p>") << QString() << "urn:last";
}

// Each row's element is the only property of one item. The prefix ex stands for "urn:example:", so
// ex:p is looked up as "urn:example:p".
void TestParser::objectOfPropertyElement()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, literal);
    QFETCH(QString, resource);
    Model model = modelOf("<item rdf:about=\"urn:i\">" + element + "</item>");
    const QList<StatementPtr> statements = resourceFor(model, "urn:i")->properties(term("urn:example:p"));
    // One property element makes one statement, whatever it contains, even with two child
    // elements.
    QCOMPARE(statements.size(), 1);
    const StatementPtr statement = statements.first();
    QCOMPARE(statement->asString(), literal);
    // QCOMPARE takes a null and an empty string as equal, so nullness is compared apart: a
    // resource object must give a null string and not just an empty one.
    QCOMPARE(statement->asString().isNull(), literal.isNull());
    if (resource.isNull()) {
        QVERIFY(statement->object()->isLiteral());
        return;
    }
    const ResourcePtr object = statement->asResource();
    QVERIFY(!object->isNull());
    // The URI of an anonymous node is generated and cannot be foreseen, so only its being
    // anonymous is checked.
    if (resource == QLatin1String("anon"))
        QVERIFY(object->isAnon());
    else
        QCOMPARE(object->uri(), resource);
    // Only the last child element is described; earlier ones leave no trace.
    QVERIFY(!resourceFor(model, "urn:first")->hasProperty(term(rdfNs() + "type")));
}

void TestParser::everyDescriptionIsTyped()
{
    Model model = modelOf("<rdf:Description rdf:about=\"urn:d\" ex:attribute=\"ignored\">"
                          "<rdf:type rdf:resource=\"http://purl.org/rss/1.0/item\"/>"
                          "<ex:p><ex:Inner rdf:ID=\"x\"/></ex:p>"
                          "</rdf:Description>");
    const ResourcePtr description = resourceFor(model, "urn:d");
    QVERIFY(hasType(description, rdfNs() + "Description"));
    // An rdf:type child is an ordinary property, and as such a type statement.
    QVERIFY(hasType(description, rssNs() + "item"));
    // One type from the element name rdf:Description and one from the rdf:type child. The
    // attribute ex:attribute adds no statement.
    QCOMPARE(description->properties(term(rdfNs() + "type")).size(), 2);
    QVERIFY(!description->hasProperty(term("urn:example:attribute")));
    // rdf:ID means nothing: the inner description is anonymous, typed by its element name.
    const ResourcePtr inner = description->property(term("urn:example:p"))->asResource();
    QVERIFY(inner->isAnon());
    QVERIFY(hasType(inner, "urn:example:Inner"));
    // The empty property element's fresh node is typed too, by a fresh anonymous node.
    Model empty = modelOf("<item rdf:about=\"urn:i\"><ex:p/></item>");
    // The empty element becomes an anonymous node, whose single type statement points to yet
    // another anonymous node.
    const ResourcePtr blank = resourceFor(empty, "urn:i")->property(term("urn:example:p"))->asResource();
    QCOMPARE(blank->properties(term(rdfNs() + "type")).size(), 1);
    QVERIFY(blank->property(term(rdfNs() + "type"))->asResource()->isAnon());
}

void TestParser::typeNodesFollowTheModel()
{
    // The first statement brings in the rdf:type property, which from then on is the node
    // for its URI: an element named rdf:type before it and one after it are typed by
    // different nodes.
    const QByteArray bytes = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">"
                             "<rdf:type rdf:about=\"urn:first\"/><channel rdf:about=\"urn:c\"/>"
                             "<rdf:type rdf:about=\"urn:second\"/></rdf:RDF>";
    // The order of the three elements matters: one rdf:type element comes before the channel,
    // whose statements bring in the type property, and one after it.
    const RDF::Document doc = parseDocument(bytes);
    QVERIFY(doc.isValid());
    Model model = doc.resource()->model();
    const ResourcePtr first = resourceFor(model, "urn:first")->property(term(rdfNs() + "type"))->asResource();
    const ResourcePtr second = resourceFor(model, "urn:second")->property(term(rdfNs() + "type"))->asResource();
    QCOMPARE(first->uri(), rdfNs() + "type");
    QCOMPARE(second->uri(), rdfNs() + "type");
    // Both URIs are the same, so only id() and isProperty() can tell the nodes apart. The first
    // element was typed by a plain resource made before the property existed, the second by the
    // property node itself.
    QVERIFY(first->id() != second->id());
    QVERIFY(!first->isProperty());
    QVERIFY(second->isProperty());
}

void TestParser::sequenceMembers()
{
    // The four list entries cover a literal, a reference, a description written in place, and the
    // same reference once more.
    Model model = modelOf("<ex:Holder rdf:about=\"urn:h\"><ex:list><rdf:Seq rdf:about=\"urn:seq\">"
                          "<rdf:li>a literal</rdf:li>"
                          "<rdf:li rdf:resource=\"urn:linked\"/>"
                          "<rdf:li><ex:Thing rdf:about=\"urn:described\"><ex:p>x</ex:p></ex:Thing></rdf:li>"
                          "<rdf:li rdf:resource=\"urn:linked\"/>"
                          "<ex:other>kept as a statement</ex:other>"
                          "</rdf:Seq></ex:list></ex:Holder>");
    const NodePtr object = resourceFor(model, "urn:h")->property(term("urn:example:list"))->object();
    QVERIFY(object->isSequence());
    // The cast is valid only because isSequence() was checked above; a failed QVERIFY leaves the
    // function before this line.
    const QList<NodePtr> members = object.staticCast<Sequence>()->items();
    QCOMPARE(members.size(), 4);
    QVERIFY(members.at(0)->isLiteral());
    QCOMPARE(members.at(0)->text(), QStringLiteral("a literal"));
    QCOMPARE(members.at(1).staticCast<Resource>()->uri(), QStringLiteral("urn:linked"));
    QCOMPARE(members.at(2).staticCast<Resource>()->uri(), QStringLiteral("urn:described"));
    QCOMPARE(stringOf(members.at(2).staticCast<Resource>(), "urn:example:p"), QStringLiteral("x"));
    // Shared pointers compare by address: both references to "urn:linked" give the same node, and
    // the repeated entry is kept as a member of its own.
    QCOMPARE(members.at(3), members.at(1));

    // Members are no statements; other children of the sequence are.
    const ResourcePtr seq = resourceFor(model, "urn:seq");
    QVERIFY(!seq->hasProperty(term(rdfNs() + "li")));
    QCOMPARE(stringOf(seq, "urn:example:other"), QStringLiteral("kept as a statement"));
    QVERIFY(hasType(seq, rdfNs() + "Seq"));
}

// Each body makes a sequence that reaches itself through its members, directly or through another
// sequence. If members held each other by strong shared pointers alone, such a ring would never be
// freed.
void TestParser::sequencesInCyclesAreFreed_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QStringList>("members");

    const QByteArray item = "<item rdf:about=\"urn:i\"><title>i</title></item>";
    QTest::newRow("seq-lists-itself")
        << QByteArray("<rdf:Seq rdf:about=\"urn:s\"><rdf:li rdf:resource=\"urn:s\"/></rdf:Seq>") << "urn:s"
        << QStringList{"urn:s"};
    // "urn:a" lists "urn:b", which lists "urn:a" again: a ring of two. Only the members of the
    // outer sequence are compared, hence the single "urn:b".
    QTest::newRow("seqs-list-each-other")
        << QByteArray("<rdf:Seq rdf:about=\"urn:a\"><rdf:li><rdf:Seq rdf:about=\"urn:b\">"
                      "<rdf:li rdf:resource=\"urn:a\"/></rdf:Seq></rdf:li></rdf:Seq>")
        << "urn:a" << QStringList{"urn:b"};
    // modelOf() puts the test channel in front, so this document has two channels; the one here
    // holds the sequence in its items property.
    QTest::newRow("channel-seq-lists-itself")
        << QByteArray("<channel rdf:about=\"urn:c\"><title>t</title><items><rdf:Seq rdf:about=\"urn:s\">"
                      "<rdf:li rdf:resource=\"urn:s\"/><rdf:li rdf:resource=\"urn:i\"/></rdf:Seq></items></channel>")
               + item
        << "urn:s" << QStringList{"urn:s", "urn:i"};
    // The sequence takes over the channel's node, so its member "urn:c" is the sequence.
    QTest::newRow("seq-takes-over-channel-uri")
        << QByteArray("<rdf:Description rdf:about=\"urn:c\"><rdf:type rdf:resource=\"http://purl.org/rss/1.0/channel\"/>"
                      "<title>t</title><items rdf:resource=\"urn:c\"/></rdf:Description>"
                      "<rdf:Seq rdf:about=\"urn:c\"><rdf:li rdf:resource=\"urn:c\"/><rdf:li rdf:resource=\"urn:i\"/></rdf:Seq>")
               + item
        << "urn:c" << QStringList{"urn:c", "urn:i"};
}

// Checks the members first, to be sure that the ring really exists, and only then that it is
// freed. Without the first part a parser that dropped the cyclic entry would pass.
void TestParser::sequencesInCyclesAreFreed()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, sequence);
    QFETCH(QStringList, members);

    // Declared outside the block so that it outlives the model and all strong pointers in there. A
    // weak pointer does not keep its node alive and turns null once the node is deleted.
    QWeakPointer<Node> watched;
    {
        Model model = modelOf(body);
        const ResourcePtr node = resourceFor(model, sequence);
        QVERIFY(node->isSequence());
        QStringList uris;
        const QList<NodePtr> items = node.staticCast<Sequence>()->items();
        for (const NodePtr &member : items)
            uris.append(member.staticCast<Resource>()->uri());
        QCOMPARE(uris, members);
        // At the closing brace the node, the member list and the model go away, which are the last
        // strong references held by the test.
        watched = node;
    }
    // With the document and the model gone, nothing may keep the sequences alive.
    QVERIFY(watched.isNull());
}

// For a Bag the rdf:li elements stay ordinary properties. They are not renumbered to rdf:_1 and
// rdf:_2 either, so both are found under rdf:li, in document order.
void TestParser::onlySeqIsAContainer()
{
    Model model = modelOf("<ex:Holder rdf:about=\"urn:h\"><ex:list><rdf:Bag rdf:about=\"urn:bag\">"
                          "<rdf:li>one</rdf:li><rdf:li>two</rdf:li><rdf:_3>three</rdf:_3>"
                          "</rdf:Bag></ex:list></ex:Holder>");
    const ResourcePtr bag = resourceFor(model, "urn:bag");
    QVERIFY(!bag->isSequence());
    const QList<StatementPtr> members = bag->properties(term(rdfNs() + "li"));
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.at(0)->asString(), QStringLiteral("one"));
    QCOMPARE(members.at(1)->asString(), QStringLiteral("two"));
    // A numbered member written out in the XML is an ordinary property as well, under its own
    // name.
    QCOMPARE(stringOf(bag, rdfNs() + "_3"), QStringLiteral("three"));
}

void TestParser::deepNesting()
{
    // A chain of descriptions, each linked to the next by a property element: two
    // elements per level, deep enough to matter, shallow enough for the source to take.
    const int levels = 1900;
    QByteArray chain = "<ex:Node rdf:about=\"urn:level:0\">";
    for (int i = 1; i < levels; ++i)
        chain += "<ex:next><ex:Node rdf:about=\"urn:level:" + QByteArray::number(i) + "\">";
    chain += "<ex:value>bottom</ex:value>";
    // Closes levels 1899 to 1, each with its link; level 0 has no link around it and is closed
    // after the loop.
    for (int i = 1; i < levels; ++i)
        chain += "</ex:Node></ex:next>";
    chain += "</ex:Node>";
    Model model = modelOf(chain);

    ResourcePtr node = resourceFor(model, "urn:level:0");
    // Takes 1899 steps from "urn:level:0", so it ends at "urn:level:1899". A link lost anywhere on
    // the way would stop the walk short.
    for (int i = 1; i < levels; ++i)
        node = node->property(term("urn:example:next"))->asResource();
    QCOMPARE(node->uri(), QStringLiteral("urn:level:%1").arg(levels - 1));
    QCOMPARE(stringOf(node, "urn:example:value"), QStringLiteral("bottom"));

    // Far deeper input is refused before any DOM is built; it must not bring the process down.
    const int hostile = 100000;
    // Here 100000 property elements are nested directly in each other around a single character.
    // The XML is well formed, so its depth is the only reason to refuse it.
    QByteArray deep = rss10(Channel + "<item rdf:about=\"urn:deep\">" + QByteArray("<ex:p>").repeated(hostile) + "x"
                            + QByteArray("</ex:p>").repeated(hostile) + "</item>");
    // Set only now, so it covers the refusal and not the parse above. The refusal must be silent
    // and show up as NotXml.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!parseFeed(deep));
    QCOMPARE(parserCollection()->lastError(), NotXml);
}

void TestParser::emptyAboutDoesNotSwallowAnonymousNodes()
{
    // rdf:about="" names the document itself. Anonymous nodes (here the item sequence and
    // an item) must stay nodes of their own rather than merge into that resource.
    const RDF::Document doc = parseDocument(rss10("<channel rdf:about=\"\"><title>Channel</title>"
                                                  "<items><rdf:Seq><rdf:li rdf:resource=\"urn:b\"/></rdf:Seq></items></channel>"
                                                  "<item><title>Anonymous</title></item>"
                                                  "<item rdf:about=\"urn:b\"><title>Named</title></item>"));
    QVERIFY(doc.isValid());
    QCOMPARE(doc.title(), QStringLiteral("Channel"));
    // The sequence lists only "urn:b", yet the anonymous item comes back too, in front of the
    // listed one. Had it merged with the channel, its title would have become a second title of
    // the channel and one item would be missing.
    const QList<RDF::Item> items = doc.items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).rawTitle(), QStringLiteral("Anonymous"));
    QCOMPARE(items.at(1).rawTitle(), QStringLiteral("Named"));
}

void TestParser::rss09Rewriting()
{
    // RSS 0.9 has no item sequence and no rdf:about on its elements. The parser has to add RSS 1.0
    // statements and build a sequence before the document's getters find anything.
    const QByteArray bytes = rss09("<channel><title>Old</title><link>http://old.example/</link>"
                                   "<description>Netscape era</description></channel>"
                                   "<image><title>Logo</title><url>http://old.example/logo.gif</url><link>http://old.example/</link></image>"
                                   "<item><title>Third</title><link>http://old.example/3</link></item>"
                                   "<item><title>First</title><link>http://old.example/1</link></item>"
                                   "<item><title>Second</title><link>http://old.example/2</link></item>"
                                   "<textinput><title>Search</title><name>q</name><link>http://old.example/s</link></textinput>");
    const RDF::Document doc = parseDocument(bytes);
    QVERIFY(doc.isValid());
    QCOMPARE(doc.title(), QStringLiteral("Old"));
    QCOMPARE(doc.link(), QStringLiteral("http://old.example/"));
    QCOMPARE(doc.description(), QStringLiteral("Netscape era"));

    // Anonymous items, so their URIs are random: only the built sequence can give this order.
    const QList<RDF::Item> items = doc.items();
    QCOMPARE(items.size(), 3);
    const QStringList titles{items.at(0).rawTitle(), items.at(1).rawTitle(), items.at(2).rawTitle()};
    // The titles are in neither alphabetical nor reverse order, so a sorted result cannot pass for
    // document order.
    QCOMPARE(titles, (QStringList{"Third", "First", "Second"}));
    QCOMPARE(items.at(1).link(), QStringLiteral("http://old.example/1"));

    const ResourcePtr channel = doc.resource();
    // The channel keeps its RSS 0.9 type and gets the RSS 1.0 type beside it, so a search by
    // either one finds it.
    QVERIFY(hasType(channel, rss09Ns() + "channel"));
    QVERIFY(hasType(channel, rssNs() + "channel"));
    // The RSS 0.9 statements stay beside their RSS 1.0 copies.
    QCOMPARE(stringOf(channel, rss09Ns() + "title"), QStringLiteral("Old"));

    // Images and text inputs get RSS 1.0 properties but stay unlinked from the channel.
    QVERIFY(doc.image().isNull());
    // The getters follow links from the channel, so both results are null although the nodes
    // exist. The checks below find them through the model by type.
    QVERIFY(doc.textInput().isNull());
    Model model = channel->model();
    // The new property is found on a node looked up by its old type, which shows that the copy was
    // made on the same node.
    const QList<ResourcePtr> images = model.resourcesWithType(ResourcePtr(new Resource(rss09Ns() + "image")));
    QCOMPARE(images.size(), 1);
    QCOMPARE(stringOf(images.first(), rssNs() + "url"), QStringLiteral("http://old.example/logo.gif"));
    const QList<ResourcePtr> inputs = model.resourcesWithType(ResourcePtr(new Resource(rss09Ns() + "textinput")));
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(stringOf(inputs.first(), rssNs() + "name"), QStringLiteral("q"));

    // Without a channel there is no RSS 1.0 channel to hang the items on.
    QVERIFY(!parseFeed(rss09("<item><title>Orphan</title></item>")));
    QCOMPARE(parserCollection()->lastError(), InvalidDocument);
}

void TestParser::rss09NumberingLeavesTheDomAlone()
{
    // The source is kept in a variable because the test needs its DOM before and after parsing,
    // and parses it twice.
    const DocumentSource source(rss09("<channel><title>Old</title></channel>"
                                      "<item><title>A</title></item><item><title>B</title></item>"),
                                QString());
    // Serialised before the first parse. Any number, attribute or element that the parser left in
    // the source's tree would make the later text differ.
    const QString before = source.asDomDocument().toString();
    QVERIFY(Varnel::parse(source));
    QCOMPARE(source.asDomDocument().toString(), before);
    // Looks at the items directly as well: each must still have its title as the only child, with
    // no number added next to it.
    QDomNodeList items = source.asDomDocument().elementsByTagNameNS(rss09Ns(), QStringLiteral("item"));
    QCOMPARE(items.size(), 2);
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items.item(i).childNodes().size(), 1);

    // A second parse of the same source keeps the order and still leaves the DOM alone.
    const FeedPtr again = Varnel::parse(source);
    QVERIFY(again);
    QCOMPARE(source.asDomDocument().toString(), before);
    // Numbers left over from the first parse could have upset the order here; A before B shows
    // that the second parse started afresh.
    const QList<RDF::Item> parsed = documentOf(again).items();
    QCOMPARE(parsed.size(), 2);
    QCOMPARE(parsed.at(0).rawTitle(), QStringLiteral("A"));
    QCOMPARE(parsed.at(1).rawTitle(), QStringLiteral("B"));

    // RSS 1.0 documents are left alone.
    const DocumentSource rss10Source(rss10(Channel + "<item rdf:about=\"urn:i\"><title>T</title></item>"), QString());
    // The item must again have one child after the parse, as no numbering applies to this format.
    QVERIFY(Varnel::parse(rss10Source));
    const QDomElement item = rss10Source.asDomDocument().elementsByTagNameNS(rssNs(), QStringLiteral("item")).item(0).toElement();
    QCOMPARE(item.childNodes().size(), 1);
}

void TestParser::rss09ItemAsPropertyKeepsItsText()
{
    // An RSS 0.9 item element used as a property is numbered like any other but keeps
    // its text as the property's value.
    const DocumentSource source(rss09("<channel><title>Old</title><item>plain</item></channel>"
                                      "<item><title>A</title></item>"),
                                QString());
    const FeedPtr feed = Varnel::parse(source);
    QVERIFY(feed);
    const RDF::Document doc = documentOf(feed);
    // The text must come back as "plain" exactly; a number written into the element would have
    // changed it or turned the literal into a resource.
    QCOMPARE(stringOf(doc.resource(), rss09Ns() + "item"), QStringLiteral("plain"));
    // The element inside the channel is a value and not an item, so only "A" is counted.
    QCOMPARE(doc.items().size(), 1);
    QCOMPARE(doc.items().at(0).rawTitle(), QStringLiteral("A"));
}

// Needs no display, as the parser works on bytes and strings only. The moc include belongs after
// the class definition, since the class with Q_OBJECT is in this source file.
QTEST_GUILESS_MAIN(TestParser)
#include "tst_parser.moc"
