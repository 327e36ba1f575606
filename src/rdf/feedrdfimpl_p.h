#ifndef VARNEL_RDF_FEEDRDFIMPL_P_H
#define VARNEL_RDF_FEEDRDFIMPL_P_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/typedreaders_p.h"

#include <QSharedPointer>

namespace Varnel {

namespace RDF { class Document; }

/** A Feed computed on each call from an RSS 0.9/1.0 document. */
class FeedRDFImpl : public Feed
{
public:
    /** Wraps @p doc and keeps it (and its graph) alive. */
    explicit FeedRDFImpl(const QSharedPointer<RDF::Document> &doc);

    SpecificDocumentPtr specificDocument() const override;
    /** One ItemRDFImpl per item of the channel, in the order of its sequence. */
    QList<ItemPtr> items() const override;
    /** One per dc:subject of the channel. */
    QList<CategoryPtr> categories() const override;
    /** title, normalised to HTML. */
    QString title() const override;
    /** link. */
    QString link() const override;
    /** description, normalised to HTML. */
    QString description() const override;
    /** image (url, title and link). */
    ImagePtr image() const override;
    /** Always a null image: RSS 1.0 has no icon. */
    ImagePtr icon() const override;
    /** The persons of dc:creator, then of dc:contributor. */
    QList<PersonPtr> authors() const override;
    /** dc:language, else the xml:lang of the channel. */
    QString language() const override;
    /** dc:rights. */
    QString copyright() const override;
    /** Always empty. */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The itunes: children of the channel, read once. */
    ItunesFeed itunes() const override;
    /** The media: children of the channel, read once. */
    MediaDetails media() const override;
    /** The podcast: children of the channel, read once. */
    PodcastFeed podcast() const override;

private:
    QSharedPointer<RDF::Document> m_doc;
    QSharedPointer<const impl::TypedChannelCache> m_typed;
};

} // namespace Varnel

#endif // VARNEL_RDF_FEEDRDFIMPL_P_H
