#ifndef VARNEL_ATOM_ITEMATOMIMPL_P_H
#define VARNEL_ATOM_ITEMATOMIMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/item.h"

namespace Varnel {

/** The abstract Item on an Atom entry. Every accessor reads the entry again. */
template<typename Family>
class ItemAtomImplOf : public Item
{
public:
    /** Presents a copy of @p entry, including its feed authors; its typed media values inherit from @p feed's. */
    explicit ItemAtomImplOf(const typename Family::Entry &entry, const QString &documentUrl = QString(),
                            const QSharedPointer<const typename Family::ChannelTyped> &feed = {});

    /** A new copy of the entry (with its feed authors) on each call. */
    SpecificItemPtr specificItem() const override;
    /** The title text construct as HTML. */
    QString title() const override;
    /** The href of the first link whose rel is exactly "alternate" (or absent). */
    QString link() const override;
    /** summary, else itunes:summary, else media:description. */
    QString description() const override;
    /** The content as HTML; empty without a content child. */
    QString content() const override;
    /** published, else updated, else dcterms:issued, dcterms:created, dcterms:modified. */
    uint datePublished() const override;
    /** updated, else published, else dcterms:modified, dcterms:issued, dcterms:created. */
    uint dateUpdated() const override;
    /** The entry's id, else "hash:" and the MD5 of title, description, link and content. */
    QString id() const override;
    /** Authors (else the source's, else the feed's) and contributors, else dc:creator, else itunes:author. */
    QList<PersonPtr> authors() const override;
    /** The xml:lang in scope at the entry element. */
    QString language() const override;
    /** Links whose rel is exactly "enclosure", else media:content (every one, else those in media:group). */
    QList<EnclosurePtr> enclosures() const override;
    /** category; else itunes:category, else dc:subject, else media:category. */
    QList<CategoryPtr> categories() const override;
    /** slash:comments as a number; -1 when absent or not a number. */
    int commentsCount() const override;
    /** Always empty: Atom has no comments page of its own. */
    QString commentsLink() const override;
    /** The text of wfw:commentRss. */
    QString commentsFeed() const override;
    /** The text of wfw:comment. */
    QString commentPostUri() const override;
    /** The entry's unhandled children keyed by namespace URI and local name. */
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
    typename Family::Entry m_entry;
    QString m_documentUrl;
    typename Family::ItemTyped m_typed;
};

/** The item of a DOM-backed Atom document. */
using ItemAtomImpl = ItemAtomImplOf<Atom::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_ATOM_ITEMATOMIMPL_P_H
