#ifndef VARNEL_CORE_ITUNES_H
#define VARNEL_CORE_ITUNES_H

// The iTunes podcast values of a channel and an item, as plain values.

#include "varnel_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace Varnel {

/**
 * The owner of an iTunes podcast (itunes:owner with its itunes:name and itunes:email);
 * null when the feed names no owner.
 */
class VARNEL_EXPORT ItunesOwner
{
public:
    /** The owner's name; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The owner's e-mail address; empty when not set. */
    QString email() const { return m_email; }
    /** Sets email(). */
    void setEmail(QString value) { m_email = std::move(value); }

    /** True when every field holds what a default-constructed ItunesOwner holds. */
    bool isNull() const { return *this == ItunesOwner(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const ItunesOwner &other) const
    {
        return m_name == other.m_name && m_email == other.m_email;
    }
    /** The opposite of operator==(). */
    bool operator!=(const ItunesOwner &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_email;
};

/**
 * One itunes:category: its text attribute and the categories nested in it, in document
 * order; null when not set.
 */
class VARNEL_EXPORT ItunesCategory
{
public:
    /** The category name as written (for example "Society & Culture"); empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }
    /** The nested categories in document order; empty when none. */
    const QList<ItunesCategory> subcategories() const { return m_subcategories; }
    /** Sets subcategories(). */
    void setSubcategories(QList<ItunesCategory> value) { m_subcategories = std::move(value); }

    /** True when every field holds what a default-constructed ItunesCategory holds. */
    bool isNull() const { return *this == ItunesCategory(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const ItunesCategory &other) const
    {
        return m_text == other.m_text && m_subcategories == other.m_subcategories;
    }
    /** The opposite of operator==(). */
    bool operator!=(const ItunesCategory &other) const { return !(*this == other); }

private:
    QString m_text;
    QList<ItunesCategory> m_subcategories;
};

/**
 * The iTunes podcast values of a channel, read once when first asked for. Every field
 * is "not set" in a default-constructed value: empty strings and lists, std::nullopt.
 */
class VARNEL_EXPORT ItunesFeed
{
public:
    /** itunes:author; empty when not set. */
    QString author() const { return m_author; }
    /** Sets author(). */
    void setAuthor(QString value) { m_author = std::move(value); }
    /** itunes:owner; null when not set. */
    ItunesOwner owner() const { return m_owner; }
    /** Sets owner(). */
    void setOwner(ItunesOwner value) { m_owner = std::move(value); }
    /** The artwork URL from itunes:image href (or its text), resolved; empty when not set. */
    QString image() const { return m_image; }
    /** Sets image(). */
    void setImage(QString value) { m_image = std::move(value); }
    /** The itunes:category tree in document order; empty when none. */
    const QList<ItunesCategory> categories() const { return m_categories; }
    /** Sets categories(). */
    void setCategories(QList<ItunesCategory> value) { m_categories = std::move(value); }
    /** itunes:explicit: true for "true", "yes" or "explicit", false for "false", "no" or "clean" (any case); std::nullopt when absent or anything else. */
    std::optional<bool> isExplicit() const { return m_isExplicit; }
    /** Sets isExplicit(). */
    void setExplicit(std::optional<bool> value) { m_isExplicit = std::move(value); }
    /** itunes:type in lower case, "episodic" or "serial"; empty when absent or another value (episodic is then meant). */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** itunes:complete: true for "yes" or "true", false for "no" or "false" (any case); std::nullopt otherwise. */
    std::optional<bool> complete() const { return m_complete; }
    /** Sets complete(). */
    void setComplete(std::optional<bool> value) { m_complete = std::move(value); }
    /** itunes:block: true for "yes" or "true", false for "no" or "false" (any case); std::nullopt otherwise. */
    std::optional<bool> block() const { return m_block; }
    /** Sets block(). */
    void setBlock(std::optional<bool> value) { m_block = std::move(value); }
    /** itunes:new-feed-url, resolved; empty when not set. */
    QString newFeedUrl() const { return m_newFeedUrl; }
    /** Sets newFeedUrl(). */
    void setNewFeedUrl(QString value) { m_newFeedUrl = std::move(value); }
    /** itunes:title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** itunes:subtitle; empty when not set. */
    QString subtitle() const { return m_subtitle; }
    /** Sets subtitle(). */
    void setSubtitle(QString value) { m_subtitle = std::move(value); }
    /** itunes:summary; empty when not set. */
    QString summary() const { return m_summary; }
    /** Sets summary(). */
    void setSummary(QString value) { m_summary = std::move(value); }
    /** itunes:keywords split at commas, each trimmed, empty ones left out; empty when none. */
    const QStringList keywords() const { return m_keywords; }
    /** Sets keywords(). */
    void setKeywords(QStringList value) { m_keywords = std::move(value); }

    /** True when every field holds what a default-constructed ItunesFeed holds. */
    bool isNull() const { return *this == ItunesFeed(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const ItunesFeed &other) const
    {
        return m_author == other.m_author
            && m_owner == other.m_owner
            && m_image == other.m_image
            && m_categories == other.m_categories
            && m_isExplicit == other.m_isExplicit
            && m_type == other.m_type
            && m_complete == other.m_complete
            && m_block == other.m_block
            && m_newFeedUrl == other.m_newFeedUrl
            && m_title == other.m_title
            && m_subtitle == other.m_subtitle
            && m_summary == other.m_summary
            && m_keywords == other.m_keywords;
    }
    /** The opposite of operator==(). */
    bool operator!=(const ItunesFeed &other) const { return !(*this == other); }

private:
    QString m_author;
    ItunesOwner m_owner;
    QString m_image;
    QList<ItunesCategory> m_categories;
    std::optional<bool> m_isExplicit;
    QString m_type;
    std::optional<bool> m_complete;
    std::optional<bool> m_block;
    QString m_newFeedUrl;
    QString m_title;
    QString m_subtitle;
    QString m_summary;
    QStringList m_keywords;
};

/**
 * The iTunes podcast values of an item (an episode), read once when first asked for.
 * Every field is "not set" in a default-constructed value: empty strings, std::nullopt.
 */
class VARNEL_EXPORT ItunesItem
{
public:
    /** itunes:duration in seconds, from "H:MM:SS", "MM:SS" or plain seconds, each with an optional fraction; std::nullopt when absent or malformed. */
    std::optional<double> duration() const { return m_duration; }
    /** Sets duration(). */
    void setDuration(std::optional<double> value) { m_duration = std::move(value); }
    /** itunes:episode as a non-negative integer; std::nullopt when absent or not such a number. */
    std::optional<int> episode() const { return m_episode; }
    /** Sets episode(). */
    void setEpisode(std::optional<int> value) { m_episode = std::move(value); }
    /** itunes:season as a non-negative integer; std::nullopt when absent or not such a number. */
    std::optional<int> season() const { return m_season; }
    /** Sets season(). */
    void setSeason(std::optional<int> value) { m_season = std::move(value); }
    /** itunes:episodeType in lower case, "full", "trailer" or "bonus"; empty when absent or another value (full is then meant). */
    QString episodeType() const { return m_episodeType; }
    /** Sets episodeType(). */
    void setEpisodeType(QString value) { m_episodeType = std::move(value); }
    /** itunes:explicit, read as ItunesFeed::isExplicit(); std::nullopt when absent or unknown. */
    std::optional<bool> isExplicit() const { return m_isExplicit; }
    /** Sets isExplicit(). */
    void setExplicit(std::optional<bool> value) { m_isExplicit = std::move(value); }
    /** The episode artwork URL from itunes:image href (or its text), resolved; empty when not set. */
    QString image() const { return m_image; }
    /** Sets image(). */
    void setImage(QString value) { m_image = std::move(value); }
    /** itunes:title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** itunes:subtitle; empty when not set. */
    QString subtitle() const { return m_subtitle; }
    /** Sets subtitle(). */
    void setSubtitle(QString value) { m_subtitle = std::move(value); }
    /** itunes:summary; empty when not set. */
    QString summary() const { return m_summary; }
    /** Sets summary(). */
    void setSummary(QString value) { m_summary = std::move(value); }
    /** itunes:block, read as ItunesFeed::block(); std::nullopt when absent or unknown. */
    std::optional<bool> block() const { return m_block; }
    /** Sets block(). */
    void setBlock(std::optional<bool> value) { m_block = std::move(value); }
    /** itunes:author; empty when not set. */
    QString author() const { return m_author; }
    /** Sets author(). */
    void setAuthor(QString value) { m_author = std::move(value); }
    /** itunes:keywords split at commas, each trimmed; empty when none. */
    const QStringList keywords() const { return m_keywords; }
    /** Sets keywords(). */
    void setKeywords(QStringList value) { m_keywords = std::move(value); }

    /** True when every field holds what a default-constructed ItunesItem holds. */
    bool isNull() const { return *this == ItunesItem(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const ItunesItem &other) const
    {
        return m_duration == other.m_duration
            && m_episode == other.m_episode
            && m_season == other.m_season
            && m_episodeType == other.m_episodeType
            && m_isExplicit == other.m_isExplicit
            && m_image == other.m_image
            && m_title == other.m_title
            && m_subtitle == other.m_subtitle
            && m_summary == other.m_summary
            && m_block == other.m_block
            && m_author == other.m_author
            && m_keywords == other.m_keywords;
    }
    /** The opposite of operator==(). */
    bool operator!=(const ItunesItem &other) const { return !(*this == other); }

private:
    std::optional<double> m_duration;
    std::optional<int> m_episode;
    std::optional<int> m_season;
    QString m_episodeType;
    std::optional<bool> m_isExplicit;
    QString m_image;
    QString m_title;
    QString m_subtitle;
    QString m_summary;
    std::optional<bool> m_block;
    QString m_author;
    QStringList m_keywords;
};

} // namespace Varnel

#endif // VARNEL_CORE_ITUNES_H
