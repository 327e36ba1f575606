#ifndef VARNEL_WRITER_ITEMBUILDER_H
#define VARNEL_WRITER_ITEMBUILDER_H

#include "../core/item.h"
#include "../core/export.h"

#include <QSharedDataPointer>
#include <QString>

namespace Varnel {

class ItemBuilderData;

/**
 * The values of one item an application makes itself, for FeedBuilder. Texts are HTML,
 * as Item returns them (escape plain text with plainTextToHtml()); unset values read as
 * Item's "not set". Setters return the builder, so calls chain.
 */
class VARNEL_EXPORT ItemBuilder
{
public:
    /** An item with nothing set. */
    ItemBuilder();
    /** A copy; the values are copied on the first change. */
    ItemBuilder(const ItemBuilder &other);
    /** Assigns @p other's values. */
    ItemBuilder &operator=(const ItemBuilder &other);
    ~ItemBuilder();

    /** Sets the title (HTML). */
    ItemBuilder &setTitle(const QString &html);
    /** Sets the link of the item's web page. */
    ItemBuilder &setLink(const QString &url);
    /** Sets the summary (HTML). */
    ItemBuilder &setDescription(const QString &html);
    /** Sets the full content (HTML). */
    ItemBuilder &setContent(const QString &html);
    /** Sets the publication time, seconds since the epoch (UTC); 0 for none. */
    ItemBuilder &setDatePublished(uint time);
    /** Sets the time of the last update, seconds since the epoch (UTC); 0 for none. */
    ItemBuilder &setDateUpdated(uint time);
    /** Sets the stable identifier; without one id() is derived as for parsed items. */
    ItemBuilder &setId(const QString &id);
    /** Sets the language (such as "en-GB"). */
    ItemBuilder &setLanguage(const QString &language);
    /** Appends an author; empty strings for the parts not known. */
    ItemBuilder &addAuthor(const QString &name, const QString &uri = QString(), const QString &email = QString());
    /** Appends a category; @p term must not be empty. */
    ItemBuilder &addCategory(const QString &term, const QString &scheme = QString(), const QString &label = QString());
    /** Appends a media file: its URL, MIME type, size in bytes (0: unknown), title and play time in seconds. */
    ItemBuilder &addEnclosure(const QString &url, const QString &type, int length = 0,
                              const QString &title = QString(), uint duration = 0);
    /** Sets the comment count; -1 for none. */
    ItemBuilder &setCommentsCount(int count);
    /** Sets the comments page. */
    ItemBuilder &setCommentsLink(const QString &url);
    /** Sets the comments feed. */
    ItemBuilder &setCommentsFeed(const QString &url);
    /** Sets the URI comments are posted to. */
    ItemBuilder &setCommentPostUri(const QString &uri);
    /** Sets the episode's iTunes values, written as itunes: elements in RSS 2 and Atom. */
    ItemBuilder &setItunes(const ItunesItem &values);
    /**
     * Sets the item's Media RSS values, written as media: elements in RSS 2 and Atom (JSON
     * Feed reports them dropped): each level's details() as they are. What holds for each
     * content, MediaContent::effectiveDetails(), is derived as a reader derives it (the
     * content's, its group's, the item's, the feed's details); values set there are replaced.
     */
    ItemBuilder &setMedia(const MediaItem &values);
    /** Sets the episode's Podcasting 2.0 values, written as podcast: elements in RSS 2 and Atom. */
    ItemBuilder &setPodcast(const PodcastItem &values);

    /** An Item with these values; later changes to the builder do not reach it. */
    ItemPtr build() const;

private:
    friend class FeedBuilder;
    QSharedDataPointer<ItemBuilderData> d;
};

} // namespace Varnel

#endif // VARNEL_WRITER_ITEMBUILDER_H
