/*
 * Reads one object of the items array. Members are looked up in the stored JSON on each call, with
 * dates parsed anew each time. Besides the JSON, an item holds the feed's authors and language,
 * which Document::items() sets after construction; authors() and language() use them only when the
 * item's own members yield nothing. An item built directly from an object has no such fallbacks
 * until the setters are called.
 */
#include "item.h"

#include "jsonfeedtools_p.h"

#include "../core/datetools.h"
#include "../core/specificitemvisitor.h"

namespace Varnel {
namespace JSONFeed {

Item::Item() = default;

Item::Item(const QJsonObject &object)
    : m_object(object)
{
}

Item::~Item() = default;

void Item::setFeedAuthors(const QList<Author> &feedAuthors)
{
    // Kept apart from m_object, so object() and extensions() never show the feed's values.
    m_feedAuthors = feedAuthors;
}

void Item::setFeedLanguage(const QString &feedLanguage)
{
    m_feedLanguage = feedLanguage;
}

bool Item::isNull() const
{
    return m_object.isEmpty();
}

QString Item::id() const
{
    // Unlike the other text members, the id may also be a JSON number, which stringMember() would
    // read as absent.
    return impl::stringOrNumberMember(m_object, QLatin1String("id"));
}

QString Item::url() const
{
    return impl::stringMember(m_object, QLatin1String("url"));
}

QString Item::externalUrl() const
{
    return impl::stringMember(m_object, QLatin1String("external_url"));
}

QString Item::title() const
{
    return impl::stringMember(m_object, QLatin1String("title"));
}

QString Item::contentHtml() const
{
    return impl::stringMember(m_object, QLatin1String("content_html"));
}

QString Item::contentText() const
{
    return impl::stringMember(m_object, QLatin1String("content_text"));
}

QString Item::summary() const
{
    return impl::stringMember(m_object, QLatin1String("summary"));
}

QString Item::image() const
{
    return impl::stringMember(m_object, QLatin1String("image"));
}

QString Item::bannerImage() const
{
    return impl::stringMember(m_object, QLatin1String("banner_image"));
}

uint Item::datePublished() const
{
    // An absent member reaches the parser as an empty string and comes out as 0, so 0 stands for
    // no date.
    return parseDate(impl::stringMember(m_object, QLatin1String("date_published")), ISO8601);
}

uint Item::dateModified() const
{
    return parseDate(impl::stringMember(m_object, QLatin1String("date_modified")), ISO8601);
}

QList<Author> Item::authors() const
{
    const QList<QJsonObject> own = impl::authorObjects(m_object);
    // The fallback is all or nothing: with feed authors A and B and an item author C, the result
    // is C alone, not a merged list.
    if (own.isEmpty())
        return m_feedAuthors;
    return impl::wrapAll<Author>(own);
}

QString Item::language() const
{
    const QString own = impl::stringMember(m_object, QLatin1String("language"));
    // An empty string counts as absent, so "language": "" also yields the feed's language.
    return own.isEmpty() ? m_feedLanguage : own;
}

QStringList Item::tags() const
{
    return impl::stringListMember(m_object, QLatin1String("tags"));
}

QList<Attachment> Item::attachments() const
{
    return impl::wrapAll<Attachment>(impl::objectListMember(m_object, QLatin1String("attachments")));
}

QJsonObject Item::extensions() const
{
    return impl::extensionMembers(m_object);
}

QJsonObject Item::object() const
{
    return m_object;
}

bool Item::accept(SpecificItemVisitor *visitor)
{
    // A null visitor gives false without a call.
    return visitor ? visitor->visitJSONFeedItem(this) : false;
}

QString Item::debugInfo() const
{
    QString info = impl::dumpBegin("Item");
    impl::appendField(info, "id: #", id());
    impl::appendField(info, "url: #", url());
    impl::appendField(info, "externalUrl: #", externalUrl());
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "contentHtml: #", contentHtml());
    impl::appendField(info, "contentText: #", contentText());
    impl::appendField(info, "summary: #", summary());
    impl::appendField(info, "image: #", image());
    impl::appendField(info, "bannerImage: #", bannerImage());
    impl::appendDate(info, "datePublished: #", datePublished());
    impl::appendDate(info, "dateModified: #", dateModified());
    // Language and authors are dumped after the fallback is applied, so values shown here may come
    // from the feed and not from the item's own object.
    impl::appendField(info, "language: #", language());
    const QStringList tagList = tags();
    for (const QString &tag : tagList)
        impl::appendField(info, "tag: #", tag);
    impl::appendDumps(info, authors());
    impl::appendDumps(info, attachments());
    impl::appendJson(info, "extensions: #", extensions());
    info += impl::dumpEnd("Item");
    return info;
}

} // namespace JSONFeed
} // namespace Varnel
