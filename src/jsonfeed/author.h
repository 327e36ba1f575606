#ifndef VARNEL_JSONFEED_AUTHOR_H
#define VARNEL_JSONFEED_AUTHOR_H

#include "../core/export.h"

#include <QJsonObject>
#include <QString>

namespace Varnel {
namespace JSONFeed {

/**
 * One author of a JSON Feed or of an item: an object of an `authors` array (JSON Feed
 * 1.1) or an `author` object (1.0).
 * Copies share the JSON data; a member of the wrong JSON type reads as absent.
 */
class VARNEL_EXPORT Author
{
public:
    /** A null author: every accessor answers empty or 0. */
    Author();

    /** Wraps @p object. */
    explicit Author(const QJsonObject &object);

    /** True when the object is empty (absent, or written as {}). */
    bool isNull() const;

    /** The `name` member. */
    QString name() const;

    /** The `url` member: a web page or a mailto: address. */
    QString url() const;

    /** The `avatar` member, the URL of a picture. */
    QString avatar() const;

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

#endif // VARNEL_JSONFEED_AUTHOR_H
