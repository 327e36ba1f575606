#ifndef VARNEL_RSS2_PLAINNAMES_P_H
#define VARNEL_RSS2_PLAINNAMES_P_H

// Internal: how the RSS 2 classes find the RSS elements among an element's children.
// Not installed.

#include "../core/elementwrapper_p.h"
#include "../core/namespaces.h"
#include "../core/treewrapper_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringView>

namespace Varnel {
namespace RSS2 {
namespace impl {

/**
 * True for the namespaces that early RSS 2 publishers put the RSS elements in (as default
 * namespace or with a prefix). RSS 2 itself has no namespace; elements in one of these
 * are read as if they had none.
 */
inline bool isRssNamespace(QStringView ns)
{
    return !ns.isEmpty()
        && (ns == u"http://backend.userland.com/rss2" || ns == u"http://backend.userland.com/rss"
            || ns == u"http://blogs.law.harvard.edu/tech/rss");
}

/**
 * True when @p ns is the namespace of an rss root element (@p rootName, @p rootNs) that some
 * publishers choose themselves (the address of a page describing RSS, say): unless it is a
 * vocabulary of its own, it is the RSS one.
 */
inline bool isOwnRootNamespace(const QString &ns, QStringView rootName, QStringView rootNs)
{
    return rootName == u"rss" && rootNs == ns && !isKnownNamespace(ns);
}

/**
 * The namespace of @p parent's element when it is one of the RSS namespaces, else a null
 * string. The RSS children of an element are those in no namespace and those in this one.
 */
template<typename W>
QString rssNamespaceOf(const W &parent)
{
    const QString ns = parent.element().namespaceURI();
    if (ns.isEmpty())
        return QString();
    if (isRssNamespace(ns))
        return ns;
    const auto root = parent.element().ownerDocument().documentElement();
    if (isOwnRootNamespace(ns, root.localName(), root.namespaceURI()))
        return ns;
    return QString();
}

/**
 * How many of a channel's first items tell how the feed writes its item titles and
 * descriptions (in CDATA or not, with markup or not). A reader that hands out items one
 * at a time must show each item those same first items to get the same texts.
 */
constexpr int MaxProbedItems = 10;

/** True when @p child is the RSS element @p name, @p rssNs being rssNamespaceOf() its parent. */
template<typename Child>
bool isPlain(const Child &child, const QString &name, const QString &rssNs)
{
    return child.localName == name
        && (child.namespaceURI.isEmpty() || (!rssNs.isEmpty() && child.namespaceURI == rssNs));
}

/**
 * The first RSS child @p name of @p parent (an ElementWrapper or TreeWrapper, or a class
 * derived from one); a null element when there is none.
 */
template<typename W>
Varnel::impl::ElementOf<W> plainChild(const W &parent, const QString &name)
{
    const QString ns = rssNamespaceOf(parent);
    // The usual feed: RSS elements in no namespace, found through the wrapper's index.
    if (ns.isEmpty())
        return parent.firstElementByTagNameNS(QString(), name);
    for (const auto &child : Varnel::impl::childrenOf(parent)) {
        if (isPlain(child, name, ns))
            return child.element;
    }
    return Varnel::impl::ElementOf<W>();
}

/** All RSS children @p name of @p parent, in document order. */
template<typename W>
QList<Varnel::impl::ElementOf<W>> plainChildren(const W &parent, const QString &name)
{
    const QString ns = rssNamespaceOf(parent);
    if (ns.isEmpty())
        return parent.elementsByTagNameNS(QString(), name);
    QList<Varnel::impl::ElementOf<W>> list;
    for (const auto &child : Varnel::impl::childrenOf(parent)) {
        if (isPlain(child, name, ns))
            list.append(child.element);
    }
    return list;
}

/** The trimmed text of plainChild(); a null string when there is no such child. */
template<typename W>
QString plainText(const W &parent, const QString &name)
{
    const auto e = plainChild(parent, name);
    if (e.isNull())
        return QString();
    return Varnel::impl::elementText(e).trimmed();
}

/**
 * The trimmed htmlText() of plainChild(), for the elements that may hold HTML; a null
 * string when there is no such child.
 */
template<typename W>
QString plainHtmlText(const W &parent, const QString &name)
{
    const auto e = plainChild(parent, name);
    if (e.isNull())
        return QString();
    return Varnel::impl::htmlText(e).trimmed();
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_PLAINNAMES_P_H
