/*
 * Turns a parsed feed, or the failure to get one, into the bytes to be printed, and turns XML
 * repairs into JSON or readable lines. printFeed() first picks the feed to show, then either
 * returns a debug dump at once or builds one JSON object, to which repairsToJson() contributes the
 * repairs. The functions share no state and write nothing themselves: the caller decides where the
 * bytes go.
 */
#include "feedprinter.h"

#include "feedjson.h"
#include "safefeed.h"

#include <varnel/core/specificdocument.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace Varnel;

QByteArray printFeed(const FeedPtr &parsed, const ParseOutcome &outcome, OutputFormat format, const QString &source,
                     bool safeHtml)
{
    // The specific format does without the wrapper, which would hand out the original specific
    // document anyway.
    const FeedPtr feed = safeHtml && format != OutputFormat::Specific ? safeFeed(parsed) : parsed;
    switch (format) {
    case OutputFormat::Text:
        return feed->debugInfo().toUtf8();
    case OutputFormat::Specific:
        return feed->specificDocument()->debugInfo().toUtf8();
    case OutputFormat::Json:
    case OutputFormat::JsonLines:
        break;
    }
    QJsonObject object = feedToJson(feed);
    object.insert(QStringLiteral("repairs"), repairsToJson(outcome.repairs()));
    if (format == OutputFormat::Json)
        return QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Compact JSON holds no raw line breaks, so the appended newline ends exactly one record.
    object.insert(QStringLiteral("source"), source);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray printFailure(const QString &source, int code, const QString &message)
{
    const QJsonObject object{
        {QStringLiteral("source"), source},
        {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonArray repairsToJson(const QList<XmlRepair> &repairs)
{
    QJsonArray array;
    for (const XmlRepair &repair : repairs) {
        array.append(QJsonObject{
            {QStringLiteral("kind"), XmlRepair::kindDescription(repair.kind())},
            {QStringLiteral("line"), repair.line()},
            {QStringLiteral("detail"), repair.detail()},
            {QStringLiteral("description"), repair.description()},
        });
    }
    return array;
}

QStringList repairSummary(const QList<XmlRepair> &repairs)
{
    // Kinds in the order they first occur, each with its count and first repair.
    QList<XmlRepair::Kind> kinds;
    QList<int> counts;
    QList<XmlRepair> firsts;
    for (const XmlRepair &repair : repairs) {
        const qsizetype at = kinds.indexOf(repair.kind());
        // The three lists share one index. Repairs of kinds A, B, A give kinds [A, B] and counts
        // [2, 1], with the first A and the B in firsts.
        if (at >= 0) {
            ++counts[at];
            continue;
        }
        kinds.append(repair.kind());
        counts.append(1);
        firsts.append(repair);
    }

    QStringList lines;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (counts[i] == 1) {
            lines << firsts[i].description();
        } else if (firsts[i].line() > 0) {
            lines << QStringLiteral("%1 (%2 times, first on line %3)")
                         .arg(XmlRepair::kindDescription(kinds[i]))
                         .arg(counts[i])
                         .arg(firsts[i].line());
        } else {
            // The first repair has no line number above 0, so none is named.
            lines << QStringLiteral("%1 (%2 times)").arg(XmlRepair::kindDescription(kinds[i])).arg(counts[i]);
        }
    }
    return lines;
}
