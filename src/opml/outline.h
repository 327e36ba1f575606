#ifndef VARNEL_OPML_OUTLINE_H
#define VARNEL_OPML_OUTLINE_H

#include "../core/export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Varnel {

/**
 * One outline of a subscription list: a subscribed feed (xmlUrl set), a folder (children,
 * no xmlUrl) or anything else a list holds. Every attribute read is kept, so a list read
 * and written again says what it said. Empty strings mean "not given".
 */
struct VARNEL_EXPORT Outline
{
    /** The text shown for the outline (OPML requires it; exports sometimes give only title). */
    QString text;
    /** The feed's own title. */
    QString title;
    /** The feed's URL; empty for a folder. */
    QString xmlUrl;
    /** The web site's URL. */
    QString htmlUrl;
    /** The outline's type, "rss" for a feed whatever its format. */
    QString type;
    /** A description of the feed. */
    QString description;
    /** The feed's language. */
    QString language;
    /** The category attribute: slash-separated paths such as "/Tech/News", in the order given. */
    QStringList categories;
    /** Every other attribute, name as written and value, in the order of the document. */
    QList<QPair<QString, QString>> attributes;
    /** The outlines inside this one, in order. */
    QList<Outline> children;

    /** True when the outline names a feed (xmlUrl is set). */
    bool isFeed() const { return !xmlUrl.isEmpty(); }
    /** The name to show: text, else title, else xmlUrl. */
    QString displayName() const;
    /** The value of the other attribute @p name; a null string when there is none. */
    QString attribute(const QString &name) const;
    /** Each category path split at its slashes, without empty parts ("/Tech/News" gives Tech, News). */
    QList<QStringList> categoryPaths() const;

    /** True when both outlines and all below them are the same. */
    bool operator==(const Outline &other) const;
    /** The opposite of operator==. */
    bool operator!=(const Outline &other) const { return !(*this == other); }
};

} // namespace Varnel

#endif // VARNEL_OPML_OUTLINE_H
