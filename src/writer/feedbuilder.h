#ifndef VARNEL_WRITER_FEEDBUILDER_H
#define VARNEL_WRITER_FEEDBUILDER_H

#include "itembuilder.h"

#include "../core/feed.h"
#include "../core/export.h"

#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace Varnel {

class FeedBuilderData;

/**
 * A feed an application makes itself, to write with FeedWriter. Texts are HTML, as Feed
 * returns them; unset values read as Feed's "not set". Setters return the builder, so
 * calls chain. The built feed's specificDocument() is a document no visitor handles.
 */
class VARNEL_EXPORT FeedBuilder
{
public:
    /** A feed with nothing set. */
    FeedBuilder();
    /** A copy; the values are copied on the first change. */
    FeedBuilder(const FeedBuilder &other);
    /** Assigns @p other's values. */
    FeedBuilder &operator=(const FeedBuilder &other);
    ~FeedBuilder();

    /** Sets the title (HTML). */
    FeedBuilder &setTitle(const QString &html);
    /** Sets the web site's URL. */
    FeedBuilder &setLink(const QString &url);
    /** Sets the description (HTML). */
    FeedBuilder &setDescription(const QString &html);
    /** Sets the language (such as "en-GB"). */
    FeedBuilder &setLanguage(const QString &language);
    /** Sets the copyright statement (HTML). */
    FeedBuilder &setCopyright(const QString &html);
    /** Sets the image (logo): its URL, title, the page it links to, a description and its size in pixels (0: not given). */
    FeedBuilder &setImage(const QString &url, const QString &title = QString(), const QString &link = QString(),
                          const QString &description = QString(), uint width = 0, uint height = 0);
    /** Sets the icon's URL. */
    FeedBuilder &setIcon(const QString &url);
    /** Sets the WebSub hubs, in order (empty URLs are left out): atom:link rel "hub" in RSS 2 and Atom, JSON Feed's hubs. */
    FeedBuilder &setHubUrls(const QStringList &urls);
    /** Sets the feed's own URL: atom:link rel "self" in RSS 2 and Atom, JSON Feed's feed_url. */
    FeedBuilder &setSelfUrl(const QString &url);
    /** Sets the podcast's iTunes values, written as itunes: elements in RSS 2 and Atom. */
    FeedBuilder &setItunes(const ItunesFeed &values);
    /**
     * Sets the channel's Media RSS values, written as media: elements in RSS 2 and Atom
     * (JSON Feed reports them dropped). The items' media contents inherit them last.
     */
    FeedBuilder &setMedia(const MediaDetails &values);
    /** Sets the Podcasting 2.0 values, written as podcast: elements in RSS 2 and Atom. */
    FeedBuilder &setPodcast(const PodcastFeed &values);
    /** Appends an author; empty strings for the parts not known. */
    FeedBuilder &addAuthor(const QString &name, const QString &uri = QString(), const QString &email = QString());
    /** Appends a category; @p term must not be empty. */
    FeedBuilder &addCategory(const QString &term, const QString &scheme = QString(), const QString &label = QString());
    /** Appends an item, copying its values as they are now. */
    FeedBuilder &addItem(const ItemBuilder &item);

    /** A Feed with these values; later changes to the builder do not reach it. */
    FeedPtr build() const;

private:
    QSharedDataPointer<FeedBuilderData> d;
};

} // namespace Varnel

#endif // VARNEL_WRITER_FEEDBUILDER_H
