/*
 * Takes one text from a feed, item or person and passes it to HtmlSanitizer, as HTML filtered by a
 * policy or as plain text. Feeds and items go through fieldValue(), so both outputs read a field
 * through the same getter.
 */
#include "safecontent.h"

#include "htmlsanitizer.h"

namespace Varnel {

QString fieldValue(const Feed &feed, Feed::Field field)
{
    switch (field) {
    case Feed::TitleField:
        return feed.title();
    case Feed::DescriptionField:
        return feed.description();
    case Feed::CopyrightField:
        return feed.copyright();
    }
    // Reached only for a value outside the cases above; safeHtml() then returns a null string
    // without sanitising.
    return QString();
}

QString fieldValue(const Item &item, Item::Field field)
{
    switch (field) {
    case Item::TitleField:
        return item.title();
    case Item::DescriptionField:
        return item.description();
    case Item::ContentField:
        return item.content();
    }
    return QString();
}

QString safeHtml(const Feed &feed, Feed::Field field, const HtmlPolicy &policy)
{
    const QString value = fieldValue(feed, field);
    // The base costs a walk up the document: only look for it when there is something to resolve.
    return value.isEmpty() ? QString() : HtmlSanitizer::sanitize(value, feed.baseUrl(field), policy);
}

QString safeHtml(const Item &item, Item::Field field, const HtmlPolicy &policy)
{
    // The same field must go to fieldValue() and baseUrl(), or relative URLs would resolve against
    // another field's base.
    const QString value = fieldValue(item, field);
    return value.isEmpty() ? QString() : HtmlSanitizer::sanitize(value, item.baseUrl(field), policy);
}

QString safeHtml(const Person &person, const HtmlPolicy &policy)
{
    const QString value = person.name();
    return value.isEmpty() ? QString() : HtmlSanitizer::sanitize(value, person.baseUrl(), policy);
}

QString safeText(const Feed &feed, Feed::Field field)
{
    // Empty values go through too: plain text needs no base URL, so there is no lookup to save.
    return HtmlSanitizer::toPlainText(fieldValue(feed, field));
}

QString safeText(const Item &item, Item::Field field)
{
    return HtmlSanitizer::toPlainText(fieldValue(item, field));
}

QString safeText(const Person &person)
{
    return HtmlSanitizer::toPlainText(person.name());
}

} // namespace Varnel
