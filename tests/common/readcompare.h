#ifndef VARNEL_TESTS_READCOMPARE_H
#define VARNEL_TESTS_READCOMPARE_H

// The same bytes parsed twice, the default way (straight from the tokens where the
// library can) and through the DOM, and compared the way varnel-dump shows a feed: the
// text, specific and JSON dumps, and the outcome (error code, message, position, format,
// repairs). Used by the equality test over the fixtures and by the fuzz target.

#include "feedprinter.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/parseoutcome.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <utility>

namespace VarnelTest {

/** What one way of reading gave. */
struct ReadResult
{
    Varnel::FeedPtr feed;
    Varnel::ParseOutcome outcome;
};

inline ReadResult readBytes(const QByteArray &bytes, const QString &url, bool throughDom,
                            Varnel::DocumentSource::Mode mode = Varnel::DocumentSource::Lenient)
{
    Varnel::DocumentSource source(bytes, url, mode);
    source.setReadThroughDom(throughDom);
    ReadResult result;
    result.feed = Varnel::parserCollection()->parse(source, QString(), &result.outcome);
    return result;
}

inline QString outcomeText(const Varnel::ParseOutcome &o)
{
    return QStringLiteral("%1 %2 %3:%4 %5 %6")
        .arg(int(o.error()))
        .arg(o.errorMessage())
        .arg(o.errorLine())
        .arg(o.errorColumn())
        .arg(o.format(), QString::fromUtf8(QJsonDocument(repairsToJson(o.repairs())).toJson(QJsonDocument::Compact)));
}

/** The first line where two dumps differ, with both lines. */
inline QString firstDifference(const char *what, const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < la.size() || i < lb.size(); ++i) {
        if (la.value(i) != lb.value(i))
            return QStringLiteral("%1 dump, line %2:\n  default %3\n  DOM     %4")
                .arg(QLatin1String(what))
                .arg(i + 1)
                .arg(QString::fromUtf8(la.value(i)), QString::fromUtf8(lb.value(i)));
    }
    return QString();
}

/**
 * Empty when the default read and the read through the DOM of @p bytes give the same
 * outcome and the same dumps; else the first difference.
 */
inline QString compareReads(const QByteArray &bytes, const QString &url,
                            Varnel::DocumentSource::Mode mode = Varnel::DocumentSource::Lenient)
{
    const ReadResult streamed = readBytes(bytes, url, false, mode);
    const ReadResult dom = readBytes(bytes, url, true, mode);
    const QString a = outcomeText(streamed.outcome);
    const QString b = outcomeText(dom.outcome);
    if (a != b)
        return QStringLiteral("outcomes differ:\n  default %1\n  DOM     %2").arg(a, b);
    if (streamed.feed.isNull() != dom.feed.isNull())
        return QStringLiteral("one read gave a feed, the other none");
    if (!dom.feed)
        return QString();
    for (const auto &[format, name] : {std::pair{OutputFormat::Json, "json"}, std::pair{OutputFormat::Text, "text"},
                                       std::pair{OutputFormat::Specific, "specific"}}) {
        const QByteArray x = printFeed(streamed.feed, streamed.outcome, format, QString());
        const QByteArray y = printFeed(dom.feed, dom.outcome, format, QString());
        if (x != y)
            return firstDifference(name, x, y);
    }
    return QString();
}

} // namespace VarnelTest

#endif // VARNEL_TESTS_READCOMPARE_H
