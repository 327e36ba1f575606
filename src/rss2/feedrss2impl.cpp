#include "feedrss2impl_p.h"

#include "categoryrss2impl_p.h"
#include "document.h"
#include "imagerss2impl_p.h"
#include "item.h"
#include "itemrss2impl_p.h"
#include "handlednames_p.h"

#include "category.h"
#include "image.h"

#include "../core/modulefields_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

FeedRSS2Impl::FeedRSS2Impl(const QSharedPointer<RSS2::Document> &doc)
    : m_doc(doc)
    , m_typed(QSharedPointer<const impl::TypedChannelCache>::create(static_cast<const ElementWrapper &>(*doc)))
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
    const QString feedLanguage = language();
    for (const RSS2::Item &entry : entries)
        list.append(QSharedPointer<ItemRSS2Impl>::create(entry, m_typed, feedLanguage, m_doc->documentUrl()));
    return list;
}

QList<CategoryPtr> FeedRSS2Impl::categories() const
{
    QList<CategoryPtr> list;
    const QList<RSS2::Category> entries = m_doc->categories();
    list.reserve(entries.size());
    for (const RSS2::Category &entry : entries)
        list.append(QSharedPointer<CategoryRSS2Impl>::create(entry));
    if (!list.isEmpty())
        return list;
    return impl::moduleCategories(*m_doc);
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
    const RSS2::Image image = m_doc->image();
    // An image element without a URL shows nothing: podcasts name theirs in a module.
    if (image.url().isEmpty()) {
        const QString url = impl::moduleImage(*m_doc);
        if (!url.isEmpty())
            return impl::imageOf(url);
    }
    return ImagePtr(new ImageRSS2Impl(image));
}

ImagePtr FeedRSS2Impl::icon() const
{
    return ImagePtr(new ImageRSS2Impl(RSS2::Image()));
}

QList<PersonPtr> FeedRSS2Impl::authors() const
{
    const QDomElement &channel = m_doc->element();
    QList<PersonPtr> list = impl::modulePersons(*m_doc, true);
    if (!list.isEmpty())
        return impl::withBase(list, impl::childBase(channel, dublinCoreNamespace(), QStringLiteral("creator"),
                                                    m_doc->documentUrl()));
    const PersonPtr editor = personFromString(m_doc->managingEditor());
    if (!editor->isNull())
        list.append(editor);
    return impl::withBase(list, impl::childBase(channel, QString(), QStringLiteral("managingEditor"),
                                                m_doc->documentUrl()));
}

QString FeedRSS2Impl::language() const
{
    const QString language = m_doc->language();
    if (!language.isEmpty())
        return language;
    return m_doc->xmlLang();
}

QString FeedRSS2Impl::copyright() const
{
    return m_doc->copyright();
}

QMultiMap<QString, QDomElement> FeedRSS2Impl::additionalProperties() const
{
    return RSS2::impl::unhandledProperties(*m_doc, RSS2::impl::handledChannelNames());
}

ItunesFeed FeedRSS2Impl::itunes() const
{
    return m_typed->values().itunes;
}

MediaDetails FeedRSS2Impl::media() const
{
    return m_typed->values().media;
}

PodcastFeed FeedRSS2Impl::podcast() const
{
    return m_typed->values().podcast;
}

QString FeedRSS2Impl::baseUrl(Field field) const
{
    const QDomElement &channel = m_doc->element();
    const QString documentUrl = m_doc->documentUrl();
    switch (field) {
    case TitleField:
        return impl::childBase(channel, QString(), QStringLiteral("title"), documentUrl);
    case DescriptionField:
        return impl::childBase(channel, QString(), QStringLiteral("description"), documentUrl);
    case CopyrightField:
        break;
    }
    if (!m_doc->firstElementByTagNameNS(QString(), QStringLiteral("copyright")).isNull())
        return impl::childBase(channel, QString(), QStringLiteral("copyright"), documentUrl);
    return impl::childBase(channel, dublinCoreNamespace(), QStringLiteral("rights"), documentUrl);
}

QStringList FeedRSS2Impl::hubUrls() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("hub"));
}

QString FeedRSS2Impl::selfUrl() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("self")).value(0);
}

} // namespace Varnel
