/*
 * Parses short XML strings into QDom trees and checks what ElementWrapper reports about single
 * elements in them: child lookups, text, base URI, language, markup and equality. Most tests go
 * the same way: parseXml builds the tree, find or documentElement picks a node, a wrapper is made
 * on it, and its answers are compared with literals or with what QDom gives for the same node. A
 * wrapper keeps its list of children from the first lookup on, so the order of lookups and tree
 * changes matters wherever a test edits the tree. The last tests cover the namespace functions,
 * including the mapping of variant spellings that the lookups rely on.
 */
#include <varnel/core/elementwrapper.h>
#include <varnel/core/namespaces.h>

#include <QDomDocument>
#include <QTest>

using namespace Varnel;

namespace {

// The document has to outlive the parsing step, so it is returned by value; QDomDocument is a
// handle to a shared tree, and the copy refers to the same nodes.
QDomDocument parseXml(const QString &xml)
{
    // The true argument turns on namespace processing. Without it QDom leaves localName() and
    // namespaceURI() null, and the namespace lookups tested below would have nothing to compare.
    QDomDocument doc;
    // The call stays outside Q_ASSERT because the macro drops its argument in builds without
    // assertions, and the document would then never be filled. Q_UNUSED keeps such builds free of
    // a warning about ok.
    const bool ok = bool(doc.setContent(xml, true));
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return doc;
}

// The first element below the root whose local name is @p name, at any depth.
QDomElement find(const QDomDocument &doc, const QString &name)
{
    // When nothing matches, the loop runs out and the caller gets a null element, which would turn
    // a wrapper made from it into a null wrapper. A misspelt name in a test therefore shows up as
    // empty answers, not as a crash.
    const QDomNodeList list = doc.elementsByTagName(name);
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i).isElement())
            return list.at(i).toElement();
    }
    return QDomElement();
}

// Written out here instead of being taken from dublinCoreNamespace(), so that namespaceURIs can
// compare the library's value with an independent one.
const char *const dc = "http://purl.org/dc/elements/1.1/";

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills a table, and the namesake then runs once per row and reads the columns by name with
// QFETCH, so column names and variable names must agree.
class TestElementWrapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullWrapper();
    void textLookups();
    void prefixedNameNeverMatches();
    void directChildrenOnly();
    void lookupsFollowDocumentOrder_data();
    void lookupsFollowDocumentOrder();
    void textAsTheDomGivesIt_data();
    void textAsTheDomGivesIt();
    void childrenFixedAtFirstLookup();
    void xmlBase_data();
    void xmlBase();
    void completeURI_data();
    void completeURI();
    void xmlLang();
    void childNodesAsXML();
    void identity();
    void namespaceURIs();
    void knownNamespaceSpellings_data();
    void knownNamespaceSpellings();
    void lookupsReadOtherSpellings();
};

// A wrapper without an element must answer every call with an empty value. The element text
// lookups are held to more than that: they have to return a null string, which is how callers
// recognise a missing element.
void TestElementWrapper::nullWrapper()
{
    const ElementWrapper w;
    QVERIFY(w.isNull());
    QVERIFY(w.element().isNull());
    QVERIFY(w.xmlBase().isEmpty());
    QVERIFY(w.xmlLang().isEmpty());
    QVERIFY(w.extractElementText(QStringLiteral("title")).isNull());
    QVERIFY(w.extractElementTextNS(QString(), QStringLiteral("title")).isNull());
    QVERIFY(w.firstElementByTagNameNS(QString(), QStringLiteral("title")).isNull());
    QVERIFY(w.elementsByTagName(QStringLiteral("title")).isEmpty());
    QVERIFY(w.elementsByTagNameNS(QString(), QStringLiteral("title")).isEmpty());
    QVERIFY(w.childNodesAsXML().isEmpty());
    QVERIFY(w.text().isEmpty());
    QVERIFY(!w.hasAttribute(QStringLiteral("a")));
    // With no element to ask, the caller's default has to come back, just as it would for an
    // attribute that is not set.
    QCOMPARE(w.attribute(QStringLiteral("a"), QStringLiteral("def")), QStringLiteral("def"));
    QCOMPARE(w.completeURI(QString()), QString());
    QVERIFY(w == ElementWrapper());
}

void TestElementWrapper::textLookups()
{
    // The three titles give each kind of lookup a different answer: D is in the dc namespace, A
    // and B are in none. The spaces around D and A show which calls trim.
    const QDomDocument doc = parseXml(QStringLiteral(
        "<item xmlns:dc='%1'><dc:title> D </dc:title><title>  A  </title><title>B</title></item>").arg(QLatin1String(dc)));
    const ElementWrapper w(doc.documentElement());

    // The local-name lookup does not look at namespaces: dc:title comes first and wins.
    QCOMPARE(w.extractElementText(QStringLiteral("title")), QStringLiteral("D"));
    QCOMPARE(w.elementsByTagName(QStringLiteral("title")).size(), 3);
    QCOMPARE(w.extractElementTextNS(QLatin1String(dc), QStringLiteral("title")), QStringLiteral("D"));
    // A null namespace string means "in no namespace", not "any namespace": dc:title is passed
    // over and A is found, and the list below holds just A and B.
    QCOMPARE(w.extractElementTextNS(QString(), QStringLiteral("title")), QStringLiteral("A"));
    QCOMPARE(w.elementsByTagNameNS(QString(), QStringLiteral("title")).size(), 2);
    QCOMPARE(w.elementsByTagNameNS(QString(), QStringLiteral("title")).at(1).text(), QStringLiteral("B"));
    // The element's own text() keeps the spaces that extractElementTextNS removed above, so
    // trimming belongs to the extract functions and not to the wrapper's text.
    QCOMPARE(w.firstElementByTagNameNS(QLatin1String(dc), QStringLiteral("title")).text(), QStringLiteral(" D "));
    QVERIFY(w.extractElementText(QStringLiteral("missing")).isNull());
    QVERIFY(w.extractElementTextNS(QLatin1String(dc), QStringLiteral("missing")).isNull());
}

// Lookups compare local names, and the local name of dc:title is "title". The prefix is free for
// each document to choose, so a caller has to name the namespace URI instead.
void TestElementWrapper::prefixedNameNeverMatches()
{
    const QDomDocument doc = parseXml(QStringLiteral("<item xmlns:dc='%1'><dc:title>D</dc:title></item>").arg(QLatin1String(dc)));
    const ElementWrapper w(doc.documentElement());
    QVERIFY(w.extractElementText(QStringLiteral("dc:title")).isNull());
    QVERIFY(w.elementsByTagName(QStringLiteral("dc:title")).isEmpty());
}

void TestElementWrapper::directChildrenOnly()
{
    // The nested title comes first in document order, so a search through all descendants would
    // find two titles and return "deep". The comment node between the elements must be stepped
    // over.
    const QDomDocument doc = parseXml(QStringLiteral("<item><group><title>deep</title></group><!-- c --><title>top</title></item>"));
    const ElementWrapper w(doc.documentElement());
    QCOMPARE(w.elementsByTagName(QStringLiteral("title")).size(), 1);
    QCOMPARE(w.elementsByTagNameNS(QString(), QStringLiteral("title")).size(), 1);
    QCOMPARE(w.extractElementTextNS(QString(), QStringLiteral("title")), QStringLiteral("top"));
}

namespace {

// The lookups as the wrapper documents them: every direct child element in document
// order, compared on local name and then namespace URI.
QList<QDomElement> walkChildren(const QDomElement &parent, const QString &ns, const QString &local)
{
    // Serves as the reference for the wrapper's lookups. The URI is compared exactly, although a
    // null and an empty string count as equal, so the rows that use it must keep to namespaces
    // that have no other known spelling.
    QList<QDomElement> found;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.localName() == local && n.namespaceURI() == ns)
            found.append(n.toElement());
    }
    return found;
}

} // namespace

void TestElementWrapper::lookupsFollowDocumentOrder_data()
{
    QTest::addColumn<QString>("xml");

    // Names that agree in length and end characters, namespaces that agree in length and
    // last character, text, comments and processing instructions between the elements.
    QTest::newRow("look-alike-names") << QStringLiteral(
        "<r xmlns:a='urn:a:x' xmlns:b='urn:b:x'><dota>1</dota><b:data>2</b:data>text<data>3</data>"
        "<a:data>4</a:data><!-- c --><data>5</data><?pi data?><a:dota>6</a:dota><b:data>7</b:data></r>");
    // The first and third t are in no namespace, as xmlns='' takes back the default, and the
    // second is in urn:d. Looking up t without a namespace must give 1 and 3; "deep" is a
    // grandchild and belongs to no result.
    QTest::newRow("default-namespace-inside") << QStringLiteral(
        "<r><t>1</t><t xmlns='urn:d'>2</t><x xmlns='urn:d'><t>deep</t></x><t xmlns=''>3</t></r>");
    // The root has child nodes but no elements, so only the three fixed names in the test are
    // looked up, and each of them must find nothing.
    QTest::newRow("no-element-children") << QStringLiteral("<r>only text<!-- and a comment --></r>");
    // Makes 81 direct children: 40 pairs of i and j, then one k at the very end, which a lookup
    // reaches only if the whole list is kept.
    QTest::newRow("many-children") << QStringLiteral("<r>") + QStringLiteral("<i>x</i><j/>").repeated(40)
            + QStringLiteral("<k>last</k></r>");
}

void TestElementWrapper::lookupsFollowDocumentOrder()
{
    QFETCH(QString, xml);
    const QDomDocument doc = parseXml(xml);
    const QDomElement root = doc.documentElement();
    const ElementWrapper w(root);

    // Starts with names chosen apart from the children. In the look-alike row urn:c:x is bound
    // nowhere and must miss despite its resemblance to urn:a:x, while the empty namespace must
    // find the data elements 3 and 5.
    QList<QPair<QString, QString>> names{{QString(), QStringLiteral("missing")},
                                         {QStringLiteral("urn:c:x"), QStringLiteral("data")},
                                         {QStringLiteral(""), QStringLiteral("data")}};
    // Adds the name of every child, repeats included, so the same wrapper is asked for the same
    // name several times and has to give the same answer each time.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append({e.namespaceURI(), e.localName()});
    for (const auto &[ns, local] : std::as_const(names)) {
        const QList<QDomElement> expected = walkChildren(root, ns, local);
        const QList<QDomElement> found = w.elementsByTagNameNS(ns, local);
        // The sizes are compared first because QCOMPARE leaves the test on failure, which keeps
        // the index in the loop below within both lists.
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY(found.at(i) == expected.at(i));
        // value(0) on an empty list yields a null element, so this one line covers both cases: the
        // first match, or null when there is none. Comparing QDom elements tests for the same
        // node, not for equal content.
        QVERIFY(w.firstElementByTagNameNS(ns, local) == expected.value(0));
        const QString text = w.extractElementTextNS(ns, local);
        // A null text must mean "no such element" and nothing else. An element without text, such
        // as j in the many-children row, still has to give a string that is empty but not null.
        QCOMPARE(text.isNull(), expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(text, expected.first().text().trimmed());
    }
}

// Each row is a different make-up of the content of e, since text may come from one node or be
// joined from several. For example, "text-and-cdata" has to read as "a <b> c", and
// "text-and-element" as "a b c".
void TestElementWrapper::textAsTheDomGivesIt_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("addTextWithoutData");

    QTest::newRow("one-text") << QStringLiteral("<r><e>  plain text \n</e></r>") << false;
    QTest::newRow("one-cdata") << QStringLiteral("<r><e><![CDATA[ <b>markup</b> ]]></e></r>") << false;
    QTest::newRow("text-and-cdata") << QStringLiteral("<r><e>a <![CDATA[<b>]]> c</e></r>") << false;
    QTest::newRow("text-and-element") << QStringLiteral("<r><e>a <i>b</i> c</e></r>") << false;
    QTest::newRow("only-element") << QStringLiteral("<r><e><i> b </i></e></r>") << false;
    // The text is not in the first child here: the comment adds nothing, and the result must be
    // "y".
    QTest::newRow("comment-then-text") << QStringLiteral("<r><e><!-- x -->y</e></r>") << false;
    QTest::newRow("only-comment") << QStringLiteral("<r><e><!-- x --></e></r>") << false;
    QTest::newRow("empty") << QStringLiteral("<r><e/></r>") << false;
    QTest::newRow("entities") << QStringLiteral("<r><e>&amp;&lt;&#233;</e></r>") << false;
    // A text node made through the DOM without data.
    QTest::newRow("text-without-data") << QStringLiteral("<r><e/></r>") << true;
}

void TestElementWrapper::textAsTheDomGivesIt()
{
    QFETCH(QString, xml);
    QFETCH(bool, addTextWithoutData);
    QDomDocument doc = parseXml(xml);
    QDomElement e = find(doc, QStringLiteral("e"));
    // The parser does not produce such a node for <e/>, so it is added by hand. The element e is a
    // handle to the node inside doc, which means the lookup through the root further down sees the
    // addition too.
    if (addTextWithoutData)
        e.appendChild(doc.createTextNode(QString()));
    const QString dom = e.text();

    const QString text = ElementWrapper(e).text();
    QCOMPARE(text, dom);
    // QCOMPARE treats a null and an empty string as equal, so the difference between them needs a
    // check of its own.
    QCOMPARE(text.isNull(), dom.isNull());
    // An empty element still has a text: empty, not null, so that callers can tell it
    // from a missing one.
    const QString extracted = ElementWrapper(doc.documentElement()).extractElementTextNS(QString(), QStringLiteral("e"));
    QCOMPARE(extracted, dom.trimmed());
    QVERIFY(!extracted.isNull());
}

// Pins the moment at which a wrapper settles its children: at the first lookup, not at
// construction. A child added later is found only by a wrapper that has not looked yet.
void TestElementWrapper::childrenFixedAtFirstLookup()
{
    QDomDocument doc = parseXml(QStringLiteral("<r xml:base='http://example.org/'><a>1</a><b><p>x</p></b></r>"));
    QDomElement root = doc.documentElement();
    const ElementWrapper early(root);
    root.appendChild(doc.createElementNS(QString(), QStringLiteral("c")));
    // No lookup yet: the child added before it is seen.
    QVERIFY(!early.firstElementByTagNameNS(QString(), QStringLiteral("c")).isNull());

    const ElementWrapper w(root);
    // This lookup fixes the children of w as a, b and c. The copy is made afterwards and takes
    // over that state, so d, which is appended next, stays unknown to both.
    QCOMPARE(w.extractElementTextNS(QString(), QStringLiteral("a")), QStringLiteral("1"));
    const ElementWrapper copy(w);
    root.appendChild(doc.createElementNS(QString(), QStringLiteral("d")));
    QVERIFY(w.firstElementByTagNameNS(QString(), QStringLiteral("d")).isNull());
    QVERIFY(copy.elementsByTagNameNS(QString(), QStringLiteral("d")).isEmpty());
    // A new wrapper on the same node does find d, which shows that the tree has changed and that
    // the misses above come from the kept list.
    QCOMPARE(ElementWrapper(root).elementsByTagNameNS(QString(), QStringLiteral("d")).size(), 1);

    // The base childNodesAsXML writes goes into the markup only: the tree and the lookups
    // stay as they were.
    const QDomElement b = w.firstElementByTagNameNS(QString(), QStringLiteral("b"));
    QVERIFY(ElementWrapper::childNodesAsXML(root).contains(QStringLiteral("xml:base")));
    QVERIFY(!b.hasAttributeNS(xmlNamespace(), QStringLiteral("base")));
    QVERIFY(w.firstElementByTagNameNS(QString(), QStringLiteral("b")) == b);
    QCOMPARE(w.extractElementTextNS(QString(), QStringLiteral("b")), QStringLiteral("x"));
}

// The element e is asked for its base, which is put together from the xml:base values of its
// ancestors and its own.
void TestElementWrapper::xmlBase_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QStringLiteral("<r><e/></r>") << QString();
    QTest::newRow("root-absolute-plus-relative-segment")
        << QStringLiteral("<r xml:base='http://example.org/a/'><e xml:base='b/'/></r>")
        << QStringLiteral("http://example.org/a/b/");
    QTest::newRow("own-absolute-wins")
        << QStringLiteral("<r xml:base='http://example.org/a/'><e xml:base='http://other.example/x'/></r>")
        << QStringLiteral("http://other.example/x");
    // The element m has no xml:base, so the search has to go on past it to the root.
    QTest::newRow("inherited-only")
        << QStringLiteral("<r xml:base='http://example.org/a/'><m><e/></m></r>")
        << QStringLiteral("http://example.org/a/");
    QTest::newRow("three-levels")
        << QStringLiteral("<r xml:base='http://example.org/a/'><m xml:base='../b/'><e xml:base='c.html'/></m></r>")
        << QStringLiteral("http://example.org/b/c.html");
}

void TestElementWrapper::xmlBase()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    const QDomDocument doc = parseXml(xml);
    const ElementWrapper w(find(doc, QStringLiteral("e")));
    QCOMPARE(w.xmlBase(), expected);
    // The copy is taken after the original has already been asked, so whatever state that first
    // call left behind must give the same answer in the copy.
    const ElementWrapper copy(w);
    QCOMPARE(copy.xmlBase(), expected);
}

void TestElementWrapper::completeURI_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("expected");

    // Here e has no base of its own, so completeURI has to use the inherited one. The slash at its
    // end matters: without it, "post/1" would replace "blog" instead of going below it.
    const QString based = QStringLiteral("<r xml:base='http://example.org/blog/'><e/></r>");
    QTest::newRow("relative-joined") << based << QStringLiteral("post/1") << QStringLiteral("http://example.org/blog/post/1");
    QTest::newRow("absolute-ignores-base") << based << QStringLiteral("https://x.example/p") << QStringLiteral("https://x.example/p");
    // With no base to join, the relative URI is handed back as it is instead of being dropped.
    QTest::newRow("no-base-relative-unchanged") << QStringLiteral("<r><e/></r>") << QStringLiteral("post/1") << QStringLiteral("post/1");
    QTest::newRow("no-base-empty") << QStringLiteral("<r><e/></r>") << QString() << QString();
}

void TestElementWrapper::completeURI()
{
    QFETCH(QString, xml);
    QFETCH(QString, uri);
    QFETCH(QString, expected);
    const QDomDocument doc = parseXml(xml);
    QCOMPARE(ElementWrapper(find(doc, QStringLiteral("e"))).completeURI(uri), expected);
}

void TestElementWrapper::xmlLang()
{
    // Covers one case per branch: e takes the value of its parent, a has its own, e2 passes b and
    // reaches the root, and e3 meets an empty value. "DE-at" is in unusual letter case to show
    // that the value is not normalised.
    const QDomDocument doc = parseXml(QStringLiteral("<r xml:lang='en'><a xml:lang='DE-at'><e/></a><b><e2/></b><c xml:lang=''><e3/></c></r>"));
    QCOMPARE(ElementWrapper(find(doc, QStringLiteral("e"))).xmlLang(), QStringLiteral("DE-at"));
    QCOMPARE(ElementWrapper(find(doc, QStringLiteral("a"))).xmlLang(), QStringLiteral("DE-at"));
    QCOMPARE(ElementWrapper(find(doc, QStringLiteral("e2"))).xmlLang(), QStringLiteral("en"));
    // An empty xml:lang is a value of its own and stops the walk.
    QCOMPARE(ElementWrapper(find(doc, QStringLiteral("e3"))).xmlLang(), QString());
    const QDomDocument none = parseXml(QStringLiteral("<r><e/></r>"));
    QCOMPARE(ElementWrapper(find(none, QStringLiteral("e"))).xmlLang(), QString());
}

// The results are compared as exact strings, so these checks also depend on how QDom writes
// markup, including the places where it adds line breaks.
void TestElementWrapper::childNodesAsXML()
{
    {
        const QDomDocument doc = parseXml(QStringLiteral(
            "<r xml:base='http://example.org/'><content>  <p>Hi <b>x</b></p> tail &amp; more  </content></r>"));
        const QDomElement content = find(doc, QStringLiteral("content"));
        // The spaces at both ends of content are gone, and the ampersand is escaped again. The
        // line break before </p> is not in the source: QDom writes one after an element that no
        // text follows. The xmlns:xml declaration comes with the namespaced xml:base attribute.
        QCOMPARE(ElementWrapper::childNodesAsXML(content),
                 QStringLiteral("<p xml:base=\"http://example.org/\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\">Hi <b>x</b>\n </p> tail &amp; more"));
        // The base is in the markup only, not in the tree; the nested b gets none.
        QVERIFY(!content.firstChildElement().hasAttributeNS(xmlNamespace(), QStringLiteral("base")));
        QVERIFY(!content.firstChildElement().firstChildElement().hasAttributeNS(xmlNamespace(), QStringLiteral("base")));
        // This is the second call on the same element. A count of one shows that the nested b gets
        // no base and that repeated calls do not pile up attributes.
        QCOMPARE(ElementWrapper::childNodesAsXML(content).count(QStringLiteral("xml:base")), 1);
    }
    {
        // Without a base anywhere above, no xml:base may be written, so p comes out just as it
        // went in. This block also uses the member function instead of the static one.
        const QDomDocument doc = parseXml(QStringLiteral("<content><p>Hi</p> tail</content>"));
        QCOMPARE(ElementWrapper(doc.documentElement()).childNodesAsXML(), QStringLiteral("<p>Hi</p> tail"));
    }
    {
        // A base that p already carries has to win over the inherited one. The CDATA section must
        // stay a CDATA section, and as it is no element it cannot carry a base.
        const QDomDocument doc = parseXml(QStringLiteral(
            "<r xml:base='http://example.org/'><content><p xml:base='http://own.example/'>a</p><![CDATA[<x>]]></content></r>"));
        const QString xml = ElementWrapper::childNodesAsXML(find(doc, QStringLiteral("content")));
        QCOMPARE(xml, QStringLiteral("<p xml:base=\"http://own.example/\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\">a</p><![CDATA[<x>]]>"));
    }
    QCOMPARE(ElementWrapper::childNodesAsXML(QDomElement()), QString());
}

void TestElementWrapper::identity()
{
    // The two e elements look exactly alike, so only a comparison by node can tell them apart; one
    // that went by name or content would call them equal.
    const QDomDocument doc = parseXml(QStringLiteral("<r><e/><e/></r>"));
    const QDomElement first = doc.documentElement().firstChildElement();
    const QDomElement second = first.nextSiblingElement();
    QVERIFY(ElementWrapper(first) == ElementWrapper(first));
    QVERIFY(!(ElementWrapper(first) == ElementWrapper(second)));
    QVERIFY(!(ElementWrapper(first) == ElementWrapper()));
}

void TestElementWrapper::namespaceURIs()
{
    QCOMPARE(xmlNamespace(), QStringLiteral("http://www.w3.org/XML/1998/namespace"));
    QCOMPARE(xhtmlNamespace(), QStringLiteral("http://www.w3.org/1999/xhtml"));
    QCOMPARE(contentNameSpace(), QStringLiteral("http://purl.org/rss/1.0/modules/content/"));
    QCOMPARE(dublinCoreNamespace(), QLatin1String(dc));
    QCOMPARE(itunesNamespace(), QStringLiteral("http://www.itunes.com/dtds/podcast-1.0.dtd"));
    QCOMPARE(commentApiNamespace(), QStringLiteral("http://wellformedweb.org/CommentAPI/"));
    QCOMPARE(slashNamespace(), QStringLiteral("http://purl.org/rss/1.0/modules/slash/"));
}

// Each row gives a URI as a feed may write it and what knownNamespace must return. Letter case,
// http against https and a single slash at the end are overlooked; a URI that still matches
// nothing known comes back unchanged.
void TestElementWrapper::knownNamespaceSpellings_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("known");

    const QString itunes = itunesNamespace();
    QTest::newRow("usual") << itunes << itunes;
    QTest::newRow("letter case") << "http://www.itunes.com/DTDs/Podcast-1.0.dtd" << itunes;
    QTest::newRow("scheme in capitals") << "HTTP://www.itunes.com/dtds/podcast-1.0.dtd" << itunes;
    QTest::newRow("https") << "https://www.itunes.com/dtds/podcast-1.0.dtd" << itunes;
    QTest::newRow("trailing slash added") << "http://www.itunes.com/dtds/podcast-1.0.dtd/" << itunes;
    // The slash is tolerated both ways: the itunes URI has none and one was added above, whereas
    // this URI normally ends in one and lacks it.
    QTest::newRow("trailing slash left out") << "http://purl.org/rss/1.0/modules/content" << contentNameSpace();
    QTest::newRow("dc without slash, https")
        << "https://purl.org/dc/elements/1.1" << dublinCoreNamespace();
    // This is a different address for the same vocabulary, not a mere variation in spelling; the
    // next row combines it with https and a final slash.
    QTest::newRow("media at the rss board") << "http://www.rssboard.org/media-rss" << mediaNamespace();
    QTest::newRow("media at the rss board, slash") << "https://www.rssboard.org/media-rss/" << mediaNamespace();
    QTest::newRow("atom") << "http://www.w3.org/2005/atom/" << "http://www.w3.org/2005/Atom";
    QTest::newRow("two trailing slashes") << "http://purl.org/dc/elements/1.1//" << "http://purl.org/dc/elements/1.1//";
    QTest::newRow("other scheme") << "ftp://purl.org/dc/elements/1.1/" << "ftp://purl.org/dc/elements/1.1/";
    QTest::newRow("no scheme") << "purl.org/dc/elements/1.1/" << "purl.org/dc/elements/1.1/";
    // The whole URI has to match. A known namespace followed by something more is a different
    // namespace.
    QTest::newRow("longer path") << "http://purl.org/dc/elements/1.1/x" << "http://purl.org/dc/elements/1.1/x";
    QTest::newRow("dc terms stay dc terms") << "http://purl.org/dc/terms" << dcTermsNamespace();
    QTest::newRow("unknown") << "http://example.org/NS/" << "http://example.org/NS/";
    // Differs from the itunes URI in its last character alone, and that character lies outside
    // ASCII. It is not a case variant of the "d", so the URI must come back as written.
    QTest::newRow("non-ascii letter") << QString::fromUtf8("http://www.itunes.com/dtds/podcast-1.0.dtİ")
                                      << QString::fromUtf8("http://www.itunes.com/dtds/podcast-1.0.dtİ");
    QTest::newRow("empty") << QString() << QString();
}

void TestElementWrapper::knownNamespaceSpellings()
{
    QFETCH(QString, written);
    QFETCH(QString, known);
    QCOMPARE(knownNamespace(written), known);
}

void TestElementWrapper::lookupsReadOtherSpellings()
{
    // The namespace bound to a differs from the usual one in scheme, letter case and final slash
    // all at once. The namespace bound to b is unknown, and its creator must stay out of the
    // Dublin Core results.
    const QDomDocument doc = parseXml(QStringLiteral(
        "<root xmlns:a=\"HTTPS://purl.org/DC/elements/1.1\" xmlns:b=\"http://example.org/b\">"
        "<a:creator>Ann</a:creator><b:creator>Bo</b:creator><a:creator>Cy</a:creator></root>"));
    const ElementWrapper root(doc.documentElement());
    // The known spelling is applied to the names in the document and not to the argument, so
    // callers have to ask with the library's own URI. It finds Ann and Cy; Bo is reachable only
    // through the namespace of b.
    QCOMPARE(root.extractElementTextNS(dublinCoreNamespace(), QStringLiteral("creator")), QStringLiteral("Ann"));
    QCOMPARE(root.elementsByTagNameNS(dublinCoreNamespace(), QStringLiteral("creator")).size(), 2);
    // The spelling as written is not a second name for it.
    QVERIFY(root.firstElementByTagNameNS(QStringLiteral("HTTPS://purl.org/DC/elements/1.1"),
                                         QStringLiteral("creator")).isNull());
    QCOMPARE(root.extractElementTextNS(QStringLiteral("http://example.org/b"), QStringLiteral("creator")),
             QStringLiteral("Bo"));
}

// Needs no GUI, so the test runs on a QCoreApplication. The moc output is included below because a
// class with Q_OBJECT that is defined in a .cpp file must have its meta-object code compiled into
// that same file.
QTEST_GUILESS_MAIN(TestElementWrapper)
#include "tst_elementwrapper.moc"
