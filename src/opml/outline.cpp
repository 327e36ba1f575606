/*
 * Answers questions about one outline without changing it: which name to show, what an extra
 * attribute holds, how its categories split into path parts, and whether two outlines match down
 * through their children.
 */
#include "outline.h"

namespace Varnel {

QString Outline::displayName() const
{
    if (!text.isEmpty())
        return text;
    if (!title.isEmpty())
        return title;
    return xmlUrl;
}

QString Outline::attribute(const QString &name) const
{
    for (const auto &pair : attributes) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QList<QStringList> Outline::categoryPaths() const
{
    QList<QStringList> paths;
    for (const QString &category : categories) {
        const QStringList parts = category.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // A category made only of slashes, such as "/", splits into nothing and is dropped, so the
        // result can be shorter than categories.
        if (!parts.isEmpty())
            paths.append(parts);
    }
    return paths;
}

bool Outline::operator==(const Outline &other) const
{
    return text == other.text && title == other.title && xmlUrl == other.xmlUrl && htmlUrl == other.htmlUrl
        && type == other.type && description == other.description && language == other.language
        && categories == other.categories && attributes == other.attributes && children == other.children;
}

} // namespace Varnel
