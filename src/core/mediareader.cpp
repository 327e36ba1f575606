// The Media RSS elements of a channel, an item, a group and a content as typed values,
// and the rule by which the deeper level's element wins.
#include "typedreaders_p.h"
#include "xmltree_p.h"

#include "elementwrapper_p.h"
#include "valuerules_p.h"

namespace Varnel {
namespace impl {

namespace {

// E is the DOM's QDomElement or the element tree's XmlElement, so both ways of reading share this
// code. The text is trimmed, and "plain" stands in for a missing type, so a caller cannot tell it
// from one the feed wrote.
template<typename E>
MediaText textOf(const E &element)
{
    const BasicAttributeList ea(element);
    MediaText text;
    text.setText(trimmedText(element));
    text.setType(ea.textOr(QStringLiteral("type"), QStringLiteral("plain")));
    return text;
}

// Each number is read on its own, so one that cannot be read does not stop the others from being
// stored.
template<typename E>
MediaStarRating starRatingOf(const E &element)
{
    const BasicAttributeList ea(element);
    MediaStarRating rating;
    rating.setAverage(readDecimal(ea.text(QStringLiteral("average"))));
    rating.setCount(readBigCount(ea.text(QStringLiteral("count"))));
    rating.setMin(readCount(ea.text(QStringLiteral("min"))));
    rating.setMax(readCount(ea.text(QStringLiteral("max"))));
    return rating;
}

template<typename E>
MediaStatistics statisticsOf(const E &element)
{
    const BasicAttributeList ea(element);
    MediaStatistics statistics;
    statistics.setViews(readBigCount(ea.text(QStringLiteral("views"))));
    statistics.setFavorites(readBigCount(ea.text(QStringLiteral("favorites"))));
    return statistics;
}

// "tag" or "tag:weight"; a tag whose text after the last colon is no count keeps the
// colon as part of its name.
QList<MediaTag> tagsOf(const QString &text)
{
    // Tags keep the order of the text, and a tag named twice is listed twice.
    QList<MediaTag> tags;
    const QStringList parts = splitList(text);
    for (const QString &part : parts) {
        MediaTag tag;
        tag.setName(part);
        const qsizetype colon = part.lastIndexOf(QLatin1Char(':'));
        // A colon at index 0 would leave an empty name, so ":5" stays whole as a name. A part with
        // no colon gives -1 and keeps the name set above, with no weight set.
        if (colon > 0) {
            // In "news:world:3" the last colon is at index 10, so only "3" is tried as a weight
            // and the name becomes "news:world". In "news:world" the text tried is "world", which
            // is no count, and the name stays whole.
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

// Walks the direct children once, in any order. A part is taken only while its slot is still null
// or empty, so the first element that gives a value wins, and one that gave nothing leaves room
// for a later one.
template<typename E>
MediaCommunity communityOf(const E &element)
{
    MediaCommunity community;
    for (E child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // The local name alone is not enough: an element called "tags" from another vocabulary
        // must not be taken for the Media RSS one.
        if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Media)
            continue;
        const QString name = child.localName();
        if (name == QStringLiteral("starRating") && community.starRating().isNull())
            community.setStarRating(starRatingOf(child));
        else if (name == QStringLiteral("statistics") && community.statistics().isNull())
            community.setStatistics(statisticsOf(child));
        else if (name == QStringLiteral("tags") && community.tags().isEmpty())
            community.setTags(tagsOf(elementText(child)));
    }
    return community;
}

template<typename E>
MediaEmbed embedOf(const E &element)
{
    const BasicAttributeList ea(element);
    MediaEmbed embed;
    embed.setUrl(ea.url(QStringLiteral("url")));
    embed.setWidth(readCount(ea.text(QStringLiteral("width"))));
    embed.setHeight(readCount(ea.text(QStringLiteral("height"))));
    QList<MediaParam> params;
    // Params are a list rather than a map: a name used twice gives two entries, in the order
    // typedChildren returns them.
    const QList<E> children = typedChildren(element, TypedNamespace::Media, QStringLiteral("param"));
    for (const E &child : children) {
        const BasicAttributeList ca(child);
        MediaParam param;
        param.setName(ca.text(QStringLiteral("name")));
        param.setValue(trimmedText(child));
        params.append(param);
    }
    embed.setParams(std::move(params));
    return embed;
}

// The elements every level may hold; false when @p name is none of them. Elements meant
// once per level keep the first.
template<typename E>
bool readDetail(const E &child, const QString &name, MediaDetails &d)
{
    // Names are compared without their namespace, so callers must have found the child to be a
    // Media RSS element first. A repeated title is skipped but still returns true, because the
    // name was recognised; the result does not say whether anything was stored.
    if (name == QStringLiteral("title")) {
        if (d.title().isNull())
            d.setTitle(textOf(child));
    } else if (name == QStringLiteral("description")) {
        if (d.description().isNull())
            d.setDescription(textOf(child));
    } else if (name == QStringLiteral("keywords")) {
        // The test is on the stored list, so a keywords element that yields no words does not
        // block a later one.
        if (d.keywords().isEmpty())
            d.setKeywords(splitList(elementText(child)));
    } else if (name == QStringLiteral("thumbnail")) {
        const BasicAttributeList ca(child);
        MediaThumbnail thumbnail;
        thumbnail.setUrl(ca.url(QStringLiteral("url")));
        thumbnail.setWidth(readCount(ca.text(QStringLiteral("width"))));
        thumbnail.setHeight(readCount(ca.text(QStringLiteral("height"))));
        thumbnail.setTime(readDuration(ca.text(QStringLiteral("time"))));
        // Thumbnails may repeat, so each one joins those already read at this level. The getter
        // and setter passed here must belong to the same list, or one list would overwrite
        // another.
        appendTo(d, &MediaDetails::thumbnails, &MediaDetails::setThumbnails, std::move(thumbnail));
    } else if (name == QStringLiteral("player")) {
        const BasicAttributeList ca(child);
        // Only the first player is kept, and whole: a second one does not fill in a width or
        // height that the first left out.
        if (d.player().isNull()) {
            MediaPlayer player;
            player.setUrl(ca.url(QStringLiteral("url")));
            player.setWidth(readCount(ca.text(QStringLiteral("width"))));
            player.setHeight(readCount(ca.text(QStringLiteral("height"))));
            d.setPlayer(std::move(player));
        }
    } else if (name == QStringLiteral("credit")) {
        const BasicAttributeList ca(child);
        MediaCredit credit;
        credit.setName(trimmedText(child));
        credit.setRole(ca.text(QStringLiteral("role")));
        // The fallback is stored like a written value, so code that reads the credit later always
        // has a scheme to go by but cannot see that the feed gave none. Ratings, categories and
        // the algo of a hash work the same way.
        credit.setScheme(ca.textOr(QStringLiteral("scheme"), QStringLiteral("urn:ebu")));
        appendTo(d, &MediaDetails::credits, &MediaDetails::setCredits, std::move(credit));
    } else if (name == QStringLiteral("rating")) {
        const BasicAttributeList ca(child);
        MediaRating rating;
        rating.setValue(trimmedText(child));
        rating.setScheme(ca.textOr(QStringLiteral("scheme"), QStringLiteral("urn:simple")));
        appendTo(d, &MediaDetails::ratings, &MediaDetails::setRatings, std::move(rating));
    } else if (name == QStringLiteral("restriction")) {
        const BasicAttributeList ca(child);
        MediaRestriction restriction;
        restriction.setRelationship(ca.text(QStringLiteral("relationship")));
        restriction.setType(ca.text(QStringLiteral("type")));
        // simplified() turns tabs, line breaks and runs of blanks into single spaces, so "au \n
        // us" gives "au" and "us". Skipping empty parts makes an empty element give an empty list
        // instead of a list with one empty string.
        restriction.setValues(elementText(child).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts));
        appendTo(d, &MediaDetails::restrictions, &MediaDetails::setRestrictions, std::move(restriction));
    } else if (name == QStringLiteral("copyright")) {
        const BasicAttributeList ca(child);
        if (d.copyright().isNull()) {
            MediaCopyright copyright;
            copyright.setText(trimmedText(child));
            copyright.setUrl(ca.url(QStringLiteral("url")));
            d.setCopyright(std::move(copyright));
        }
    } else if (name == QStringLiteral("category")) {
        const BasicAttributeList ca(child);
        MediaCategory category;
        category.setTerm(trimmedText(child));
        category.setScheme(
            ca.textOr(QStringLiteral("scheme"), QStringLiteral("http://search.yahoo.com/mrss/category_schema")));
        category.setLabel(ca.text(QStringLiteral("label")));
        // Categories add up within a level, whereas between levels the inner list replaces the
        // outer one; see MediaDetails::inheriting().
        appendTo(d, &MediaDetails::categories, &MediaDetails::setCategories, std::move(category));
    } else if (name == QStringLiteral("hash")) {
        const BasicAttributeList ca(child);
        MediaHash hash;
        hash.setValue(trimmedText(child));
        hash.setAlgo(ca.textOr(QStringLiteral("algo"), QStringLiteral("md5")));
        appendTo(d, &MediaDetails::hashes, &MediaDetails::setHashes, std::move(hash));
    } else if (name == QStringLiteral("embed")) {
        // Testing before the call means that a further embed is not read at all once one is
        // stored, params included.
        if (d.embed().isNull())
            d.setEmbed(embedOf(child));
    } else if (name == QStringLiteral("license")) {
        const BasicAttributeList ca(child);
        if (d.license().isNull()) {
            MediaLicense license;
            license.setName(trimmedText(child));
            license.setType(ca.text(QStringLiteral("type")));
            license.setHref(ca.url(QStringLiteral("href")));
            d.setLicense(std::move(license));
        }
    } else if (name == QStringLiteral("community")) {
        if (d.community().isNull())
            d.setCommunity(communityOf(child));
    } else {
        // "content" and "group" end up here too, since not every level takes them. groupOf() looks
        // for "content" before calling, and readMediaChild() tries both names after this returns
        // false.
        return false;
    }
    return true;
}

// Fills @p content, a new entry of its list: a media content is over a kilobyte, and
// filled where it stays it is not moved there.
template<typename E>
void readContent(const E &element, MediaContent &content)
{
    const BasicAttributeList ea(element);
    // The common attributes first: once those written are found, the rest are not looked up.
    content.setUrl(ea.url(QStringLiteral("url")));
    content.setType(ea.text(QStringLiteral("type")));
    content.setMedium(ea.text(QStringLiteral("medium")));
    // readCount() gives an int, which ends at 2147483647, and a media file can be larger than that
    // many bytes; hence the big count here and the plain one for width, height and channels.
    content.setFileSize(readBigCount(ea.text(QStringLiteral("fileSize"))));
    content.setDuration(readDecimal(ea.text(QStringLiteral("duration"))));
    content.setWidth(readCount(ea.text(QStringLiteral("width"))));
    content.setHeight(readCount(ea.text(QStringLiteral("height"))));
    content.setBitrate(readDecimal(ea.text(QStringLiteral("bitrate"))));
    content.setLang(ea.text(QStringLiteral("lang")));
    content.setDefault(readTrueFalse(ea.text(QStringLiteral("isDefault"))));
    content.setExpression(ea.text(QStringLiteral("expression")));
    content.setFramerate(readDecimal(ea.text(QStringLiteral("framerate"))));
    content.setSamplingrate(readDecimal(ea.text(QStringLiteral("samplingrate"))));
    content.setChannels(readCount(ea.text(QStringLiteral("channels"))));
    // Only the content's own details are gathered here. What it takes from its group, item and
    // channel is added by applyMediaInheritance(), once those levels have been read. The result of
    // readDetail() is ignored, so a content or group nested in a content is dropped.
    MediaDetails details;
    for (E child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (typedNamespaceOf(child.namespaceURI()) == TypedNamespace::Media)
            readDetail(child, child.localName(), details);
    }
    content.setDetails(std::move(details));
}

// Contents and shared details may come in any order inside the group, because each goes to its own
// local and both are stored at the end. A group inside a group is not read: readDetail() does not
// know the name and its result is ignored.
template<typename E>
MediaGroup groupOf(const E &element)
{
    MediaGroup group;
    QList<MediaContent> contents;
    MediaDetails details;
    for (E child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Media)
            continue;
        const QString name = child.localName();
        // The reference from emplaceBack() is used only during the call, before another entry can
        // make the list move its elements.
        if (name == QStringLiteral("content"))
            readContent(child, contents.emplaceBack());
        else
            readDetail(child, name, details);
    }
    group.setContents(std::move(contents));
    group.setDetails(std::move(details));
    return group;
}

} // namespace

// Adds one child to what its level has gathered so far, so the caller passes the same details and
// lists for all children of that level. The namespace is not tested here: the caller must pass
// Media RSS elements only, with their local name. A null contents or groups means the level takes
// no such element, and it is then ignored.
template<typename E>
void readMediaChild(const E &child, const QString &name, MediaDetails &details, QList<MediaContent> *contents,
                    QList<MediaGroup> *groups)
{
    if (readDetail(child, name, details))
        return;
    if (contents && name == QStringLiteral("content")) {
        // With room at the end the new entry is made in place rather than made and moved.
        if (contents->size() == contents->capacity())
            contents->reserve(contents->size() * 2 + 1);
        // From an empty list the places asked for are 1, then 3, then 7. Roughly doubling keeps
        // the number of moves low over many contents, where asking for one more each time would
        // move the whole list at every entry.
        readContent(child, contents->emplaceBack());
    }
    else if (groups && name == QStringLiteral("group"))
        groups->append(groupOf(child));
}

// Works out the effective details of each content, the nearest level winning: content, group if
// any, item, channel. Call it when the item and the channel's details are complete, as later
// additions are not picked up. The details written at each level stay as they are, since merged
// sets go only into locals and the effective details.
void applyMediaInheritance(MediaItem &item, const MediaDetails &channel)
{
    // Only contents have effective details: an item without any has nothing to fill.
    if (item.contents().isEmpty() && item.groups().isEmpty())
        return;
    // Each list is taken out before it is changed, so that changing it copies nothing.
    const MediaDetails itemLevel = item.details().inheriting(channel);
    // The local and the item share one list until the item is given an empty one. Without that
    // step the non-const loop would detach the list and copy every content.
    QList<MediaContent> contents = item.contents();
    item.setContents(QList<MediaContent>());
    for (MediaContent &content : contents)
        content.setEffectiveDetails(content.details().inheriting(itemLevel));
    item.setContents(std::move(contents));

    QList<MediaGroup> groups = item.groups();
    item.setGroups(QList<MediaGroup>());
    for (MediaGroup &group : groups) {
        // Merging the group first gives its contents the right order: with credits "A" on the
        // channel and "B" on the group, a content without credits gets "B", while one outside the
        // group gets "A".
        const MediaDetails groupLevel = group.details().inheriting(itemLevel);
        QList<MediaContent> grouped = group.contents();
        group.setContents(QList<MediaContent>());
        for (MediaContent &content : grouped)
            content.setEffectiveDetails(content.details().inheriting(groupLevel));
        // The contents were taken out of the group above, so leaving this out would lose them.
        group.setContents(std::move(grouped));
    }
    item.setGroups(std::move(groups));
}

// The readers for the DOM and for the element tree.
template void readMediaChild<QDomElement>(const QDomElement &, const QString &, MediaDetails &, QList<MediaContent> *,
                                          QList<MediaGroup> *);
// The template's body is in this source file only, so a further element type needs its own line
// here, or its callers will not link.
template void readMediaChild<XmlElement>(const XmlElement &, const QString &, MediaDetails &, QList<MediaContent> *,
                                         QList<MediaGroup> *);

} // namespace impl
} // namespace Varnel
