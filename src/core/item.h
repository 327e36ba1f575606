#ifndef VARNEL_CORE_ITEM_H
#define VARNEL_CORE_ITEM_H

#include "category.h"
#include "enclosure.h"
#include "itunes.h"
#include "mediarss.h"
#include "person.h"
#include "podcast.h"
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

/**
 * One item (entry, episode, story) of a feed, in format-neutral form. Accessors compute
 * their values from the format's item on each call and never return null pointers.
 *
 * The notes on each accessor name what it reads in RSS 0.9x/2.0 ("RSS 2"), Atom and
 * RSS 0.9/1.0 ("RSS 1.0") items. Use an item from one thread at a time, like its feed.
 */
class VARNEL_EXPORT Item
{
public:
    virtual ~Item();

    /**
     * The format's own item behind this one (RSS2::Item, Atom::Entry or RDF::Item), a new
     * copy on each call; reach it with a SpecificItemVisitor.
     */
    virtual SpecificItemPtr specificItem() const = 0;

    /**
     * The title as HTML; empty when not set. RSS 2: title, treated the way the feed
     * writes its titles; Atom: the title text construct; RSS 1.0: title.
     */
    virtual QString title() const = 0;

    /**
     * The item's web page; empty when not set. RSS 2: link (relative links joined to the
     * channel link), else guid unless its isPermaLink is "false"; Atom: href of the first
     * link whose rel is "alternate" (or absent); RSS 1.0: link.
     */
    virtual QString link() const = 0;

    /**
     * The summary or description as HTML; empty when not set. RSS 2: description,
     * treated the way the feed writes its descriptions; Atom: summary; RSS 1.0: description.
     */
    virtual QString description() const = 0;

    /**
     * The full content as HTML, when the feed carries it apart from the description;
     * empty when not set, and never the description. RSS 2: content:encoded, else the
     * markup inside an XHTML body or div; Atom: content (Atom::Content::asString(), empty
     * for binary content); RSS 1.0: content:encoded.
     */
    virtual QString content() const = 0;

    /**
     * Publication time, seconds since the epoch (UTC); 0 when not set. RSS 2: pubDate,
     * else dc:date; Atom: published, else updated; RSS 1.0: dc:date.
     */
    virtual uint datePublished() const = 0;

    /**
     * Time of the last update, seconds since the epoch (UTC); 0 when not set. RSS 2:
     * atom:updated, else datePublished(); Atom: updated, else published; RSS 1.0: the
     * same as datePublished().
     */
    virtual uint dateUpdated() const = 0;

    /**
     * A stable identifier: the feed's own (RSS 2: guid; Atom: id; RSS 1.0:
     * rdf:about), else "hash:" followed by the lowercase hex MD5 of title(), description(),
     * link() and content() joined in that order.
     */
    virtual QString id() const = 0;

    /**
     * The item's authors; empty when not set. RSS 2: author, else dc:creator, read with
     * personFromString() (at most one person); Atom: the entry's authors (else its
     * source's, else the feed's), then its contributors; RSS 1.0: dc:creator, then
     * dc:contributor, each read with personFromString().
     */
    virtual QList<PersonPtr> authors() const = 0;

    /**
     * The item's language; empty when not set. RSS 2: always empty; Atom: the xml:lang in
     * scope on the entry; RSS 1.0: dc:language.
     */
    virtual QString language() const = 0;

    /**
     * The attached media files; empty when none. RSS 2: enclosure; Atom: the links whose
     * rel is "enclosure"; RSS 1.0: always empty.
     */
    virtual QList<EnclosurePtr> enclosures() const = 0;

    /** The item's categories; empty when none. RSS 2: category; Atom: category; RSS 1.0: always empty. */
    virtual QList<CategoryPtr> categories() const = 0;

    /**
     * The number of comments, from slash:comments in all three formats; -1 when absent or
     * not a decimal number.
     */
    virtual int commentsCount() const = 0;

    /** The URL of the comments page; empty when not set. RSS 2: comments; Atom and RSS 1.0: always empty. */
    virtual QString commentsLink() const = 0;

    /**
     * The URL of the comments feed; empty when not set. wfw:commentRss in all three
     * formats; RSS 2 also reads wfw:commentRSS when wfw:commentRss is absent.
     */
    virtual QString commentsFeed() const = 0;

    /** The URI to post comments to, from wfw:comment in all three formats; empty when not set. */
    virtual QString commentPostUri() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none. RSS 2 and Atom: the item's
     * unhandled child elements; RSS 1.0: always empty.
     */
    virtual QMultiMap<QString, QDomElement> additionalProperties() const = 0;

    /** A text dump of the item, for diagnostics. */
    virtual QString debugInfo() const;

    /**
     * The episode's iTunes podcast values (itunes:), read once; nothing set when there are
     * none. RSS 2: children of item; Atom: children of entry; RSS 1.0 and JSON Feed:
     * nothing set.
     */
    virtual ItunesItem itunes() const;

    /**
     * The item's Media RSS values (media:), read once, each content's effectiveDetails()
     * already joined with its group's, the item's and the channel's elements; nothing set
     * when there are none. RSS 2: children of item; Atom: children of entry; RSS 1.0 and
     * JSON Feed: nothing set.
     */
    virtual MediaItem media() const;

    /**
     * The episode's Podcasting 2.0 values (podcast:), read once; nothing set when there are
     * none. RSS 2: children of item; Atom: children of entry; RSS 1.0 and JSON Feed:
     * nothing set.
     */
    virtual PodcastItem podcast() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ITEM_H
