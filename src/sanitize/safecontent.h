#ifndef VARNEL_SANITIZE_SAFECONTENT_H
#define VARNEL_SANITIZE_SAFECONTENT_H

// The HTML fields of the abstract model made safe to show, whatever the feed's format.

#include "htmlpolicy.h"
#include "varnel_sanitize_export.h"

#include <varnel/core/feed.h>
#include <varnel/core/item.h>
#include <varnel/core/person.h>

#include <QString>

namespace Varnel {

/** The value of @p field of @p feed (title(), description() or copyright()), as the feed gives it. */
VARNEL_SANITIZE_EXPORT QString fieldValue(const Feed &feed, Feed::Field field);
/** The value of @p field of @p item (title(), description() or content()), as the feed gives it. */
VARNEL_SANITIZE_EXPORT QString fieldValue(const Item &item, Item::Field field);

/**
 * @p field of @p feed sanitised by @p policy, its relative URLs resolved against
 * Feed::baseUrl(); empty when the field is not set.
 */
VARNEL_SANITIZE_EXPORT QString safeHtml(const Feed &feed, Feed::Field field, const HtmlPolicy &policy = HtmlPolicy());
/** @p field of @p item sanitised by @p policy, resolved against Item::baseUrl(); empty when not set. */
VARNEL_SANITIZE_EXPORT QString safeHtml(const Item &item, Item::Field field, const HtmlPolicy &policy = HtmlPolicy());
/** The name of @p person sanitised by @p policy, resolved against Person::baseUrl(); empty when not set. */
VARNEL_SANITIZE_EXPORT QString safeHtml(const Person &person, const HtmlPolicy &policy = HtmlPolicy());

/** HtmlSanitizer::toPlainText() of @p field of @p feed: for window titles, notifications and search. */
VARNEL_SANITIZE_EXPORT QString safeText(const Feed &feed, Feed::Field field);
/** HtmlSanitizer::toPlainText() of @p field of @p item. */
VARNEL_SANITIZE_EXPORT QString safeText(const Item &item, Item::Field field);
/** HtmlSanitizer::toPlainText() of the name of @p person. */
VARNEL_SANITIZE_EXPORT QString safeText(const Person &person);

} // namespace Varnel

#endif // VARNEL_SANITIZE_SAFECONTENT_H
