#ifndef VARNEL_CORE_FEED_H
#define VARNEL_CORE_FEED_H

#include "category.h"
#include "global.h"
#include "image.h"
#include "item.h"
#include "itunes.h"
#include "mediarss.h"
#include "person.h"
#include "podcast.h"
#include "specificdocument.h"
#include "varnel_export.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QSharedPointer>
#include <QString>

namespace Varnel {

/**
 * A parsed feed in format-neutral form. Accessors compute their values from the
 * document on each call and never return null pointers.
 *
 * The notes on each accessor name what it reads in RSS 0.9x/2.0 ("RSS 2"), Atom and
 * RSS 0.9/1.0 ("RSS 1.0") feeds. A feed, its items and the document behind them are
 * not synchronised: use them from one thread at a time.
 */
class VARNEL_EXPORT Feed
{
public:
    virtual ~Feed();

    /**
     * The format's own document (RSS2::Document, Atom::FeedDocument or RDF::Document);
     * reach it with a DocumentVisitor.
     */
    virtual SpecificDocumentPtr specificDocument() const = 0;

    /**
     * The items in document order; new objects on each call. Empty when none.
     * RSS 2: item; Atom: entry; RSS 1.0: the items of the channel.
     */
    virtual QList<ItemPtr> items() const = 0;

    /** The feed's categories; empty when none. RSS 2: category; Atom: category; RSS 1.0: always empty. */
    virtual QList<CategoryPtr> categories() const = 0;

    /**
     * The feed's title; empty when not set. RSS 2: title (trimmed, as written); Atom: the
     * title text construct as HTML; RSS 1.0: title as HTML.
     */
    virtual QString title() const = 0;

    /**
     * The feed's web site; empty when not set. RSS 2: link; Atom: href of the first link
     * whose rel is "alternate" (or absent); RSS 1.0: link.
     */
    virtual QString link() const = 0;

    /**
     * The feed's description as HTML; empty when not set. RSS 2: description; Atom:
     * subtitle; RSS 1.0: description.
     */
    virtual QString description() const = 0;

    /**
     * The feed's image (logo); an image whose isNull() is true when not set. RSS 2:
     * image; Atom: logo (a URL only, see Atom::FeedDocument::logo()); RSS 1.0: image.
     */
    virtual ImagePtr image() const = 0;

    /**
     * The feed's icon; an image whose isNull() is true when not set. Atom: icon (a URL
     * only); RSS 2 and RSS 1.0: always a null image.
     */
    virtual ImagePtr icon() const = 0;

    /**
     * The feed's authors; empty when not set. RSS 2: always empty (managingEditor and
     * webMaster are not mapped); Atom: the authors, then the contributors; RSS 1.0:
     * dc:creator, then dc:contributor, each read with personFromString().
     */
    virtual QList<PersonPtr> authors() const = 0;

    /**
     * The feed's language; empty when not set. RSS 2: language, else dc:language; Atom:
     * the xml:lang in scope on the feed element; RSS 1.0: dc:language.
     */
    virtual QString language() const = 0;

    /**
     * The copyright statement; empty when not set. RSS 2: copyright, else dc:rights;
     * Atom: the rights text construct as HTML; RSS 1.0: dc:rights.
     */
    virtual QString copyright() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none. RSS 2 and Atom: the document's
     * unhandled child elements; RSS 1.0: always empty.
     */
    virtual QMultiMap<QString, QDomElement> additionalProperties() const = 0;

    /** A text dump of the feed and everything in it, for diagnostics. */
    virtual QString debugInfo() const;

    /**
     * The channel's iTunes podcast values (itunes:), read once; nothing set when there are
     * none. RSS 2: children of channel; Atom: children of feed; RSS 1.0 and JSON Feed:
     * nothing set.
     */
    virtual ItunesFeed itunes() const;

    /**
     * The channel's Media RSS elements (media:), read once; nothing set when there are none.
     * Items apply them through MediaContent::effectiveDetails(). RSS 2: children of channel;
     * Atom: children of feed; RSS 1.0 and JSON Feed: nothing set.
     */
    virtual MediaDetails media() const;

    /**
     * The channel's Podcasting 2.0 values (podcast:), read once; nothing set when there are
     * none. RSS 2: children of channel; Atom: children of feed; RSS 1.0 and JSON Feed:
     * nothing set.
     */
    virtual PodcastFeed podcast() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_FEED_H
