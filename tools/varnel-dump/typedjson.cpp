/*
 * Turns the iTunes, Media RSS and Podcasting 2.0 values of a feed or an item into nested JSON
 * objects. The two addTypedValues() functions are the way in: they pass the values to addTyped(),
 * which picks the toJson() overload for the type. An overload builds a fresh object through the
 * small add helpers, which decide whether a key appears at all; those for nested values call
 * toJson() again, so the walk goes down until plain values are left. Fields that have a default
 * instead of an unset state are tested inline in their overload. The functions share no state and
 * change only the object handed to them.
 */
#include "typedjson.h"

#include <QDateTime>
#include <QJsonArray>

using namespace Varnel;

namespace {

// These declarations must stay above the helper templates. A template finds toJson() by ordinary
// lookup where it is defined, and at instantiation only in the namespaces of the argument, which
// do not include this unnamed one. An overload declared only further down would thus not be found
// by addObject() or addObjects(). A new value type needs its line here as well as its definition.
QJsonObject toJson(const ItunesOwner &value);
QJsonObject toJson(const ItunesCategory &value);
QJsonObject toJson(const ItunesFeed &value);
QJsonObject toJson(const ItunesItem &value);
QJsonObject toJson(const MediaText &value);
QJsonObject toJson(const MediaThumbnail &value);
QJsonObject toJson(const MediaPlayer &value);
QJsonObject toJson(const MediaCredit &value);
QJsonObject toJson(const MediaRating &value);
QJsonObject toJson(const MediaRestriction &value);
QJsonObject toJson(const MediaCopyright &value);
QJsonObject toJson(const MediaCategory &value);
QJsonObject toJson(const MediaHash &value);
QJsonObject toJson(const MediaParam &value);
QJsonObject toJson(const MediaEmbed &value);
QJsonObject toJson(const MediaLicense &value);
QJsonObject toJson(const MediaStarRating &value);
QJsonObject toJson(const MediaStatistics &value);
QJsonObject toJson(const MediaTag &value);
QJsonObject toJson(const MediaCommunity &value);
QJsonObject toJson(const MediaDetails &value);
QJsonObject toJson(const MediaContent &value);
QJsonObject toJson(const MediaGroup &value);
QJsonObject toJson(const MediaItem &value);
QJsonObject toJson(const PodcastFunding &value);
QJsonObject toJson(const PodcastPerson &value);
QJsonObject toJson(const PodcastLocation &value);
QJsonObject toJson(const PodcastTrailer &value);
QJsonObject toJson(const PodcastLicense &value);
QJsonObject toJson(const PodcastRemoteItem &value);
QJsonObject toJson(const PodcastValueRecipient &value);
QJsonObject toJson(const PodcastValueTimeSplit &value);
QJsonObject toJson(const PodcastValue &value);
QJsonObject toJson(const PodcastUpdateFrequency &value);
QJsonObject toJson(const PodcastTxt &value);
QJsonObject toJson(const PodcastBlock &value);
QJsonObject toJson(const PodcastSocialInteract &value);
QJsonObject toJson(const PodcastTranscript &value);
QJsonObject toJson(const PodcastChapters &value);
QJsonObject toJson(const PodcastSoundbite &value);
QJsonObject toJson(const PodcastSource &value);
QJsonObject toJson(const PodcastIntegrity &value);
QJsonObject toJson(const PodcastAlternateEnclosure &value);
QJsonObject toJson(const PodcastFeed &value);
QJsonObject toJson(const PodcastItem &value);

// Null and zero-length strings are treated alike, so the output can't tell an empty text from a
// missing one. A string of blanks is not empty and is written as it is.
void addText(QJsonObject &object, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        object.insert(key, value);
}

// Leaves the key out for an empty list instead of writing []. The strings keep their order, and an
// empty string inside the list stays as an entry, since only the list as a whole is tested.
void addList(QJsonObject &object, const QString &key, const QStringList &value)
{
    if (!value.isEmpty())
        object.insert(key, QJsonArray::fromStringList(value));
}

// Needs a T that QJsonValue can be built from, such as bool, int, double or QString. It is meant
// for fields where "not given" differs from zero or false.
template<typename T>
void addOptional(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    // Tests whether there is a value, not what it is: an optional holding 0 or false is written as
    // 0 or false, and only an empty optional drops the key.
    if (value)
        object.insert(key, *value);
}

// Zero stands for "no date", so the epoch itself can't be written. For example, 86400 becomes
// "1970-01-02T00:00:00Z", while 0 adds no key.
void addDate(QJsonObject &object, const QString &key, uint seconds)
{
    // UTC keeps the text independent of the time zone of the machine and gives it the trailing Z.
    // The cast only widens to the type that fromSecsSinceEpoch() takes, so no uint value is cut.
    if (seconds != 0)
        object.insert(key, QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate));
}

// T must have isNull() and a toJson() overload declared above. The reference may bind to the
// temporary an accessor returns, as that lives until the call is over.
template<typename T>
void addObject(QJsonObject &object, const QString &key, const T &value)
{
    // The value's own isNull() decides, not the object built from it. A value that is not null but
    // whose fields are all skipped by the helpers would still appear, as {}.
    if (!value.isNull())
        object.insert(key, toJson(value));
}

// Writes a list of values as an array of objects in the order of the list. T is deduced from the
// list, so the element type selects the toJson() overload.
template<typename T>
void addObjects(QJsonObject &object, const QString &key, const QList<T> &values)
{
    // Without this return an empty list would give the key with [], unlike the other helpers,
    // which drop the key when there is nothing to write.
    if (values.isEmpty())
        return;
    QJsonArray array;
    // Elements are not tested with isNull(), so the array has as many entries as the list and
    // positions match: three values give three objects, even if one of them comes out as {}. The
    // list is const here, so the loop does not detach its shared data.
    for (const T &value : values)
        array.append(toJson(value));
    object.insert(key, array);
}

// The pattern of the overloads below: start empty, let the helpers add what is there, return the
// object by value. QJsonObject keeps its keys sorted, so the order of the add calls has no effect
// on the output; the key strings do, as they are what readers of the JSON look up.
QJsonObject toJson(const ItunesOwner &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("email"), value.email());
    return object;
}

QJsonObject toJson(const ItunesCategory &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("text"), value.text());
    // Nested categories go back through toJson(), one level of JSON for each level of nesting. A
    // category without subcategories gets no key, which is where the descent ends.
    addObjects(object, QStringLiteral("subcategories"), value.subcategories());
    return object;
}

QJsonObject toJson(const ItunesFeed &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("author"), value.author());
    addObject(object, QStringLiteral("owner"), value.owner());
    addText(object, QStringLiteral("image"), value.image());
    addObjects(object, QStringLiteral("categories"), value.categories());
    // Optional, so three states can be told apart: true, false, and no key when the feed says
    // nothing. The same goes for "complete" and "block" below.
    addOptional(object, QStringLiteral("isExplicit"), value.isExplicit());
    addText(object, QStringLiteral("type"), value.type());
    addOptional(object, QStringLiteral("complete"), value.complete());
    addOptional(object, QStringLiteral("block"), value.block());
    addText(object, QStringLiteral("newFeedUrl"), value.newFeedUrl());
    addText(object, QStringLiteral("title"), value.title());
    addText(object, QStringLiteral("subtitle"), value.subtitle());
    addText(object, QStringLiteral("summary"), value.summary());
    addList(object, QStringLiteral("keywords"), value.keywords());
    return object;
}

// Numbers and flags go through addOptional(), so a season or episode of 0 is kept, whereas an
// empty title or author disappears.
QJsonObject toJson(const ItunesItem &value)
{
    QJsonObject object;
    // Goes in just as the accessor returns it; no formatting into hours and minutes happens here.
    addOptional(object, QStringLiteral("duration"), value.duration());
    addOptional(object, QStringLiteral("episode"), value.episode());
    addOptional(object, QStringLiteral("season"), value.season());
    addText(object, QStringLiteral("episodeType"), value.episodeType());
    addOptional(object, QStringLiteral("isExplicit"), value.isExplicit());
    addText(object, QStringLiteral("image"), value.image());
    addText(object, QStringLiteral("title"), value.title());
    addText(object, QStringLiteral("subtitle"), value.subtitle());
    addText(object, QStringLiteral("summary"), value.summary());
    addOptional(object, QStringLiteral("block"), value.block());
    addText(object, QStringLiteral("author"), value.author());
    addList(object, QStringLiteral("keywords"), value.keywords());
    return object;
}

// The text is wrapped in an object rather than written as a plain string, so that its type can
// stand beside it. Readers have to go one level down, for example to "title", then "text".
QJsonObject toJson(const MediaText &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("text"), value.text());
    addText(object, QStringLiteral("type"), value.type());
    return object;
}

// Width, height and time are independent of each other and of the URL; a thumbnail with only a
// width gives just that number, with no placeholder for the height.
QJsonObject toJson(const MediaThumbnail &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addOptional(object, QStringLiteral("width"), value.width());
    addOptional(object, QStringLiteral("height"), value.height());
    addOptional(object, QStringLiteral("time"), value.time());
    return object;
}

QJsonObject toJson(const MediaPlayer &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addOptional(object, QStringLiteral("width"), value.width());
    addOptional(object, QStringLiteral("height"), value.height());
    return object;
}

QJsonObject toJson(const MediaCredit &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("role"), value.role());
    addText(object, QStringLiteral("scheme"), value.scheme());
    return object;
}

QJsonObject toJson(const MediaRating &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("value"), value.value());
    addText(object, QStringLiteral("scheme"), value.scheme());
    return object;
}

// When the list of values is empty, "values" is missing rather than [], so a reader must accept a
// restriction that has only a relationship or a type.
QJsonObject toJson(const MediaRestriction &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("relationship"), value.relationship());
    addText(object, QStringLiteral("type"), value.type());
    addList(object, QStringLiteral("values"), value.values());
    return object;
}

QJsonObject toJson(const MediaCopyright &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("text"), value.text());
    addText(object, QStringLiteral("url"), value.url());
    return object;
}

QJsonObject toJson(const MediaCategory &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("term"), value.term());
    addText(object, QStringLiteral("scheme"), value.scheme());
    addText(object, QStringLiteral("label"), value.label());
    return object;
}

QJsonObject toJson(const MediaHash &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("value"), value.value());
    addText(object, QStringLiteral("algo"), value.algo());
    return object;
}

QJsonObject toJson(const MediaParam &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("value"), value.value());
    return object;
}

// The parameters become an array of name and value objects, not one object keyed by name. That way
// two parameters of the same name both survive and their order is kept.
QJsonObject toJson(const MediaEmbed &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addOptional(object, QStringLiteral("width"), value.width());
    addOptional(object, QStringLiteral("height"), value.height());
    addObjects(object, QStringLiteral("params"), value.params());
    return object;
}

QJsonObject toJson(const MediaLicense &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("href"), value.href());
    return object;
}

// A bound of 0 is real data here: a "min" of 0 is written, while a missing "min" means that none
// was given.
QJsonObject toJson(const MediaStarRating &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("average"), value.average());
    addOptional(object, QStringLiteral("count"), value.count());
    addOptional(object, QStringLiteral("min"), value.min());
    addOptional(object, QStringLiteral("max"), value.max());
    return object;
}

QJsonObject toJson(const MediaStatistics &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("views"), value.views());
    addOptional(object, QStringLiteral("favorites"), value.favorites());
    return object;
}

// Unlike the optional numbers elsewhere, the weight is a plain value with a default, so its test
// is written out here.
QJsonObject toJson(const MediaTag &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    // A weight of 1 is the default and is left out, so a reader must take a missing key as 1. A
    // weight of 3 gives "weight": 3, and 0 is written too because it differs from 1.
    if (value.weight() != 1)
        object.insert(QStringLiteral("weight"), value.weight());
    return object;
}

// The two single values are dropped when null and the tags when the list is empty, so each of the
// three keys can be missing on its own.
QJsonObject toJson(const MediaCommunity &value)
{
    QJsonObject object;
    addObject(object, QStringLiteral("starRating"), value.starRating());
    addObject(object, QStringLiteral("statistics"), value.statistics());
    addObjects(object, QStringLiteral("tags"), value.tags());
    return object;
}

// Describes the metadata part that contents, groups and items have in common; their overloads put
// it under the key "details". A change to a key here therefore shows up at all three levels.
QJsonObject toJson(const MediaDetails &value)
{
    QJsonObject object;
    // Title and description are nested objects, as they carry a type besides the text, while the
    // keywords below are plain strings and use addList().
    addObject(object, QStringLiteral("title"), value.title());
    addObject(object, QStringLiteral("description"), value.description());
    addList(object, QStringLiteral("keywords"), value.keywords());
    addObjects(object, QStringLiteral("thumbnails"), value.thumbnails());
    addObject(object, QStringLiteral("player"), value.player());
    addObjects(object, QStringLiteral("credits"), value.credits());
    addObjects(object, QStringLiteral("ratings"), value.ratings());
    addObjects(object, QStringLiteral("restrictions"), value.restrictions());
    addObject(object, QStringLiteral("copyright"), value.copyright());
    addObjects(object, QStringLiteral("categories"), value.categories());
    addObjects(object, QStringLiteral("hashes"), value.hashes());
    addObject(object, QStringLiteral("embed"), value.embed());
    addObject(object, QStringLiteral("license"), value.license());
    addObject(object, QStringLiteral("community"), value.community());
    return object;
}

// Mixes three rules for absence: texts vanish when empty, numbers and flags only when not given,
// and the details when null.
QJsonObject toJson(const MediaContent &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addOptional(object, QStringLiteral("fileSize"), value.fileSize());
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("medium"), value.medium());
    // Optional here, so an explicit false is written. The key of the same name in an alternate
    // enclosure is a plain bool and appears only when true.
    addOptional(object, QStringLiteral("isDefault"), value.isDefault());
    addText(object, QStringLiteral("expression"), value.expression());
    addOptional(object, QStringLiteral("bitrate"), value.bitrate());
    addOptional(object, QStringLiteral("framerate"), value.framerate());
    addOptional(object, QStringLiteral("samplingrate"), value.samplingrate());
    addOptional(object, QStringLiteral("channels"), value.channels());
    addOptional(object, QStringLiteral("duration"), value.duration());
    addOptional(object, QStringLiteral("height"), value.height());
    addOptional(object, QStringLiteral("width"), value.width());
    addText(object, QStringLiteral("lang"), value.lang());
    addObject(object, QStringLiteral("details"), value.details());
    return object;
}

// The group's own details stay beside its contents and are not copied into them. A reader who
// wants a group's title for one of its contents has to combine the two levels.
QJsonObject toJson(const MediaGroup &value)
{
    QJsonObject object;
    addObjects(object, QStringLiteral("contents"), value.contents());
    addObject(object, QStringLiteral("details"), value.details());
    return object;
}

// Contents directly in the item and contents inside groups stay apart: the former are under
// "contents", the latter under "groups" and then "contents". Nothing is merged or flattened.
QJsonObject toJson(const MediaItem &value)
{
    QJsonObject object;
    addObjects(object, QStringLiteral("contents"), value.contents());
    addObjects(object, QStringLiteral("groups"), value.groups());
    addObject(object, QStringLiteral("details"), value.details());
    return object;
}

QJsonObject toJson(const PodcastFunding &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addText(object, QStringLiteral("text"), value.text());
    return object;
}

// Role and group are written only when the accessors return text; no default is filled in, so a
// missing key tells nothing about what a reader should assume.
QJsonObject toJson(const PodcastPerson &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("role"), value.role());
    addText(object, QStringLiteral("group"), value.group());
    addText(object, QStringLiteral("img"), value.img());
    addText(object, QStringLiteral("href"), value.href());
    return object;
}

QJsonObject toJson(const PodcastLocation &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("rel"), value.rel());
    addText(object, QStringLiteral("geo"), value.geo());
    addText(object, QStringLiteral("osm"), value.osm());
    addText(object, QStringLiteral("country"), value.country());
    return object;
}

// Two notions of absence meet here: a publication date of 0 counts as missing, but a season or
// length of 0 that was given is written.
QJsonObject toJson(const PodcastTrailer &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("title"), value.title());
    addText(object, QStringLiteral("url"), value.url());
    addDate(object, QStringLiteral("pubDate"), value.pubDate());
    addOptional(object, QStringLiteral("length"), value.length());
    addText(object, QStringLiteral("type"), value.type());
    addOptional(object, QStringLiteral("season"), value.season());
    return object;
}

QJsonObject toJson(const PodcastLicense &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("url"), value.url());
    return object;
}

// Only the identifiers are written, and nothing is looked up: the feed or item that they refer to
// is not loaded for the output.
QJsonObject toJson(const PodcastRemoteItem &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("feedGuid"), value.feedGuid());
    addText(object, QStringLiteral("feedUrl"), value.feedUrl());
    addText(object, QStringLiteral("itemGuid"), value.itemGuid());
    addText(object, QStringLiteral("medium"), value.medium());
    addText(object, QStringLiteral("title"), value.title());
    return object;
}

// The split is optional and kept even when 0, while the fee flag has false as its default and is
// handled apart.
QJsonObject toJson(const PodcastValueRecipient &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("name"), value.name());
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("address"), value.address());
    addOptional(object, QStringLiteral("split"), value.split());
    // Written only when true, so the key is either true or missing, and missing means false.
    if (value.fee() != false)
        object.insert(QStringLiteral("fee"), value.fee());
    addText(object, QStringLiteral("customKey"), value.customKey());
    addText(object, QStringLiteral("customValue"), value.customValue());
    return object;
}

// Start and duration can be unset and go through addOptional(); the two remote fields have
// defaults instead, so a value equal to its default leaves no trace in the output.
QJsonObject toJson(const PodcastValueTimeSplit &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("startTime"), value.startTime());
    addOptional(object, QStringLiteral("duration"), value.duration());
    // 0 is the default, so it is dropped. Compare "startTime" above, where a given 0 is written.
    if (value.remoteStartTime() != 0)
        object.insert(QStringLiteral("remoteStartTime"), value.remoteStartTime());
    // The default is 100, not 0: a percentage of 100 is left out, while 0 or 50 is written.
    // Routing this through a test for zero would hide the 0 and print the 100.
    if (value.remotePercentage() != 100)
        object.insert(QStringLiteral("remotePercentage"), value.remotePercentage());
    addObject(object, QStringLiteral("remoteItem"), value.remoteItem());
    addObjects(object, QStringLiteral("recipients"), value.recipients());
    return object;
}

// Recipients listed here and those inside a time split are written at their own levels; the splits
// do not repeat or replace the outer list.
QJsonObject toJson(const PodcastValue &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("method"), value.method());
    addOptional(object, QStringLiteral("suggested"), value.suggested());
    addObjects(object, QStringLiteral("recipients"), value.recipients());
    addObjects(object, QStringLiteral("timeSplits"), value.timeSplits());
    return object;
}

QJsonObject toJson(const PodcastUpdateFrequency &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("text"), value.text());
    // A plain bool, so only true is written. In the iTunes feed values "complete" is optional and
    // can show up as false.
    if (value.complete() != false)
        object.insert(QStringLiteral("complete"), value.complete());
    // Takes the addDate() path, so a start of 0 is treated as not given and any other is written
    // as UTC text.
    addDate(object, QStringLiteral("dtstart"), value.dtstart());
    addText(object, QStringLiteral("rrule"), value.rrule());
    return object;
}

QJsonObject toJson(const PodcastTxt &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("text"), value.text());
    addText(object, QStringLiteral("purpose"), value.purpose());
    return object;
}

// The id narrows down what the flag applies to when there is one; without it the object holds just
// "isBlocked", if that was given.
QJsonObject toJson(const PodcastBlock &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("isBlocked"), value.isBlocked());
    addText(object, QStringLiteral("id"), value.id());
    return object;
}

QJsonObject toJson(const PodcastSocialInteract &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("protocol"), value.protocol());
    addText(object, QStringLiteral("uri"), value.uri());
    addText(object, QStringLiteral("accountId"), value.accountId());
    addText(object, QStringLiteral("accountUrl"), value.accountUrl());
    addOptional(object, QStringLiteral("priority"), value.priority());
    return object;
}

QJsonObject toJson(const PodcastTranscript &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("language"), value.language());
    addText(object, QStringLiteral("rel"), value.rel());
    return object;
}

QJsonObject toJson(const PodcastChapters &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("url"), value.url());
    addText(object, QStringLiteral("type"), value.type());
    return object;
}

// A start of 0 is kept, which matters because a clip may begin right at the start of the episode.
QJsonObject toJson(const PodcastSoundbite &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("startTime"), value.startTime());
    addOptional(object, QStringLiteral("duration"), value.duration());
    addText(object, QStringLiteral("title"), value.title());
    return object;
}

QJsonObject toJson(const PodcastSource &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("uri"), value.uri());
    addText(object, QStringLiteral("contentType"), value.contentType());
    return object;
}

QJsonObject toJson(const PodcastIntegrity &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("type"), value.type());
    addText(object, QStringLiteral("value"), value.value());
    return object;
}

// One enclosure can have several sources, so the addresses are in the nested "sources" array and
// there is no URL at this level.
QJsonObject toJson(const PodcastAlternateEnclosure &value)
{
    QJsonObject object;
    addText(object, QStringLiteral("type"), value.type());
    addOptional(object, QStringLiteral("length"), value.length());
    addOptional(object, QStringLiteral("bitrate"), value.bitrate());
    addOptional(object, QStringLiteral("height"), value.height());
    addText(object, QStringLiteral("lang"), value.lang());
    addText(object, QStringLiteral("title"), value.title());
    addText(object, QStringLiteral("rel"), value.rel());
    addText(object, QStringLiteral("codecs"), value.codecs());
    // Dropped when false, so a missing key means "not the default" and not "unknown".
    if (value.isDefault() != false)
        object.insert(QStringLiteral("isDefault"), value.isDefault());
    addObjects(object, QStringLiteral("sources"), value.sources());
    addObject(object, QStringLiteral("integrity"), value.integrity());
    return object;
}

// Covers what belongs to the whole feed. Types that items use as well, such as the license, go
// through the same overloads, so their JSON looks the same in both places.
QJsonObject toJson(const PodcastFeed &value)
{
    QJsonObject object;
    addOptional(object, QStringLiteral("locked"), value.locked());
    addText(object, QStringLiteral("lockedOwner"), value.lockedOwner());
    addObjects(object, QStringLiteral("fundings"), value.fundings());
    addText(object, QStringLiteral("guid"), value.guid());
    addObjects(object, QStringLiteral("persons"), value.persons());
    addObjects(object, QStringLiteral("locations"), value.locations());
    addObjects(object, QStringLiteral("trailers"), value.trailers());
    addObject(object, QStringLiteral("license"), value.license());
    addText(object, QStringLiteral("medium"), value.medium());
    addObjects(object, QStringLiteral("values"), value.values());
    addObjects(object, QStringLiteral("txts"), value.txts());
    addObjects(object, QStringLiteral("remoteItems"), value.remoteItems());
    addObjects(object, QStringLiteral("podroll"), value.podroll());
    addObject(object, QStringLiteral("updateFrequency"), value.updateFrequency());
    addObjects(object, QStringLiteral("blocks"), value.blocks());
    // The two podping keys follow different rules: "hasPodping" is a plain bool and appears only
    // as true, while "usesPodping" is optional and can also be false.
    if (value.hasPodping() != false)
        object.insert(QStringLiteral("hasPodping"), value.hasPodping());
    addOptional(object, QStringLiteral("usesPodping"), value.usesPodping());
    addObjects(object, QStringLiteral("socialInteracts"), value.socialInteracts());
    return object;
}

// Episode number and display text are separate keys, as are season number and name; neither is
// derived from the other, so one can be present without its partner.
QJsonObject toJson(const PodcastItem &value)
{
    QJsonObject object;
    addObjects(object, QStringLiteral("transcripts"), value.transcripts());
    addObject(object, QStringLiteral("chapters"), value.chapters());
    addObjects(object, QStringLiteral("soundbites"), value.soundbites());
    addObjects(object, QStringLiteral("persons"), value.persons());
    addObjects(object, QStringLiteral("locations"), value.locations());
    addOptional(object, QStringLiteral("season"), value.season());
    addText(object, QStringLiteral("seasonName"), value.seasonName());
    addOptional(object, QStringLiteral("episode"), value.episode());
    addText(object, QStringLiteral("episodeDisplay"), value.episodeDisplay());
    addObject(object, QStringLiteral("license"), value.license());
    addObjects(object, QStringLiteral("alternateEnclosures"), value.alternateEnclosures());
    addObjects(object, QStringLiteral("values"), value.values());
    addObjects(object, QStringLiteral("txts"), value.txts());
    addObjects(object, QStringLiteral("socialInteracts"), value.socialInteracts());
    addObjects(object, QStringLiteral("fundings"), value.fundings());
    return object;
}

// Works like addObject() but takes the key as a C string, which lets the callers pass plain
// literals. The key must be Latin-1 and end in a null character, since QLatin1String finds its
// length that way.
template<typename T>
void addTyped(QJsonObject &object, const char *key, const T &value)
{
    if (!value.isNull())
        object.insert(QLatin1String(key), toJson(value));
}

} // namespace

// The pointer is dereferenced at once, so the feed must not be null. Keys already in the object
// are kept, except that insert() replaces one with the same name as a group written here.
void addTypedValues(QJsonObject &object, const FeedPtr &feed)
{
    addTyped(object, "itunes", feed->itunes());
    addTyped(object, "media", feed->media());
    addTyped(object, "podcast", feed->podcast());
}

// Has the same rules as the feed overload, including the need for a non-null pointer. The group
// names are the same, but the item types select other toJson() overloads, so the keys inside them
// differ from those of a feed.
void addTypedValues(QJsonObject &object, const ItemPtr &item)
{
    addTyped(object, "itunes", item->itunes());
    addTyped(object, "media", item->media());
    addTyped(object, "podcast", item->podcast());
}
