#ifndef VARNEL_CORE_ELEMENTWRAPPER_P_H
#define VARNEL_CORE_ELEMENTWRAPPER_P_H

// Internal: the list of child elements an ElementWrapper keeps, for the format classes
// that walk all children of an element (their unhandledElements()), and the text
// reading behind the wrapper's lookups. Not installed.

#include "elementwrapper.h"

#include <QDomElement>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

namespace Varnel {
namespace impl {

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
QString elementText(const QDomElement &element);

/** One child element of a wrapper, with childNameKey() of its names. */
struct ChildElement
{
    /** Reads the names of @p node, which must be an element. */
    explicit ChildElement(const QDomNode &node)
        : element(node.toElement())
    {
        key = childNameKey(node.localName(), node.namespaceURI());
    }

    /** True when the element has @p local in @p ns, @p nameKey being childNameKey() of them. */
    bool matches(quint64 nameKey, const QString &local, const QString &ns) const
    {
        // The key holds both lengths: an empty namespace needs no second look.
        return key == nameKey && element.localName() == local && (ns.isEmpty() || element.namespaceURI() == ns);
    }

    /** childNameKey() of the element's local name and namespace URI. */
    quint64 key;
    /** The element. */
    QDomElement element;
};

} // namespace impl

/** Read access to the child elements of a wrapper, shared by all its copies. */
class ElementWrapperChildren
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
