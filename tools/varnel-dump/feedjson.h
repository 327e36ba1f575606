#ifndef VARNEL_DUMP_FEEDJSON_H
#define VARNEL_DUMP_FEEDJSON_H

#include <varnel/core/feed.h>

#include <QJsonObject>
#include <QString>

/**
 * The abstract feed as one JSON object. Every key is always present: strings are ""
 * when empty, dates ISO 8601 UTC strings or null when not set, commentsCount null for
 * -1, image and icon null when absent.
 */
QJsonObject feedToJson(const Varnel::FeedPtr &feed);

/** The format name of the feed's document ("rss2", "atom", "rdf" or "jsonfeed"); "" if unknown. */
QString feedFormat(const Varnel::FeedPtr &feed);

#endif // VARNEL_DUMP_FEEDJSON_H
