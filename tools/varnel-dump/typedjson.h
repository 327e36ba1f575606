#ifndef VARNEL_DUMP_TYPEDJSON_H
#define VARNEL_DUMP_TYPEDJSON_H

// The iTunes, Media RSS and Podcasting 2.0 values as JSON: each object holds only the
// keys whose values are set, named like the accessors.

#include <varnel/core/feed.h>
#include <varnel/core/item.h>

#include <QJsonObject>

/** Adds "itunes", "media" and "podcast" to @p object for those the feed has values in. */
void addTypedValues(QJsonObject &object, const Varnel::FeedPtr &feed);

/** Adds "itunes", "media" and "podcast" to @p object for those the item has values in. */
void addTypedValues(QJsonObject &object, const Varnel::ItemPtr &item);

#endif // VARNEL_DUMP_TYPEDJSON_H
