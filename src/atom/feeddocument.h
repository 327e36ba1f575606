#ifndef VARNEL_ATOM_FEEDDOCUMENT_H
#define VARNEL_ATOM_FEEDDOCUMENT_H

#include "category.h"
#include "entry.h"
#include "generator.h"
#include "link.h"
#include "person.h"

#include "../core/elementwrapper.h"
#include "../core/specificdocument.h"
#include "../core/export.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace Varnel {

class DocumentVisitor;

namespace Atom {

/**
 * An Atom feed document, wrapping the feed element. Every accessor reads the DOM again.
 * Copies share the element.
 */
class VARNEL_EXPORT FeedDocument : public SpecificDocument, public ElementWrapper
{
public:
    /** A document on no element: not valid, every accessor empty. */
    FeedDocument();

    /** Wraps a feed @p element. */
    explicit FeedDocument(const QDomElement &element);

    /** Drops this handle; the DOM lives while any handle refers into it. */
    ~FeedDocument() override;

    /** Calls visitor->visitAtomFeedDocument(this) and returns its result. */
    bool accept(DocumentVisitor *visitor) override;

    /** True when the document wraps a feed element. */
    bool isValid() const override;

    /** A text dump of the feed's fields that are set, with links, persons and entries. */
    QString debugInfo() const override;

    /** One person per author child, in document order; empty when none. */
    QList<Person> authors() const;

    /** One person per contributor child, in document order; empty when none. */
    QList<Person> contributors() const;

    /** One category per category child, in document order; empty when none. */
    QList<Category> categories() const;

    /** The first generator child; a null generator when absent. */
    Generator generator() const;

    /** The icon child resolved against xml:base; empty when absent or empty. */
    QString icon() const;

    /**
     * The logo child resolved against xml:base; empty when absent and no xml:base is in
     * scope (the base itself otherwise).
     */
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

    /** One entry per entry child, in document order, each carrying the feed's authors. */
    QList<Entry> entries() const;

    /**
     * The direct child elements this class does not interpret (other namespaces, and
     * Atom elements not read above), in document order.
     */
    QList<QDomElement> unhandledElements() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_FEEDDOCUMENT_H
