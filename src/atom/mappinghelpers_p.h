#ifndef VARNEL_ATOM_MAPPINGHELPERS_P_H
#define VARNEL_ATOM_MAPPINGHELPERS_P_H

// Internal: not exported, not installed. Pieces shared by the Atom mapping classes.

#include "link.h"
#include "person.h"

#include "../core/person.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QString>

namespace Varnel {
namespace AtomMapping {

/**
 * The href of the first of @p links (link elements) whose relation is exactly
 * "alternate", a missing rel counting as such; empty when none.
 */
QString alternateLink(const QList<QDomElement> &links);

/**
 * One new PersonImpl per person of @p authors, then of @p contributors, each with the base
 * in force at its name element.
 */
QList<PersonPtr> mapPersons(const QList<Atom::Person> &authors, const QList<Atom::Person> &contributors,
                           const QString &documentUrl);

/** @p elements keyed by namespace URI immediately followed by local name. */
QMultiMap<QString, QDomElement> propertiesFromElements(const QList<QDomElement> &elements);

} // namespace AtomMapping
} // namespace Varnel

#endif // VARNEL_ATOM_MAPPINGHELPERS_P_H
