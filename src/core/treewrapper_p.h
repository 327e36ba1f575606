#ifndef VARNEL_CORE_TREEWRAPPER_P_H
#define VARNEL_CORE_TREEWRAPPER_P_H

// Internal: ElementWrapper's counterpart over the element tree of the streaming read.
// Not installed.

#include "autotestexport_p.h"
#include "elementwrapper.h"
#include "elementwrapper_p.h"
#include "wrapperrules_p.h"
#include "xmltree_p.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Varnel {
namespace impl {

/**
 * A shared handle on one element of an XmlTree with the lookups of ElementWrapper, by
 * the same code and with the same results: the same names, null strings and lists as
 * ElementWrapper gives over the DOM of the same bytes. Copies share the lazily computed
 * base, language and child index; the tree must outlive every wrapper on it. Not
 * synchronised: a wrapper and its copies belong to one thread at a time.
 */
class VARNEL_AUTOTEST_EXPORT TreeWrapper
{
public:
    using Child = BasicChildElement<XmlElement>;

    /** A null wrapper. */
    TreeWrapper();
    /** Wraps @p element. */
    explicit TreeWrapper(const XmlElement &element);

    bool isNull() const { return d->element.isNull(); }
    const XmlElement &element() const { return d->element; }

    QString xmlBase() const { return d->base(); }
    QString completeURI(const QString &uri) const { return d->completeURI(uri); }
    QString xmlLang() const { return d->lang(); }
    QString extractElementText(const QString &tagName) const { return d->textOfNamed(tagName); }
    QString extractElementTextNS(const QString &namespaceURI, const QString &localName) const
    {
        return d->textOfNS(namespaceURI, localName);
    }
    XmlElement firstElementByTagNameNS(const QString &namespaceURI, const QString &localName) const
    {
        return d->firstByTagNameNS(namespaceURI, localName);
    }
    QList<XmlElement> elementsByTagName(const QString &tagName) const { return d->byTagName(tagName); }
    QList<XmlElement> elementsByTagNameNS(const QString &namespaceURI, const QString &localName) const
    {
        return d->byTagNameNS(namespaceURI, localName);
    }
    QString childNodesAsXML() const { return childNodesAsXMLOf(d->element, d->base()); }
    static QString childNodesAsXML(const XmlElement &parent)
    {
        return childNodesAsXMLOf(parent, parent.isNull() ? QString() : TreeWrapper(parent).xmlBase());
    }
    QString text() const { return elementTextOf(d->element); }
    QString attribute(const QString &name, const QString &defValue = QString()) const
    {
        return d->element.attribute(name, defValue);
    }
    QString attributeNS(const QString &nsURI, const QString &localName, const QString &defValue = QString()) const
    {
        return d->element.attributeNS(nsURI, localName, defValue);
    }
    bool hasAttribute(const QString &name) const { return d->element.hasAttribute(name); }
    bool hasAttributeNS(const QString &nsURI, const QString &localName) const
    {
        return d->element.hasAttributeNS(nsURI, localName);
    }

    /** The direct child elements in document order, indexed on first use. */
    const std::vector<Child> &children() const { return d->childIndex(); }

private:
    std::shared_ptr<WrapperData<XmlElement>> d;
};

/** The wrapper type of element type @p Element: ElementWrapper or TreeWrapper. */
template<typename Element>
struct WrapperFor;
template<>
struct WrapperFor<QDomElement>
{
    using type = ElementWrapper;
};
template<>
struct WrapperFor<XmlElement>
{
    using type = TreeWrapper;
};
template<typename Element>
using WrapperOf = typename WrapperFor<Element>::type;

/** The element type a wrapper (or a class derived from one) wraps. */
template<typename Wrapper>
using ElementOf = std::decay_t<decltype(std::declval<Wrapper>().element())>;

/** The child index of either wrapper. */
inline const std::vector<ChildElement> &childrenOf(const ElementWrapper &wrapper)
{
    return ElementWrapperChildren::of(wrapper);
}
inline const std::vector<TreeWrapper::Child> &childrenOf(const TreeWrapper &wrapper)
{
    return wrapper.children();
}

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_TREEWRAPPER_P_H
