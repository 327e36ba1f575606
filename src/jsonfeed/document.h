#ifndef VARNEL_JSONFEED_DOCUMENT_H
#define VARNEL_JSONFEED_DOCUMENT_H

#include "author.h"
#include "hub.h"
#include "item.h"

#include "../core/export.h"
#include "../core/specificdocument.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Varnel {

class DocumentVisitor;

namespace JSONFeed {

/**
 * A JSON Feed 1.0 or 1.1 document: the top-level object. Strings are returned as the feed
 * wrote them; a member of the wrong JSON type reads as absent. Copies share the JSON data.
 */
class VARNEL_EXPORT Document : public SpecificDocument
{
public:
    /** A document on no object; not valid. */
    Document();

    /** Wraps the top-level @p object. */
    explicit Document(const QJsonObject &object);

    /** Drops this handle. */
    ~Document() override;

    /** Calls visitor->visitJSONFeedDocument(this) and returns its result. */
    bool accept(DocumentVisitor *visitor) override;

    /**
     * True when the object names JSON Feed 1.0 or 1.1 in `version`. A feed without
     * `items` or `title` is still valid: it reads as empty.
     */
    bool isValid() const override;

    /** The `version` member as written. */
    QString version() const;

    /** The `title` member, plain text. */
    QString title() const;

    /** The `home_page_url` member: the site the feed belongs to. */
    QString homePageUrl() const;

    /** The `feed_url` member: where the feed itself lives. */
    QString feedUrl() const;

    /** The `description` member, plain text. */
    QString description() const;

    /** The `user_comment` member: a note for people who open the feed by hand. */
    QString userComment() const;

    /** The `next_url` member: the next page of a paginated feed. */
    QString nextUrl() const;

    /** The `icon` member: the URL of a large square picture for the feed. */
    QString icon() const;

    /** The `favicon` member: the URL of a small square picture. */
    QString favicon() const;

    /** The `language` member (JSON Feed 1.1), such as "en-US". */
    QString language() const;

    /** The `expired` member: true when the feed will not be updated again. */
    bool expired() const;

    /** The feed's authors: its `authors` array (1.1) or its `author` object (1.0). */
    QList<Author> authors() const;

    /** One hub per object of the `hubs` array. */
    QList<Hub> hubs() const;

    /**
     * One item per object of the `items` array, in order, each carrying the feed's
     * authors and language as its fallbacks. Entries that are not objects are skipped.
     */
    QList<Item> items() const;

    /** The members whose names start with an underscore; empty when none. */
    QJsonObject extensions() const;

    /** The top-level object as it was read. */
    QJsonObject object() const;

    /** A text dump, for diagnostics. */
    QString debugInfo() const override;

private:
    QJsonObject m_object;
};

} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_DOCUMENT_H
