#ifndef VARNEL_RSS2_ITEMRSS2IMPL_P_H
#define VARNEL_RSS2_ITEMRSS2IMPL_P_H

// Internal: not exported, not installed.

#include "item.h"

#include "../core/item.h"
#include "../core/typedreaders_p.h"

namespace Varnel {

/** An Item computed on each call from an RSS 2 item. */
class ItemRSS2Impl : public Item
{
public:
    /**
     * Wraps @p item, sharing its element and document; @p feedLanguage is the language
     * of the channel, which items without one of their own take, and @p documentUrl the
     * URL the document was read from.
     */
    explicit ItemRSS2Impl(const RSS2::Item &item, const QString &feedLanguage = QString(),
                          const QString &documentUrl = QString());
    /** The same, with typed media values that inherit from @p channel's. */
    ItemRSS2Impl(const RSS2::Item &item, const QSharedPointer<const impl::TypedChannelCache> &channel,
                 const QString &feedLanguage = QString(), const QString &documentUrl = QString());

    SpecificItemPtr specificItem() const override;
    /** title, normalised the way the feed's first items write theirs. */
    QString title() const override;
    /** link (joined to the channel link when relative), else the guid when it is a permalink. */
    QString link() const override;
    /** description, else itunes:summary, else media:description. */
    QString description() const override;
    /** content:encoded, else the markup in an XHTML body, else in an XHTML div. */
    QString content() const override;
    /** pubDate (dc:date without one), else dcterms:issued, dcterms:created, dcterms:modified. */
    uint datePublished() const override;
    /** atom:updated, else pubDate (or dc:date), else dcterms:modified, dcterms:issued, dcterms:created. */
    uint dateUpdated() const override;
    /** guid, else "hash:" and the MD5 of title, description, link and content. */
    QString id() const override;
    /** author, else dc:creator (every one), else itunes:author. */
    QList<PersonPtr> authors() const override;
    /** The item's dc:language, else the channel's language. */
    QString language() const override;
    /** enclosure (every one), else media:content (every one, else those in media:group). */
    QList<EnclosurePtr> enclosures() const override;
    /** category; else itunes:category, else dc:subject, else media:category. */
    QList<CategoryPtr> categories() const override;
    /** slash:comments; -1 when absent or not a number. */
    int commentsCount() const override;
    /** comments. */
    QString commentsLink() const override;
    /** wfw:commentRss, else wfw:commentRSS. */
    QString commentsFeed() const override;
    /** wfw:comment. */
    QString commentPostUri() const override;
    /** The item's unhandled children keyed by namespace URI and local name. */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the item, read once. */
    ItunesItem itunes() const override;
    /** The media: children of the item, read once, inheriting the channel's. */
    MediaItem media() const override;
    /** The podcast: children of the item, read once. */
    PodcastItem podcast() const override;
    /** The xml:base in scope of the field's element, resolved against the document's URL. */
    QString baseUrl(Field field) const override;

private:
    RSS2::Item m_item;
    impl::TypedItemCache m_typed;
    QString m_feedLanguage;
    QString m_documentUrl;
};

} // namespace Varnel

#endif // VARNEL_RSS2_ITEMRSS2IMPL_P_H
