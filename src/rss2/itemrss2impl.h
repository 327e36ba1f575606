#ifndef VARNEL_RSS2_ITEMRSS2IMPL_H
#define VARNEL_RSS2_ITEMRSS2IMPL_H

// Internal: not exported, not installed.

#include "item.h"

#include "../core/item.h"
#include "../core/typedreaders_p.h"

namespace Varnel {

/** An Item computed on each call from an RSS 2 item. */
class ItemRSS2Impl : public Item
{
public:
    /** Wraps @p item, sharing its element and document. */
    explicit ItemRSS2Impl(const RSS2::Item &item);
    /** Wraps @p item, whose typed media values inherit from @p channel. */
    ItemRSS2Impl(const RSS2::Item &item, const QSharedPointer<const impl::TypedChannelCache> &channel);

    SpecificItemPtr specificItem() const override;
    QString title() const override;
    /** The item link, else the guid when it is a permalink; else a null string. */
    QString link() const override;
    QString description() const override;
    QString content() const override;
    uint datePublished() const override;
    /** atom:updated when present, else datePublished(). */
    uint dateUpdated() const override;
    /** The guid, else "hash:" and the MD5 of title, description, link and content. */
    QString id() const override;
    QList<PersonPtr> authors() const override;
    /** Always a null string: RSS 2 items carry no language of their own. */
    QString language() const override;
    QList<EnclosurePtr> enclosures() const override;
    QList<CategoryPtr> categories() const override;
    /** slash:comments; -1 when absent or not a number. */
    int commentsCount() const override;
    QString commentsLink() const override;
    /** wfw:commentRss, else wfw:commentRSS. */
    QString commentsFeed() const override;
    /** wfw:comment. */
    QString commentPostUri() const override;
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the item, read once. */
    ItunesItem itunes() const override;
    /** The media: children of the item, read once, inheriting the channel's. */
    MediaItem media() const override;
    /** The podcast: children of the item, read once. */
    PodcastItem podcast() const override;

private:
    RSS2::Item m_item;
    impl::TypedItemCache m_typed;
};

} // namespace Varnel

#endif // VARNEL_RSS2_ITEMRSS2IMPL_H
