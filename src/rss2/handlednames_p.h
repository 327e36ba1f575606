#ifndef VARNEL_RSS2_HANDLEDNAMES_P_H
#define VARNEL_RSS2_HANDLEDNAMES_P_H

// Internal: the walk behind the unhandledElements() of Document and Item and the
// additional properties of their mappings. Not installed.

#include "plainnames_p.h"

#include "../core/elementwrapper_p.h"
#include "../core/treewrapper_p.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QString>

#include <algorithm>

namespace Varnel {
namespace RSS2 {
namespace impl {

/** One element name an accessor reads: namespace URI (empty for RSS elements) and local name. */
struct HandledName
{
    HandledName(const QString &ns, const QString &local)
        : namespaceURI(ns)
        , localName(local)
        , key(Varnel::impl::childNameKey(local, ns))
    {
    }

    QString namespaceURI;
    QString localName;
    /** childNameKey() of the two names. */
    quint64 key;
};

/** The names the channel's accessors read (Document). */
const QList<HandledName> &handledChannelNames();

/** The names the item's accessors read (Item). */
const QList<HandledName> &handledItemNames();

/**
 * True when @p child has one of the @p handled names. With @p rssNs not empty (the
 * parent is in that RSS namespace, see rssNamespaceOf()) a child in it counts as being
 * in no namespace.
 */
template<typename Child>
bool isHandled(const Child &child, const QList<HandledName> &handled, const QString &rssNs)
{
    if (!rssNs.isEmpty() && child.namespaceURI == rssNs) {
        const quint64 key = Varnel::impl::childNameKey(child.localName, QStringView());
        for (const HandledName &name : handled) {
            if (name.key == key && name.namespaceURI.isEmpty() && name.localName == child.localName)
                return true;
        }
        return false;
    }
    for (const HandledName &name : handled) {
        if (child.matches(name.key, name.localName, name.namespaceURI))
            return true;
    }
    return false;
}

/**
 * The child elements of @p parent whose (namespace URI, local name) matches no entry of
 * @p handled, in document order.
 */
/**
 * True when @p parent (a wrapper over either element type) has a child that
 * unhandledChildren() would list: lets a read that holds no DOM answer "no additional
 * properties" without building one.
 */
template<typename W>
bool hasUnhandledChildren(const W &parent, const QList<HandledName> &handled)
{
    const QString rssNs = rssNamespaceOf(parent);
    const auto &children = Varnel::impl::childrenOf(parent);
    return std::any_of(children.begin(), children.end(),
                       [&](const auto &child) { return !isHandled(child, handled, rssNs); });
}

inline QList<QDomElement> unhandledChildren(const ElementWrapper &parent, const QList<HandledName> &handled)
{
    const QString rssNs = rssNamespaceOf(parent);
    QList<QDomElement> result;
    for (const Varnel::impl::ChildElement &child : ElementWrapperChildren::of(parent)) {
        if (!isHandled(child, handled, rssNs))
            result.append(child.element);
    }
    return result;
}

/**
 * unhandledChildren() keyed by namespace URI immediately followed by local name, each
 * inserted in document order (so QMultiMap lists the last inserted of a name first). A
 * child in the parent's RSS namespace is keyed like one in no namespace.
 */
inline QMultiMap<QString, QDomElement> unhandledProperties(const ElementWrapper &parent,
                                                           const QList<HandledName> &handled)
{
    const QString rssNs = rssNamespaceOf(parent);
    QMultiMap<QString, QDomElement> properties;
    for (const Varnel::impl::ChildElement &child : ElementWrapperChildren::of(parent)) {
        if (isHandled(child, handled, rssNs))
            continue;
        if (!rssNs.isEmpty() && child.namespaceURI == rssNs) {
            properties.insert(child.localName, child.element);
            continue;
        }
        // With nothing in front the key is the local name itself: share it (an empty but
        // not null namespace still makes an empty local name a non-null key).
        if (child.namespaceURI.isEmpty()) {
            const bool localOnly = child.namespaceURI.isNull() || !child.localName.isEmpty();
            properties.insert(localOnly ? child.localName : child.namespaceURI, child.element);
            continue;
        }
        // The same string namespaceURI + localName gives, allocated once at its size.
        const qsizetype nsSize = child.namespaceURI.size();
        QString key(nsSize + child.localName.size(), Qt::Uninitialized);
        QChar *out = key.data();
        std::copy_n(child.namespaceURI.constData(), nsSize, out);
        std::copy_n(child.localName.constData(), child.localName.size(), out + nsSize);
        properties.insert(key, child.element);
    }
    return properties;
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_HANDLEDNAMES_P_H
