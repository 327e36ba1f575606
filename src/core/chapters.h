#ifndef VARNEL_CORE_CHAPTERS_H
#define VARNEL_CORE_CHAPTERS_H

// A JSON chapters file as plain values, and the function that reads one.

#include "podcast.h"
#include "varnel_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Varnel {

/**
 * One chapter of a chapters file; null when not set.
 */
class VARNEL_EXPORT Chapter
{
public:
    /** Where the chapter starts, in seconds; std::nullopt when absent or not a number. */
    std::optional<double> startTime() const { return m_startTime; }
    /** Sets startTime(). */
    void setStartTime(std::optional<double> value) { m_startTime = std::move(value); }
    /** Where it ends, in seconds; std::nullopt when absent or not a number. */
    std::optional<double> endTime() const { return m_endTime; }
    /** Sets endTime(). */
    void setEndTime(std::optional<double> value) { m_endTime = std::move(value); }
    /** The chapter title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** The chapter art URL, resolved against the file's URL; empty when not set. */
    QString img() const { return m_img; }
    /** Sets img(). */
    void setImg(QString value) { m_img = std::move(value); }
    /** A related web page, resolved against the file's URL; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** False for a silent chapter (not listed, not a jump target); true when not set. */
    bool toc() const { return m_toc; }
    /** Sets toc(). */
    void setToc(bool value) { m_toc = value; }
    /** The place tied to the chapter; null when not set. */
    PodcastLocation location() const { return m_location; }
    /** Sets location(). */
    void setLocation(PodcastLocation value) { m_location = std::move(value); }

    /** True when every field holds what a default-constructed Chapter holds. */
    bool isNull() const { return *this == Chapter(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const Chapter &other) const
    {
        return m_startTime == other.m_startTime
            && m_endTime == other.m_endTime
            && m_title == other.m_title
            && m_img == other.m_img
            && m_url == other.m_url
            && m_toc == other.m_toc
            && m_location == other.m_location;
    }
    /** The opposite of operator==(). */
    bool operator!=(const Chapter &other) const { return !(*this == other); }

private:
    std::optional<double> m_startTime;
    std::optional<double> m_endTime;
    QString m_title;
    QString m_img;
    QString m_url;
    bool m_toc = true;
    PodcastLocation m_location;
};

/**
 * A JSON chapters file (application/json+chapters) read by readChapters(); null when the
 * bytes are not a chapters object.
 */
class VARNEL_EXPORT Chapters
{
public:
    /** The format version, for example "1.2.0"; empty when not set. */
    QString version() const { return m_version; }
    /** Sets version(). */
    void setVersion(QString value) { m_version = std::move(value); }
    /** The episode title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** The episode author; empty when not set. */
    QString author() const { return m_author; }
    /** Sets author(). */
    void setAuthor(QString value) { m_author = std::move(value); }
    /** The podcast name; empty when not set. */
    QString podcastName() const { return m_podcastName; }
    /** Sets podcastName(). */
    void setPodcastName(QString value) { m_podcastName = std::move(value); }
    /** The episode description; empty when not set. */
    QString description() const { return m_description; }
    /** Sets description(). */
    void setDescription(QString value) { m_description = std::move(value); }
    /** The audio file the chapters belong to; empty when not set. */
    QString fileName() const { return m_fileName; }
    /** Sets fileName(). */
    void setFileName(QString value) { m_fileName = std::move(value); }
    /** True when the locations are meant as a route; std::nullopt when not set. */
    std::optional<bool> waypoints() const { return m_waypoints; }
    /** Sets waypoints(). */
    void setWaypoints(std::optional<bool> value) { m_waypoints = std::move(value); }
    /** The chapters in the order of the file; empty when none. */
    const QList<Chapter> chapters() const { return m_chapters; }
    /** Sets chapters(). */
    void setChapters(QList<Chapter> value) { m_chapters = std::move(value); }

    /** True when every field holds what a default-constructed Chapters holds. */
    bool isNull() const { return *this == Chapters(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const Chapters &other) const
    {
        return m_version == other.m_version
            && m_title == other.m_title
            && m_author == other.m_author
            && m_podcastName == other.m_podcastName
            && m_description == other.m_description
            && m_fileName == other.m_fileName
            && m_waypoints == other.m_waypoints
            && m_chapters == other.m_chapters;
    }
    /** The opposite of operator==(). */
    bool operator!=(const Chapters &other) const { return !(*this == other); }

private:
    QString m_version;
    QString m_title;
    QString m_author;
    QString m_podcastName;
    QString m_description;
    QString m_fileName;
    std::optional<bool> m_waypoints;
    QList<Chapter> m_chapters;
};

/**
 * Reads the JSON chapters file in @p json. Relative image and page URLs are resolved
 * against @p fileUrl, the address the file came from. Keys the format does not define are
 * skipped, and values of the wrong kind are not set; a null Chapters when @p json is not a
 * JSON object.
 */
VARNEL_EXPORT Chapters readChapters(const QByteArray &json, const QString &fileUrl = QString());

} // namespace Varnel

#endif // VARNEL_CORE_CHAPTERS_H
