#ifndef VARNEL_CORE_ITEM_H
#define VARNEL_CORE_ITEM_H

#include "category.h"
#include "enclosure.h"
#include "person.h"
#include "specificitem.h"
#include "varnel_export.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Item;

/** Shared pointer to an item; never null when handed out by the library. */
typedef QSharedPointer<Item> ItemPtr;

/** One item (entry, episode, story) of a feed, in format-neutral form. */
class VARNEL_EXPORT Item
{
public:
    virtual ~Item();

    /** The format's own item behind this one; reach it with a SpecificItemVisitor. */
    virtual SpecificItemPtr specificItem() const = 0;

    /** The title as HTML; empty when not set. */
    virtual QString title() const = 0;

    /** The item's web page; empty when not set. */
    virtual QString link() const = 0;

    /** The summary or description as HTML; empty when not set. */
    virtual QString description() const = 0;

    /** The full content as HTML, when the feed carries it apart from the description. */
    virtual QString content() const = 0;

    /** Publication time, seconds since the epoch (UTC); 0 when not set. */
    virtual uint datePublished() const = 0;

    /** Time of the last update, seconds since the epoch (UTC); 0 when not set. */
    virtual uint dateUpdated() const = 0;

    /**
     * A stable identifier: the feed's own (guid, id, rdf:about), else "hash:" followed
     * by the MD5 of the item's texts.
     */
    virtual QString id() const = 0;

    /** The item's authors; empty when not set. */
    virtual QList<PersonPtr> authors() const = 0;

    /** The item's language; empty when not set. */
    virtual QString language() const = 0;

    /** The attached media files; empty when none. */
    virtual QList<EnclosurePtr> enclosures() const = 0;

    /** The item's categories; empty when none. */
    virtual QList<CategoryPtr> categories() const = 0;

    /** The number of comments (slash:comments); -1 when not set. */
    virtual int commentsCount() const = 0;

    /** The URL of the comments page; empty when not set. */
    virtual QString commentsLink() const = 0;

    /** The URL of the comments feed (wfw:commentRss); empty when not set. */
    virtual QString commentsFeed() const = 0;

    /** The URI to post comments to (wfw:comment); empty when not set. */
    virtual QString commentPostUri() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none.
     */
    virtual QMultiMap<QString, QDomElement> additionalProperties() const = 0;

    /** A text dump of the item, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ITEM_H
