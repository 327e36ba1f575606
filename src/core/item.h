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
 * The note on each accessor says what the value means, what "not set" looks like, and
 * what it is read from first in RSS 0.9x/2.0 ("RSS 2"), RSS 0.9/1.0 ("RSS 1.0"), Atom
 * and JSON Feed items; "then ..." marks a fallback. The guide's table "Where each field
 * comes from" lists the whole chain of every format. Use an item from one thread at a
 * time, like its feed.
 */
class VARNEL_EXPORT Item
{
public:
    virtual ~Item();

    /**
     * The format's own item behind this one (RSS2::Item, RDF::Item, Atom::Entry or
     * JSONFeed::Item), a new copy on each call; reach it with a SpecificItemVisitor.
     */
    virtual SpecificItemPtr specificItem() const = 0;

    /**
     * The title as HTML; empty when not set. RSS 2 and RSS 1.0: title, read as HTML or
     * as text the way the feed's first items write their titles; Atom: the title text
     * construct; JSON Feed: title, escaped to HTML.
     */
    virtual QString title() const = 0;

    /**
     * The URL of the item's web page; empty when not set. RSS 2: link (a relative link
     * joined to the channel link), then guid unless its isPermaLink is "false"; RSS 1.0:
     * link; Atom: href of the first link whose rel is "alternate" (or absent), resolved
     * against xml:base; JSON Feed: url, then external_url.
     */
    virtual QString link() const = 0;

    /**
     * The summary or description as HTML; empty when not set. RSS 2: description (read
     * the way the feed's first items write theirs), then itunes:summary, then
     * media:description; RSS 1.0: description; Atom: summary, then the modules as for
     * RSS 2; JSON Feed: summary, escaped to HTML.
     */
    virtual QString description() const = 0;

    /**
     * The full content as HTML, when the feed carries it apart from the description;
     * empty when not set, and never the description. RSS 2: content:encoded, then the
     * markup inside an XHTML body or div; RSS 1.0: content:encoded; Atom: content
     * (Atom::Content::asString(), empty for binary content); JSON Feed: content_html, then
     * content_text turned into HTML.
     */
    virtual QString content() const = 0;

    /**
     * Publication time, seconds since the epoch (UTC); 0 when not set or not a readable
     * date. RSS 2: pubDate (dc:date when there is no pubDate), then the Dublin Core terms
     * dates; RSS 1.0: dc:date, then the Dublin Core terms dates; Atom: published, then
     * updated, then the Dublin Core terms dates; JSON Feed: date_published, then
     * date_modified.
     */
    virtual uint datePublished() const = 0;

    /**
     * Time of the last update, seconds since the epoch (UTC); 0 when not set or not a
     * readable date. RSS 2: atom:updated, then pubDate (or dc:date), then the Dublin Core
     * terms dates; RSS 1.0: dc:date, then the Dublin Core terms dates; Atom: updated,
     * then published, then the Dublin Core terms dates; JSON Feed: date_modified, then
     * date_published. Without an update of its own an item reports its publication.
     */
    virtual uint dateUpdated() const = 0;

    /**
     * A stable identifier: the feed's own (RSS 2: guid; RSS 1.0: rdf:about; Atom: id;
     * JSON Feed: id, a number as its text), else "hash:" followed by the lowercase hex
     * MD5 of title(), description(), link() and content() joined in that order.
     */
    virtual QString id() const = 0;

    /**
     * The item's authors; empty when not set. RSS 2: author (one person), then every
     * dc:creator, then itunes:author; RSS 1.0: every dc:creator and dc:contributor; Atom:
     * the entry's authors (else its source's, else the feed's) and contributors, then
     * the modules as for RSS 2; JSON Feed: authors, then author, then the feed's. Persons
     * written as text are read with personFromString(), and those that come out null are
     * left out.
     */
    virtual QList<PersonPtr> authors() const = 0;

    /**
     * The item's language, else the feed's; empty when neither is set. RSS 2: the item's
     * dc:language, then the channel's language(); RSS 1.0: dc:language, then the
     * channel's; Atom: the xml:lang in scope on the entry (the feed's when the entry has
     * none); JSON Feed: language, then the feed's.
     */
    virtual QString language() const = 0;

    /**
     * The attached media files; empty when none. RSS 2: every enclosure, then every
     * media:content; RSS 1.0: always empty; Atom: every link whose rel is "enclosure",
     * then every media:content; JSON Feed: attachments.
     */
    virtual QList<EnclosurePtr> enclosures() const = 0;

    /**
     * The item's categories (tags); empty when none. RSS 2: category, then module
     * categories (itunes:category first); RSS 1.0: dc:subject; Atom: category, then
     * module categories as for RSS 2; JSON Feed: tags.
     */
    virtual QList<CategoryPtr> categories() const = 0;

    /**
     * The number of comments; -1 when not set or not a decimal number. RSS 2, RSS 1.0
     * and Atom: slash:comments; JSON Feed: always -1.
     */
    virtual int commentsCount() const = 0;

    /**
     * The URL of the comments page; empty when not set. RSS 2: comments; RSS 1.0, Atom
     * and JSON Feed: always empty.
     */
    virtual QString commentsLink() const = 0;

    /**
     * The URL of the comments feed; empty when not set. RSS 2: wfw:commentRss, then
     * wfw:commentRSS; RSS 1.0 and Atom: wfw:commentRss; JSON Feed: always empty.
     */
    virtual QString commentsFeed() const = 0;

    /**
     * The URI to post comments to; empty when not set. RSS 2, RSS 1.0 and Atom:
     * wfw:comment; JSON Feed: always empty.
     */
    virtual QString commentPostUri() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none. RSS 2 and Atom: the item's
     * unhandled child elements (extension elements that fill a field above stay here
     * too); RSS 1.0: always empty; JSON Feed: one element per extension member (a name
     * starting with "_"), in JSONFeed::jsonFeedExtensionNamespace().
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
    /** The item's fields that hold HTML. */
    enum Field {
        TitleField,       ///< title()
        DescriptionField, ///< description()
        ContentField      ///< content()
    };
    /**
     * The absolute URL that relative URLs inside @p field resolve against: the xml:base in
     * scope of the element the value came from, resolved against the document's URL, else
     * that URL; empty when neither is known (always, for an item of an application's own
     * making that does not override this). RSS 2 and Atom: xml:base on the element, the
     * item or entry, and their ancestors; RSS 1.0 and JSON Feed: the document's URL.
     */
    virtual QString baseUrl(Field field) const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ITEM_H
