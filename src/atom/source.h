#ifndef VARNEL_ATOM_SOURCE_H
#define VARNEL_ATOM_SOURCE_H

#include "category.h"
#include "generator.h"
#include "link.h"
#include "person.h"

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QList>
#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/**
 * The source element of an entry: the metadata of the feed the entry was copied from.
 * Copies share the element.
 */
class VARNEL_EXPORT Source : public ElementWrapper
{
public:
    /** A null source: empty strings and lists, null generator, date 0. */
    Source();

    /** Wraps a source @p element. */
    explicit Source(const QDomElement &element);

    /** One person per author child, in document order; empty when none. */
    QList<Person> authors() const;

    /** One person per contributor child, in document order; empty when none. */
    QList<Person> contributors() const;

    /** One category per category child, in document order; empty when none. */
    QList<Category> categories() const;

    /** The first generator child; a null generator when absent. */
    Generator generator() const;

    /** The text of the icon child as written (not resolved); empty when absent. */
    QString icon() const;

    /** The text of the logo child as written (not resolved); empty when absent. */
    QString logo() const;

    /** The text of the id child; empty when absent. */
    QString id() const;

    /** The title text construct as HTML; empty when absent. */
    QString title() const;

    /** The subtitle text construct as HTML; empty when absent. */
    QString subtitle() const;

    /** The rights text construct as HTML; empty when absent. */
    QString rights() const;

    /** The updated date in seconds since the epoch (UTC); 0 when absent or unreadable. */
    uint updated() const;

    /** One link per link child, in document order; empty when none. */
    QList<Link> links() const;

    /** A text dump of the fields that are set, with authors and contributors. */
    QString debugInfo() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_SOURCE_H
