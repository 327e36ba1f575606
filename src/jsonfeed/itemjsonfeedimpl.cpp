/*
 * Presents one JSON Feed item through the abstract item interface, reading the held copy again on
 * each call. Where the item may lack a member, the accessor picks a substitute: one link or date
 * stands in for the other, plain text for HTML, and a hash for the id. Titles and summaries are
 * escaped on the way out, since callers receive HTML. The document URL is kept beside the item as
 * the base for its links.
 */
#include "itemjsonfeedimpl_p.h"

#include "categoryjsonfeedimpl_p.h"
#include "enclosurejsonfeedimpl_p.h"
#include "jsonfeedtools_p.h"
#include "mappinghelpers_p.h"

#include "../core/category_p.h"
#include "../core/md5_p.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

ItemJSONFeedImpl::ItemJSONFeedImpl(const JSONFeed::Item &item, const QString &documentUrl)
    : m_item(item)
    , m_documentUrl(documentUrl)
{
}

SpecificItemPtr ItemJSONFeedImpl::specificItem() const
{
    // The caller gets its own handle, so setting feed authors or a language on it leaves m_item as
    // it was.
    return SpecificItemPtr(new JSONFeed::Item(m_item));
}

QString ItemJSONFeedImpl::title() const
{
    return escapeSpecialCharacters(m_item.title());
}

QString ItemJSONFeedImpl::link() const
{
    // A link-blog item may point only at the page it is about.
    const QString url = m_item.url();
    return url.isEmpty() ? m_item.externalUrl() : url;
}

QString ItemJSONFeedImpl::description() const
{
    return escapeSpecialCharacters(m_item.summary());
}

QString ItemJSONFeedImpl::content() const
{
    const QString html = m_item.contentHtml();
    if (!html.isEmpty())
        return html.trimmed();
    return plainTextToHtml(m_item.contentText());
}

uint ItemJSONFeedImpl::datePublished() const
{
    const uint published = m_item.datePublished();
    // 0 means no readable date, so the two date accessors differ only when the item carries both
    // dates.
    return published != 0 ? published : m_item.dateModified();
}

uint ItemJSONFeedImpl::dateUpdated() const
{
    const uint modified = m_item.dateModified();
    return modified != 0 ? modified : m_item.datePublished();
}

QString ItemJSONFeedImpl::id() const
{
    const QString itemId = m_item.id();
    if (!itemId.isEmpty())
        return itemId;
    // Without an id the item is known by its texts, so the same item gets the same id
    // on every fetch of the feed.
    return QStringLiteral("hash:%1").arg(md5HexDigest(title() + description() + link() + content()));
}

QList<PersonPtr> ItemJSONFeedImpl::authors() const
{
    return impl::withBase(JSONFeedMapping::mapAuthors(m_item.authors()), m_documentUrl);
}

QString ItemJSONFeedImpl::language() const
{
    return m_item.language();
}

QList<EnclosurePtr> ItemJSONFeedImpl::enclosures() const
{
    const QList<JSONFeed::Attachment> attachments = m_item.attachments();
    QList<EnclosurePtr> list;
    list.reserve(attachments.size());
    for (const JSONFeed::Attachment &attachment : attachments)
        list.append(EnclosurePtr(new EnclosureJSONFeedImpl(attachment)));
    return list;
}

QList<CategoryPtr> ItemJSONFeedImpl::categories() const
{
    const QStringList tags = m_item.tags();
    QList<CategoryPtr> list;
    list.reserve(tags.size());
    for (const QString &tag : tags)
        list.append(CategoryPtr(new CategoryJSONFeedImpl(tag)));
    return Varnel::impl::distinctCategories(list);
}

int ItemJSONFeedImpl::commentsCount() const
{
    // -1 stands for an unknown count; 0 would claim that the item has no comments.
    return -1;
}

QString ItemJSONFeedImpl::commentsLink() const
{
    return QString();
}

QString ItemJSONFeedImpl::commentsFeed() const
{
    return QString();
}

QString ItemJSONFeedImpl::commentPostUri() const
{
    return QString();
}

QMultiMap<QString, QDomElement> ItemJSONFeedImpl::additionalProperties() const
{
    // Each call creates fresh elements in the same member document, which is why that member is
    // mutable.
    return JSONFeed::impl::extensionElements(m_extensionDocument, m_item.extensions());
}

QString ItemJSONFeedImpl::baseUrl(Field) const
{
    return m_documentUrl;
}

} // namespace Varnel
