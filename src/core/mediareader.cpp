// The Media RSS elements of a channel, an item, a group and a content as typed values,
// and the rule by which the deeper level's element wins.
#include "typedreaders_p.h"
#include "valuerules_p.h"

namespace Varnel {
namespace impl {

namespace {

QString attributeOr(const QDomElement &element, const QString &name, const QString &fallback)
{
    const QString value = trimmedAttribute(element, name);
    return value.isEmpty() ? fallback : value;
}

MediaText textOf(const QDomElement &element)
{
    MediaText text;
    text.setText(trimmedText(element));
    text.setType(attributeOr(element, QStringLiteral("type"), QStringLiteral("plain")));
    return text;
}

QString urlOf(const QDomElement &element, const QString &name = QStringLiteral("url"))
{
    return resolvedUrl(element, trimmedAttribute(element, name));
}

std::optional<int> countOf(const QDomElement &element, const QString &name)
{
    return readCount(element.attribute(name));
}

MediaStarRating starRatingOf(const QDomElement &element)
{
    MediaStarRating rating;
    rating.setAverage(readDecimal(element.attribute(QStringLiteral("average"))));
    rating.setCount(readBigCount(element.attribute(QStringLiteral("count"))));
    rating.setMin(countOf(element, QStringLiteral("min")));
    rating.setMax(countOf(element, QStringLiteral("max")));
    return rating;
}

MediaStatistics statisticsOf(const QDomElement &element)
{
    MediaStatistics statistics;
    statistics.setViews(readBigCount(element.attribute(QStringLiteral("views"))));
    statistics.setFavorites(readBigCount(element.attribute(QStringLiteral("favorites"))));
    return statistics;
}

// "tag" or "tag:weight"; a tag whose text after the last colon is no count keeps the
// colon as part of its name.
QList<MediaTag> tagsOf(const QString &text)
{
    QList<MediaTag> tags;
    const QStringList parts = splitList(text);
    for (const QString &part : parts) {
        MediaTag tag;
        tag.setName(part);
        const qsizetype colon = part.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            const std::optional<int> weight = readCount(part.mid(colon + 1));
            if (weight) {
                tag.setName(part.left(colon).trimmed());
                tag.setWeight(*weight);
            }
        }
        tags.append(tag);
    }
    return tags;
}

MediaCommunity communityOf(const QDomElement &element)
{
    MediaCommunity community;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Media)
            continue;
        const QString name = child.localName();
        if (name == QLatin1String("starRating") && community.starRating().isNull())
            community.setStarRating(starRatingOf(child));
        else if (name == QLatin1String("statistics") && community.statistics().isNull())
            community.setStatistics(statisticsOf(child));
        else if (name == QLatin1String("tags") && community.tags().isEmpty())
            community.setTags(tagsOf(child.text()));
    }
    return community;
}

MediaEmbed embedOf(const QDomElement &element)
{
    MediaEmbed embed;
    embed.setUrl(urlOf(element));
    embed.setWidth(countOf(element, QStringLiteral("width")));
    embed.setHeight(countOf(element, QStringLiteral("height")));
    QList<MediaParam> params;
    const QList<QDomElement> children = typedChildren(element, TypedNamespace::Media, QStringLiteral("param"));
    for (const QDomElement &child : children) {
        MediaParam param;
        param.setName(trimmedAttribute(child, QStringLiteral("name")));
        param.setValue(trimmedText(child));
        params.append(param);
    }
    embed.setParams(params);
    return embed;
}

// The elements every level may hold; false when @p name is none of them. Elements meant
// once per level keep the first.
bool readDetail(const QDomElement &child, const QString &name, MediaDetails &d)
{
    if (name == QLatin1String("title")) {
        if (d.title().isNull())
            d.setTitle(textOf(child));
    } else if (name == QLatin1String("description")) {
        if (d.description().isNull())
            d.setDescription(textOf(child));
    } else if (name == QLatin1String("keywords")) {
        if (d.keywords().isEmpty())
            d.setKeywords(splitList(child.text()));
    } else if (name == QLatin1String("thumbnail")) {
        MediaThumbnail thumbnail;
        thumbnail.setUrl(urlOf(child));
        thumbnail.setWidth(countOf(child, QStringLiteral("width")));
        thumbnail.setHeight(countOf(child, QStringLiteral("height")));
        thumbnail.setTime(readDuration(child.attribute(QStringLiteral("time"))));
        appendTo(d, &MediaDetails::thumbnails, &MediaDetails::setThumbnails, thumbnail);
    } else if (name == QLatin1String("player")) {
        if (d.player().isNull()) {
            MediaPlayer player;
            player.setUrl(urlOf(child));
            player.setWidth(countOf(child, QStringLiteral("width")));
            player.setHeight(countOf(child, QStringLiteral("height")));
            d.setPlayer(player);
        }
    } else if (name == QLatin1String("credit")) {
        MediaCredit credit;
        credit.setName(trimmedText(child));
        credit.setRole(trimmedAttribute(child, QStringLiteral("role")));
        credit.setScheme(attributeOr(child, QStringLiteral("scheme"), QStringLiteral("urn:ebu")));
        appendTo(d, &MediaDetails::credits, &MediaDetails::setCredits, credit);
    } else if (name == QLatin1String("rating")) {
        MediaRating rating;
        rating.setValue(trimmedText(child));
        rating.setScheme(attributeOr(child, QStringLiteral("scheme"), QStringLiteral("urn:simple")));
        appendTo(d, &MediaDetails::ratings, &MediaDetails::setRatings, rating);
    } else if (name == QLatin1String("restriction")) {
        MediaRestriction restriction;
        restriction.setRelationship(trimmedAttribute(child, QStringLiteral("relationship")));
        restriction.setType(trimmedAttribute(child, QStringLiteral("type")));
        restriction.setValues(child.text().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts));
        appendTo(d, &MediaDetails::restrictions, &MediaDetails::setRestrictions, restriction);
    } else if (name == QLatin1String("copyright")) {
        if (d.copyright().isNull()) {
            MediaCopyright copyright;
            copyright.setText(trimmedText(child));
            copyright.setUrl(urlOf(child));
            d.setCopyright(copyright);
        }
    } else if (name == QLatin1String("category")) {
        MediaCategory category;
        category.setTerm(trimmedText(child));
        category.setScheme(attributeOr(child, QStringLiteral("scheme"),
                                       QStringLiteral("http://search.yahoo.com/mrss/category_schema")));
        category.setLabel(trimmedAttribute(child, QStringLiteral("label")));
        appendTo(d, &MediaDetails::categories, &MediaDetails::setCategories, category);
    } else if (name == QLatin1String("hash")) {
        MediaHash hash;
        hash.setValue(trimmedText(child));
        hash.setAlgo(attributeOr(child, QStringLiteral("algo"), QStringLiteral("md5")));
        appendTo(d, &MediaDetails::hashes, &MediaDetails::setHashes, hash);
    } else if (name == QLatin1String("embed")) {
        if (d.embed().isNull())
            d.setEmbed(embedOf(child));
    } else if (name == QLatin1String("license")) {
        if (d.license().isNull()) {
            MediaLicense license;
            license.setName(trimmedText(child));
            license.setType(trimmedAttribute(child, QStringLiteral("type")));
            license.setHref(urlOf(child, QStringLiteral("href")));
            d.setLicense(license);
        }
    } else if (name == QLatin1String("community")) {
        if (d.community().isNull())
            d.setCommunity(communityOf(child));
    } else {
        return false;
    }
    return true;
}

MediaContent contentOf(const QDomElement &element)
{
    MediaContent content;
    content.setUrl(urlOf(element));
    content.setFileSize(readBigCount(element.attribute(QStringLiteral("fileSize"))));
    content.setType(trimmedAttribute(element, QStringLiteral("type")));
    content.setMedium(trimmedAttribute(element, QStringLiteral("medium")));
    content.setDefault(readTrueFalse(element.attribute(QStringLiteral("isDefault"))));
    content.setExpression(trimmedAttribute(element, QStringLiteral("expression")));
    content.setBitrate(readDecimal(element.attribute(QStringLiteral("bitrate"))));
    content.setFramerate(readDecimal(element.attribute(QStringLiteral("framerate"))));
    content.setSamplingrate(readDecimal(element.attribute(QStringLiteral("samplingrate"))));
    content.setChannels(countOf(element, QStringLiteral("channels")));
    content.setDuration(readDecimal(element.attribute(QStringLiteral("duration"))));
    content.setHeight(countOf(element, QStringLiteral("height")));
    content.setWidth(countOf(element, QStringLiteral("width")));
    content.setLang(trimmedAttribute(element, QStringLiteral("lang")));
    MediaDetails details;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (typedNamespaceOf(child.namespaceURI()) == TypedNamespace::Media)
            readDetail(child, child.localName(), details);
    }
    content.setDetails(details);
    return content;
}

MediaGroup groupOf(const QDomElement &element)
{
    MediaGroup group;
    QList<MediaContent> contents;
    MediaDetails details;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Media)
            continue;
        const QString name = child.localName();
        if (name == QLatin1String("content"))
            contents.append(contentOf(child));
        else
            readDetail(child, name, details);
    }
    group.setContents(contents);
    group.setDetails(details);
    return group;
}

} // namespace

void readMediaChild(const QDomElement &child, MediaDetails &details, QList<MediaContent> *contents,
                    QList<MediaGroup> *groups)
{
    const QString name = child.localName();
    if (readDetail(child, name, details))
        return;
    if (contents && name == QLatin1String("content"))
        contents->append(contentOf(child));
    else if (groups && name == QLatin1String("group"))
        groups->append(groupOf(child));
}

void applyMediaInheritance(MediaItem &item, const MediaDetails &channel)
{
    const MediaDetails itemLevel = item.details().inheriting(channel);
    QList<MediaContent> contents = item.contents();
    for (MediaContent &content : contents)
        content.setEffectiveDetails(content.details().inheriting(itemLevel));
    item.setContents(contents);

    QList<MediaGroup> groups = item.groups();
    for (MediaGroup &group : groups) {
        const MediaDetails groupLevel = group.details().inheriting(itemLevel);
        QList<MediaContent> grouped = group.contents();
        for (MediaContent &content : grouped)
            content.setEffectiveDetails(content.details().inheriting(groupLevel));
        group.setContents(grouped);
    }
    item.setGroups(groups);
}

} // namespace impl
} // namespace Varnel
