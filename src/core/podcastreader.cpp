// The Podcasting 2.0 children of a channel and an item as typed values.
#include "typedreaders_p.h"
#include "xmltree_p.h"

#include "elementwrapper_p.h"
#include "valuerules_p.h"

#include "datetools.h"

namespace Varnel {
namespace impl {

namespace {

// Like the helpers after it, a template over the element type, so that QDomElement and XmlElement
// go through the same mapping. Attributes are read through the list built from the element, the
// text from the element itself. A value is returned for each element, even one that carries
// neither url nor text, so a bare element still adds an entry to the caller's list.
template<typename E>
PodcastFunding fundingOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastFunding funding;
    funding.setUrl(a.url(QStringLiteral("url")));
    funding.setText(trimmedText(e));
    return funding;
}

// Serves channel and item alike. An element that has only a name comes back with role "host" and
// group "cast", so consumers need no fallback of their own.
template<typename E>
PodcastPerson personOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastPerson person;
    person.setName(trimmedText(e));
    // The rarely written group last: once the attributes an element has are found, the
    // rest are not looked up.
    person.setRole(a.textOr(QStringLiteral("role"), QStringLiteral("host")));
    person.setImg(a.url(QStringLiteral("img")));
    person.setHref(a.url(QStringLiteral("href")));
    person.setGroup(a.textOr(QStringLiteral("group"), QStringLiteral("cast")));
    return person;
}

template<typename E>
PodcastLocation locationOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastLocation location;
    location.setName(trimmedText(e));
    // A location without a rel counts as being about the subject. The attributes after it have no
    // such default and are passed on as found.
    location.setRel(a.textOr(QStringLiteral("rel"), QStringLiteral("subject")));
    location.setGeo(a.text(QStringLiteral("geo")));
    location.setOsm(a.text(QStringLiteral("osm")));
    location.setCountry(a.text(QStringLiteral("country")));
    return location;
}

template<typename E>
PodcastLicense licenseOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastLicense license;
    license.setName(trimmedText(e));
    license.setUrl(a.url(QStringLiteral("url")));
    return license;
}

template<typename E>
PodcastTxt txtOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastTxt txt;
    txt.setText(trimmedText(e));
    txt.setPurpose(a.text(QStringLiteral("purpose")));
    return txt;
}

// Shared by three places: remoteItem directly in a channel, the entries of a podroll, and the
// remote item of a value time split. A change here reaches all of them.
template<typename E>
PodcastRemoteItem remoteItemOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastRemoteItem item;
    item.setFeedGuid(a.text(QStringLiteral("feedGuid")));
    item.setFeedUrl(a.url(QStringLiteral("feedUrl")));
    item.setItemGuid(a.text(QStringLiteral("itemGuid")));
    item.setMedium(a.text(QStringLiteral("medium")));
    item.setTitle(a.text(QStringLiteral("title")));
    return item;
}

template<typename E>
PodcastSocialInteract socialInteractOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastSocialInteract social;
    social.setProtocol(a.text(QStringLiteral("protocol")));
    social.setUri(a.url(QStringLiteral("uri")));
    social.setAccountId(a.text(QStringLiteral("accountId")));
    social.setAccountUrl(a.url(QStringLiteral("accountUrl")));
    social.setPriority(readInteger(a.text(QStringLiteral("priority"))));
    return social;
}

// Collects the valueRecipient children of whichever element is passed in. valueOf calls it once
// for the value itself and once for each time split, so the two levels share one set of parsing
// rules. No such children gives an empty list.
template<typename E>
QList<PodcastValueRecipient> recipientsOf(const E &e)
{
    QList<PodcastValueRecipient> list;
    const QList<E> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("valueRecipient"));
    for (const E &child : children) {
        const BasicAttributeList ca(child);
        PodcastValueRecipient recipient;
        recipient.setName(ca.text(QStringLiteral("name")));
        recipient.setType(ca.text(QStringLiteral("type")));
        recipient.setAddress(ca.text(QStringLiteral("address")));
        // The split is stored as read for each recipient; nothing here adds the shares up or
        // scales them to a total.
        recipient.setSplit(readBigCount(ca.text(QStringLiteral("split"))));
        // A fee attribute that is missing or not readable as true or false makes an ordinary
        // recipient, not a fee.
        recipient.setFee(readTrueFalse(ca.text(QStringLiteral("fee"))).value_or(false));
        recipient.setCustomKey(ca.text(QStringLiteral("customKey")));
        recipient.setCustomValue(ca.text(QStringLiteral("customValue")));
        list.append(recipient);
    }
    return list;
}

// Builds the value in two layers: its own recipients first, then the time splits, each of which
// may carry recipients and a remote item of its own. Used for channel and item.
template<typename E>
PodcastValue valueOf(const E &e)
{
    const BasicAttributeList a(e);
    PodcastValue value;
    value.setType(a.text(QStringLiteral("type")));
    value.setMethod(a.text(QStringLiteral("method")));
    value.setSuggested(readDecimal(a.text(QStringLiteral("suggested"))));
    value.setRecipients(recipientsOf(e));
    QList<PodcastValueTimeSplit> splits;
    const QList<E> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("valueTimeSplit"));
    for (const E &child : children) {
        const BasicAttributeList ca(child);
        PodcastValueTimeSplit split;
        split.setStartTime(readDecimal(ca.text(QStringLiteral("startTime"))));
        split.setDuration(readDecimal(ca.text(QStringLiteral("duration"))));
        // The remote start alone falls back to 0, the beginning of the remote item. Start time and
        // duration get no fallback here, so their readers' result is handed on as it is.
        split.setRemoteStartTime(readDecimal(ca.text(QStringLiteral("remoteStartTime"))).value_or(0));
        // Out-of-range percentages are clamped, not dropped: the namespace says so.
        const QString percentage = ca.text(QStringLiteral("remotePercentage"));
        // Kept as an optional until the clamp, because "no number" and "a number out of range" end
        // differently: the first becomes 100, the second the nearest bound.
        std::optional<double> share = readDecimal(percentage);
        // Catches a negative number that readDecimal gives no value for. With "-5", if the whole
        // text yields nothing but "5" after the minus does, the share becomes 0. Without this step
        // it would fall through to the default of 100, the opposite end of the range. Text such as
        // "-x" still has no number after the minus and takes the default.
        if (!share && percentage.startsWith(QLatin1Char('-')) && readDecimal(percentage.mid(1)))
            share = 0;
        // The default is applied before the clamp. So 150 becomes 100, 40 stays 40, and a
        // percentage without a readable number becomes 100.
        split.setRemotePercentage(qBound(0.0, share.value_or(100), 100.0));
        const QList<E> remote = typedChildren(child, TypedNamespace::Podcast, QStringLiteral("remoteItem"));
        // Only the first remoteItem of a split is used. Without one the split keeps its
        // default-constructed item; the check is also needed because first() must not be called on
        // an empty list.
        if (!remote.isEmpty())
            split.setRemoteItem(remoteItemOf(remote.first()));
        // Reads from child, not from e, so that the split gets its own recipients and not those of
        // the enclosing value.
        split.setRecipients(recipientsOf(child));
        splits.append(split);
    }
    value.setTimeSplits(std::move(splits));
    return value;
}

} // namespace

// Handles one child of a channel per call and adds it to what earlier calls left in v. Repeatable
// elements are appended in call order, while single ones are taken only as long as their field is
// still unset, so children must be passed in document order for the first to win. Only name is
// compared, exactly and with case; the caller must have settled the namespace. An unknown name
// leaves v untouched.
template<typename E>
void readPodcastChannelChild(const E &e, const QString &name, PodcastFeed &v)
{
    const BasicAttributeList a(e);
    if (name == QStringLiteral("locked")) {
        // The test looks at the locked value alone, and value and owner are written together. An
        // element that leaves locked() unset lets a later one replace both, so an owner is never
        // paired with another element's value.
        if (!v.locked()) {
            v.setLocked(readYesNo(elementText(e)));
            v.setLockedOwner(a.text(QStringLiteral("owner")));
        }
    } else if (name == QStringLiteral("funding")) {
        appendTo(v, &PodcastFeed::fundings, &PodcastFeed::setFundings, fundingOf(e));
    } else if (name == QStringLiteral("guid")) {
        // An element whose trimmed text is empty does not use up the slot; a later guid can still
        // fill it.
        if (v.guid().isEmpty())
            v.setGuid(trimmedText(e));
    } else if (name == QStringLiteral("person")) {
        appendTo(v, &PodcastFeed::persons, &PodcastFeed::setPersons, personOf(e));
    } else if (name == QStringLiteral("location")) {
        appendTo(v, &PodcastFeed::locations, &PodcastFeed::setLocations, locationOf(e));
    } else if (name == QStringLiteral("trailer")) {
        PodcastTrailer trailer;
        trailer.setTitle(trimmedText(e));
        trailer.setUrl(a.url(QStringLiteral("url")));
        // The attribute is spelled pubdate, all in lower case, and is parsed as an RFC 822 date,
        // unlike the ISO 8601 dtstart of the update frequency.
        trailer.setPubDate(parseDate(a.text(QStringLiteral("pubdate")), RFC822));
        trailer.setLength(readBigCount(a.text(QStringLiteral("length"))));
        trailer.setType(a.text(QStringLiteral("type")));
        trailer.setSeason(readCount(a.text(QStringLiteral("season"))));
        appendTo(v, &PodcastFeed::trailers, &PodcastFeed::setTrailers, std::move(trailer));
    } else if (name == QStringLiteral("license")) {
        if (v.license().isNull())
            v.setLicense(licenseOf(e));
    } else if (name == QStringLiteral("medium")) {
        if (v.medium().isEmpty())
            v.setMedium(trimmedText(e));
    } else if (name == QStringLiteral("value")) {
        appendTo(v, &PodcastFeed::values, &PodcastFeed::setValues, valueOf(e));
    } else if (name == QStringLiteral("txt")) {
        appendTo(v, &PodcastFeed::txts, &PodcastFeed::setTxts, txtOf(e));
    } else if (name == QStringLiteral("remoteItem")) {
        appendTo(v, &PodcastFeed::remoteItems, &PodcastFeed::setRemoteItems, remoteItemOf(e));
    } else if (name == QStringLiteral("podroll")) {
        // Starts from the list already in v, so several podroll elements merge into one list in
        // order instead of the last replacing the others.
        QList<PodcastRemoteItem> podroll = v.podroll();
        const QList<E> children = typedChildren(e, TypedNamespace::Podcast, QStringLiteral("remoteItem"));
        for (const E &child : children)
            podroll.append(remoteItemOf(child));
        v.setPodroll(std::move(podroll));
    } else if (name == QStringLiteral("updateFrequency")) {
        if (v.updateFrequency().isNull()) {
            PodcastUpdateFrequency frequency;
            frequency.setText(trimmedText(e));
            frequency.setComplete(readTrueFalse(a.text(QStringLiteral("complete"))).value_or(false));
            frequency.setDtstart(parseDate(a.text(QStringLiteral("dtstart")), ISO8601));
            frequency.setRrule(a.text(QStringLiteral("rrule")));
            v.setUpdateFrequency(std::move(frequency));
        }
    } else if (name == QStringLiteral("block")) {
        PodcastBlock block;
        block.setBlocked(readYesNo(elementText(e)));
        block.setId(a.text(QStringLiteral("id")));
        appendTo(v, &PodcastFeed::blocks, &PodcastFeed::setBlocks, std::move(block));
    } else if (name == QStringLiteral("podping")) {
        // A separate flag records that the element was seen, since its usesPodping attribute may
        // be missing or unreadable. The first podping therefore wins even when it yields no value.
        if (!v.hasPodping()) {
            v.setHasPodping(true);
            v.setUsesPodping(readTrueFalse(a.text(QStringLiteral("usesPodping"))));
        }
    } else if (name == QStringLiteral("socialInteract")) {
        appendTo(v, &PodcastFeed::socialInteracts, &PodcastFeed::setSocialInteracts, socialInteractOf(e));
    }
}

// The item counterpart of readPodcastChannelChild, with the same contract: one child per call, in
// document order, namespace settled by the caller, unknown names ignored. The elements known to
// both go through the same helpers, so they read alike at either level.
template<typename E>
void readPodcastItemChild(const E &e, const QString &name, PodcastItem &v)
{
    const BasicAttributeList a(e);
    if (name == QStringLiteral("transcript")) {
        PodcastTranscript transcript;
        transcript.setUrl(a.url(QStringLiteral("url")));
        transcript.setType(a.text(QStringLiteral("type")));
        transcript.setLanguage(a.text(QStringLiteral("language")));
        transcript.setRel(a.text(QStringLiteral("rel")));
        appendTo(v, &PodcastItem::transcripts, &PodcastItem::setTranscripts, std::move(transcript));
    } else if (name == QStringLiteral("chapters")) {
        if (v.chapters().isNull()) {
            PodcastChapters chapters;
            chapters.setUrl(a.url(QStringLiteral("url")));
            chapters.setType(a.text(QStringLiteral("type")));
            v.setChapters(std::move(chapters));
        }
    } else if (name == QStringLiteral("soundbite")) {
        PodcastSoundbite soundbite;
        soundbite.setStartTime(readDecimal(a.text(QStringLiteral("startTime"))));
        soundbite.setDuration(readDecimal(a.text(QStringLiteral("duration"))));
        soundbite.setTitle(trimmedText(e));
        appendTo(v, &PodcastItem::soundbites, &PodcastItem::setSoundbites, std::move(soundbite));
    } else if (name == QStringLiteral("person")) {
        appendTo(v, &PodcastItem::persons, &PodcastItem::setPersons, personOf(e));
    } else if (name == QStringLiteral("location")) {
        appendTo(v, &PodcastItem::locations, &PodcastItem::setLocations, locationOf(e));
    } else if (name == QStringLiteral("season")) {
        // Number and name are written together, so a season whose number stays unset can be
        // replaced as a whole by a later element, name included.
        if (!v.season()) {
            v.setSeason(readCount(elementText(e)));
            v.setSeasonName(a.text(QStringLiteral("name")));
        }
    } else if (name == QStringLiteral("episode")) {
        if (!v.episode()) {
            // Read as a decimal where the season is read as a count, so a text such as 12.5 can
            // stand for an episode.
            v.setEpisode(readDecimal(elementText(e)));
            v.setEpisodeDisplay(a.text(QStringLiteral("display")));
        }
    } else if (name == QStringLiteral("license")) {
        if (v.license().isNull())
            v.setLicense(licenseOf(e));
    } else if (name == QStringLiteral("alternateEnclosure")) {
        PodcastAlternateEnclosure alternate;
        // Those most alternates carry first, the video and language ones after.
        alternate.setType(a.text(QStringLiteral("type")));
        alternate.setLength(readBigCount(a.text(QStringLiteral("length"))));
        alternate.setBitrate(readDecimal(a.text(QStringLiteral("bitrate"))));
        alternate.setTitle(a.text(QStringLiteral("title")));
        alternate.setHeight(readCount(a.text(QStringLiteral("height"))));
        alternate.setLang(a.text(QStringLiteral("lang")));
        alternate.setRel(a.text(QStringLiteral("rel")));
        alternate.setCodecs(a.text(QStringLiteral("codecs")));
        alternate.setDefault(readTrueFalse(a.text(QStringLiteral("default"))).value_or(false));
        QList<PodcastSource> sources;
        // Walks the child elements once for both source and integrity instead of collecting each
        // by name. Sources keep their document order.
        for (E child = e.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            // Comes before the local name is looked at, so that a source or integrity element from
            // another namespace is not mistaken for the podcast one.
            if (typedNamespaceOf(child.namespaceURI()) != TypedNamespace::Podcast)
                continue;
            const BasicAttributeList ca(child);
            if (child.localName() == QStringLiteral("source")) {
                PodcastSource source;
                source.setUri(ca.url(QStringLiteral("uri")));
                source.setContentType(ca.text(QStringLiteral("contentType")));
                // Each source is kept, even with an empty uri; picking a usable one is left to the
                // reader of the list.
                sources.append(source);
            } else if (child.localName() == QStringLiteral("integrity") && alternate.integrity().isNull()) {
                // Reached only while the alternate's integrity is still null, so the first one
                // that sets it stays and later ones are passed over.
                PodcastIntegrity integrity;
                integrity.setType(ca.text(QStringLiteral("type")));
                integrity.setValue(ca.text(QStringLiteral("value")));
                alternate.setIntegrity(std::move(integrity));
            }
        }
        alternate.setSources(std::move(sources));
        appendTo(v, &PodcastItem::alternateEnclosures, &PodcastItem::setAlternateEnclosures, std::move(alternate));
    } else if (name == QStringLiteral("value")) {
        appendTo(v, &PodcastItem::values, &PodcastItem::setValues, valueOf(e));
    } else if (name == QStringLiteral("txt")) {
        appendTo(v, &PodcastItem::txts, &PodcastItem::setTxts, txtOf(e));
    } else if (name == QStringLiteral("socialInteract")) {
        appendTo(v, &PodcastItem::socialInteracts, &PodcastItem::setSocialInteracts, socialInteractOf(e));
    } else if (name == QStringLiteral("funding")) {
        appendTo(v, &PodcastItem::fundings, &PodcastItem::setFundings, fundingOf(e));
    }
}

// The readers for the DOM and for the element tree.
template void readPodcastChannelChild<QDomElement>(const QDomElement &, const QString &, PodcastFeed &);
// The template bodies are in this source file, so other source files can link only against the
// instantiations listed here. Another element type needs its own pair, one for the channel reader
// and one for the item reader; the helpers above are then instantiated along with them.
template void readPodcastChannelChild<XmlElement>(const XmlElement &, const QString &, PodcastFeed &);
template void readPodcastItemChild<QDomElement>(const QDomElement &, const QString &, PodcastItem &);
template void readPodcastItemChild<XmlElement>(const XmlElement &, const QString &, PodcastItem &);

} // namespace impl
} // namespace Varnel
