#ifndef VARNEL_ATOM_FEEDATOMIMPL_H
#define VARNEL_ATOM_FEEDATOMIMPL_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/typedreaders_p.h"

#include <QSharedPointer>

namespace Varnel {

namespace Atom { class FeedDocument; }

/** The abstract Feed on an Atom feed document. Every accessor reads the document again. */
class FeedAtomImpl : public Feed
{
public:
    /** Presents @p doc; a null pointer is replaced by an empty, invalid document. */
    explicit FeedAtomImpl(QSharedPointer<Atom::FeedDocument> doc);

    /** The held FeedDocument, the same object on every call. */
    SpecificDocumentPtr specificDocument() const override;
    /** One ItemAtomImpl per entry, each carrying the feed's authors. */
    QList<ItemPtr> items() const override;
    /** One CategoryAtomImpl per category child. */
    QList<CategoryPtr> categories() const override;
    /** The title text construct as HTML. */
    QString title() const override;
    /** The href of the first link whose rel is exactly "alternate" (or absent). */
    QString link() const override;
    /** The subtitle text construct as HTML. */
    QString description() const override;
    /** An image on the logo URL; null when that is empty. */
    ImagePtr image() const override;
    /** An image on the icon URL; null when that is empty. */
    ImagePtr icon() const override;
    /** The authors followed by the contributors. */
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

private:
    QSharedPointer<Atom::FeedDocument> m_doc;
    QSharedPointer<const impl::TypedChannelCache> m_typed;
};

} // namespace Varnel

#endif // VARNEL_ATOM_FEEDATOMIMPL_H
