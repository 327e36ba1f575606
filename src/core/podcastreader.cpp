// The Podcasting 2.0 children of a channel and an item as typed values.
#include "typedreaders_p.h"
#include "valuerules_p.h"

#include "datetools.h"

namespace Varnel {
namespace impl {

namespace {

QString attr(const QDomElement &element, const char *name)
{
    return trimmedAttribute(element, QLatin1String(name));
}

QString urlAttr(const QDomElement &element, const char *name)
{
    return resolvedUrl(element, attr(element, name));
}

QString attrOr(const QDomElement &element, const char *name, const char *fallback)
{
    const QString value = attr(element, name);
    return value.isEmpty() ? QLatin1String(fallback) : value;
}

PodcastFunding fundingOf(const QDomElement &e)
{
    PodcastFunding funding;
    funding.setUrl(urlAttr(e, "url"));
    funding.setText(trimmedText(e));
    return funding;
}

PodcastPerson personOf(const QDomElement &e)
{
    PodcastPerson person;
    person.setName(trimmedText(e));
    person.setRole(attrOr(e, "role", "host"));
    person.setGroup(attrOr(e, "group", "cast"));
    person.setImg(urlAttr(e, "img"));
    person.setHref(urlAttr(e, "href"));
    return person;
}

PodcastLocation locationOf(const QDomElement &e)
{
    PodcastLocation location;
    location.setName(trimmedText(e));
    location.setRel(attrOr(e, "rel", "subject"));
    location.setGeo(attr(e, "geo"));
    location.setOsm(attr(e, "osm"));
    location.setCountry(attr(e, "country"));
    return location;
}

PodcastLicense licenseOf(const QDomElement &e)
{
    PodcastLicense license;
    license.setName(trimmedText(e));
    license.setUrl(urlAttr(e, "url"));
    return license;
}

PodcastTxt txtOf(const QDomElement &e)
{
    PodcastTxt txt;
    txt.setText(trimmedText(e));
    txt.setPurpose(attr(e, "purpose"));
    return txt;
}

PodcastRemoteItem remoteItemOf(const QDomElement &e)
{
    PodcastRemoteItem item;
    item.setFeedGuid(attr(e, "feedGuid"));
    item.setFeedUrl(urlAttr(e, "feedUrl"));
    item.setItemGuid(attr(e, "itemGuid"));
    item.setMedium(attr(e, "medium"));
    item.setTitle(attr(e, "title"));
    return item;
}

PodcastSocialInteract socialInteractOf(const QDomElement &e)
{
    PodcastSocialInteract social;
    social.setProtocol(attr(e, "protocol"));
    social.setUri(urlAttr(e, "uri"));
    social.setAccountId(attr(e, "accountId"));
    social.setAccountUrl(urlAttr(e, "accountUrl"));
    social.setPriority(readInteger(e.attribute(QStringLiteral("priority"))));
    return social;
}

QList<PodcastValueRecipient> recipientsOf(const QDomElement &e)
{
    QList<PodcastValueRecipient> list;
    const QList<QDomElement> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("valueRecipient"));
    for (const QDomElement &child : children) {
        PodcastValueRecipient recipient;
        recipient.setName(attr(child, "name"));
        recipient.setType(attr(child, "type"));
        recipient.setAddress(attr(child, "address"));
        recipient.setSplit(readBigCount(child.attribute(QStringLiteral("split"))));
        recipient.setFee(readTrueFalse(child.attribute(QStringLiteral("fee"))).value_or(false));
        recipient.setCustomKey(attr(child, "customKey"));
        recipient.setCustomValue(attr(child, "customValue"));
        list.append(recipient);
    }
    return list;
}

PodcastValue valueOf(const QDomElement &e)
{
    PodcastValue value;
    value.setType(attr(e, "type"));
    value.setMethod(attr(e, "method"));
    value.setSuggested(readDecimal(e.attribute(QStringLiteral("suggested"))));
    value.setRecipients(recipientsOf(e));
    QList<PodcastValueTimeSplit> splits;
    const QList<QDomElement> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("valueTimeSplit"));
    for (const QDomElement &child : children) {
        PodcastValueTimeSplit split;
        split.setStartTime(readDecimal(child.attribute(QStringLiteral("startTime"))));
        split.setDuration(readDecimal(child.attribute(QStringLiteral("duration"))));
        split.setRemoteStartTime(readDecimal(child.attribute(QStringLiteral("remoteStartTime"))).value_or(0));
        // Out-of-range percentages are clamped, not dropped: the namespace says so.
        const QString percentage = child.attribute(QStringLiteral("remotePercentage")).trimmed();
        std::optional<double> share = readDecimal(percentage);
        if (!share && percentage.startsWith(QLatin1Char('-')) && readDecimal(percentage.mid(1)))
            share = 0;
        split.setRemotePercentage(qBound(0.0, share.value_or(100), 100.0));
        const QList<QDomElement> remote = typedChildren(child, TypedNamespace::Podcast, QStringLiteral("remoteItem"));
        if (!remote.isEmpty())
            split.setRemoteItem(remoteItemOf(remote.first()));
        split.setRecipients(recipientsOf(child));
        splits.append(split);
    }
    value.setTimeSplits(splits);
    return value;
}

} // namespace

void readPodcastChannelChild(const QDomElement &e, PodcastFeed &v)
{
    const QString name = e.localName();
    if (name == QLatin1String("locked")) {
        if (!v.locked()) {
            v.setLocked(readYesNo(e.text()));
            v.setLockedOwner(attr(e, "owner"));
        }
    } else if (name == QLatin1String("funding")) {
        appendTo(v, &PodcastFeed::fundings, &PodcastFeed::setFundings, fundingOf(e));
    } else if (name == QLatin1String("guid")) {
        if (v.guid().isEmpty())
            v.setGuid(trimmedText(e));
    } else if (name == QLatin1String("person")) {
        appendTo(v, &PodcastFeed::persons, &PodcastFeed::setPersons, personOf(e));
    } else if (name == QLatin1String("location")) {
        appendTo(v, &PodcastFeed::locations, &PodcastFeed::setLocations, locationOf(e));
    } else if (name == QLatin1String("trailer")) {
        PodcastTrailer trailer;
        trailer.setTitle(trimmedText(e));
        trailer.setUrl(urlAttr(e, "url"));
        trailer.setPubDate(parseDate(attr(e, "pubdate"), RFC822));
        trailer.setLength(readBigCount(e.attribute(QStringLiteral("length"))));
        trailer.setType(attr(e, "type"));
        trailer.setSeason(readCount(e.attribute(QStringLiteral("season"))));
        appendTo(v, &PodcastFeed::trailers, &PodcastFeed::setTrailers, trailer);
    } else if (name == QLatin1String("license")) {
        if (v.license().isNull())
            v.setLicense(licenseOf(e));
    } else if (name == QLatin1String("medium")) {
        if (v.medium().isEmpty())
            v.setMedium(trimmedText(e));
    } else if (name == QLatin1String("value")) {
        appendTo(v, &PodcastFeed::values, &PodcastFeed::setValues, valueOf(e));
    } else if (name == QLatin1String("txt")) {
        appendTo(v, &PodcastFeed::txts, &PodcastFeed::setTxts, txtOf(e));
    } else if (name == QLatin1String("remoteItem")) {
        appendTo(v, &PodcastFeed::remoteItems, &PodcastFeed::setRemoteItems, remoteItemOf(e));
    } else if (name == QLatin1String("podroll")) {
        QList<PodcastRemoteItem> podroll = v.podroll();
        const QList<QDomElement> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("remoteItem"));
        for (const QDomElement &child : children)
            podroll.append(remoteItemOf(child));
        v.setPodroll(podroll);
    } else if (name == QLatin1String("updateFrequency")) {
        if (v.updateFrequency().isNull()) {
            PodcastUpdateFrequency frequency;
            frequency.setText(trimmedText(e));
            frequency.setComplete(readTrueFalse(e.attribute(QStringLiteral("complete"))).value_or(false));
            frequency.setDtstart(parseDate(attr(e, "dtstart"), ISO8601));
            frequency.setRrule(attr(e, "rrule"));
            v.setUpdateFrequency(frequency);
        }
    } else if (name == QLatin1String("block")) {
        PodcastBlock block;
        block.setBlocked(readYesNo(e.text()));
        block.setId(attr(e, "id"));
        appendTo(v, &PodcastFeed::blocks, &PodcastFeed::setBlocks, block);
    } else if (name == QLatin1String("podping")) {
        if (!v.hasPodping()) {
            v.setHasPodping(true);
            v.setUsesPodping(readTrueFalse(e.attribute(QStringLiteral("usesPodping"))));
        }
    } else if (name == QLatin1String("socialInteract")) {
        appendTo(v, &PodcastFeed::socialInteracts, &PodcastFeed::setSocialInteracts, socialInteractOf(e));
    }
}

void readPodcastItemChild(const QDomElement &e, PodcastItem &v)
{
    const QString name = e.localName();
    if (name == QLatin1String("transcript")) {
        PodcastTranscript transcript;
        transcript.setUrl(urlAttr(e, "url"));
        transcript.setType(attr(e, "type"));
        transcript.setLanguage(attr(e, "language"));
        transcript.setRel(attr(e, "rel"));
        appendTo(v, &PodcastItem::transcripts, &PodcastItem::setTranscripts, transcript);
    } else if (name == QLatin1String("chapters")) {
        if (v.chapters().isNull()) {
            PodcastChapters chapters;
            chapters.setUrl(urlAttr(e, "url"));
            chapters.setType(attr(e, "type"));
            v.setChapters(chapters);
        }
    } else if (name == QLatin1String("soundbite")) {
        PodcastSoundbite soundbite;
        soundbite.setStartTime(readDecimal(e.attribute(QStringLiteral("startTime"))));
        soundbite.setDuration(readDecimal(e.attribute(QStringLiteral("duration"))));
        soundbite.setTitle(trimmedText(e));
        appendTo(v, &PodcastItem::soundbites, &PodcastItem::setSoundbites, soundbite);
    } else if (name == QLatin1String("person")) {
        appendTo(v, &PodcastItem::persons, &PodcastItem::setPersons, personOf(e));
    } else if (name == QLatin1String("location")) {
        appendTo(v, &PodcastItem::locations, &PodcastItem::setLocations, locationOf(e));
    } else if (name == QLatin1String("season")) {
        if (!v.season()) {
            v.setSeason(readCount(e.text()));
            v.setSeasonName(attr(e, "name"));
        }
    } else if (name == QLatin1String("episode")) {
        if (!v.episode()) {
            v.setEpisode(readDecimal(e.text()));
            v.setEpisodeDisplay(attr(e, "display"));
        }
    } else if (name == QLatin1String("license")) {
        if (v.license().isNull())
            v.setLicense(licenseOf(e));
    } else if (name == QLatin1String("alternateEnclosure")) {
        PodcastAlternateEnclosure alternate;
        alternate.setType(attr(e, "type"));
        alternate.setLength(readBigCount(e.attribute(QStringLiteral("length"))));
        alternate.setBitrate(readDecimal(e.attribute(QStringLiteral("bitrate"))));
        alternate.setHeight(readCount(e.attribute(QStringLiteral("height"))));
        alternate.setLang(attr(e, "lang"));
        alternate.setTitle(attr(e, "title"));
        alternate.setRel(attr(e, "rel"));
        alternate.setCodecs(attr(e, "codecs"));
        alternate.setDefault(readTrueFalse(e.attribute(QStringLiteral("default"))).value_or(false));
        QList<PodcastSource> sources;
        for (QDomElement child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Podcast)
                continue;
            if (child.localName() == QLatin1String("source")) {
                PodcastSource source;
                source.setUri(urlAttr(child, "uri"));
                source.setContentType(attr(child, "contentType"));
                sources.append(source);
            } else if (child.localName() == QLatin1String("integrity") && alternate.integrity().isNull()) {
                PodcastIntegrity integrity;
                integrity.setType(attr(child, "type"));
                integrity.setValue(attr(child, "value"));
                alternate.setIntegrity(integrity);
            }
        }
        alternate.setSources(sources);
        appendTo(v, &PodcastItem::alternateEnclosures, &PodcastItem::setAlternateEnclosures, alternate);
    } else if (name == QLatin1String("value")) {
        appendTo(v, &PodcastItem::values, &PodcastItem::setValues, valueOf(e));
    } else if (name == QLatin1String("txt")) {
        appendTo(v, &PodcastItem::txts, &PodcastItem::setTxts, txtOf(e));
    } else if (name == QLatin1String("socialInteract")) {
        appendTo(v, &PodcastItem::socialInteracts, &PodcastItem::setSocialInteracts, socialInteractOf(e));
    } else if (name == QLatin1String("funding")) {
        appendTo(v, &PodcastItem::fundings, &PodcastItem::setFundings, fundingOf(e));
    }
}

} // namespace impl
} // namespace Varnel
