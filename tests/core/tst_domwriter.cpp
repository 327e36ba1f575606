/*
 * Compares the markup written by impl::nodeMarkup() and impl::writeNode() with what Qt's own
 * QDomNode::save() writes, which serves as the reference. Parsed snippets and pseudo-random trees
 * from TreeMaker go through both writers at several indents and must match character for
 * character. That works only while each element has at most one attribute, so cases with more are
 * checked against fixed strings or against each other. The remaining tests cover an attribute
 * added during writing, which must leave the document untouched, and the null node.
 */
#include "domwriter_p.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>

using namespace Varnel;

namespace {

const QString xmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// The reference output. An indent of -1 adds no whitespace, while 0 and above lay the markup out
// over lines.
QString qtSave(const QDomNode &node, int indent)
{
    QString out;
    QTextStream stream(&out);
    node.save(stream, indent);
    stream.flush();
    return out;
}

// Parses with namespace processing on. Pass only well-formed XML: the assertion disappears in
// release builds, and then nothing here reports a failed parse.
QDomDocument parseXml(const QString &xml)
{
    QDomDocument doc;
    const bool ok = bool(doc.setContent(xml, true));
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return doc;
}

// Random trees with every kind of node that can sit inside an element, none with more
// than one attribute, so that Qt's own save() has only one order to write.
class TreeMaker
{
public:
    // The seed fixes the sequence of draws, so a failure can be repeated. Adding or removing a
    // pick() call changes the trees that come after it.
    explicit TreeMaker(quint32 seed)
        : m_random(seed)
    {
    }

    QDomElement element(QDomDocument &doc, int depth)
    {
        // Covers the ways an element can get its name: without any namespace call, with a random
        // and possibly empty URI, with a prefix, and with an explicitly null URI.
        QDomElement e;
        switch (pick(4)) {
        case 0:
            e = doc.createElement(name());
            break;
        case 1:
            e = doc.createElementNS(text(), name());
            break;
        case 2:
            e = doc.createElementNS(QStringLiteral("urn:p"), QStringLiteral("p:") + name());
            break;
        default:
            e = doc.createElementNS(QString(), name());
            break;
        }
        // Two of the six draws fall to default, so about a third of the elements have no
        // attribute.
        switch (pick(6)) {
        case 0:
            e.setAttribute(name(), text());
            break;
        case 1:
            e.setAttributeNS(QStringLiteral("urn:q"), QStringLiteral("q:") + name(), text());
            break;
        case 2:
            // Uses the same prefix and URI as the prefixed elements above, so an element and its
            // attribute can share one namespace.
            e.setAttributeNS(QStringLiteral("urn:p"), QStringLiteral("p:") + name(), text());
            break;
        case 3:
            e.setAttributeNS(xmlNs, QStringLiteral("xml:base"), text());
            break;
        default:
            break;
        }
        // Ends the recursion. The test starts at depth 1, so elements at depths 1 to 3 may have up
        // to four children and those at depth 4 have none.
        const int children = depth > 3 ? 0 : pick(5);
        for (int i = 0; i < children; ++i)
            e.appendChild(node(doc, depth + 1));
        return e;
    }

    QDomNode node(QDomDocument &doc, int depth)
    {
        // Of nine draws, three give an element and two a text node; the other kinds get one each.
        // The results are compared as strings and never parsed again, so a comment holding "--" or
        // a CDATA section holding "]]>" does no harm.
        switch (pick(9)) {
        case 0:
        case 1:
        case 2:
            return element(doc, depth);
        case 3:
        case 4:
            return doc.createTextNode(text());
        case 5:
            return doc.createCDATASection(text());
        case 6:
            return doc.createComment(text());
        case 7:
            return doc.createProcessingInstruction(name(), text());
        default:
            return doc.createEntityReference(name());
        }
    }

private:
    // Returns 0 to n - 1; n must be positive.
    int pick(int n) { return int(m_random.bounded(n)); }

    QString name()
    {
        static const char *const names[] = {"a", "div", "img", "x-y", "b.c", "_u"};
        // The 6 has to match the number of names above.
        return QLatin1String(names[pick(6)]);
    }

    // Every character save() treats specially, beside some it does not.
    QString text()
    {
        // Each entry is zero-terminated within four units, which fromUtf16() relies on to find its
        // end. The longest need three: "]]" and the surrogate pair for U+1D11E, each with its
        // zero. A "]]" followed by a ">" forms the sequence that ends a CDATA section.
        static const char16_t pieces[][4] = {u"a", u"<", u">", u"&", u"\"", u"'", u"]", u"]]",
                                             u"\r", u"\n", u"\t", u" ", u"-", u"\u00e9",
                                             u"\U0001D11E", u"?", u"=", u"/"};
        QString s;
        // 0 to 6 pieces, so empty strings turn up as values, URIs and node contents as well.
        const int length = pick(7);
        for (int i = 0; i < length; ++i)
            s += QString::fromUtf16(pieces[pick(int(std::size(pieces)))]);
        return s;
    }

    QRandomGenerator m_random;
};

} // namespace

class TestDomWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsQtForParsedMarkup_data();
    void sameAsQtForParsedMarkup();
    void sameAsQtForGeneratedTrees();
    void attributesInFixedOrder_data();
    void attributesInFixedOrder();
    void extraAttribute();
    void nullNode();
};

void TestDomWriter::sameAsQtForParsedMarkup_data()
{
    QTest::addColumn<QString>("xml");

    // Keep new rows to one attribute per element, apart from xmlns declarations, or the comparison
    // with save() depends on its attribute order.
    QTest::newRow("xhtml-div") << QStringLiteral(
        "<r><div xmlns='http://www.w3.org/1999/xhtml'><p class='x'>Hi <b>there</b> &amp; <a href='/a?b=1&amp;c=2'>link</a></p>"
        "<img src='i.png'/><br/></div></r>");
    QTest::newRow("prefixed-and-xml-attributes") << QStringLiteral(
        "<r xmlns:h='http://h/' xmlns:q='urn:q'><h:p q:b='1'>x</h:p><e xml:lang='en'>t</e><h:e h:a='2'/></r>");
    QTest::newRow("mixed-content") << QStringLiteral(
        "<r><e>text <!-- c- --><?pi data?><![CDATA[ a <b> & ]]>tail]]&gt; &#13;\"'</e><f><!--only--></f><g><?pi?></g></r>");
    QTest::newRow("nested-levels") << QStringLiteral("<r><a><b><c><d/></c></b><b2>t</b2></a><e></e></r>");
    // Tab, newline and carriage return are given as character references because a parser turns
    // the literal characters in an attribute into spaces.
    QTest::newRow("attribute-escapes") << QStringLiteral("<r><e a='&lt;&amp;&gt;&quot;&#9;&#10;&#13;]]&gt;'/></r>");
    // The namespace is declared on <r>, but the loop also writes <e> on its own, where that
    // declaration lies outside the written part.
    QTest::newRow("default-namespace") << QStringLiteral("<r xmlns='urn:d'><e><f/></e></r>");
}

void TestDomWriter::sameAsQtForParsedMarkup()
{
    QFETCH(QString, xml);
    const QDomDocument doc = parseXml(xml);
    for (int indent : {-1, 0, 1, 2}) {
        // Writes each child of the root as the outermost node first; the whole root follows as one
        // piece.
        for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            QCOMPARE(impl::nodeMarkup(n, indent), qtSave(n, indent));
        QCOMPARE(impl::nodeMarkup(doc.documentElement(), indent), qtSave(doc.documentElement(), indent));
    }
}

void TestDomWriter::sameAsQtForGeneratedTrees()
{
    // A fixed seed, so each run compares the same trees.
    TreeMaker maker(20240611);
    int compared = 0;
    for (int round = 0; round < 400; ++round) {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("root"));
        doc.appendChild(root);
        for (int i = 0; i < 4; ++i)
            root.appendChild(maker.node(doc, 1));
        for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
            for (int indent : {-1, 0, 1, 3}) {
                const QString ours = impl::nodeMarkup(n, indent);
                const QString qt = qtSave(n, indent);
                // The round and indent in the message are enough to find the tree again.
                if (ours != qt)
                    QFAIL(qPrintable(QStringLiteral("round %1, indent %2:\nours: %3\nQt:   %4").arg(round).arg(indent).arg(ours, qt)));
                ++compared;
            }
        }
    }
    // 400 rounds, 4 nodes and 4 indents make 6400 comparisons. A null node from the maker would
    // not be appended, and the count would fall short.
    QCOMPARE(compared, 400 * 4 * 4);
}

void TestDomWriter::attributesInFixedOrder_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("plain") << QStringList{"src", "alt", "width", "height", "class", "id", "title", "style"};
    QTest::newRow("mixed-namespaces") << QStringList{"q:b", "href", "xml:lang", "a", "p:z", "xml:base", "q:c"};
}

void TestDomWriter::attributesInFixedOrder()
{
    QFETCH(QStringList, names);

    // The same attributes set in different orders. (Qt's DOM keys attributes by local
    // name, so no two here share one.)
    auto build = [](QDomDocument &doc, const QStringList &order) {
        QDomElement e = doc.createElement(QStringLiteral("e"));
        for (const QString &name : order) {
            if (name.startsWith(QLatin1String("xml:")))
                e.setAttributeNS(xmlNs, name, name.toUpper());
            else if (name.startsWith(QLatin1String("q:")))
                e.setAttributeNS(QStringLiteral("urn:q"), name, name.toUpper());
            else if (name.startsWith(QLatin1String("p:")))
                e.setAttributeNS(QStringLiteral("urn:p"), name, name.toUpper());
            else
                e.setAttribute(name, name.toUpper());
        }
        return e;
    };
    QDomDocument doc;
    QStringList reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    const QString forward = impl::nodeMarkup(build(doc, names), 1);
    QCOMPARE(impl::nodeMarkup(build(doc, reversed), 1), forward);
    QStringList rotated = names;
    for (int i = 0; i < names.size(); ++i) {
        // Moves the first name to the end, so each name comes first once and the last pass is back
        // at the original order.
        rotated.append(rotated.takeFirst());
        QCOMPARE(impl::nodeMarkup(build(doc, rotated), -1), impl::nodeMarkup(build(doc, names), -1));
    }

    // No namespace first, then by namespace URI, each by qualified name; a prefix is
    // declared after its first attribute.
    if (QTest::currentDataTag() == QLatin1String("plain")) {
        // Indent 1 puts one space before the element and a newline after it.
        QCOMPARE(forward, QStringLiteral(" <e alt=\"ALT\" class=\"CLASS\" height=\"HEIGHT\" id=\"ID\" src=\"SRC\" style=\"STYLE\""
                                         " title=\"TITLE\" width=\"WIDTH\"/>\n"));
    } else {
        QCOMPARE(forward, QStringLiteral(" <e a=\"A\" href=\"HREF\" xml:base=\"XML:BASE\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\""
                                         " xml:lang=\"XML:LANG\" p:z=\"P:Z\" xmlns:p=\"urn:p\" q:b=\"Q:B\" xmlns:q=\"urn:q\" q:c=\"Q:C\"/>\n"));
    }
}

void TestDomWriter::extraAttribute()
{
    // The value is given unescaped; the writer must turn its & into &amp;.
    const impl::ExtraAttribute base{xmlNs, QStringLiteral("xml"), QStringLiteral("base"), QStringLiteral("http://example.org/a&b")};
    QDomDocument doc = parseXml(QStringLiteral("<r><p>Hi <b>x</b></p><q xml:base='http://own.example/'/><s class='c'/></r>"));
    // Snapshot for the checks that writing the extra attribute never changes the document.
    const QString before = doc.toString();

    // Written as Qt writes the element that has it, and only on the outermost element.
    const QDomElement p = doc.documentElement().firstChildElement();
    QString ours;
    impl::writeNode(ours, p, 1, &base);
    QCOMPARE(doc.toString(), before);
    // QDom handles share their nodes, so setting the attribute on p itself would alter doc. The
    // deep clone takes it instead, and its <b> child stays without one.
    QDomElement copy = p.cloneNode(true).toElement();
    copy.setAttributeNS(base.namespaceURI, QStringLiteral("xml:base"), base.value);
    QCOMPARE(ours, qtSave(copy, 1));

    // An element's own xml:base wins.
    const QDomElement q = p.nextSiblingElement();
    // Cleared before each call, so a comparison sees the markup of one node only.
    ours.clear();
    impl::writeNode(ours, q, 1, &base);
    QCOMPARE(ours, qtSave(q, 1));

    // Beside other attributes it takes its place in the order.
    const QDomElement s = q.nextSiblingElement();
    ours.clear();
    impl::writeNode(ours, s, -1, &base);
    // Two attributes here, so the expected text is spelled out instead of taken from save(). The
    // class attribute has no namespace and goes first; with indent -1 there is no space before and
    // no newline after.
    QCOMPARE(ours, QStringLiteral("<s class=\"c\" xml:base=\"http://example.org/a&amp;b\" xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/>"));

    // Nodes other than elements take no attribute.
    const QDomNode text = p.firstChild();
    ours.clear();
    impl::writeNode(ours, text, 1, &base);
    // Even with indent 1 the text gets no padding or newline, which would change its content.
    QCOMPARE(ours, QStringLiteral("Hi "));
    QCOMPARE(doc.toString(), before);
}

void TestDomWriter::nullNode()
{
    // A null QString equals an empty one, so this asks for no output at all, not even the newline
    // an element gets at indent 1.
    QCOMPARE(impl::nodeMarkup(QDomNode(), 1), QString());
}

QTEST_GUILESS_MAIN(TestDomWriter)
#include "tst_domwriter.moc"
