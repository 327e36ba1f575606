#ifndef VARNEL_CORE_ELEMENTWRAPPER_P_H
#define VARNEL_CORE_ELEMENTWRAPPER_P_H

// Internal: the list of child elements an ElementWrapper keeps, for the format classes
// that walk all children of an element (their unhandledElements()), and the text
// reading behind the wrapper's lookups. Not installed.

#include "autotestexport_p.h"
#include "elementwrapper.h"
#include "namespaces.h"

#include <QDomElement>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

namespace Varnel {
namespace impl {

class XmlNode;
using XmlElement = XmlNode;

/**
 * Lengths and end characters of a local name and a namespace URI in one word. Equal
 * names give equal keys; most different names give different ones, so a lookup compares
 * the strings themselves only where the keys agree.
 */
inline quint64 childNameKey(QStringView localName, QStringView namespaceURI)
{
    quint64 key = quint64(localName.size() & 0xffff) | (quint64(namespaceURI.size() & 0xffff) << 16);
    if (!localName.isEmpty())
        key |= (quint64(localName.front().unicode()) << 32) | (quint64(localName.back().unicode()) << 48);
    if (!namespaceURI.isEmpty())
        key ^= quint64(namespaceURI.back().unicode()) << 16;
    return key;
}

/**
 * QDomElement::text() of @p element, the same string; an element whose only child is a
 * text or CDATA node shares that node's string instead of copying it.
 */
VARNEL_AUTOTEST_EXPORT QString elementText(const QDomElement &element);
/** The same of an element of the element tree. */
VARNEL_AUTOTEST_EXPORT QString elementText(const XmlElement &element);

/**
 * The value of @p element when it holds HTML: elementText() when it has no child
 * elements; otherwise its child nodes in order, its own text as it stands and the child
 * elements as markup (see writeHtmlChildren()), so that publishers who put the HTML of a
 * description in unescaped keep their paragraphs and links.
 */
VARNEL_AUTOTEST_EXPORT QString htmlText(const QDomElement &element);
/** The same of an element of the element tree. */
VARNEL_AUTOTEST_EXPORT QString htmlText(const XmlElement &element);

/** One child element with its names as the DOM (or the element tree) reports them. */
template<typename Element>
struct BasicChildElement
{
    /** Reads the names of @p node, which must be an element. */
    template<typename Node>
    explicit BasicChildElement(const Node &node)
        : localName(node.localName())
        , namespaceURI(knownNamespace(node.namespaceURI()))
        , element(node.toElement())
    {
        key = childNameKey(localName, namespaceURI);
    }

    /** childNameKey() of the two names. */
    quint64 key;
    /** QDomNode::localName() of the element. */
    QString localName;
    /** QDomNode::namespaceURI() of the element, a known namespace in the library's spelling. */
    QString namespaceURI;
    /** The element. */
    Element element;

    /** True when the element has @p local in @p ns, @p nameKey being childNameKey() of them. */
    bool matches(quint64 nameKey, QStringView local, QStringView ns) const
    {
        return key == nameKey && sameText(localName, local) && sameText(namespaceURI, ns);
    }

    /** Code-unit equality, as QString compares; cheap for the empty namespace. */
    static bool sameText(QStringView a, QStringView b)
    {
        return a.size() == b.size()
            && (a.isEmpty() || std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0);
    }
};

/** A child element of a DOM element. */
using ChildElement = BasicChildElement<QDomElement>;

} // namespace impl

/** Read access to the child elements of a wrapper, shared by all its copies. */
class VARNEL_AUTOTEST_EXPORT ElementWrapperChildren
{
public:
    /**
     * The direct child elements of @p wrapper's element in document order, as they were
     * at the wrapper's first child lookup; empty for a null wrapper.
     */
    static const std::vector<impl::ChildElement> &of(const ElementWrapper &wrapper);
};

} // namespace Varnel

#endif // VARNEL_CORE_ELEMENTWRAPPER_P_H
