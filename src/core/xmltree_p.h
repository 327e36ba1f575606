#ifndef VARNEL_CORE_XMLTREE_P_H
#define VARNEL_CORE_XMLTREE_P_H

// Internal: a compact, read-only element tree built in one pass of QXmlStreamReader, with
// handles that answer the questions the field rules ask of a QDomElement in the same
// words and with the same results. Not installed.

#include "autotestexport_p.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace Varnel {
namespace impl {

class XmlTree;

/**
 * A handle on one node of an XmlTree: an element, a text or CDATA section, a comment, a
 * processing instruction or an entity reference, as the DOM would have it. The node
 * methods mirror QDomNode and the element methods QDomElement (names, results, null
 * strings where the DOM gives null strings); a null handle answers as a null QDomNode
 * does. A handle is two words and does not keep its tree alive.
 */
class VARNEL_AUTOTEST_EXPORT XmlNode
{
public:
    /** The kinds of node the tree keeps, numbered as QDomNode::NodeType numbers them. */
    enum Kind : quint8 {
        Null = 0,
        Element = 1,
        Text = 3,
        CData = 4,
        EntityReference = 5,
        ProcessingInstruction = 7,
        Comment = 8,
        Document = 9,
    };

    XmlNode() = default;

    bool isNull() const { return !m_tree; }
    bool isElement() const { return kind() == Element; }
    bool isText() const { return kind() == Text || kind() == CData; }
    bool isCDATASection() const { return kind() == CData; }
    bool isComment() const { return kind() == Comment; }
    bool isProcessingInstruction() const { return kind() == ProcessingInstruction; }
    bool isEntityReference() const { return kind() == EntityReference; }
    Kind kind() const;
    /** kind() under QDomNode's name. */
    Kind nodeType() const { return kind(); }

    /** This node when it is an element, else a null handle (QDomNode::toElement()). */
    XmlNode toElement() const { return isElement() ? *this : XmlNode(); }

    XmlNode parentNode() const;
    XmlNode firstChild() const;
    XmlNode lastChild() const;
    XmlNode nextSibling() const;
    XmlNode previousSibling() const;

    /** The first child node named @p name as QDomNode::namedItem() finds it: an element
        by its local name, other nodes by nodeName(). */
    XmlNode namedItem(QStringView name) const;
    /** The document node of the node's tree. */
    XmlNode ownerDocument() const { return m_tree ? XmlNode(m_tree, 0) : XmlNode(); }
    /** Of the document node: the root element. */
    XmlNode documentElement() const;

    /** The first child element, with tagName() @p tagName unless that is empty. */
    XmlNode firstChildElement(QStringView tagName = QStringView()) const;
    /** The last child element, with tagName() @p tagName unless that is empty. */
    XmlNode lastChildElement(QStringView tagName = QStringView()) const;
    /** The next sibling element, with tagName() @p tagName unless that is empty. */
    XmlNode nextSiblingElement(QStringView tagName = QStringView()) const;
    /** The previous sibling element, with tagName() @p tagName unless that is empty. */
    XmlNode previousSiblingElement(QStringView tagName = QStringView()) const;

    /** Namespace URI of an element; null for an element in no namespace. */
    QString namespaceURI() const;
    /** Local name of an element; a null string for other nodes. */
    QString localName() const;
    /** Prefix of an element: null in no namespace, empty in one without a prefix. */
    QString prefix() const;
    /** Name of an element as QDomElement::tagName() gives it: the local name. */
    QString tagName() const;
    /** The name of the node as QDomNode::nodeName() gives it. */
    QString nodeName() const;
    /** Text of a text, CDATA, comment or processing instruction node; null otherwise. */
    QString nodeValue() const;

    /** The same views as the methods above, into the tree; valid as long as the tree. */
    QStringView namespaceView() const;
    QStringView localNameView() const;
    QStringView prefixView() const;
    QStringView qualifiedNameView() const;
    QStringView valueView() const;

    /** QDomElement::text(): all text and CDATA below the element, in document order;
        empty, not null, when there is none. */
    QString text() const;

    /** The attribute with local name @p name (the last such), as the DOM looks it up. */
    QString attribute(QStringView name, const QString &defValue = QString()) const;
    /** The attribute in namespace @p nsURI; as in the DOM, never one in no namespace. */
    QString attributeNS(QStringView nsURI, QStringView localName, const QString &defValue = QString()) const;
    bool hasAttribute(QStringView name) const;
    bool hasAttributeNS(QStringView nsURI, QStringView localName) const;
    /** Number of attributes of an element. */
    int attributeCount() const;

    /** The attribute at @p index (0 <= index < attributeCount()), in document order. */
    struct Attribute
    {
        QStringView namespaceURI;
        QStringView localName;
        QStringView prefix;
        QStringView qualifiedName;
        QStringView value;
    };
    Attribute attributeAt(int index) const;

    /** The tree the node belongs to; null for a null handle. */
    const XmlTree *tree() const { return m_tree; }
    /** The node's position in its tree; -1 for a null handle. */
    qint32 index() const { return m_tree ? m_index : -1; }

    bool operator==(const XmlNode &other) const { return m_tree == other.m_tree && m_index == other.m_index; }
    bool operator!=(const XmlNode &other) const { return !(*this == other); }

private:
    friend class XmlTree;
    XmlNode(const XmlTree *tree, qint32 index) : m_tree(tree), m_index(index) {}
    static XmlNode at(const XmlTree *tree, qint32 index)
    {
        return index < 0 ? XmlNode() : XmlNode(tree, index);
    }

    const XmlTree *m_tree = nullptr;
    qint32 m_index = -1;
};

/** An element handle is a node handle, as QDomElement is a QDomNode. */
using XmlElement = XmlNode;

/**
 * The nodes of one XML document read with namespace processing, kept as QDomDocument::
 * setContent(bytes, true) keeps them: the same elements, attributes, text nodes (text
 * that is only white space left out, CDATA kept as it stands), comments and processing
 * instructions, in the same order. The nodes sit in one vector linked by index, names
 * are interned once per document, and all character data lives in one buffer.
 *
 * A document with a document type declaration or an entity reference the reader leaves
 * unresolved is not built (unsupported()): the DOM treats those in ways of its own, and a
 * caller reads such a document through the DOM.
 */
class VARNEL_AUTOTEST_EXPORT XmlTree
{
public:
    XmlTree();
    ~XmlTree();
    XmlTree(XmlTree &&) noexcept;
    XmlTree &operator=(XmlTree &&) noexcept;
    XmlTree(const XmlTree &) = delete;
    XmlTree &operator=(const XmlTree &) = delete;

    /**
     * Reads @p bytes. False when they are not well-formed XML (errorMessage() and the
     * position say why, in the words and at the place QDomDocument::setContent() gives)
     * or the document is unsupported().
     */
    bool build(const QByteArray &bytes);

    /** True when the last build() stopped at a construct the tree does not model. */
    bool unsupported() const { return m_unsupported; }

    bool isNull() const { return m_root < 0; }
    /** The root element; a null handle when there is none. */
    XmlElement documentElement() const { return XmlNode::at(this, m_root); }

    QString errorMessage() const { return m_errorMessage; }
    int errorLine() const { return m_errorLine; }
    int errorColumn() const { return m_errorColumn; }

    /** Number of nodes. */
    qsizetype nodeCount() const { return qsizetype(m_nodes.size()); }

    /**
     * True when @p test holds for one of the values the DOM would let a repair change:
     * a text, a CDATA section or an attribute value (not comments, not processing
     * instructions). Each is handed over as a QStringView into the tree.
     */
    template<typename Test>
    bool anyValue(Test test) const
    {
        for (const Node &node : m_nodes) {
            if ((node.kind == XmlNode::Text || node.kind == XmlNode::CData) && test(chars(node.begin, node.count)))
                return true;
        }
        for (const Attr &attr : m_attrs) {
            if (test(chars(attr.valueBegin, attr.valueSize)))
                return true;
        }
        return false;
    }

private:
    friend class XmlNode;

    struct Node
    {
        qint32 parent;
        qint32 firstChild;
        qint32 lastChild;
        qint32 next;
        qint32 previous;
        // Element: the interned name; processing instruction and entity reference: the
        // interned target or entity name.
        qint32 name;
        // Element: first attribute and count; other nodes: the text's slice of m_chars.
        qint32 begin;
        qint32 count;
        XmlNode::Kind kind;
    };

    struct Name
    {
        QString namespaceURI;
        QString localName;
        QString prefix;
        QString qualifiedName;
    };

    struct Attr
    {
        qint32 name;
        qint32 valueBegin;
        qint32 valueSize;
    };

    bool buildFrom(const QByteArray &bytes, bool fromDevice);
    qint32 internName(QStringView namespaceURI, QStringView localName, QStringView prefix, QStringView qualified);
    qint32 addNode(XmlNode::Kind kind, qint32 parent);
    qint32 appendChars(QStringView text);
    QStringView chars(qint32 begin, qint32 size) const
    {
        return QStringView(m_chars.constData() + begin, size);
    }
    void clear();

    std::vector<Node> m_nodes;
    std::vector<Attr> m_attrs;
    std::vector<Name> m_names;
    // Open-addressed index of m_names by namespace URI and qualified name.
    std::vector<qint32> m_nameSlots;
    QString m_chars;
    // Where build() writes the characters into m_chars, and how many it has written.
    QChar *m_charData = nullptr;
    qint32 m_charCount = 0;
    qint32 m_root = -1;
    bool m_unsupported = false;
    QString m_errorMessage;
    int m_errorLine = 0;
    int m_errorColumn = 0;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_XMLTREE_P_H
