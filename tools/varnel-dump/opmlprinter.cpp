/*
 * Renders a subscription list that has already been read, either as an indented text tree or as
 * one JSON object. Both forms walk the outlines recursively and in list order, so nesting and
 * order survive. The JSON also carries the head elements, the skipped outlines and the repairs,
 * the last through the same helper that the feed output uses.
 */
#include "opmlprinter.h"

#include "feedprinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Varnel;

namespace {

// Appends one line per outline to out, its children directly below it and two spaces deeper: a
// grandchild of a top-level outline has depth 2 and so gets four spaces. An empty list adds
// nothing, which ends the recursion.
void printTree(const QList<Outline> &outlines, int depth, QString &out)
{
    for (const Outline &outline : outlines) {
        out += QString(depth * 2, QLatin1Char(' ')) + outline.displayName();
        if (!outline.xmlUrl.isEmpty())
            out += QLatin1String(" <") + outline.xmlUrl + QLatin1Char('>');
        out += QLatin1Char('\n');
        printTree(outline.children, depth + 1, out);
    }
}

QJsonArray outlinesToJson(const QList<Outline> &outlines)
{
    QJsonArray array;
    for (const Outline &outline : outlines) {
        // QJsonObject keeps one value per key, so a name that occurs twice among the attributes
        // ends up with its later value.
        QJsonObject attributes;
        for (const auto &attribute : outline.attributes)
            attributes.insert(attribute.first, attribute.second);
        array.append(QJsonObject{
            {QStringLiteral("text"), outline.text},
            {QStringLiteral("title"), outline.title},
            {QStringLiteral("xmlUrl"), outline.xmlUrl},
            {QStringLiteral("htmlUrl"), outline.htmlUrl},
            {QStringLiteral("type"), outline.type},
            {QStringLiteral("description"), outline.description},
            {QStringLiteral("language"), outline.language},
            {QStringLiteral("categories"), QJsonArray::fromStringList(outline.categories)},
            {QStringLiteral("attributes"), attributes},
            {QStringLiteral("children"), outlinesToJson(outline.children)},
        });
    }
    return array;
}

} // namespace

QByteArray printSubscriptionList(const OpmlReadResult &result, OutputFormat format, const QString &source)
{
    const SubscriptionList &list = result.list;
    // Both text formats give the same tree, as there is no separate specific dump for a list.
    if (format == OutputFormat::Text || format == OutputFormat::Specific) {
        QString out = QStringLiteral("# Subscription list: %1\n").arg(list.title);
        printTree(list.outlines, 0, out);
        return out.toUtf8();
    }
    QJsonObject head;
    for (const auto &element : list.head)
        head.insert(element.first, element.second);
    QJsonArray skipped;
    for (const OutlineIssue &issue : list.issues()) {
        QJsonArray position;
        for (int index : issue.position)
            position.append(index);
        skipped.append(QJsonObject{
            {QStringLiteral("reason"), OutlineIssue::reasonDescription(issue.reason)},
            {QStringLiteral("position"), position},
            {QStringLiteral("path"), issue.path},
            {QStringLiteral("xmlUrl"), issue.xmlUrl},
            {QStringLiteral("description"), issue.description()},
        });
    }
    QJsonObject object{
        {QStringLiteral("format"), QStringLiteral("opml")},
        {QStringLiteral("title"), list.title},
        {QStringLiteral("head"), head},
        {QStringLiteral("outlines"), outlinesToJson(list.outlines)},
        {QStringLiteral("skipped"), skipped},
        {QStringLiteral("repairs"), repairsToJson(result.repairs)},
    };
    if (format == OutputFormat::Json)
        return QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Inserted after the indented form has returned, so only the one-line form names its source.
    object.insert(QStringLiteral("source"), source);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}
