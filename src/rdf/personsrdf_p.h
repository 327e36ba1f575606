#ifndef VARNEL_RDF_PERSONSRDF_P_H
#define VARNEL_RDF_PERSONSRDF_P_H

// Internal: not installed.

#include "dublincore.h"

#include "../core/person.h"
#include "../core/tools.h"

#include <QList>
#include <QStringList>

namespace Varnel {
namespace impl {

/** The persons of dc:creator, then of dc:contributor, in document order; null ones dropped. */
inline QList<PersonPtr> personsOf(const RDF::DublinCore &dc)
{
    QList<PersonPtr> persons;
    const QStringList strings = dc.creators() + dc.contributors();
    for (const QString &string : strings) {
        const PersonPtr person = personFromString(string);
        if (!person->isNull())
            persons.append(person);
    }
    return persons;
}

} // namespace impl
} // namespace Varnel

#endif // VARNEL_RDF_PERSONSRDF_P_H
