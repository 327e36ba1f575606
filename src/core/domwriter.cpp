#include "domwriter_p.h"

#include "xmltree_p.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QList>
#include <QTextStream>

#include <algorithm>
#include <type_traits>

namespace Varnel {
namespace impl {

namespace {

// The escaping of QDomNode::save(): '<', '&' always; '>' only where it would close a
// CDATA section ("]]>"); the double quote and the line-end and tab characters as asked.
void appendEscaped(QString &out, QStringView text, bool quotes, bool whitespace, bool carriageReturn)
{
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        QLatin1String replacement;
        switch (data[i].unicode()) {
        case '<':
            replacement = QLatin1String("&lt;");
            break;
        case '&':
            replacement = QLatin1String("&amp;");
            break;
        case '"':
            if (quotes)
                replacement = QLatin1String("&quot;");
            break;
        case '>':
            if (i >= 2 && data[i - 1] == QLatin1Char(']') && data[i - 2] == QLatin1Char(']'))
                replacement = QLatin1String("&gt;");
            break;
        case '\r':
            if (whitespace || carriageReturn)
                replacement = QLatin1String("&#xd;");
            break;
        case '\n':
            if (whitespace)
                replacement = QLatin1String("&#xa;");
            break;
        case '\t':
            if (whitespace)
                replacement = QLatin1String("&#x9;");
            break;
        default:
            break;
        }
        if (replacement.isEmpty())
            continue;
        out.append(data + start, i - start);
        out.append(replacement);
        start = i + 1;
    }
    out.append(data + start, size - start);
}

void appendAttributeValue(QString &out, const QString &value)
{
    out += QLatin1String("=\"");
    // Parsers normalise literal tabs and line ends in attribute values to spaces, so these are
    // written as character references to survive being read back.
    appendEscaped(out, value, true, true, false);
    out += QLatin1Char('"');
}

void appendNamespaceValue(QString &out, const QString &uri)
{
    out += QLatin1String("=\"");
    appendEscaped(out, uri, true, false, false);
    out += QLatin1Char('"');
}

// Text and CDATA sections both count as text where save() decides on indentation and
// line breaks.
template<typename Node>
bool isTextLike(const Node &node)
{
    return !node.isNull() && (int(node.nodeType()) == QDomNode::TextNode || int(node.nodeType()) == QDomNode::CDATASectionNode);
}

void appendIndent(QString &out, int depth, int indent)
{
    // Zero and -1 both add no spaces; depth 2 with indent 4 gives 8. The cast widens the product
    // before it is multiplied.
    if (indent > 0)
        out += QString(qsizetype(depth) * indent, QLatin1Char(' '));
}

struct Attribute
{
    QString namespaceURI;
    QString prefix;
    QString name;
    QString value;
    // Empty until complete() has run, which must happen before sorting or writing.
    QString qualifiedName;

    void complete()
    {
        qualifiedName = namespaceURI.isNull() ? name : prefix + QLatin1Char(':') + name;
    }

    // Null and empty URIs compare equal and come before any other, so attributes in no namespace
    // lead. The value is the last tie-breaker, which keeps the order fixed even if two entries
    // share URI and qualified name.
    bool operator<(const Attribute &other) const
    {
        if (const int c = QString::compare(namespaceURI, other.namespaceURI))
            return c < 0;
        if (const int c = QString::compare(qualifiedName, other.qualifiedName))
            return c < 0;
        return QString::compare(value, other.value) < 0;
    }
};

// The attributes of an element as the writer lists them: namespace URI (null for
// none), prefix, local name and value.
void collectAttributes(const QDomElement &e, QList<Attribute> &list)
{
    const QDomNamedNodeMap map = e.attributes();
    const int count = map.length();
    list.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        const QDomNode attr = map.item(i);
        // name() of a namespaced attribute is its local name.
        list.append(Attribute{attr.namespaceURI(), attr.prefix(), attr.toAttr().name(), attr.nodeValue(), QString()});
    }
}

void collectAttributes(const XmlElement &e, QList<Attribute> &list)
{
    const int count = e.attributeCount();
    list.reserve(count + 1);
    for (int i = 0; i < count; ++i) {
        const XmlNode::Attribute a = e.attributeAt(i);
        list.append(Attribute{a.namespaceURI.toString(), a.prefix.toString(), a.localName.toString(),
                              a.value.toString(), QString()});
    }
}

// One writer for the DOM's nodes and the element tree's: the same markup from either.
template<typename Node>
class Writer
{
public:
    using Element = decltype(std::declval<Node>().toElement());

    Writer(QString &out, int indent, const QString &undeclared = QString())
        : m_out(out)
        , m_indent(indent)
        , m_undeclared(undeclared)
    {
    }

    void node(const Node &node, int depth, const ExtraAttribute *extra);

private:
    void element(const Element &element, int depth, const ExtraAttribute *extra);
    void attributes(const Element &element, const QString &elementPrefix, const ExtraAttribute *extra);
    void lineBreak()
    {
        if (m_indent != -1)
            m_out += QLatin1Char('\n');
    }

    QString &m_out;
    const int m_indent;
    // A default namespace written without its declaration; null for none.
    const QString m_undeclared;
};

template<typename Node>
void Writer<Node>::node(const Node &n, int depth, const ExtraAttribute *extra)
{
    switch (int(n.nodeType())) {
    case QDomNode::ElementNode:
        element(n.toElement(), depth, extra);
        break;
    case QDomNode::TextNode:
        // Quotes are escaped only outside elements, where save() cannot know the context.
        appendEscaped(m_out, n.nodeValue(), !n.parentNode().isElement(), false, true);
        break;
    case QDomNode::CDATASectionNode:
        m_out += QLatin1String("<![CDATA[");
        m_out += n.nodeValue();
        m_out += QLatin1String("]]>");
        break;
    case QDomNode::CommentNode: {
        if (!isTextLike(n.previousSibling()))
            appendIndent(m_out, depth, m_indent);
        const QString value = n.nodeValue();
        m_out += QLatin1String("<!--");
        m_out += value;
        if (value.endsWith(QLatin1Char('-')))
            m_out += QLatin1Char(' ');
        m_out += QLatin1String("-->");
        // Unlike elements, comments end their line even when indentation is off.
        if (!isTextLike(n.nextSibling()))
            m_out += QLatin1Char('\n');
        break;
    }
    case QDomNode::ProcessingInstructionNode:
        m_out += QLatin1String("<?");
        m_out += n.nodeName();
        m_out += QLatin1Char(' ');
        m_out += n.nodeValue();
        m_out += QLatin1String("?>\n");
        break;
    case QDomNode::EntityReferenceNode:
        m_out += QLatin1Char('&');
        m_out += n.nodeName();
        m_out += QLatin1Char(';');
        break;
    case QDomNode::DocumentFragmentNode:
        for (Node child = n.firstChild(); !child.isNull(); child = child.nextSibling())
            node(child, depth, nullptr);
        break;
    default:
        // Node kinds that never appear inside an element, and not in the element tree.
        if constexpr (std::is_same_v<Node, QDomNode>) {
            QTextStream stream(&m_out);
            n.save(stream, m_indent);
            stream.flush();
        }
        break;
    }
}

template<typename Node>
void Writer<Node>::element(const Element &e, int depth, const ExtraAttribute *extra)
{
    if (!isTextLike(e.previousSibling()))
        appendIndent(m_out, depth, m_indent);

    // tagName() is the local name of an element in a namespace, and the whole name of one
    // in none. Every element in a namespace declares it, as save() does.
    const QString uri = e.namespaceURI();
    const QString prefix = e.prefix();
    QString qualifiedName = e.tagName();
    if (!uri.isNull() && !prefix.isEmpty())
        qualifiedName = prefix + QLatin1Char(':') + qualifiedName;
    m_out += QLatin1Char('<');
    m_out += qualifiedName;
    if (!uri.isNull() && !(prefix.isEmpty() && !m_undeclared.isNull() && uri == m_undeclared)) {
        m_out += prefix.isEmpty() ? QLatin1String(" xmlns") : QLatin1String(" xmlns:");
        m_out += prefix;
        appendNamespaceValue(m_out, uri);
    }
    attributes(e, prefix, extra);

    const Node first = e.firstChild();
    if (first.isNull()) {
        m_out += QLatin1String("/>");
    } else {
        m_out += QLatin1Char('>');
        if (!isTextLike(first))
            lineBreak();
        Node last;
        for (Node child = first; !child.isNull(); child = child.nextSibling()) {
            node(child, depth + 1, nullptr);
            last = child;
        }
        if (!isTextLike(last))
            appendIndent(m_out, depth, m_indent);
        m_out += QLatin1String("</");
        m_out += qualifiedName;
        m_out += QLatin1Char('>');
    }
    if (!isTextLike(e.nextSibling()))
        lineBreak();
}

template<typename Node>
void Writer<Node>::attributes(const Element &e, const QString &elementPrefix, const ExtraAttribute *extra)
{
    QList<Attribute> list;
    collectAttributes(e, list);
    if (list.isEmpty() && !extra)
        return;
    for (Attribute &a : list)
        a.complete();
    if (extra && !e.hasAttributeNS(extra->namespaceURI, extra->name)) {
        Attribute a{extra->namespaceURI, extra->prefix, extra->name, extra->value, QString()};
        a.complete();
        list.append(a);
    }
    std::sort(list.begin(), list.end());

    QList<QString> declaredPrefixes;
    for (const Attribute &a : std::as_const(list)) {
        m_out += QLatin1Char(' ');
        m_out += a.qualifiedName;
        appendAttributeValue(m_out, a.value);
        if (a.namespaceURI.isNull())
            continue;
        // A prefix other than the element's is declared where it is first used.
        if (a.prefix != elementPrefix && !declaredPrefixes.contains(a.prefix)) {
            declaredPrefixes.append(a.prefix);
            m_out += QLatin1String(" xmlns:");
            m_out += a.prefix;
            appendNamespaceValue(m_out, a.namespaceURI);
        }
    }
}

template<typename Node>
void writeNodeOf(QString &out, const Node &node, int indent, const ExtraAttribute *extra)
{
    if (node.isNull())
        return;
    Writer<Node> writer(out, indent);
    // save() starts one level in, which indents the outermost element by one step.
    writer.node(node, 1, node.isElement() ? extra : nullptr);
}

template<typename Element>
void writeHtmlChildrenOf(QString &out, const Element &container)
{
    using Node = std::decay_t<decltype(container.firstChild())>;
    // The default namespace in scope is that of the nearest element written without a
    // prefix: the feed's own, for a prefixed container such as content:encoded too.
    Element scope = container;
    while (!scope.isNull() && !scope.prefix().isEmpty())
        scope = scope.parentNode().toElement();
    Writer<Node> writer(out, -1, scope.isNull() ? QString() : scope.namespaceURI());
    for (Node child = container.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection())
            out += child.nodeValue();
        else
            writer.node(child, 1, nullptr);
    }
}

} // namespace

void writeNode(QString &out, const QDomNode &node, int indent, const ExtraAttribute *extra)
{
    writeNodeOf(out, node, indent, extra);
}

void writeNode(QString &out, const XmlNode &node, int indent, const ExtraAttribute *extra)
{
    writeNodeOf(out, node, indent, extra);
}

void writeHtmlChildren(QString &out, const QDomElement &container)
{
    writeHtmlChildrenOf(out, container);
}

void writeHtmlChildren(QString &out, const XmlElement &container)
{
    writeHtmlChildrenOf(out, container);
}

QString nodeMarkup(const QDomNode &node, int indent)
{
    QString out;
    writeNode(out, node, indent);
    return out;
}

QString nodeMarkup(const XmlNode &node, int indent)
{
    QString out;
    writeNode(out, node, indent);
    return out;
}

} // namespace impl
} // namespace Varnel
