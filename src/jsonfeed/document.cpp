/*
 * Reads the top-level object of a JSON Feed. Construction only stores the object; each accessor
 * looks its member up on demand, and the list accessors build fresh wrapper objects on each call.
 * Items are the one part that needs context from the feed: items() hands the feed's authors and
 * language to each Item, which falls back on them when it has none of its own.
 */
#include "document.h"

#include "jsonfeedtools_p.h"

#include "../core/documentvisitor.h"

#include <QJsonArray>

namespace Varnel {
namespace JSONFeed {

Document::Document() = default;

Document::Document(const QJsonObject &object)
    : m_object(object)
{
}

Document::~Document() = default;

bool Document::accept(DocumentVisitor *visitor)
{
    // A null visitor is answered with false instead of being dereferenced.
    return visitor ? visitor->visitJSONFeedDocument(this) : false;
}

bool Document::isValid() const
{
    // Validity rests on the version string alone; no other member is looked at.
    return impl::isKnownVersion(version());
}

QString Document::version() const
{
    return impl::stringMember(m_object, QLatin1String("version"));
}

QString Document::title() const
{
    return impl::stringMember(m_object, QLatin1String("title"));
}

QString Document::homePageUrl() const
{
    return impl::stringMember(m_object, QLatin1String("home_page_url"));
}

QString Document::feedUrl() const
{
    return impl::stringMember(m_object, QLatin1String("feed_url"));
}

QString Document::description() const
{
    return impl::stringMember(m_object, QLatin1String("description"));
}

QString Document::userComment() const
{
    return impl::stringMember(m_object, QLatin1String("user_comment"));
}

QString Document::nextUrl() const
{
    return impl::stringMember(m_object, QLatin1String("next_url"));
}

QString Document::icon() const
{
    return impl::stringMember(m_object, QLatin1String("icon"));
}

QString Document::favicon() const
{
    return impl::stringMember(m_object, QLatin1String("favicon"));
}

QString Document::language() const
{
    return impl::stringMember(m_object, QLatin1String("language"));
}

bool Document::expired() const
{
    return impl::boolMember(m_object, QLatin1String("expired"));
}

QList<Author> Document::authors() const
{
    // Item::authors() uses the same helper, so feed and item authors are found by the same rules.
    return impl::wrapAll<Author>(impl::authorObjects(m_object));
}

QList<Hub> Document::hubs() const
{
    return impl::wrapAll<Hub>(impl::objectListMember(m_object, QLatin1String("hubs")));
}

QList<Item> Document::items() const
{
    QList<Item> list;
    const QJsonValue value = m_object.value(QLatin1String("items"));
    // A missing `items` member, or one that is not an array, gives an empty list.
    if (!value.isArray())
        return list;
    // Read once before the loop, since both are the same for every item and each call would search
    // the JSON again.
    const QList<Author> feedAuthors = authors();
    const QString feedLanguage = language();
    const QJsonArray array = value.toArray();
    // An upper bound: skipped entries leave the list shorter than this.
    list.reserve(array.size());
    for (const QJsonValue &entry : array) {
        // For example, [{"id": "a"}, 5, {}] gives two items: the number is dropped, while the
        // empty object stays as a null item.
        if (!entry.isObject())
            continue;
        Item item(entry.toObject());
        // Both fallbacks must be set before the append, because the list stores a copy of the
        // item.
        item.setFeedAuthors(feedAuthors);
        item.setFeedLanguage(feedLanguage);
        list.append(item);
    }
    return list;
}

QJsonObject Document::extensions() const
{
    return impl::extensionMembers(m_object);
}

QJsonObject Document::object() const
{
    return m_object;
}

QString Document::debugInfo() const
{
    QString info = impl::dumpBegin("Document");
    impl::appendField(info, "version: #", version());
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "homePageUrl: #", homePageUrl());
    impl::appendField(info, "feedUrl: #", feedUrl());
    impl::appendField(info, "description: #", description());
    impl::appendField(info, "userComment: #", userComment());
    impl::appendField(info, "nextUrl: #", nextUrl());
    impl::appendField(info, "icon: #", icon());
    impl::appendField(info, "favicon: #", favicon());
    impl::appendField(info, "language: #", language());
    // Written only when true, so a dump without this line means false or absent.
    if (expired())
        impl::appendField(info, "expired: #", QStringLiteral("true"));
    impl::appendDumps(info, authors());
    impl::appendDumps(info, hubs());
    impl::appendJson(info, "extensions: #", extensions());
    impl::appendDumps(info, items());
    info += impl::dumpEnd("Document");
    return info;
}

} // namespace JSONFeed
} // namespace Varnel
