#ifndef VARNEL_WRITER_BUILTMODEL_P_H
#define VARNEL_WRITER_BUILTMODEL_P_H

// Internal: the values FeedBuilder and ItemBuilder collect, and the abstract model
// objects built from them. Not installed.

#include "../core/feed.h"
#include "../core/item.h"

#include <QList>
#include <QSharedData>
#include <QString>

namespace Varnel {

struct BuiltPerson
{
    QString name;
    QString uri;
    QString email;
};

struct BuiltCategory
{
    QString term;
    QString scheme;
    QString label;
};

struct BuiltEnclosure
{
    QString url;
    QString type;
    int length = 0;
    QString title;
    uint duration = 0;
};

struct BuiltImage
{
    QString url;
    QString title;
    QString link;
    QString description;
    uint width = 0;
    uint height = 0;
};

struct ItemValues
{
    QString title;
    QString link;
    QString description;
    QString content;
    uint datePublished = 0;
    uint dateUpdated = 0;
    QString id;
    QString language;
    QList<BuiltPerson> authors;
    QList<BuiltCategory> categories;
    QList<BuiltEnclosure> enclosures;
    int commentsCount = -1;
    QString commentsLink;
    QString commentsFeed;
    QString commentPostUri;
    ItunesItem itunes;
    MediaItem media;
    PodcastItem podcast;
};

class ItemBuilderData : public QSharedData, public ItemValues
{
};

class FeedBuilderData : public QSharedData
{
public:
    QString title;
    QString link;
    QString description;
    QString language;
    QString copyright;
    BuiltImage image;
    QString iconUrl;
    QList<BuiltPerson> authors;
    QList<BuiltCategory> categories;
    QList<ItemValues> items;
    QStringList hubUrls;
    QString selfUrl;
    ItunesFeed itunes;
    MediaDetails media;
    PodcastFeed podcast;
};

namespace impl {

/** A Feed answering from @p data. */
FeedPtr builtFeed(const FeedBuilderData &data);
/** An Item answering from @p data. */
ItemPtr builtItem(const ItemValues &data);

/** True when @p feed was made by FeedBuilder, so that its typed values have no elements behind them. */
bool isBuiltFeed(const Feed &feed);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_WRITER_BUILTMODEL_P_H
