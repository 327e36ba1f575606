#ifndef VARNEL_RSS2_FEEDRSS2IMPL_P_H
#define VARNEL_RSS2_FEEDRSS2IMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/feed.h"

#include <QSharedPointer>

namespace Varnel {

/** A Feed computed on each call from an RSS 2 channel document. */
template<typename Family>
class FeedRSS2ImplOf : public Feed
{
public:
    /** Wraps @p doc and keeps it alive. */
    explicit FeedRSS2ImplOf(const typename Family::DocumentPtr &doc);

    SpecificDocumentPtr specificDocument() const override;
    /** One ItemRSS2Impl per item element of the channel. */
    QList<ItemPtr> items() const override;
    /** category; else itunes:category, else dc:subject, else media:category. */
    QList<CategoryPtr> categories() const override;
    /** title, trimmed, as written. */
    QString title() const override;
    /** link. */
    QString link() const override;
    /** description, normalised to HTML. */
    QString description() const override;
    /** image; without a url in it, itunes:image href, else media:thumbnail url. */
    ImagePtr image() const override;
    /** Always a null image: RSS 2 has no icon. */
    ImagePtr icon() const override;
    /** dc:creator (every one), else itunes:author, else itunes:owner, else managingEditor. */
    QList<PersonPtr> authors() const override;
    /** language, else dc:language, else the xml:lang in scope on the channel. */
    QString language() const override;
    /** copyright, else dc:rights. */
    QString copyright() const override;
    /** The channel's unhandled children keyed by namespace URI and local name. */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the channel, read once. */
    ItunesFeed itunes() const override;
    /** The media: children of the channel, read once. */
    MediaDetails media() const override;
    /** The podcast: children of the channel, read once. */
    PodcastFeed podcast() const override;
    /** The xml:base in scope of the title, description or copyright element, resolved against the document's URL. */
    QString baseUrl(Field field) const override;
    /** Every atom:link rel="hub" of the channel. */
    QStringList hubUrls() const override;
    /** The channel's first atom:link rel="self". */
    QString selfUrl() const override;

private:
    typename Family::DocumentPtr m_doc;
    QSharedPointer<const typename Family::ChannelTyped> m_typed;
};

/** The feed of a DOM-backed RSS 2 document. */
using FeedRSS2Impl = FeedRSS2ImplOf<RSS2::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_RSS2_FEEDRSS2IMPL_P_H
