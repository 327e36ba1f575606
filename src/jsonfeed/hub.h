#ifndef VARNEL_JSONFEED_HUB_H
#define VARNEL_JSONFEED_HUB_H

#include "../core/export.h"

#include <QJsonObject>
#include <QString>

namespace Varnel {
namespace JSONFeed {

/**
 * One object of a feed's `hubs` array: an endpoint for real-time notification of
 * updates.
 * Copies share the JSON data; a member of the wrong JSON type reads as absent.
 */
class VARNEL_EXPORT Hub
{
public:
    /** A null hub: every accessor answers empty or 0. */
    Hub();

    /** Wraps @p object. */
    explicit Hub(const QJsonObject &object);

    /** True when the object is empty (absent, or written as {}). */
    bool isNull() const;

    /** The `type` member, such as "rssCloud" or "WebSub". */
    QString type() const;

    /** The `url` member. */
    QString url() const;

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

#endif // VARNEL_JSONFEED_HUB_H
