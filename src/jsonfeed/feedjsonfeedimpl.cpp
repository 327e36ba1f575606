/*
 * Presents a JSON Feed document through the abstract feed interface. Items and images are wrapped
 * in new objects on each call, so repeated calls return distinct pointers. Title and description
 * go through escaping on the way out, while URLs and the language are returned as the document
 * gives them.
 */
#include "feedjsonfeedimpl_p.h"

#include "document.h"
#include "imagejsonfeedimpl_p.h"
#include "itemjsonfeedimpl_p.h"
#include "jsonfeedtools_p.h"
#include "mappinghelpers_p.h"

#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

// A null pointer is replaced by an empty document, which lets the other methods dereference m_doc
// unchecked.
FeedJSONFeedImpl::FeedJSONFeedImpl(QSharedPointer<JSONFeed::Document> doc)
    : m_doc(doc ? doc : QSharedPointer<JSONFeed::Document>(new JSONFeed::Document))
{
}

SpecificDocumentPtr FeedJSONFeedImpl::specificDocument() const
{
    return m_doc;
}

QList<ItemPtr> FeedJSONFeedImpl::items() const
{
    const QList<JSONFeed::Item> items = m_doc->items();
    QList<ItemPtr> list;
    list.reserve(items.size());
    // Items receive the document URL as it stands at this call, alongside their own data.
    for (const JSONFeed::Item &item : items)
        list.append(ItemPtr(new ItemJSONFeedImpl(item, m_doc->documentUrl())));
    return list;
}

QList<CategoryPtr> FeedJSONFeedImpl::categories() const
{
    return QList<CategoryPtr>();
}

QString FeedJSONFeedImpl::title() const
{
    return escapeSpecialCharacters(m_doc->title());
}

QString FeedJSONFeedImpl::link() const
{
    return m_doc->homePageUrl();
}

QString FeedJSONFeedImpl::description() const
{
    return escapeSpecialCharacters(m_doc->description());
}

ImagePtr FeedJSONFeedImpl::image() const
{
    // The pointer is never null, even without an icon; callers have to ask the image itself
    // whether it is empty.
    return ImagePtr(new ImageJSONFeedImpl(m_doc->icon()));
}

ImagePtr FeedJSONFeedImpl::icon() const
{
    return ImagePtr(new ImageJSONFeedImpl(m_doc->favicon()));
}

QList<PersonPtr> FeedJSONFeedImpl::authors() const
{
    return impl::withBase(JSONFeedMapping::mapAuthors(m_doc->authors()), m_doc->documentUrl());
}

QString FeedJSONFeedImpl::language() const
{
    return m_doc->language();
}

QString FeedJSONFeedImpl::copyright() const
{
    return QString();
}

QMultiMap<QString, QDomElement> FeedJSONFeedImpl::additionalProperties() const
{
    return JSONFeed::impl::extensionElements(m_extensionDocument, m_doc->extensions());
}

QStringList FeedJSONFeedImpl::hubUrls() const
{
    QStringList urls;
    const QList<JSONFeed::Hub> hubs = m_doc->hubs();
    for (const JSONFeed::Hub &hub : hubs) {
        // Hubs without a URL are left out, so the list can be shorter than hubs().
        if (!hub.url().isEmpty())
            urls.append(hub.url());
    }
    return urls;
}

QString FeedJSONFeedImpl::selfUrl() const
{
    return m_doc->feedUrl();
}

} // namespace Varnel
