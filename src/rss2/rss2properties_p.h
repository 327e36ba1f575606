#ifndef VARNEL_RSS2_RSS2PROPERTIES_P_H
#define VARNEL_RSS2_RSS2PROPERTIES_P_H

// Internal: the additional properties of the RSS 2 feed and item mappings. Not installed.

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QString>

namespace Varnel {
namespace impl {

/**
 * @p elements keyed by namespace URI immediately followed by local name. Elements of one
 * name share a key; QMultiMap lists the last inserted first.
 */
inline QMultiMap<QString, QDomElement> propertiesFromElements(const QList<QDomElement> &elements)
{
    QMultiMap<QString, QDomElement> properties;
    for (const QDomElement &e : elements)
        properties.insert(e.namespaceURI() + e.localName(), e);
    return properties;
}

} // namespace impl
} // namespace Varnel

#endif // VARNEL_RSS2_RSS2PROPERTIES_P_H
