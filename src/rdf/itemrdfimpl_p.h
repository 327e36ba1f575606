#ifndef VARNEL_RDF_ITEMRDFIMPL_P_H
#define VARNEL_RDF_ITEMRDFIMPL_P_H

// Internal: not exported, not installed.

#include "item.h"

#include "../core/item.h"
#include "../core/typedreaders_p.h"

namespace Varnel {

/** An Item computed on each call from an RSS 0.9/1.0 item. */
class ItemRDFImpl : public Varnel::Item
{
public:
    /**
     * Wraps a copy of @p item, sharing its resource, graph and document; @p feedLanguage
     * is the channel's language, which items without one of their own take, and
     * @p documentUrl the URL the document was read from.
     */
    explicit ItemRDFImpl(const RDF::Item &item, const QString &feedLanguage = QString(),
                         const QString &documentUrl = QString());
    /** The same, with typed media values that inherit from @p channel's. */
    ItemRDFImpl(const RDF::Item &item, const QSharedPointer<const impl::TypedChannelCache> &channel,
                const QString &feedLanguage = QString(), const QString &documentUrl = QString());

    /** A new RDF::Item copied from the wrapped one, on every call. */
    SpecificItemPtr specificItem() const override;
    /** title, normalised the way the feed's first items write theirs. */
    QString title() const override;
    /** link. */
    QString link() const override;
    /** description, normalised the way the feed's first items write theirs. */
    QString description() const override;
    /** content:encoded, unchanged. */
    QString content() const override;
    /** dc:date, else dcterms:issued, dcterms:created, dcterms:modified. */
    uint datePublished() const override;
    /** dc:date, else dcterms:modified, dcterms:issued, dcterms:created. */
    uint dateUpdated() const override;
    /** rdf:about; for an anonymous item "hash:" and the MD5 of title, description, link and content. */
    QString id() const override;
    /** The persons of dc:creator, then of dc:contributor. */
    QList<PersonPtr> authors() const override;
    /** dc:language, else the channel's language. */
    QString language() const override;
    /** Always empty. */
    QList<EnclosurePtr> enclosures() const override;
    /** One per dc:subject. */
    QList<CategoryPtr> categories() const override;
    /** slash:comments; -1 when missing or not a number. */
    int commentsCount() const override;
    /** Always empty. */
    QString commentsLink() const override;
    /** wfw:commentRss. */
    QString commentsFeed() const override;
    /** wfw:comment. */
    QString commentPostUri() const override;
    /** Always empty. */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the item element, read once. */
    ItunesItem itunes() const override;
    /** The media: children of the item element, read once, inheriting the channel's. */
    MediaItem media() const override;
    /** The podcast: children of the item element, read once. */
    PodcastItem podcast() const override;
    /** The document's URL: the format has no xml:base of its own. */
    QString baseUrl(Field field) const override;

private:
    /** dc:date of the item; 0 when absent or not a date. */
    uint dcDate() const;

    RDF::Item m_item;
    QString m_feedLanguage;
    // dc:date and what it parsed to when last read: the date is asked for twice, as the
    // published and the updated date, and parsing costs far more than reading the text.
    mutable QString m_dateText;
    mutable uint m_date = 0;
    mutable bool m_dateParsed = false;
    QString m_documentUrl;
    impl::TypedItemCache m_typed;
};

} // namespace Varnel

#endif // VARNEL_RDF_ITEMRDFIMPL_P_H
