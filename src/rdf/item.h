#ifndef VARNEL_RDF_ITEM_H
#define VARNEL_RDF_ITEM_H

#include "../core/specificitem.h"
#include "resourcewrapper.h"
#include "../core/export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class SpecificItemVisitor;

namespace RDF {

class Document;
class DublinCore;

/** Shared pointer to an RSS 1.0 document. */
typedef QSharedPointer<Document> DocumentPtr;

/**
 * An item of an RSS 0.9 or 1.0 document. It keeps the document it came from, which
 * decides how its title and description are turned into HTML.
 */
class VARNEL_EXPORT Item : public ResourceWrapper, public SpecificItem
{
public:
    /** A null item without a document. */
    Item();

    /** The item described by @p resource, of the document @p doc (may be null). */
    Item(ResourcePtr resource, DocumentPtr doc);

    /** Shares the resource and the document. */
    Item(const Item &other);
    ~Item() override;
    /** Shares the resource and the document. */
    Item &operator=(const Item &other);

    /** Calls visitor->visitRDFItem(this) and returns its result. */
    bool accept(SpecificItemVisitor *visitor) override;

    /** The text of rss:title, unchanged; a null string when absent. */
    QString rawTitle() const;

    /**
     * The title as HTML: kept as is (trimmed) when the document's item titles contain
     * markup, escaped otherwise; rawTitle() when the item has no document.
     */
    QString title() const;

    /** The text of rss:description, unchanged; a null string when absent. */
    QString rawDescription() const;

    /** The description as HTML, decided like title(). */
    QString description() const;

    /** The text of rss:link, unchanged; a null string when absent. */
    QString link() const;

    /** The text of content:encoded (the full content, usually HTML), unchanged; a null string when absent. */
    QString encodedContent() const;

    /** The item's Dublin Core properties. */
    DublinCore dublinCore() const;

    /** A text dump of the item, for diagnostics. */
    QString debugInfo() const;

private:
    // The document the item came from (null for a default item).
    DocumentPtr m_doc;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_ITEM_H
