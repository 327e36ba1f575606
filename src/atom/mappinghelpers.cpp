/*
 * Keys elements by known namespace plus local name; the multimap keeps elements that share a key
 * instead of replacing them.
 */
#include "mappinghelpers_p.h"

#include "../core/namespaces.h"

namespace Varnel {
namespace AtomMapping {

QMultiMap<QString, QDomElement> propertiesFromElements(const QList<QDomElement> &elements)
{
    QMultiMap<QString, QDomElement> properties;
    for (const QDomElement &e : elements)
        properties.insert(knownNamespace(e.namespaceURI()) + e.localName(), e);
    return properties;
}

} // namespace AtomMapping
} // namespace Varnel
