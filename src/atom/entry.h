#ifndef VARNEL_ATOM_ENTRY_H
#define VARNEL_ATOM_ENTRY_H

#include "category.h"
#include "content.h"
#include "link.h"
#include "person.h"
#include "source.h"

#include "../core/elementwrapper.h"
#include "../core/specificitem.h"
#include "../core/export.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace Varnel {

class SpecificItemVisitor;

namespace Atom {

/**
 * One Atom entry, the Atom kind of SpecificItem. Copies share the element and copy the
 * feed authors.
 */
class VARNEL_EXPORT Entry : public ElementWrapper, public SpecificItem
{
public:
    /** A null entry: empty strings and lists, null constructs, dates 0. */
    Entry();

    /** Wraps an entry @p element, with no feed authors. */
    explicit Entry(const QDomElement &element);

    /** Drops this handle; the DOM lives while any handle refers into it. */
    ~Entry() override;

    /** Stores the authors of the enclosing feed, used when neither entry nor source has any. */
    void setFeedAuthors(const QList<Person> &feedAuthors);

    /**
     * The entry's own authors; if it has none, those of its source; if none there either,
     * the feed authors. Empty when all three are empty.
     */
    QList<Person> authors() const;

    /** One person per contributor child, in document order; empty when none. */
    QList<Person> contributors() const;

    /** One category per category child, in document order; empty when none. */
    QList<Category> categories() const;

    /** The first source child; a null source when absent. */
    Source source() const;

    /** The text of the id child; empty when absent. */
    QString id() const;

    /** The title text construct as HTML; empty when absent. */
    QString title() const;

    /** The summary text construct as HTML; empty when absent. */
    QString summary() const;

    /** The rights text construct as HTML; empty when absent. */
    QString rights() const;

    /** The published date in seconds since the epoch (UTC); 0 when absent or unreadable. */
    uint published() const;

    /** The updated date in seconds since the epoch (UTC); 0 when absent or unreadable. */
    uint updated() const;

    /** The first content child; a null content when absent. */
    Content content() const;

    /** One link per link child, in document order; empty when none. */
    QList<Link> links() const;

    /**
     * The direct child elements this class does not interpret (other namespaces, and
     * Atom elements not read above), in document order.
     */
    QList<QDomElement> unhandledElements() const;

    /** Calls visitor->visitAtomEntry(this) and returns its result. */
    bool accept(SpecificItemVisitor *visitor) override;

    /** A text dump of the fields that are set, with authors (after the fallback). */
    QString debugInfo() const;

private:
    QList<Person> m_feedAuthors;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_ENTRY_H
