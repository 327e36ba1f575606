#ifndef VARNEL_JSONFEED_ATTACHMENT_H
#define VARNEL_JSONFEED_ATTACHMENT_H

#include "../core/export.h"

#include <QJsonObject>
#include <QString>

namespace Varnel {
namespace JSONFeed {

/**
 * One object of an item's `attachments` array: a podcast episode, a download.
 * Copies share the JSON data; a member of the wrong JSON type reads as absent.
 */
class VARNEL_EXPORT Attachment
{
public:
    /** A null attachment: every accessor answers empty or 0. */
    Attachment();

    /** Wraps @p object. */
    explicit Attachment(const QJsonObject &object);

    /** True when the object is empty (absent, or written as {}). */
    bool isNull() const;

    /** The `url` member. */
    QString url() const;

    /** The `mime_type` member. */
    QString mimeType() const;

    /** The `title` member; attachments with the same title are alternatives of one another. */
    QString title() const;

    /** The `size_in_bytes` member; 0 when absent or not a number. */
    double sizeInBytes() const;

    /** The `duration_in_seconds` member; 0 when absent or not a number. */
    double durationInSeconds() const;

    /** The members whose names start with an underscore; empty when none. */
    QJsonObject extensions() const;

    /** The wrapped object as it was read. */
    QJsonObject object() const;

    /** A text dump, for diagnostics. */
    QString debugInfo() const;

private:
    QJsonObject m_object;
};

} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_ATTACHMENT_H
