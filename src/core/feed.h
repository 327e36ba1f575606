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
#include <QString>
#include <QStringList>
#include <QSharedPointer>
#include <QString>

namespace Varnel {

/**
 * A parsed feed in format-neutral form. Accessors compute their values from the
 * document on each call and never return null pointers.
 *
 * The note on each accessor says what the value means, what "not set" looks like, and
 * what it is read from first in RSS 0.9x/2.0 ("RSS 2"), RSS 0.9/1.0 ("RSS 1.0"), Atom
 * and JSON Feed feeds; "then ..." marks a fallback. Where a format falls back on further
 * elements (mostly extension modules), the guide's table "Where each field comes from"
 * lists the whole chain. A feed, its items and the document behind them are not
 * synchronised: use them from one thread at a time.
 */
class VARNEL_EXPORT Feed
{
public:
    virtual ~Feed();

    /**
     * The format's own document (RSS2::Document, RDF::Document, Atom::FeedDocument or
     * JSONFeed::Document); reach it with a DocumentVisitor. Never null.
     */
    virtual SpecificDocumentPtr specificDocument() const = 0;

    /**
     * The items in document order; new objects on each call. Empty when none.
     * RSS 2: item; RSS 1.0: the items of the channel; Atom: entry; JSON Feed: the
     * objects of items.
     */
    virtual QList<ItemPtr> items() const = 0;

    /**
     * The feed's categories (tags); empty when none. RSS 2: category, then module
     * categories (itunes:category first); RSS 1.0: dc:subject; Atom: category, then module
     * categories as for RSS 2; JSON Feed: always empty.
     */
    virtual QList<CategoryPtr> categories() const = 0;

    /**
     * The feed's title; empty when not set. RSS 2: title, trimmed but otherwise as
     * written (not HTML); RSS 1.0: title as HTML; Atom: the title text construct as HTML;
     * JSON Feed: title, escaped to HTML.
     */
    virtual QString title() const = 0;

    /**
     * The URL of the feed's web site; empty when not set. RSS 2: link; RSS 1.0: link;
     * Atom: href of the first link whose rel is "alternate" (or absent), resolved against
     * xml:base; JSON Feed: home_page_url.
     */
    virtual QString link() const = 0;

    /**
     * The feed's description as HTML; empty when not set. RSS 2: description; RSS 1.0:
     * description; Atom: subtitle; JSON Feed: description, escaped to HTML.
     */
    virtual QString description() const = 0;

    /**
     * The feed's image (logo); an image whose isNull() is true when not set. RSS 2:
     * image, then itunes:image or media:thumbnail when it has no url; RSS 1.0: image;
     * Atom: logo, then itunes:image or media:thumbnail; JSON Feed: icon. Images other than
     * the RSS ones are a URL only.
     */
    virtual ImagePtr image() const = 0;

    /**
     * The feed's small icon; an image whose isNull() is true when not set. Atom: icon;
     * JSON Feed: favicon (a URL only, both); RSS 2 and RSS 1.0: always a null image.
     */
    virtual ImagePtr icon() const = 0;

    /**
     * The feed's authors; empty when not set. RSS 2: every dc:creator, then itunes:author,
     * itunes:owner and last managingEditor (webMaster is never read); RSS 1.0: every
     * dc:creator and dc:contributor; Atom: every author and contributor, then the modules
     * as for RSS 2 without managingEditor; JSON Feed: authors, then author. Persons written
     * as text are read with personFromString(), and those that come out null are left out.
     */
    virtual QList<PersonPtr> authors() const = 0;

    /**
     * The feed's language as the feed writes it (a tag such as "en-GB", usually); empty
     * when not set. RSS 2: language, then dc:language, then xml:lang; RSS 1.0:
     * dc:language, then the xml:lang of the channel; Atom: the xml:lang in scope on the
     * feed element; JSON Feed: language.
     */
    virtual QString language() const = 0;

    /**
     * The copyright statement; empty when not set. RSS 2: copyright, then dc:rights;
     * RSS 1.0: dc:rights; Atom: the rights text construct as HTML; JSON Feed: always
     * empty.
     */
    virtual QString copyright() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none. RSS 2 and Atom: the channel's or
     * feed's unhandled child elements (extension elements that fill a field above stay
     * here too); RSS 1.0: always empty; JSON Feed: one element per extension member (a
     * name starting with "_"), in JSONFeed::jsonFeedExtensionNamespace().
     */
    virtual QMultiMap<QString, QDomElement> additionalProperties() const = 0;

    /**
     * The WebSub hubs the feed names, in document order, resolved against the xml:base in
     * scope (else as written); empty when none. RSS 2
     * and Atom: the href of every atom:link with rel "hub"; JSON Feed: the url of every
     * hubs entry; RSS 1.0: always empty.
     */
    virtual QStringList hubUrls() const;

    /**
     * The URL the feed gives for itself, resolved like hubUrls(); empty when not set. RSS 2 and Atom: the
     * first atom:link with rel "self"; JSON Feed: feed_url; RSS 1.0: always empty.
     */
    virtual QString selfUrl() const;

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
    /** The feed's fields that hold HTML. */
    enum Field {
        TitleField,       ///< title()
        DescriptionField, ///< description()
        CopyrightField    ///< copyright()
    };
    /**
     * The absolute URL that relative URLs inside @p field resolve against: the xml:base in
     * scope of the element the value came from, resolved against the document's URL, else
     * that URL (SpecificDocument::documentUrl()); empty when neither is known.
     * RSS 2 and Atom: xml:base on the element, its ancestors, channel, rss or feed;
     * RSS 1.0 and JSON Feed: the document's URL.
     */
    virtual QString baseUrl(Field field) const;
};

} // namespace Varnel

#endif // VARNEL_CORE_FEED_H
