#include "mappinghelpers_p.h"

#include "atomtools_p.h"

#include "../core/namespaces.h"
#include "../core/personimpl.h"
#include "../core/xmlbase_p.h"
#include "constants.h"

namespace Varnel {
namespace AtomMapping {

QString alternateLink(const QList<QDomElement> &links)
{
    // Only the exact relation counts; other relations (self, related, enclosure) never
    // stand in for the page the feed or entry is about. A Link is made for the chosen
    // element only: wrappers are not free, and entries carry several links.
    for (const QDomElement &link : links) {
        if (Atom::impl::linkRelation(link) == QLatin1String("alternate"))
            return Atom::Link(link).href();
    }
    return QString();
}

QList<PersonPtr> mapPersons(const QList<Atom::Person> &authors, const QList<Atom::Person> &contributors,
                           const QString &documentUrl)
{
    QList<PersonPtr> list;
    list.reserve(authors.size() + contributors.size());
    const auto append = [&list, &documentUrl](const Atom::Person &p) {
        const QString base = impl::childBase(p.element(), Atom::atom1Namespace(), QStringLiteral("name"), documentUrl);
        list.append(PersonPtr(new PersonImpl(p.name(), p.uri(), p.email(), base)));
    };
    for (const Atom::Person &p : authors)
        append(p);
    for (const Atom::Person &p : contributors)
        append(p);
    return list;
}

QMultiMap<QString, QDomElement> propertiesFromElements(const QList<QDomElement> &elements)
{
    QMultiMap<QString, QDomElement> properties;
    for (const QDomElement &e : elements)
        properties.insert(knownNamespace(e.namespaceURI()) + e.localName(), e);
    return properties;
}

} // namespace AtomMapping
} // namespace Varnel
