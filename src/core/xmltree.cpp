#include "xmltree_p.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Varnel {
namespace impl {

namespace {

size_t nameHash(QStringView namespaceURI, QStringView qualified)
{
    return qHash(qualified) * 31u + qHash(namespaceURI);
}

} // namespace

XmlTree::XmlTree() = default;
XmlTree::~XmlTree() = default;
XmlTree::XmlTree(XmlTree &&) noexcept = default;
XmlTree &XmlTree::operator=(XmlTree &&) noexcept = default;

void XmlTree::clear()
{
    m_nodes.clear();
    m_attrs.clear();
    m_names.clear();
    m_nameSlots.clear();
    m_chars.clear();
    m_charData = nullptr;
    m_charCount = 0;
    m_root = -1;
    m_unsupported = false;
    m_errorMessage.clear();
    m_errorLine = 0;
    m_errorColumn = 0;
}

qint32 XmlTree::internName(QStringView namespaceURI, QStringView localName, QStringView prefix, QStringView qualified)
{
    if (m_nameSlots.size() < 2 * (m_names.size() + 1)) {
        // Grows to keep the table at most half full; every name is placed again.
        std::vector<qint32> table(m_nameSlots.empty() ? 64 : 2 * m_nameSlots.size(), -1);
        const size_t mask = table.size() - 1;
        for (qint32 i = 0; i < qint32(m_names.size()); ++i) {
            size_t slot = nameHash(m_names[size_t(i)].namespaceURI, m_names[size_t(i)].qualifiedName) & mask;
            while (table[slot] >= 0)
                slot = (slot + 1) & mask;
            table[slot] = i;
        }
        m_nameSlots.swap(table);
    }
    const size_t mask = m_nameSlots.size() - 1;
    size_t slot = nameHash(namespaceURI, qualified) & mask;
    while (m_nameSlots[slot] >= 0) {
        const Name &name = m_names[size_t(m_nameSlots[slot])];
        if (name.qualifiedName == qualified && name.namespaceURI == namespaceURI
            && name.namespaceURI.isNull() == namespaceURI.isNull())
            return m_nameSlots[slot];
        slot = (slot + 1) & mask;
    }
    const qint32 index = qint32(m_names.size());
    // A name without a prefix is its own qualified name: one string serves both. As in
    // the DOM, a name in no namespace has a null prefix, one in a namespace an empty
    // prefix at least.
    const QString local = localName.toString();
    QString ownPrefix;
    if (!namespaceURI.isNull())
        ownPrefix = prefix.isEmpty() ? QStringLiteral("") : prefix.toString();
    m_names.push_back(Name{namespaceURI.toString(), local, ownPrefix,
                           prefix.isEmpty() && qualified == localName ? local : qualified.toString()});
    m_nameSlots[slot] = index;
    return index;
}

qint32 XmlTree::addNode(XmlNode::Kind kind, qint32 parent)
{
    const qint32 index = qint32(m_nodes.size());
    Node node{parent, -1, -1, -1, -1, -1, 0, 0, kind};
    if (parent >= 0) {
        Node &p = m_nodes[size_t(parent)];
        node.previous = p.lastChild;
        if (p.lastChild >= 0)
            m_nodes[size_t(p.lastChild)].next = index;
        else
            p.firstChild = index;
        p.lastChild = index;
    }
    m_nodes.push_back(node);
    return index;
}

qint32 XmlTree::appendChars(QStringView text)
{
    // Into the buffer reserved for all of them, with no check per call: build() sized it
    // for every character the bytes can give and trims it at the end.
    const qint32 begin = m_charCount;
    std::memcpy(m_charData + begin, text.data(), size_t(text.size()) * sizeof(QChar));
    m_charCount += qint32(text.size());
    return begin;
}

bool XmlTree::build(const QByteArray &bytes)
{
    if (buildFrom(bytes, true))
        return true;
    // Bytes that are not well-formed fail in both ways of reading, but a reader fed from a
    // device finds bytes the encoding cannot hold only where it decodes them, while the
    // DOM's reader decodes all at once and reports them at the start: the message and
    // place come from the reader the DOM uses.
    if (!m_unsupported && !m_errorMessage.isEmpty())
        buildFrom(bytes, false);
    return false;
}

bool XmlTree::buildFrom(const QByteArray &bytes, bool fromDevice)
{
    clear();
    // Reserved once at what the bytes can hold at most, so that nothing is copied while it
    // grows (a copy of a vector in growth is where the peak memory would be): every node
    // but a text starts with '<' and a text lies between two, every attribute has its
    // '=', and no byte gives more than one character. Pages never written are never
    // touched.
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    m_nodes.reserve(size_t(2 * std::count(begin, end, '<') + 2));
    m_attrs.reserve(size_t(std::count(begin, end, '=')));
    // Sized, not just reserved: the characters are copied in without a check per call,
    // and the pages past the last one written are never touched.
    m_chars.resize(bytes.size() + 1);
    m_charData = m_chars.data();
    m_charCount = 0;

    // Read through a device: given the bytes themselves, the reader decodes all of them
    // into one string before the first token (twice the input's size), while from a
    // device it decodes a few kilobytes at a time. The tokens are the same.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const std::unique_ptr<QXmlStreamReader> readerOf =
        fromDevice ? std::make_unique<QXmlStreamReader>(&device) : std::make_unique<QXmlStreamReader>(bytes);
    QXmlStreamReader &reader = *readerOf;
    qint32 current = addNode(XmlNode::Document, -1);
    const auto addText = [this, &current](XmlNode::Kind kind, QStringView text) {
        const qint32 node = addNode(kind, current);
        m_nodes[size_t(node)].begin = appendChars(text);
        m_nodes[size_t(node)].count = qint32(text.size());
    };

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const qint32 element = addNode(XmlNode::Element, current);
            Node &e = m_nodes[size_t(element)];
            e.name = internName(reader.namespaceUri(), reader.name(), reader.prefix(), reader.qualifiedName());
            const QXmlStreamAttributes attributes = reader.attributes();
            e.begin = qint32(m_attrs.size());
            for (const QXmlStreamAttribute &a : attributes) {
                const qint32 name = internName(a.namespaceUri(), a.name(), a.prefix(), a.qualifiedName());
                const QStringView value = a.value();
                m_attrs.push_back(Attr{name, appendChars(value), qint32(value.size())});
            }
            e.count = qint32(m_attrs.size()) - e.begin;
            if (m_root < 0 && current == 0)
                m_root = element;
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = m_nodes[size_t(current)].parent;
            break;
        case QXmlStreamReader::Characters:
            // The DOM leaves out text that is only white space (as QChar::isSpace() has
            // it, so written as character references too), but never CDATA.
            if (current > 0) {
                if (reader.isCDATA())
                    addText(XmlNode::CData, reader.text());
                else if (!reader.text().trimmed().isEmpty())
                    addText(XmlNode::Text, reader.text());
            }
            break;
        case QXmlStreamReader::Comment:
            addText(XmlNode::Comment, reader.text());
            break;
        case QXmlStreamReader::ProcessingInstruction: {
            const qint32 node = addNode(XmlNode::ProcessingInstruction, current);
            Node &pi = m_nodes[size_t(node)];
            pi.name = internName(QStringView(), reader.processingInstructionTarget(), QStringView(),
                                 reader.processingInstructionTarget());
            const QStringView data = reader.processingInstructionData();
            pi.begin = appendChars(data);
            pi.count = qint32(data.size());
            break;
        }
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            clear();
            m_unsupported = true;
            return false;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        const QString message = reader.errorString();
        const int line = int(reader.lineNumber());
        const int column = int(reader.columnNumber());
        clear();
        m_errorMessage = message;
        m_errorLine = line;
        m_errorColumn = column;
        return false;
    }
    m_chars.truncate(m_charCount);
    return m_root >= 0;
}

// ---- XmlNode -----------------------------------------------------------------------

XmlNode::Kind XmlNode::kind() const
{
    return m_tree ? m_tree->m_nodes[size_t(m_index)].kind : Null;
}

XmlNode XmlNode::parentNode() const
{
    return m_tree ? at(m_tree, m_tree->m_nodes[size_t(m_index)].parent) : XmlNode();
}

XmlNode XmlNode::firstChild() const
{
    return m_tree ? at(m_tree, m_tree->m_nodes[size_t(m_index)].firstChild) : XmlNode();
}

XmlNode XmlNode::lastChild() const
{
    return m_tree ? at(m_tree, m_tree->m_nodes[size_t(m_index)].lastChild) : XmlNode();
}

XmlNode XmlNode::nextSibling() const
{
    return m_tree ? at(m_tree, m_tree->m_nodes[size_t(m_index)].next) : XmlNode();
}

XmlNode XmlNode::previousSibling() const
{
    return m_tree ? at(m_tree, m_tree->m_nodes[size_t(m_index)].previous) : XmlNode();
}

namespace {

// As QDomNode's element lookups: an empty name matches every element, any other the
// element's tag name, which for a document read with namespaces is its local name. The
// first match from @p n on, stepping with @p step.
XmlNode findElement(XmlNode n, QStringView tagName, XmlNode (XmlNode::*step)() const)
{
    for (; !n.isNull(); n = (n.*step)()) {
        if (n.isElement() && (tagName.isEmpty() || n.localNameView() == tagName))
            return n;
    }
    return XmlNode();
}

} // namespace

XmlNode XmlNode::namedItem(QStringView name) const
{
    // The DOM compares the name it keeps, which for an element is the local name: the
    // prefix is not part of it.
    for (XmlNode n = firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() ? n.localNameView() == name : n.nodeName() == name)
            return n;
    }
    return XmlNode();
}

XmlNode XmlNode::documentElement() const
{
    return kind() == Document ? at(m_tree, m_tree->m_root) : XmlNode();
}

XmlNode XmlNode::firstChildElement(QStringView tagName) const
{
    return findElement(firstChild(), tagName, &XmlNode::nextSibling);
}

XmlNode XmlNode::lastChildElement(QStringView tagName) const
{
    return findElement(lastChild(), tagName, &XmlNode::previousSibling);
}

XmlNode XmlNode::nextSiblingElement(QStringView tagName) const
{
    return findElement(nextSibling(), tagName, &XmlNode::nextSibling);
}

XmlNode XmlNode::previousSiblingElement(QStringView tagName) const
{
    return findElement(previousSibling(), tagName, &XmlNode::previousSibling);
}

QStringView XmlNode::namespaceView() const
{
    return isElement() ? QStringView(m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].namespaceURI)
                       : QStringView();
}

QStringView XmlNode::localNameView() const
{
    return isElement() ? QStringView(m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].localName)
                       : QStringView();
}

QStringView XmlNode::prefixView() const
{
    return isElement() ? QStringView(m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].prefix)
                       : QStringView();
}

QStringView XmlNode::qualifiedNameView() const
{
    return isElement() ? QStringView(m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].qualifiedName)
                       : QStringView();
}

QStringView XmlNode::valueView() const
{
    switch (kind()) {
    case Text:
    case CData:
    case Comment:
    case ProcessingInstruction: {
        const XmlTree::Node &n = m_tree->m_nodes[size_t(m_index)];
        return m_tree->chars(n.begin, n.count);
    }
    default:
        return QStringView();
    }
}

QString XmlNode::namespaceURI() const
{
    return isElement() ? m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].namespaceURI : QString();
}

QString XmlNode::localName() const
{
    return isElement() ? m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].localName : QString();
}

QString XmlNode::prefix() const
{
    return isElement() ? m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].prefix : QString();
}

QString XmlNode::tagName() const
{
    // The DOM of a document read with namespaces names its elements by local name; the
    // prefix shows in nodeName() alone.
    return localName();
}

QString XmlNode::nodeName() const
{
    switch (kind()) {
    case Element:
        return m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].qualifiedName;
    case ProcessingInstruction:
    case EntityReference:
        return m_tree->m_names[size_t(m_tree->m_nodes[size_t(m_index)].name)].qualifiedName;
    case Text:
        return QStringLiteral("#text");
    case CData:
        return QStringLiteral("#cdata-section");
    case Comment:
        return QStringLiteral("#comment");
    case Document:
        return QStringLiteral("#document");
    case Null:
        break;
    }
    return QString();
}

QString XmlNode::nodeValue() const
{
    const QStringView value = valueView();
    return value.isNull() ? QString() : value.toString();
}

QString XmlNode::text() const
{
    if (isText())
        return nodeValue();
    // Empty, not null, as the DOM has it.
    QString result = QStringLiteral("");
    if (!isElement() && kind() != Document)
        return result;
    // Depth first over the element's descendants, in document order.
    const std::vector<XmlTree::Node> &nodes = m_tree->m_nodes;
    qint32 n = nodes[size_t(m_index)].firstChild;
    while (n >= 0) {
        const XmlTree::Node &node = nodes[size_t(n)];
        if (node.kind == Text || node.kind == CData)
            result.append(m_tree->chars(node.begin, node.count));
        if (node.firstChild >= 0) {
            n = node.firstChild;
            continue;
        }
        while (n >= 0 && n != m_index && nodes[size_t(n)].next < 0)
            n = nodes[size_t(n)].parent;
        if (n < 0 || n == m_index)
            break;
        n = nodes[size_t(n)].next;
    }
    return result;
}

int XmlNode::attributeCount() const
{
    return isElement() ? m_tree->m_nodes[size_t(m_index)].count : 0;
}

XmlNode::Attribute XmlNode::attributeAt(int index) const
{
    const XmlTree::Node &n = m_tree->m_nodes[size_t(m_index)];
    const XmlTree::Attr &a = m_tree->m_attrs[size_t(n.begin + index)];
    const XmlTree::Name &name = m_tree->m_names[size_t(a.name)];
    return Attribute{name.namespaceURI, name.localName, name.prefix, name.qualifiedName,
                     m_tree->chars(a.valueBegin, a.valueSize)};
}

// The DOM finds an attribute by name through its local name, the last one written when
// several share it, and by namespace only when it was written with a namespace:
// attributeNS() never finds one in no namespace.
QString XmlNode::attribute(QStringView name, const QString &defValue) const
{
    for (int i = attributeCount() - 1; i >= 0; --i) {
        const Attribute a = attributeAt(i);
        if (a.localName == name)
            return a.value.toString();
    }
    return defValue;
}

QString XmlNode::attributeNS(QStringView nsURI, QStringView localName, const QString &defValue) const
{
    const int count = attributeCount();
    for (int i = 0; i < count; ++i) {
        const Attribute a = attributeAt(i);
        if (!a.prefix.isNull() && a.localName == localName && a.namespaceURI == nsURI)
            return a.value.toString();
    }
    return defValue;
}

bool XmlNode::hasAttribute(QStringView name) const
{
    for (int i = attributeCount() - 1; i >= 0; --i) {
        if (attributeAt(i).localName == name)
            return true;
    }
    return false;
}

bool XmlNode::hasAttributeNS(QStringView nsURI, QStringView localName) const
{
    const int count = attributeCount();
    for (int i = 0; i < count; ++i) {
        const Attribute a = attributeAt(i);
        if (!a.prefix.isNull() && a.localName == localName && a.namespaceURI == nsURI)
            return true;
    }
    return false;
}

} // namespace impl
} // namespace Varnel
