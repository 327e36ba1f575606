#ifndef VARNEL_ATOM_MAPPINGHELPERS_P_H
#define VARNEL_ATOM_MAPPINGHELPERS_P_H

// Internal: not exported, not installed. Pieces shared by the Atom mapping classes.

#include "constants.h"

#include "../core/person.h"
#include "../core/personimpl.h"
#include "../core/xmlbase_p.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QString>

namespace Varnel {
namespace AtomMapping {

/**
 * One new PersonImpl per person of @p authors, then of @p contributors, each with the base
 * in force at its name element.
 */
template<typename Person>
QList<PersonPtr> mapPersons(const QList<Person> &authors, const QList<Person> &contributors,
                            const QString &documentUrl)
{
    QList<PersonPtr> list;
    list.reserve(authors.size() + contributors.size());
    const auto append = [&list, &documentUrl](const Person &p) {
        const QString base = impl::childBase(p.element(), Atom::atom1Namespace(), QStringLiteral("name"), documentUrl);
        list.append(PersonPtr(new PersonImpl(p.name(), p.uri(), p.email(), base)));
    };
    for (const Person &p : authors)
        append(p);
    for (const Person &p : contributors)
        append(p);
    return list;
}

/** @p elements keyed by namespace URI immediately followed by local name. */
QMultiMap<QString, QDomElement> propertiesFromElements(const QList<QDomElement> &elements);

} // namespace AtomMapping
} // namespace Varnel

#endif // VARNEL_ATOM_MAPPINGHELPERS_P_H
