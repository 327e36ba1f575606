#ifndef VARNEL_RSS2_ITEMRSS2IMPL_P_H
#define VARNEL_RSS2_ITEMRSS2IMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/item.h"

namespace Varnel {

/** An Item computed on each call from an RSS 2 item of either family. */
template<typename Family>
class ItemRSS2ImplOf : public Item
{
public:
    /**
     * Wraps @p item, sharing its element and document; @p feedLanguage is the language
     * of the channel, which items without one of their own take, @p documentUrl the URL
     * the document was read from, and the typed media values inherit from @p channel's
     * (without one, the item's parent is read as the channel).
     */
    explicit ItemRSS2ImplOf(const typename Family::Item &item, const QString &feedLanguage = QString(),
                            const QString &documentUrl = QString(),
                            const QSharedPointer<const typename Family::ChannelTyped> &channel = {});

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
    typename Family::Item m_item;
    QString m_feedLanguage;
    QString m_documentUrl;
    typename Family::ItemTyped m_typed;
};

/** The item of a DOM-backed RSS 2 document. */
using ItemRSS2Impl = ItemRSS2ImplOf<RSS2::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_RSS2_ITEMRSS2IMPL_P_H
