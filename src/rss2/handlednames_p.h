#ifndef VARNEL_RSS2_HANDLEDNAMES_P_H
#define VARNEL_RSS2_HANDLEDNAMES_P_H

// Internal: the walk behind the unhandledElements() of Document and Item. Not installed.

#include <QDomElement>
#include <QDomNode>
#include <QList>
#include <QString>

namespace Varnel {
namespace RSS2 {
namespace impl {

/** One element name an accessor reads: namespace URI (empty for RSS elements) and local name. */
struct HandledName
{
    QString namespaceURI;
    QString localName;
};

/**
 * The child elements of @p parent whose (namespace URI, local name) matches no entry of
 * @p handled, in document order.
 */
inline QList<QDomElement> unhandledChildren(const QDomElement &parent, const QList<HandledName> &handled)
{
    QList<QDomElement> result;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        // Feeds repeat this walk for every item, so names are compared on the node as it
        // is; an element handle is only made for what is returned.
        const QString local = n.localName();
        const QString ns = n.namespaceURI();
        bool matched = false;
        for (const HandledName &name : handled) {
            if (name.localName == local && name.namespaceURI == ns) {
                matched = true;
                break;
            }
        }
        if (!matched)
            result.append(n.toElement());
    }
    return result;
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_HANDLEDNAMES_P_H
