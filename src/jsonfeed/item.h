#ifndef VARNEL_JSONFEED_ITEM_H
#define VARNEL_JSONFEED_ITEM_H

#include "attachment.h"
#include "author.h"

#include "../core/export.h"
#include "../core/specificitem.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace Varnel {

class SpecificItemVisitor;

namespace JSONFeed {

/**
 * One object of a JSON Feed's `items` array, the JSON Feed kind of SpecificItem. Strings
 * are returned as the feed wrote them (the mapping turns plain text into HTML). Copies
 * share the JSON data and copy the feed's authors and language; a member of the wrong
 * JSON type reads as absent.
 */
class VARNEL_EXPORT Item : public SpecificItem
{
public:
    /** A null item: empty strings and lists, dates 0. */
    Item();

    /** Wraps @p object, with no feed authors or language. */
    explicit Item(const QJsonObject &object);

    /** Drops this handle. */
    ~Item() override;

    /** Stores the authors of the feed, used when the item names none of its own. */
    void setFeedAuthors(const QList<Author> &feedAuthors);

    /** Stores the language of the feed, used when the item names none of its own. */
    void setFeedLanguage(const QString &feedLanguage);

    /** True when the object is empty. */
    bool isNull() const;

    /** The `id` member; a number is read as its text. Empty when absent. */
    QString id() const;

    /** The `url` member: the item's own page. */
    QString url() const;

    /** The `external_url` member: the page a link-blog item is about. */
    QString externalUrl() const;

    /** The `title` member, plain text. */
    QString title() const;

    /** The `content_html` member, HTML. */
    QString contentHtml() const;

    /** The `content_text` member, plain text. */
    QString contentText() const;

    /** The `summary` member, plain text. */
    QString summary() const;

    /** The `image` member: the URL of the item's main picture. */
    QString image() const;

    /** The `banner_image` member: the URL of a picture to show above the item. */
    QString bannerImage() const;

    /**
     * The `date_published` member (RFC 3339) in seconds since the epoch (UTC); 0 when
     * absent or unreadable.
     */
    uint datePublished() const;

    /** The `date_modified` member, as datePublished() reads it. */
    uint dateModified() const;

    /**
     * The item's authors (its `authors` array, or its 1.0 `author` object); when it has
     * none, the feed's authors. Empty when neither has any.
     */
    QList<Author> authors() const;

    /** The `language` member (JSON Feed 1.1); the feed's language when absent. */
    QString language() const;

    /** The strings of the `tags` array, in order. */
    QStringList tags() const;

    /** One attachment per object of the `attachments` array, in order. */
    QList<Attachment> attachments() const;

    /** The members whose names start with an underscore; empty when none. */
    QJsonObject extensions() const;

    /** The wrapped object as it was read. */
    QJsonObject object() const;

    /** Calls visitor->visitJSONFeedItem(this) and returns its result. */
    bool accept(SpecificItemVisitor *visitor) override;

    /** A text dump, for diagnostics. */
    QString debugInfo() const;

private:
    QJsonObject m_object;
    QList<Author> m_feedAuthors;
    QString m_feedLanguage;
};

} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_ITEM_H
