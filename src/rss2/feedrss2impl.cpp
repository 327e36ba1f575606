#include "feedrss2impl.h"

#include "categoryrss2impl.h"
#include "document.h"
#include "imagerss2impl.h"
#include "item.h"
#include "itemrss2impl.h"
#include "handlednames_p.h"

#include "category.h"
#include "image.h"

namespace Varnel {

FeedRSS2Impl::FeedRSS2Impl(const QSharedPointer<RSS2::Document> &doc)
    : m_doc(doc)
{
}

SpecificDocumentPtr FeedRSS2Impl::specificDocument() const
{
    return m_doc;
}

QList<ItemPtr> FeedRSS2Impl::items() const
{
    QList<ItemPtr> list;
    const QList<RSS2::Item> entries = m_doc->items();
    list.reserve(entries.size());
    for (const RSS2::Item &entry : entries)
        list.append(QSharedPointer<ItemRSS2Impl>::create(entry));
    return list;
}

QList<CategoryPtr> FeedRSS2Impl::categories() const
{
    QList<CategoryPtr> list;
    const QList<RSS2::Category> entries = m_doc->categories();
    list.reserve(entries.size());
    for (const RSS2::Category &entry : entries)
        list.append(QSharedPointer<CategoryRSS2Impl>::create(entry));
    return list;
}

QString FeedRSS2Impl::title() const
{
    return m_doc->title();
}

QString FeedRSS2Impl::link() const
{
    return m_doc->link();
}

QString FeedRSS2Impl::description() const
{
    return m_doc->description();
}

ImagePtr FeedRSS2Impl::image() const
{
    return ImagePtr(new ImageRSS2Impl(m_doc->image()));
}

ImagePtr FeedRSS2Impl::icon() const
{
    return ImagePtr(new ImageRSS2Impl(RSS2::Image()));
}

QList<PersonPtr> FeedRSS2Impl::authors() const
{
    return QList<PersonPtr>();
}

QString FeedRSS2Impl::language() const
{
    return m_doc->language();
}

QString FeedRSS2Impl::copyright() const
{
    return m_doc->copyright();
}

QMultiMap<QString, QDomElement> FeedRSS2Impl::additionalProperties() const
{
    return RSS2::impl::unhandledProperties(*m_doc, RSS2::impl::handledChannelNames());
}

} // namespace Varnel
