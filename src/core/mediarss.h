#ifndef VARNEL_CORE_MEDIARSS_H
#define VARNEL_CORE_MEDIARSS_H

// The Media RSS values of a channel, an item, its groups and contents, as plain values.

#include "varnel_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Varnel {

/**
 * A media:title or media:description: text and its type; null when the element is absent.
 */
class VARNEL_EXPORT MediaText
{
public:
    /** The text as written (HTML when type() is "html"); empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }
    /** The type attribute, "plain" when the element leaves it out; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }

    /** True when every field holds what a default-constructed MediaText holds. */
    bool isNull() const { return *this == MediaText(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaText &other) const
    {
        return m_text == other.m_text && m_type == other.m_type;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaText &other) const { return !(*this == other); }

private:
    QString m_text;
    QString m_type;
};

/**
 * One media:thumbnail; null when not set.
 */
class VARNEL_EXPORT MediaThumbnail
{
public:
    /** The image URL, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Width in pixels; std::nullopt when absent or malformed. */
    std::optional<int> width() const { return m_width; }
    /** Sets width(). */
    void setWidth(std::optional<int> value) { m_width = std::move(value); }
    /** Height in pixels; std::nullopt when absent or malformed. */
    std::optional<int> height() const { return m_height; }
    /** Sets height(). */
    void setHeight(std::optional<int> value) { m_height = std::move(value); }
    /** The time offset in the media it shows, in seconds (plain or H:MM:SS.fff); std::nullopt when absent or malformed. */
    std::optional<double> time() const { return m_time; }
    /** Sets time(). */
    void setTime(std::optional<double> value) { m_time = std::move(value); }

    /** True when every field holds what a default-constructed MediaThumbnail holds. */
    bool isNull() const { return *this == MediaThumbnail(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaThumbnail &other) const
    {
        return m_url == other.m_url
            && m_width == other.m_width
            && m_height == other.m_height
            && m_time == other.m_time;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaThumbnail &other) const { return !(*this == other); }

private:
    QString m_url;
    std::optional<int> m_width;
    std::optional<int> m_height;
    std::optional<double> m_time;
};

/**
 * A media:player, the page that plays the media in a browser; null when not set.
 */
class VARNEL_EXPORT MediaPlayer
{
public:
    /** The player URL, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Width in pixels; std::nullopt when not set. */
    std::optional<int> width() const { return m_width; }
    /** Sets width(). */
    void setWidth(std::optional<int> value) { m_width = std::move(value); }
    /** Height in pixels; std::nullopt when not set. */
    std::optional<int> height() const { return m_height; }
    /** Sets height(). */
    void setHeight(std::optional<int> value) { m_height = std::move(value); }

    /** True when every field holds what a default-constructed MediaPlayer holds. */
    bool isNull() const { return *this == MediaPlayer(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaPlayer &other) const
    {
        return m_url == other.m_url && m_width == other.m_width && m_height == other.m_height;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaPlayer &other) const { return !(*this == other); }

private:
    QString m_url;
    std::optional<int> m_width;
    std::optional<int> m_height;
};

/**
 * One media:credit; null when not set.
 */
class VARNEL_EXPORT MediaCredit
{
public:
    /** The credited person or body; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The role attribute as written; empty when not set. */
    QString role() const { return m_role; }
    /** Sets role(). */
    void setRole(QString value) { m_role = std::move(value); }
    /** The scheme attribute, "urn:ebu" when the element leaves it out; empty when not set. */
    QString scheme() const { return m_scheme; }
    /** Sets scheme(). */
    void setScheme(QString value) { m_scheme = std::move(value); }

    /** True when every field holds what a default-constructed MediaCredit holds. */
    bool isNull() const { return *this == MediaCredit(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaCredit &other) const
    {
        return m_name == other.m_name && m_role == other.m_role && m_scheme == other.m_scheme;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaCredit &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_role;
    QString m_scheme;
};

/**
 * One media:rating; null when not set.
 */
class VARNEL_EXPORT MediaRating
{
public:
    /** The rating as written, for example "nonadult" or "pg-13"; empty when not set. */
    QString value() const { return m_value; }
    /** Sets value(). */
    void setValue(QString value) { m_value = std::move(value); }
    /** The scheme attribute, "urn:simple" when the element leaves it out; empty when not set. */
    QString scheme() const { return m_scheme; }
    /** Sets scheme(). */
    void setScheme(QString value) { m_scheme = std::move(value); }

    /** True when every field holds what a default-constructed MediaRating holds. */
    bool isNull() const { return *this == MediaRating(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaRating &other) const
    {
        return m_value == other.m_value && m_scheme == other.m_scheme;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaRating &other) const { return !(*this == other); }

private:
    QString m_value;
    QString m_scheme;
};

/**
 * One media:restriction; null when not set.
 */
class VARNEL_EXPORT MediaRestriction
{
public:
    /** "allow" or "deny" as written; empty when not set. */
    QString relationship() const { return m_relationship; }
    /** Sets relationship(). */
    void setRelationship(QString value) { m_relationship = std::move(value); }
    /** "country", "uri" or "sharing" as written; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The whitespace-separated codes or URIs (or the single word "all" or "none"); empty when the element is empty. */
    const QStringList values() const { return m_values; }
    /** Sets values(). */
    void setValues(QStringList value) { m_values = std::move(value); }

    /** True when every field holds what a default-constructed MediaRestriction holds. */
    bool isNull() const { return *this == MediaRestriction(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaRestriction &other) const
    {
        return m_relationship == other.m_relationship && m_type == other.m_type && m_values == other.m_values;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaRestriction &other) const { return !(*this == other); }

private:
    QString m_relationship;
    QString m_type;
    QStringList m_values;
};

/**
 * A media:copyright; null when not set.
 */
class VARNEL_EXPORT MediaCopyright
{
public:
    /** The copyright notice; empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }
    /** The url attribute, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }

    /** True when every field holds what a default-constructed MediaCopyright holds. */
    bool isNull() const { return *this == MediaCopyright(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaCopyright &other) const
    {
        return m_text == other.m_text && m_url == other.m_url;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaCopyright &other) const { return !(*this == other); }

private:
    QString m_text;
    QString m_url;
};

/**
 * One media:category; null when not set.
 */
class VARNEL_EXPORT MediaCategory
{
public:
    /** The category text; empty when not set. */
    QString term() const { return m_term; }
    /** Sets term(). */
    void setTerm(QString value) { m_term = std::move(value); }
    /** The scheme, "http://search.yahoo.com/mrss/category_schema" when the element leaves it out; empty when not set. */
    QString scheme() const { return m_scheme; }
    /** Sets scheme(). */
    void setScheme(QString value) { m_scheme = std::move(value); }
    /** The label attribute; empty when not set. */
    QString label() const { return m_label; }
    /** Sets label(). */
    void setLabel(QString value) { m_label = std::move(value); }

    /** True when every field holds what a default-constructed MediaCategory holds. */
    bool isNull() const { return *this == MediaCategory(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaCategory &other) const
    {
        return m_term == other.m_term && m_scheme == other.m_scheme && m_label == other.m_label;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaCategory &other) const { return !(*this == other); }

private:
    QString m_term;
    QString m_scheme;
    QString m_label;
};

/**
 * One media:hash; null when not set.
 */
class VARNEL_EXPORT MediaHash
{
public:
    /** The hash as written; empty when not set. */
    QString value() const { return m_value; }
    /** Sets value(). */
    void setValue(QString value) { m_value = std::move(value); }
    /** The algo attribute, "md5" when the element leaves it out; empty when not set. */
    QString algo() const { return m_algo; }
    /** Sets algo(). */
    void setAlgo(QString value) { m_algo = std::move(value); }

    /** True when every field holds what a default-constructed MediaHash holds. */
    bool isNull() const { return *this == MediaHash(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaHash &other) const
    {
        return m_value == other.m_value && m_algo == other.m_algo;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaHash &other) const { return !(*this == other); }

private:
    QString m_value;
    QString m_algo;
};

/**
 * One media:param of a media:embed; null when not set.
 */
class VARNEL_EXPORT MediaParam
{
public:
    /** The name attribute; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The parameter text; empty when not set. */
    QString value() const { return m_value; }
    /** Sets value(). */
    void setValue(QString value) { m_value = std::move(value); }

    /** True when every field holds what a default-constructed MediaParam holds. */
    bool isNull() const { return *this == MediaParam(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaParam &other) const
    {
        return m_name == other.m_name && m_value == other.m_value;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaParam &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_value;
};

/**
 * A media:embed with its parameters; null when not set.
 */
class VARNEL_EXPORT MediaEmbed
{
public:
    /** The url attribute, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Width in pixels; std::nullopt when not set. */
    std::optional<int> width() const { return m_width; }
    /** Sets width(). */
    void setWidth(std::optional<int> value) { m_width = std::move(value); }
    /** Height in pixels; std::nullopt when not set. */
    std::optional<int> height() const { return m_height; }
    /** Sets height(). */
    void setHeight(std::optional<int> value) { m_height = std::move(value); }
    /** The media:param children in document order; empty when none. */
    const QList<MediaParam> params() const { return m_params; }
    /** Sets params(). */
    void setParams(QList<MediaParam> value) { m_params = std::move(value); }

    /** True when every field holds what a default-constructed MediaEmbed holds. */
    bool isNull() const { return *this == MediaEmbed(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaEmbed &other) const
    {
        return m_url == other.m_url
            && m_width == other.m_width
            && m_height == other.m_height
            && m_params == other.m_params;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaEmbed &other) const { return !(*this == other); }

private:
    QString m_url;
    std::optional<int> m_width;
    std::optional<int> m_height;
    QList<MediaParam> m_params;
};

/**
 * A media:license; null when not set.
 */
class VARNEL_EXPORT MediaLicense
{
public:
    /** The license name (element text); empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The type attribute (a MIME type); empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The href attribute, resolved; empty when not set. */
    QString href() const { return m_href; }
    /** Sets href(). */
    void setHref(QString value) { m_href = std::move(value); }

    /** True when every field holds what a default-constructed MediaLicense holds. */
    bool isNull() const { return *this == MediaLicense(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaLicense &other) const
    {
        return m_name == other.m_name && m_type == other.m_type && m_href == other.m_href;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaLicense &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_type;
    QString m_href;
};

/**
 * The media:starRating of a media:community; null when not set.
 */
class VARNEL_EXPORT MediaStarRating
{
public:
    /** The average rating; std::nullopt when absent or malformed. */
    std::optional<double> average() const { return m_average; }
    /** Sets average(). */
    void setAverage(std::optional<double> value) { m_average = std::move(value); }
    /** The number of ratings; std::nullopt when absent or malformed. */
    std::optional<qint64> count() const { return m_count; }
    /** Sets count(). */
    void setCount(std::optional<qint64> value) { m_count = std::move(value); }
    /** The lowest possible rating; std::nullopt when absent or malformed. */
    std::optional<int> min() const { return m_min; }
    /** Sets min(). */
    void setMin(std::optional<int> value) { m_min = std::move(value); }
    /** The highest possible rating; std::nullopt when absent or malformed. */
    std::optional<int> max() const { return m_max; }
    /** Sets max(). */
    void setMax(std::optional<int> value) { m_max = std::move(value); }

    /** True when every field holds what a default-constructed MediaStarRating holds. */
    bool isNull() const { return *this == MediaStarRating(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaStarRating &other) const
    {
        return m_average == other.m_average
            && m_count == other.m_count
            && m_min == other.m_min
            && m_max == other.m_max;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaStarRating &other) const { return !(*this == other); }

private:
    std::optional<double> m_average;
    std::optional<qint64> m_count;
    std::optional<int> m_min;
    std::optional<int> m_max;
};

/**
 * The media:statistics of a media:community; null when not set.
 */
class VARNEL_EXPORT MediaStatistics
{
public:
    /** How often the media was viewed; std::nullopt when absent or malformed. */
    std::optional<qint64> views() const { return m_views; }
    /** Sets views(). */
    void setViews(std::optional<qint64> value) { m_views = std::move(value); }
    /** How often it was marked a favourite; std::nullopt when absent or malformed. */
    std::optional<qint64> favorites() const { return m_favorites; }
    /** Sets favorites(). */
    void setFavorites(std::optional<qint64> value) { m_favorites = std::move(value); }

    /** True when every field holds what a default-constructed MediaStatistics holds. */
    bool isNull() const { return *this == MediaStatistics(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaStatistics &other) const
    {
        return m_views == other.m_views && m_favorites == other.m_favorites;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaStatistics &other) const { return !(*this == other); }

private:
    std::optional<qint64> m_views;
    std::optional<qint64> m_favorites;
};

/**
 * One tag of media:tags; null when not set.
 */
class VARNEL_EXPORT MediaTag
{
public:
    /** The tag; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** Its weight, 1 when the tag gives none or a malformed one. */
    int weight() const { return m_weight; }
    /** Sets weight(). */
    void setWeight(int value) { m_weight = value; }

    /** True when every field holds what a default-constructed MediaTag holds. */
    bool isNull() const { return *this == MediaTag(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaTag &other) const
    {
        return m_name == other.m_name && m_weight == other.m_weight;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaTag &other) const { return !(*this == other); }

private:
    QString m_name;
    int m_weight = 1;
};

/**
 * A media:community; null when not set.
 */
class VARNEL_EXPORT MediaCommunity
{
public:
    /** media:starRating; null when not set. */
    MediaStarRating starRating() const { return m_starRating; }
    /** Sets starRating(). */
    void setStarRating(MediaStarRating value) { m_starRating = std::move(value); }
    /** media:statistics; null when not set. */
    MediaStatistics statistics() const { return m_statistics; }
    /** Sets statistics(). */
    void setStatistics(MediaStatistics value) { m_statistics = std::move(value); }
    /** media:tags in the order written; empty when none. */
    const QList<MediaTag> tags() const { return m_tags; }
    /** Sets tags(). */
    void setTags(QList<MediaTag> value) { m_tags = std::move(value); }

    /** True when every field holds what a default-constructed MediaCommunity holds. */
    bool isNull() const { return *this == MediaCommunity(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaCommunity &other) const
    {
        return m_starRating == other.m_starRating && m_statistics == other.m_statistics && m_tags == other.m_tags;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaCommunity &other) const { return !(*this == other); }

private:
    MediaStarRating m_starRating;
    MediaStatistics m_statistics;
    QList<MediaTag> m_tags;
};

class MediaDetailsPrivate;

/**
 * The Media RSS elements that may stand at every level (channel, item, media:group,
 * media:content), as written at one level; every field is null or empty when not set.
 *
 * Implicitly shared: every media content carries two sets (its own and the effective
 * ones), and most levels write none of these elements, so a copy shares the values until
 * one of the copies is changed, and a set with nothing in it holds no values at all.
 */
class VARNEL_EXPORT MediaDetails
{
public:
    /** Details with nothing set. */
    MediaDetails() = default;
    /** A copy of @p other, sharing its values until either is changed. */
    MediaDetails(const MediaDetails &other);
    /** Takes the values of @p other, which is left with nothing set. */
    MediaDetails(MediaDetails &&other) noexcept : d(std::exchange(other.d, nullptr)) {}
    /** Makes this a copy of @p other, sharing its values until either is changed. */
    MediaDetails &operator=(const MediaDetails &other);
    /** Takes the values of @p other; @p other is left with this one's. */
    MediaDetails &operator=(MediaDetails &&other) noexcept
    {
        std::swap(d, other.d);
        return *this;
    }
    ~MediaDetails();

    /** media:title; null when not set. */
    MediaText title() const;
    /** Sets title(). */
    void setTitle(MediaText value);
    /** media:description; null when not set. */
    MediaText description() const;
    /** Sets description(). */
    void setDescription(MediaText value);
    /** media:keywords split at commas, each trimmed; empty when none. */
    const QStringList keywords() const;
    /** Sets keywords(). */
    void setKeywords(QStringList value);
    /** media:thumbnail elements in document order; empty when none. */
    const QList<MediaThumbnail> thumbnails() const;
    /** Sets thumbnails(). */
    void setThumbnails(QList<MediaThumbnail> value);
    /** media:player; null when not set. */
    MediaPlayer player() const;
    /** Sets player(). */
    void setPlayer(MediaPlayer value);
    /** media:credit elements in document order; empty when none. */
    const QList<MediaCredit> credits() const;
    /** Sets credits(). */
    void setCredits(QList<MediaCredit> value);
    /** media:rating elements in document order; empty when none. */
    const QList<MediaRating> ratings() const;
    /** Sets ratings(). */
    void setRatings(QList<MediaRating> value);
    /** media:restriction elements in document order; empty when none. */
    const QList<MediaRestriction> restrictions() const;
    /** Sets restrictions(). */
    void setRestrictions(QList<MediaRestriction> value);
    /** media:copyright; null when not set. */
    MediaCopyright copyright() const;
    /** Sets copyright(). */
    void setCopyright(MediaCopyright value);
    /** media:category elements in document order; empty when none. */
    const QList<MediaCategory> categories() const;
    /** Sets categories(). */
    void setCategories(QList<MediaCategory> value);
    /** media:hash elements in document order; empty when none. */
    const QList<MediaHash> hashes() const;
    /** Sets hashes(). */
    void setHashes(QList<MediaHash> value);
    /** media:embed; null when not set. */
    MediaEmbed embed() const;
    /** Sets embed(). */
    void setEmbed(MediaEmbed value);
    /** media:license; null when not set. */
    MediaLicense license() const;
    /** Sets license(). */
    void setLicense(MediaLicense value);
    /** media:community; null when not set. */
    MediaCommunity community() const;
    /** Sets community(). */
    void setCommunity(MediaCommunity value);

    /**
     * These elements over @p outer, those of the level around them: each element (or list
     * of elements) set here, else the one of @p outer.
     */
    MediaDetails inheriting(const MediaDetails &outer) const;

    /** True when every field holds what a default-constructed MediaDetails holds. */
    bool isNull() const;
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaDetails &other) const;
    /** The opposite of operator==(). */
    bool operator!=(const MediaDetails &other) const { return !(*this == other); }

private:
    // Null while nothing was set: most levels write none of these elements, and such a
    // set then costs no allocation and no reference count.
    MediaDetailsPrivate *d = nullptr;

    // The values to change, made or copied first when there are none or they are shared.
    MediaDetailsPrivate &write();
};

/**
 * One media:content: the attributes of one media object and its own optional elements;
 * null when not set. Numbers not given, or malformed, are std::nullopt.
 */
class VARNEL_EXPORT MediaContent
{
public:
    /** The media URL, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Size in bytes; std::nullopt when not set. */
    std::optional<qint64> fileSize() const { return m_fileSize; }
    /** Sets fileSize(). */
    void setFileSize(std::optional<qint64> value) { m_fileSize = std::move(value); }
    /** The MIME type; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** "image", "audio", "video", "document" or "executable" as written; empty when not set. */
    QString medium() const { return m_medium; }
    /** Sets medium(). */
    void setMedium(QString value) { m_medium = std::move(value); }
    /** isDefault ("true" or "false"); std::nullopt when absent or another value. */
    std::optional<bool> isDefault() const { return m_isDefault; }
    /** Sets isDefault(). */
    void setDefault(std::optional<bool> value) { m_isDefault = std::move(value); }
    /** "sample", "full" or "nonstop" as written; empty when not set (full is then meant). */
    QString expression() const { return m_expression; }
    /** Sets expression(). */
    void setExpression(QString value) { m_expression = std::move(value); }
    /** Kilobits per second; std::nullopt when not set. */
    std::optional<double> bitrate() const { return m_bitrate; }
    /** Sets bitrate(). */
    void setBitrate(std::optional<double> value) { m_bitrate = std::move(value); }
    /** Frames per second; std::nullopt when not set. */
    std::optional<double> framerate() const { return m_framerate; }
    /** Sets framerate(). */
    void setFramerate(std::optional<double> value) { m_framerate = std::move(value); }
    /** Samples per second in thousands (kHz); std::nullopt when not set. */
    std::optional<double> samplingrate() const { return m_samplingrate; }
    /** Sets samplingrate(). */
    void setSamplingrate(std::optional<double> value) { m_samplingrate = std::move(value); }
    /** Audio channels; std::nullopt when not set. */
    std::optional<int> channels() const { return m_channels; }
    /** Sets channels(). */
    void setChannels(std::optional<int> value) { m_channels = std::move(value); }
    /** Play length in seconds; std::nullopt when not set. */
    std::optional<double> duration() const { return m_duration; }
    /** Sets duration(). */
    void setDuration(std::optional<double> value) { m_duration = std::move(value); }
    /** Height in pixels; std::nullopt when not set. */
    std::optional<int> height() const { return m_height; }
    /** Sets height(). */
    void setHeight(std::optional<int> value) { m_height = std::move(value); }
    /** Width in pixels; std::nullopt when not set. */
    std::optional<int> width() const { return m_width; }
    /** Sets width(). */
    void setWidth(std::optional<int> value) { m_width = std::move(value); }
    /** The primary language; empty when not set. */
    QString lang() const { return m_lang; }
    /** Sets lang(). */
    void setLang(QString value) { m_lang = std::move(value); }
    /** The optional elements written inside this media:content. */
    MediaDetails details() const { return m_details; }
    /** Sets details(). */
    void setDetails(MediaDetails value) { m_details = std::move(value); }
    /** The optional elements that hold for this object: each one from the content, else its group, else the item, else the channel. Filled by the reader; a writer leaves it alone. */
    MediaDetails effectiveDetails() const { return m_effectiveDetails; }
    /** Sets effectiveDetails(). */
    void setEffectiveDetails(MediaDetails value) { m_effectiveDetails = std::move(value); }

    /** True when every field holds what a default-constructed MediaContent holds. */
    bool isNull() const { return *this == MediaContent(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaContent &other) const
    {
        return m_url == other.m_url
            && m_fileSize == other.m_fileSize
            && m_type == other.m_type
            && m_medium == other.m_medium
            && m_isDefault == other.m_isDefault
            && m_expression == other.m_expression
            && m_bitrate == other.m_bitrate
            && m_framerate == other.m_framerate
            && m_samplingrate == other.m_samplingrate
            && m_channels == other.m_channels
            && m_duration == other.m_duration
            && m_height == other.m_height
            && m_width == other.m_width
            && m_lang == other.m_lang
            && m_details == other.m_details
            && m_effectiveDetails == other.m_effectiveDetails;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaContent &other) const { return !(*this == other); }

private:
    QString m_url;
    std::optional<qint64> m_fileSize;
    QString m_type;
    QString m_medium;
    std::optional<bool> m_isDefault;
    QString m_expression;
    std::optional<double> m_bitrate;
    std::optional<double> m_framerate;
    std::optional<double> m_samplingrate;
    std::optional<int> m_channels;
    std::optional<double> m_duration;
    std::optional<int> m_height;
    std::optional<int> m_width;
    QString m_lang;
    MediaDetails m_details;
    MediaDetails m_effectiveDetails;
};

/**
 * A media:group: renditions of one media object and the elements they share; null when
 * not set.
 */
class VARNEL_EXPORT MediaGroup
{
public:
    /** Its media:content elements in document order; empty when none. */
    const QList<MediaContent> contents() const { return m_contents; }
    /** Sets contents(). */
    void setContents(QList<MediaContent> value) { m_contents = std::move(value); }
    /** The optional elements written in the group itself. */
    MediaDetails details() const { return m_details; }
    /** Sets details(). */
    void setDetails(MediaDetails value) { m_details = std::move(value); }

    /** True when every field holds what a default-constructed MediaGroup holds. */
    bool isNull() const { return *this == MediaGroup(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaGroup &other) const
    {
        return m_contents == other.m_contents && m_details == other.m_details;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaGroup &other) const { return !(*this == other); }

private:
    QList<MediaContent> m_contents;
    MediaDetails m_details;
};

/**
 * The Media RSS values of an item, read once when first asked for; null when the item
 * has none.
 */
class VARNEL_EXPORT MediaItem
{
public:
    /** The item's own media:content elements (not those in groups) in document order; empty when none. */
    const QList<MediaContent> contents() const { return m_contents; }
    /** Sets contents(). */
    void setContents(QList<MediaContent> value) { m_contents = std::move(value); }
    /** The media:group elements in document order; empty when none. */
    const QList<MediaGroup> groups() const { return m_groups; }
    /** Sets groups(). */
    void setGroups(QList<MediaGroup> value) { m_groups = std::move(value); }
    /** The optional elements written in the item itself (not the channel's). */
    MediaDetails details() const { return m_details; }
    /** Sets details(). */
    void setDetails(MediaDetails value) { m_details = std::move(value); }

    /** True when every field holds what a default-constructed MediaItem holds. */
    bool isNull() const { return *this == MediaItem(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const MediaItem &other) const
    {
        return m_contents == other.m_contents && m_groups == other.m_groups && m_details == other.m_details;
    }
    /** The opposite of operator==(). */
    bool operator!=(const MediaItem &other) const { return !(*this == other); }

private:
    QList<MediaContent> m_contents;
    QList<MediaGroup> m_groups;
    MediaDetails m_details;
};

} // namespace Varnel

#endif // VARNEL_CORE_MEDIARSS_H
