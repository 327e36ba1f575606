#ifndef VARNEL_ATOM_FEEDATOMIMPL_P_H
#define VARNEL_ATOM_FEEDATOMIMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/feed.h"

#include <QSharedPointer>

namespace Varnel {

/** The abstract Feed on an Atom feed document. Every accessor reads the document again. */
template<typename Family>
class FeedAtomImplOf : public Feed
{
public:
    /** Presents @p doc; a null pointer is replaced by an empty, invalid document. */
    explicit FeedAtomImplOf(const typename Family::DocumentPtr &doc);

    /** The held FeedDocument, the same object on every call. */
    SpecificDocumentPtr specificDocument() const override;
    /** One ItemAtomImpl per entry, each carrying the feed's authors. */
    QList<ItemPtr> items() const override;
    /** category; else itunes:category, else dc:subject, else media:category. */
    QList<CategoryPtr> categories() const override;
    /** The title text construct as HTML. */
    QString title() const override;
    /** The href of the first link whose rel is exactly "alternate" (or absent). */
    QString link() const override;
    /** The subtitle text construct as HTML. */
    QString description() const override;
    /** logo, else itunes:image href, else media:thumbnail url; null when none. */
    ImagePtr image() const override;
    /** icon; null when it is empty. */
    ImagePtr icon() const override;
    /** author and contributor, else dc:creator (every one), else itunes:author, else itunes:owner. */
    QList<PersonPtr> authors() const override;
    /** The xml:lang in scope at the feed element. */
    QString language() const override;
    /** The rights text construct as HTML. */
    QString copyright() const override;
    /** The feed's unhandled children keyed by namespace URI and local name. */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the feed, read once. */
    ItunesFeed itunes() const override;
    /** The media: children of the feed, read once. */
    MediaDetails media() const override;
    /** The podcast: children of the feed, read once. */
    PodcastFeed podcast() const override;
    /** The xml:base in scope of the title, subtitle or rights element, resolved against the document's URL. */
    QString baseUrl(Field field) const override;
    /** Every link rel="hub" of the feed element (Atom 1.0). */
    QStringList hubUrls() const override;
    /** The feed element's first link rel="self" (Atom 1.0). */
    QString selfUrl() const override;

private:
    typename Family::DocumentPtr m_doc;
    QSharedPointer<const typename Family::ChannelTyped> m_typed;
};

/** The feed of a DOM-backed Atom document. */
using FeedAtomImpl = FeedAtomImplOf<Atom::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_ATOM_FEEDATOMIMPL_P_H
