/*
 * Turns the bytes of a JSON chapters file into a Chapters value. readChapters() checks the root,
 * copies the file-level fields, then builds one Chapter per object in the array. The helpers test
 * each value's JSON type, so a bad field is left unset without losing the rest; only a parse error
 * or a root that is no object ends the read early. Fields are not checked against each other:
 * chapters are neither sorted nor tested for an end before their start.
 */
#include "chapters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <cmath>

namespace Varnel {

namespace {

// A missing key and a value of another kind both give a null string; the number 5 does not become
// "5".
QString stringOf(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

// A time given as a string ("12.5") is a common slip in hand-written files; a time that
// is negative or not finite is not a time.
std::optional<double> secondsOf(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    double seconds = 0;
    if (value.isDouble()) {
        seconds = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        // The conversion ignores the system locale, so " 12.5 " gives 12.5 everywhere and "12,5"
        // fails.
        seconds = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

QString resolved(const QString &url, const QUrl &base)
{
    // Resolving an empty reference yields the base, which would give a chapter without an image
    // the address of the chapters file.
    if (url.isEmpty() || base.isEmpty())
        return url;
    // With a base path of /show/ep1.json, "art/2.png" becomes /show/art/2.png; an absolute URL
    // keeps its own host and path.
    const QUrl result = base.resolved(QUrl(url, QUrl::TolerantMode));
    return result.isValid() ? result.url() : url;
}

} // namespace

Chapters readChapters(const QByteArray &json, const QString &fileUrl)
{
    Chapters result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return result;
    const QJsonObject root = document.object();
    const QUrl base(fileUrl, QUrl::TolerantMode);

    result.setVersion(stringOf(root, QStringLiteral("version")));
    result.setTitle(stringOf(root, QStringLiteral("title")));
    result.setAuthor(stringOf(root, QStringLiteral("author")));
    result.setPodcastName(stringOf(root, QStringLiteral("podcastName")));
    result.setDescription(stringOf(root, QStringLiteral("description")));
    result.setFileName(stringOf(root, QStringLiteral("fileName")));
    const QJsonValue waypoints = root.value(QStringLiteral("waypoints"));
    if (waypoints.isBool())
        result.setWaypoints(waypoints.toBool());

    QList<Chapter> chapters;
    // toArray() gives an empty array when the key is missing or holds something else, so the
    // fields set above are still returned.
    const QJsonArray array = root.value(QStringLiteral("chapters")).toArray();
    chapters.reserve(array.size());
    for (const QJsonValue &entry : array) {
        // Skipped entries leave no gap, so a chapter's index can be lower than its place in the
        // file.
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        Chapter chapter;
        chapter.setStartTime(secondsOf(object, QStringLiteral("startTime")));
        chapter.setEndTime(secondsOf(object, QStringLiteral("endTime")));
        chapter.setTitle(stringOf(object, QStringLiteral("title")));
        chapter.setImg(resolved(stringOf(object, QStringLiteral("img")), base));
        chapter.setUrl(resolved(stringOf(object, QStringLiteral("url")), base));
        const QJsonValue toc = object.value(QStringLiteral("toc"));
        // Anything but a real boolean keeps the default of true, so the string "false" still
        // leaves the chapter listed.
        if (toc.isBool())
            chapter.setToc(toc.toBool());
        const QJsonValue place = object.value(QStringLiteral("location"));
        if (place.isObject()) {
            const QJsonObject where = place.toObject();
            PodcastLocation location;
            location.setName(stringOf(where, QStringLiteral("name")));
            location.setGeo(stringOf(where, QStringLiteral("geo")));
            location.setOsm(stringOf(where, QStringLiteral("osm")));
            chapter.setLocation(location);
        }
        chapters.append(chapter);
    }
    result.setChapters(chapters);
    return result;
}

} // namespace Varnel
