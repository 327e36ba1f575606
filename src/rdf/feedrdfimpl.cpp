/*
 * Presents an RSS 0.9/1.0 document through the common Feed interface. The getters delegate to the
 * wrapped document, while the itunes, media and podcast values come from one cache that the
 * constructor creates and items() passes on to each item.
 */
#include "feedrdfimpl_p.h"

#include "document.h"
#include "dublincore.h"
#include "image.h"
#include "imagerdfimpl_p.h"
#include "item.h"
#include "helpers_p.h"
#include "itemrdfimpl_p.h"
#include "personsrdf_p.h"

#include "../core/modulefields_p.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

// The document must not be null, as it is dereferenced here. A channel without module children
// gives a null element, but the cache is still created, so m_typed can be used unchecked below.
FeedRDFImpl::FeedRDFImpl(const QSharedPointer<RDF::Document> &doc)
    : m_doc(doc)
    , m_typed(QSharedPointer<const impl::TypedChannelCache>::create(ElementWrapper(RDF::impl::typedSourceOf(doc->resource()))))
{
}

SpecificDocumentPtr FeedRDFImpl::specificDocument() const
{
    return m_doc;
}

QList<ItemPtr> FeedRDFImpl::items() const
{
    const QList<RDF::Item> entries = m_doc->items();
    QList<ItemPtr> items;
    items.reserve(entries.size());
    // Read once, before the loop, because every item gets the same fallback language.
    const QString feedLanguage = language();
    for (const RDF::Item &entry : entries)
        items.append(ItemPtr(new ItemRDFImpl(entry, m_typed, feedLanguage, m_doc->documentUrl())));
    return items;
}

QList<CategoryPtr> FeedRDFImpl::categories() const
{
    return impl::categoriesOfTerms(m_doc->dublinCore().subjects());
}

QString FeedRDFImpl::title() const
{
    return m_doc->title();
}

QString FeedRDFImpl::link() const
{
    return m_doc->link();
}

QString FeedRDFImpl::description() const
{
    return m_doc->description();
}

ImagePtr FeedRDFImpl::image() const
{
    // The pointer is never null; callers test isNull() of the image instead.
    return ImagePtr(new ImageRDFImpl(m_doc->image()));
}

ImagePtr FeedRDFImpl::icon() const
{
    return ImagePtr(new ImageRDFImpl(RDF::Image()));
}

QList<PersonPtr> FeedRDFImpl::authors() const
{
    return impl::withBase(impl::personsOf(m_doc->dublinCore()), m_doc->documentUrl());
}

QString FeedRDFImpl::language() const
{
    // dc:language, else the xml:lang the channel is written in.
    const QString language = m_doc->dublinCore().language();
    // Tests for empty, not null, so a present but blank dc:language also falls back to xml:lang.
    return language.isEmpty() ? m_doc->xmlLang() : language;
}

QString FeedRDFImpl::copyright() const
{
    return m_doc->dublinCore().rights();
}

QMultiMap<QString, QDomElement> FeedRDFImpl::additionalProperties() const
{
    return QMultiMap<QString, QDomElement>();
}

ItunesFeed FeedRDFImpl::itunes() const
{
    return m_typed->values().itunes;
}

MediaDetails FeedRDFImpl::media() const
{
    return m_typed->values().media;
}

PodcastFeed FeedRDFImpl::podcast() const
{
    return m_typed->values().podcast;
}

} // namespace Varnel
