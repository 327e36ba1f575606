#ifndef VARNEL_RSS2_FEEDRSS2IMPL_H
#define VARNEL_RSS2_FEEDRSS2IMPL_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/typedreaders_p.h"

#include <QSharedPointer>

namespace Varnel {

namespace RSS2 { class Document; }

/** A Feed computed on each call from an RSS 2 channel document. */
class FeedRSS2Impl : public Feed
{
public:
    /** Wraps @p doc and keeps it alive. */
    explicit FeedRSS2Impl(const QSharedPointer<RSS2::Document> &doc);

    SpecificDocumentPtr specificDocument() const override;
    QList<ItemPtr> items() const override;
    QList<CategoryPtr> categories() const override;
    QString title() const override;
    QString link() const override;
    QString description() const override;
    ImagePtr image() const override;
    /** Always a null image: RSS 2 has no icon. */
    ImagePtr icon() const override;
    /** Always empty: managingEditor and webMaster are addresses, not authors. */
    QList<PersonPtr> authors() const override;
    QString language() const override;
    QString copyright() const override;
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the channel, read once. */
    ItunesFeed itunes() const override;
    /** The media: children of the channel, read once. */
    MediaDetails media() const override;
    /** The podcast: children of the channel, read once. */
    PodcastFeed podcast() const override;

private:
    QSharedPointer<RSS2::Document> m_doc;
    QSharedPointer<const impl::TypedChannelCache> m_typed;
};

} // namespace Varnel

#endif // VARNEL_RSS2_FEEDRSS2IMPL_H
