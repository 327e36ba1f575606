#ifndef VARNEL_CORE_PODCAST_H
#define VARNEL_CORE_PODCAST_H

// The Podcasting 2.0 values of a channel and an item, as plain values.

#include "varnel_export.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Varnel {

/**
 * One podcast:funding link; null when not set.
 */
class VARNEL_EXPORT PodcastFunding
{
public:
    /** The donation or membership page, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** The text to show with the link; empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }

    /** True when every field holds what a default-constructed PodcastFunding holds. */
    bool isNull() const { return *this == PodcastFunding(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastFunding &other) const
    {
        return m_url == other.m_url && m_text == other.m_text;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastFunding &other) const { return !(*this == other); }

private:
    QString m_url;
    QString m_text;
};

/**
 * One podcast:person; null when not set.
 */
class VARNEL_EXPORT PodcastPerson
{
public:
    /** The person's name or alias; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The role as written, "host" when the element gives none. */
    QString role() const { return m_role; }
    /** Sets role(). */
    void setRole(QString value) { m_role = std::move(value); }
    /** The group as written, "cast" when the element gives none. */
    QString group() const { return m_group; }
    /** Sets group(). */
    void setGroup(QString value) { m_group = std::move(value); }
    /** The picture URL, resolved; empty when not set. */
    QString img() const { return m_img; }
    /** Sets img(). */
    void setImg(QString value) { m_img = std::move(value); }
    /** The homepage URL, resolved; empty when not set. */
    QString href() const { return m_href; }
    /** Sets href(). */
    void setHref(QString value) { m_href = std::move(value); }

    /** True when every field holds what a default-constructed PodcastPerson holds. */
    bool isNull() const { return *this == PodcastPerson(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastPerson &other) const
    {
        return m_name == other.m_name
            && m_role == other.m_role
            && m_group == other.m_group
            && m_img == other.m_img
            && m_href == other.m_href;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastPerson &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_role;
    QString m_group;
    QString m_img;
    QString m_href;
};

/**
 * One podcast:location (also the location of a chapter); null when not set.
 */
class VARNEL_EXPORT PodcastLocation
{
public:
    /** The human-readable place; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** "subject" or "creator" as written; "subject" when a podcast:location leaves it out, empty for chapters. */
    QString rel() const { return m_rel; }
    /** Sets rel(). */
    void setRel(QString value) { m_rel = std::move(value); }
    /** The geo URI, for example "geo:30.2,-97.7"; empty when not set. */
    QString geo() const { return m_geo; }
    /** Sets geo(). */
    void setGeo(QString value) { m_geo = std::move(value); }
    /** The OpenStreetMap object, for example "R113314"; empty when not set. */
    QString osm() const { return m_osm; }
    /** Sets osm(). */
    void setOsm(QString value) { m_osm = std::move(value); }
    /** The two-letter country code; empty when not set. */
    QString country() const { return m_country; }
    /** Sets country(). */
    void setCountry(QString value) { m_country = std::move(value); }

    /** True when every field holds what a default-constructed PodcastLocation holds. */
    bool isNull() const { return *this == PodcastLocation(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastLocation &other) const
    {
        return m_name == other.m_name
            && m_rel == other.m_rel
            && m_geo == other.m_geo
            && m_osm == other.m_osm
            && m_country == other.m_country;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastLocation &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_rel;
    QString m_geo;
    QString m_osm;
    QString m_country;
};

/**
 * One podcast:trailer; null when not set.
 */
class VARNEL_EXPORT PodcastTrailer
{
public:
    /** The trailer title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** The media URL, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** The pubdate, seconds since the epoch (UTC); 0 when absent or not a date. */
    uint pubDate() const { return m_pubDate; }
    /** Sets pubDate(). */
    void setPubDate(uint value) { m_pubDate = value; }
    /** Size in bytes; std::nullopt when not set. */
    std::optional<qint64> length() const { return m_length; }
    /** Sets length(). */
    void setLength(std::optional<qint64> value) { m_length = std::move(value); }
    /** The MIME type; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The season it is the trailer of; std::nullopt when not set. */
    std::optional<int> season() const { return m_season; }
    /** Sets season(). */
    void setSeason(std::optional<int> value) { m_season = std::move(value); }

    /** True when every field holds what a default-constructed PodcastTrailer holds. */
    bool isNull() const { return *this == PodcastTrailer(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastTrailer &other) const
    {
        return m_title == other.m_title
            && m_url == other.m_url
            && m_pubDate == other.m_pubDate
            && m_length == other.m_length
            && m_type == other.m_type
            && m_season == other.m_season;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastTrailer &other) const { return !(*this == other); }

private:
    QString m_title;
    QString m_url;
    uint m_pubDate = 0;
    std::optional<qint64> m_length;
    QString m_type;
    std::optional<int> m_season;
};

/**
 * A podcast:license; null when not set.
 */
class VARNEL_EXPORT PodcastLicense
{
public:
    /** The license identifier or name as written (compare case-insensitively); empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The url attribute, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }

    /** True when every field holds what a default-constructed PodcastLicense holds. */
    bool isNull() const { return *this == PodcastLicense(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastLicense &other) const
    {
        return m_name == other.m_name && m_url == other.m_url;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastLicense &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_url;
};

/**
 * One podcast:remoteItem, a pointer to another feed or item; null when not set.
 */
class VARNEL_EXPORT PodcastRemoteItem
{
public:
    /** The podcast:guid of the other feed; empty when not set. */
    QString feedGuid() const { return m_feedGuid; }
    /** Sets feedGuid(). */
    void setFeedGuid(QString value) { m_feedGuid = std::move(value); }
    /** Its URL, resolved; empty when not set. */
    QString feedUrl() const { return m_feedUrl; }
    /** Sets feedUrl(). */
    void setFeedUrl(QString value) { m_feedUrl = std::move(value); }
    /** The guid of an item in it; empty when not set. */
    QString itemGuid() const { return m_itemGuid; }
    /** Sets itemGuid(). */
    void setItemGuid(QString value) { m_itemGuid = std::move(value); }
    /** Its medium as written; empty when not set (podcast is then meant). */
    QString medium() const { return m_medium; }
    /** Sets medium(). */
    void setMedium(QString value) { m_medium = std::move(value); }
    /** A display title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }

    /** True when every field holds what a default-constructed PodcastRemoteItem holds. */
    bool isNull() const { return *this == PodcastRemoteItem(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastRemoteItem &other) const
    {
        return m_feedGuid == other.m_feedGuid
            && m_feedUrl == other.m_feedUrl
            && m_itemGuid == other.m_itemGuid
            && m_medium == other.m_medium
            && m_title == other.m_title;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastRemoteItem &other) const { return !(*this == other); }

private:
    QString m_feedGuid;
    QString m_feedUrl;
    QString m_itemGuid;
    QString m_medium;
    QString m_title;
};

/**
 * One podcast:valueRecipient; null when not set.
 */
class VARNEL_EXPORT PodcastValueRecipient
{
public:
    /** The recipient's name; empty when not set. */
    QString name() const { return m_name; }
    /** Sets name(). */
    void setName(QString value) { m_name = std::move(value); }
    /** The address type, for example "node" or "lnaddress"; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The receiving address; empty when not set. */
    QString address() const { return m_address; }
    /** Sets address(). */
    void setAddress(QString value) { m_address = std::move(value); }
    /** Its share (a number of shares, not a percentage); std::nullopt when absent or malformed. */
    std::optional<qint64> split() const { return m_split; }
    /** Sets split(). */
    void setSplit(std::optional<qint64> value) { m_split = std::move(value); }
    /** True when "fee" is "true" (taken off the top); false when absent or "false". */
    bool fee() const { return m_fee; }
    /** Sets fee(). */
    void setFee(bool value) { m_fee = value; }
    /** The custom record key; empty when not set. */
    QString customKey() const { return m_customKey; }
    /** Sets customKey(). */
    void setCustomKey(QString value) { m_customKey = std::move(value); }
    /** The custom record value; empty when not set. */
    QString customValue() const { return m_customValue; }
    /** Sets customValue(). */
    void setCustomValue(QString value) { m_customValue = std::move(value); }

    /** True when every field holds what a default-constructed PodcastValueRecipient holds. */
    bool isNull() const { return *this == PodcastValueRecipient(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastValueRecipient &other) const
    {
        return m_name == other.m_name
            && m_type == other.m_type
            && m_address == other.m_address
            && m_split == other.m_split
            && m_fee == other.m_fee
            && m_customKey == other.m_customKey
            && m_customValue == other.m_customValue;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastValueRecipient &other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_type;
    QString m_address;
    std::optional<qint64> m_split;
    bool m_fee = false;
    QString m_customKey;
    QString m_customValue;
};

/**
 * One podcast:valueTimeSplit, recipients for a stretch of the episode; null when not set.
 */
class VARNEL_EXPORT PodcastValueTimeSplit
{
public:
    /** Where it starts, in seconds; std::nullopt when absent or malformed. */
    std::optional<double> startTime() const { return m_startTime; }
    /** Sets startTime(). */
    void setStartTime(std::optional<double> value) { m_startTime = std::move(value); }
    /** How long it lasts, in seconds; std::nullopt when absent or malformed. */
    std::optional<double> duration() const { return m_duration; }
    /** Sets duration(). */
    void setDuration(std::optional<double> value) { m_duration = std::move(value); }
    /** The position in the remote item in seconds; 0 when not given. */
    double remoteStartTime() const { return m_remoteStartTime; }
    /** Sets remoteStartTime(). */
    void setRemoteStartTime(double value) { m_remoteStartTime = value; }
    /** The percentage that goes to the remote item, 0 to 100; 100 when not given. */
    double remotePercentage() const { return m_remotePercentage; }
    /** Sets remotePercentage(). */
    void setRemotePercentage(double value) { m_remotePercentage = value; }
    /** The remote item whose value block applies; null when not set. */
    PodcastRemoteItem remoteItem() const { return m_remoteItem; }
    /** Sets remoteItem(). */
    void setRemoteItem(PodcastRemoteItem value) { m_remoteItem = std::move(value); }
    /** The recipients for the stretch; empty when none. */
    const QList<PodcastValueRecipient> recipients() const { return m_recipients; }
    /** Sets recipients(). */
    void setRecipients(QList<PodcastValueRecipient> value) { m_recipients = std::move(value); }

    /** True when every field holds what a default-constructed PodcastValueTimeSplit holds. */
    bool isNull() const { return *this == PodcastValueTimeSplit(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastValueTimeSplit &other) const
    {
        return m_startTime == other.m_startTime
            && m_duration == other.m_duration
            && m_remoteStartTime == other.m_remoteStartTime
            && m_remotePercentage == other.m_remotePercentage
            && m_remoteItem == other.m_remoteItem
            && m_recipients == other.m_recipients;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastValueTimeSplit &other) const { return !(*this == other); }

private:
    std::optional<double> m_startTime;
    std::optional<double> m_duration;
    double m_remoteStartTime = 0;
    double m_remotePercentage = 100;
    PodcastRemoteItem m_remoteItem;
    QList<PodcastValueRecipient> m_recipients;
};

/**
 * One podcast:value block; null when not set.
 */
class VARNEL_EXPORT PodcastValue
{
public:
    /** The currency layer, for example "lightning"; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The payment method, for example "keysend"; empty when not set. */
    QString method() const { return m_method; }
    /** Sets method(). */
    void setMethod(QString value) { m_method = std::move(value); }
    /** The suggested amount; std::nullopt when absent or malformed. */
    std::optional<double> suggested() const { return m_suggested; }
    /** Sets suggested(). */
    void setSuggested(std::optional<double> value) { m_suggested = std::move(value); }
    /** The recipients in document order; empty when none. */
    const QList<PodcastValueRecipient> recipients() const { return m_recipients; }
    /** Sets recipients(). */
    void setRecipients(QList<PodcastValueRecipient> value) { m_recipients = std::move(value); }
    /** The time splits in document order; empty when none. */
    const QList<PodcastValueTimeSplit> timeSplits() const { return m_timeSplits; }
    /** Sets timeSplits(). */
    void setTimeSplits(QList<PodcastValueTimeSplit> value) { m_timeSplits = std::move(value); }

    /** True when every field holds what a default-constructed PodcastValue holds. */
    bool isNull() const { return *this == PodcastValue(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastValue &other) const
    {
        return m_type == other.m_type
            && m_method == other.m_method
            && m_suggested == other.m_suggested
            && m_recipients == other.m_recipients
            && m_timeSplits == other.m_timeSplits;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastValue &other) const { return !(*this == other); }

private:
    QString m_type;
    QString m_method;
    std::optional<double> m_suggested;
    QList<PodcastValueRecipient> m_recipients;
    QList<PodcastValueTimeSplit> m_timeSplits;
};

/**
 * A podcast:updateFrequency; null when not set.
 */
class VARNEL_EXPORT PodcastUpdateFrequency
{
public:
    /** The schedule label; empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }
    /** True when "complete" is "true"; false when absent or anything else. */
    bool complete() const { return m_complete; }
    /** Sets complete(). */
    void setComplete(bool value) { m_complete = value; }
    /** The dtstart date, seconds since the epoch (UTC); 0 when absent or not a date. */
    uint dtstart() const { return m_dtstart; }
    /** Sets dtstart(). */
    void setDtstart(uint value) { m_dtstart = value; }
    /** The RRULE as written; empty when not set. */
    QString rrule() const { return m_rrule; }
    /** Sets rrule(). */
    void setRrule(QString value) { m_rrule = std::move(value); }

    /** True when every field holds what a default-constructed PodcastUpdateFrequency holds. */
    bool isNull() const { return *this == PodcastUpdateFrequency(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastUpdateFrequency &other) const
    {
        return m_text == other.m_text
            && m_complete == other.m_complete
            && m_dtstart == other.m_dtstart
            && m_rrule == other.m_rrule;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastUpdateFrequency &other) const { return !(*this == other); }

private:
    QString m_text;
    bool m_complete = false;
    uint m_dtstart = 0;
    QString m_rrule;
};

/**
 * One podcast:txt; null when not set.
 */
class VARNEL_EXPORT PodcastTxt
{
public:
    /** The text; empty when not set. */
    QString text() const { return m_text; }
    /** Sets text(). */
    void setText(QString value) { m_text = std::move(value); }
    /** The purpose attribute; empty when not set. */
    QString purpose() const { return m_purpose; }
    /** Sets purpose(). */
    void setPurpose(QString value) { m_purpose = std::move(value); }

    /** True when every field holds what a default-constructed PodcastTxt holds. */
    bool isNull() const { return *this == PodcastTxt(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastTxt &other) const
    {
        return m_text == other.m_text && m_purpose == other.m_purpose;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastTxt &other) const { return !(*this == other); }

private:
    QString m_text;
    QString m_purpose;
};

/**
 * One podcast:block; null when not set.
 */
class VARNEL_EXPORT PodcastBlock
{
public:
    /** true for "yes", false for "no" (any case); std::nullopt for anything else. */
    std::optional<bool> isBlocked() const { return m_isBlocked; }
    /** Sets isBlocked(). */
    void setBlocked(std::optional<bool> value) { m_isBlocked = std::move(value); }
    /** The service the block is for; empty when it is for every service. */
    QString id() const { return m_id; }
    /** Sets id(). */
    void setId(QString value) { m_id = std::move(value); }

    /** True when every field holds what a default-constructed PodcastBlock holds. */
    bool isNull() const { return *this == PodcastBlock(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastBlock &other) const
    {
        return m_isBlocked == other.m_isBlocked && m_id == other.m_id;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastBlock &other) const { return !(*this == other); }

private:
    std::optional<bool> m_isBlocked;
    QString m_id;
};

/**
 * One podcast:socialInteract; null when not set.
 */
class VARNEL_EXPORT PodcastSocialInteract
{
public:
    /** The protocol, for example "activitypub" or "disabled"; empty when not set. */
    QString protocol() const { return m_protocol; }
    /** Sets protocol(). */
    void setProtocol(QString value) { m_protocol = std::move(value); }
    /** The root post of the thread, resolved; empty when not set. */
    QString uri() const { return m_uri; }
    /** Sets uri(). */
    void setUri(QString value) { m_uri = std::move(value); }
    /** The account of the root post's author; empty when not set. */
    QString accountId() const { return m_accountId; }
    /** Sets accountId(). */
    void setAccountId(QString value) { m_accountId = std::move(value); }
    /** That account's URL, resolved; empty when not set. */
    QString accountUrl() const { return m_accountUrl; }
    /** Sets accountUrl(). */
    void setAccountUrl(QString value) { m_accountUrl = std::move(value); }
    /** The display priority (lower first); std::nullopt when absent or malformed. */
    std::optional<int> priority() const { return m_priority; }
    /** Sets priority(). */
    void setPriority(std::optional<int> value) { m_priority = std::move(value); }

    /** True when every field holds what a default-constructed PodcastSocialInteract holds. */
    bool isNull() const { return *this == PodcastSocialInteract(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastSocialInteract &other) const
    {
        return m_protocol == other.m_protocol
            && m_uri == other.m_uri
            && m_accountId == other.m_accountId
            && m_accountUrl == other.m_accountUrl
            && m_priority == other.m_priority;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastSocialInteract &other) const { return !(*this == other); }

private:
    QString m_protocol;
    QString m_uri;
    QString m_accountId;
    QString m_accountUrl;
    std::optional<int> m_priority;
};

/**
 * One podcast:transcript; null when not set.
 */
class VARNEL_EXPORT PodcastTranscript
{
public:
    /** The transcript file, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Its MIME type; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** Its language as written; empty when not set (the channel language is then meant). */
    QString language() const { return m_language; }
    /** Sets language(). */
    void setLanguage(QString value) { m_language = std::move(value); }
    /** "captions" when it is a captions file; empty when not set. */
    QString rel() const { return m_rel; }
    /** Sets rel(). */
    void setRel(QString value) { m_rel = std::move(value); }

    /** True when every field holds what a default-constructed PodcastTranscript holds. */
    bool isNull() const { return *this == PodcastTranscript(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastTranscript &other) const
    {
        return m_url == other.m_url
            && m_type == other.m_type
            && m_language == other.m_language
            && m_rel == other.m_rel;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastTranscript &other) const { return !(*this == other); }

private:
    QString m_url;
    QString m_type;
    QString m_language;
    QString m_rel;
};

/**
 * A podcast:chapters link (read the file with readChapters()); null when not set.
 */
class VARNEL_EXPORT PodcastChapters
{
public:
    /** The chapters file, resolved; empty when not set. */
    QString url() const { return m_url; }
    /** Sets url(). */
    void setUrl(QString value) { m_url = std::move(value); }
    /** Its MIME type, usually "application/json+chapters"; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }

    /** True when every field holds what a default-constructed PodcastChapters holds. */
    bool isNull() const { return *this == PodcastChapters(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastChapters &other) const
    {
        return m_url == other.m_url && m_type == other.m_type;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastChapters &other) const { return !(*this == other); }

private:
    QString m_url;
    QString m_type;
};

/**
 * One podcast:soundbite; null when not set.
 */
class VARNEL_EXPORT PodcastSoundbite
{
public:
    /** Its start in the enclosure, in seconds; std::nullopt when absent or malformed. */
    std::optional<double> startTime() const { return m_startTime; }
    /** Sets startTime(). */
    void setStartTime(std::optional<double> value) { m_startTime = std::move(value); }
    /** Its length in seconds; std::nullopt when absent or malformed. */
    std::optional<double> duration() const { return m_duration; }
    /** Sets duration(). */
    void setDuration(std::optional<double> value) { m_duration = std::move(value); }
    /** Its title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }

    /** True when every field holds what a default-constructed PodcastSoundbite holds. */
    bool isNull() const { return *this == PodcastSoundbite(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastSoundbite &other) const
    {
        return m_startTime == other.m_startTime && m_duration == other.m_duration && m_title == other.m_title;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastSoundbite &other) const { return !(*this == other); }

private:
    std::optional<double> m_startTime;
    std::optional<double> m_duration;
    QString m_title;
};

/**
 * One podcast:source of an alternate enclosure; null when not set.
 */
class VARNEL_EXPORT PodcastSource
{
public:
    /** The URI (any scheme), resolved when relative; empty when not set. */
    QString uri() const { return m_uri; }
    /** Sets uri(). */
    void setUri(QString value) { m_uri = std::move(value); }
    /** The contentType attribute; empty when not set. */
    QString contentType() const { return m_contentType; }
    /** Sets contentType(). */
    void setContentType(QString value) { m_contentType = std::move(value); }

    /** True when every field holds what a default-constructed PodcastSource holds. */
    bool isNull() const { return *this == PodcastSource(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastSource &other) const
    {
        return m_uri == other.m_uri && m_contentType == other.m_contentType;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastSource &other) const { return !(*this == other); }

private:
    QString m_uri;
    QString m_contentType;
};

/**
 * The podcast:integrity of an alternate enclosure; null when not set.
 */
class VARNEL_EXPORT PodcastIntegrity
{
public:
    /** "sri" or "pgp-signature" as written; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** The integrity string; empty when not set. */
    QString value() const { return m_value; }
    /** Sets value(). */
    void setValue(QString value) { m_value = std::move(value); }

    /** True when every field holds what a default-constructed PodcastIntegrity holds. */
    bool isNull() const { return *this == PodcastIntegrity(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastIntegrity &other) const
    {
        return m_type == other.m_type && m_value == other.m_value;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastIntegrity &other) const { return !(*this == other); }

private:
    QString m_type;
    QString m_value;
};

/**
 * One podcast:alternateEnclosure; null when not set.
 */
class VARNEL_EXPORT PodcastAlternateEnclosure
{
public:
    /** The MIME type; empty when not set. */
    QString type() const { return m_type; }
    /** Sets type(). */
    void setType(QString value) { m_type = std::move(value); }
    /** Size in bytes; std::nullopt when not set. */
    std::optional<qint64> length() const { return m_length; }
    /** Sets length(). */
    void setLength(std::optional<qint64> value) { m_length = std::move(value); }
    /** Average bits per second; std::nullopt when not set. */
    std::optional<double> bitrate() const { return m_bitrate; }
    /** Sets bitrate(). */
    void setBitrate(std::optional<double> value) { m_bitrate = std::move(value); }
    /** Height in pixels; std::nullopt when not set. */
    std::optional<int> height() const { return m_height; }
    /** Sets height(). */
    void setHeight(std::optional<int> value) { m_height = std::move(value); }
    /** The language; empty when not set. */
    QString lang() const { return m_lang; }
    /** Sets lang(). */
    void setLang(QString value) { m_lang = std::move(value); }
    /** The title; empty when not set. */
    QString title() const { return m_title; }
    /** Sets title(). */
    void setTitle(QString value) { m_title = std::move(value); }
    /** The rel attribute as written; empty when not set ("default" is then meant). */
    QString rel() const { return m_rel; }
    /** Sets rel(). */
    void setRel(QString value) { m_rel = std::move(value); }
    /** The codecs string; empty when not set. */
    QString codecs() const { return m_codecs; }
    /** Sets codecs(). */
    void setCodecs(QString value) { m_codecs = std::move(value); }
    /** True when "default" is "true"; false when absent or anything else. */
    bool isDefault() const { return m_isDefault; }
    /** Sets isDefault(). */
    void setDefault(bool value) { m_isDefault = value; }
    /** The podcast:source children in document order; empty when none. */
    const QList<PodcastSource> sources() const { return m_sources; }
    /** Sets sources(). */
    void setSources(QList<PodcastSource> value) { m_sources = std::move(value); }
    /** The podcast:integrity child; null when not set. */
    PodcastIntegrity integrity() const { return m_integrity; }
    /** Sets integrity(). */
    void setIntegrity(PodcastIntegrity value) { m_integrity = std::move(value); }

    /** True when every field holds what a default-constructed PodcastAlternateEnclosure holds. */
    bool isNull() const { return *this == PodcastAlternateEnclosure(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastAlternateEnclosure &other) const
    {
        return m_type == other.m_type
            && m_length == other.m_length
            && m_bitrate == other.m_bitrate
            && m_height == other.m_height
            && m_lang == other.m_lang
            && m_title == other.m_title
            && m_rel == other.m_rel
            && m_codecs == other.m_codecs
            && m_isDefault == other.m_isDefault
            && m_sources == other.m_sources
            && m_integrity == other.m_integrity;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastAlternateEnclosure &other) const { return !(*this == other); }

private:
    QString m_type;
    std::optional<qint64> m_length;
    std::optional<double> m_bitrate;
    std::optional<int> m_height;
    QString m_lang;
    QString m_title;
    QString m_rel;
    QString m_codecs;
    bool m_isDefault = false;
    QList<PodcastSource> m_sources;
    PodcastIntegrity m_integrity;
};

/**
 * The Podcasting 2.0 values of a channel, read once when first asked for. Every field
 * is "not set" in a default-constructed value: empty strings and lists, null values, std::nullopt.
 */
class VARNEL_EXPORT PodcastFeed
{
public:
    /** podcast:locked: true for "yes", false for "no" (any case); std::nullopt otherwise. */
    std::optional<bool> locked() const { return m_locked; }
    /** Sets locked(). */
    void setLocked(std::optional<bool> value) { m_locked = std::move(value); }
    /** The owner attribute of podcast:locked; empty when not set. */
    QString lockedOwner() const { return m_lockedOwner; }
    /** Sets lockedOwner(). */
    void setLockedOwner(QString value) { m_lockedOwner = std::move(value); }
    /** podcast:funding elements in document order; empty when none. */
    const QList<PodcastFunding> fundings() const { return m_fundings; }
    /** Sets fundings(). */
    void setFundings(QList<PodcastFunding> value) { m_fundings = std::move(value); }
    /** podcast:guid; empty when not set. */
    QString guid() const { return m_guid; }
    /** Sets guid(). */
    void setGuid(QString value) { m_guid = std::move(value); }
    /** podcast:person elements in document order; empty when none. */
    const QList<PodcastPerson> persons() const { return m_persons; }
    /** Sets persons(). */
    void setPersons(QList<PodcastPerson> value) { m_persons = std::move(value); }
    /** podcast:location elements in document order; empty when none. */
    const QList<PodcastLocation> locations() const { return m_locations; }
    /** Sets locations(). */
    void setLocations(QList<PodcastLocation> value) { m_locations = std::move(value); }
    /** podcast:trailer elements in document order; empty when none. */
    const QList<PodcastTrailer> trailers() const { return m_trailers; }
    /** Sets trailers(). */
    void setTrailers(QList<PodcastTrailer> value) { m_trailers = std::move(value); }
    /** podcast:license; null when not set. */
    PodcastLicense license() const { return m_license; }
    /** Sets license(). */
    void setLicense(PodcastLicense value) { m_license = std::move(value); }
    /** podcast:medium as written; empty when not set (podcast is then meant). */
    QString medium() const { return m_medium; }
    /** Sets medium(). */
    void setMedium(QString value) { m_medium = std::move(value); }
    /** podcast:value blocks in document order; empty when none. */
    const QList<PodcastValue> values() const { return m_values; }
    /** Sets values(). */
    void setValues(QList<PodcastValue> value) { m_values = std::move(value); }
    /** podcast:txt elements in document order; empty when none. */
    const QList<PodcastTxt> txts() const { return m_txts; }
    /** Sets txts(). */
    void setTxts(QList<PodcastTxt> value) { m_txts = std::move(value); }
    /** podcast:remoteItem children of the channel in document order; empty when none. */
    const QList<PodcastRemoteItem> remoteItems() const { return m_remoteItems; }
    /** Sets remoteItems(). */
    void setRemoteItems(QList<PodcastRemoteItem> value) { m_remoteItems = std::move(value); }
    /** The podcast:remoteItem elements of podcast:podroll; empty when none. */
    const QList<PodcastRemoteItem> podroll() const { return m_podroll; }
    /** Sets podroll(). */
    void setPodroll(QList<PodcastRemoteItem> value) { m_podroll = std::move(value); }
    /** podcast:updateFrequency; null when not set. */
    PodcastUpdateFrequency updateFrequency() const { return m_updateFrequency; }
    /** Sets updateFrequency(). */
    void setUpdateFrequency(PodcastUpdateFrequency value) { m_updateFrequency = std::move(value); }
    /** podcast:block elements in document order; empty when none. */
    const QList<PodcastBlock> blocks() const { return m_blocks; }
    /** Sets blocks(). */
    void setBlocks(QList<PodcastBlock> value) { m_blocks = std::move(value); }
    /** True when the channel has a podcast:podping element. */
    bool hasPodping() const { return m_hasPodping; }
    /** Sets hasPodping(). */
    void setHasPodping(bool value) { m_hasPodping = value; }
    /** The usesPodping attribute of podcast:podping ("true" or "false"); std::nullopt when absent or another value. */
    std::optional<bool> usesPodping() const { return m_usesPodping; }
    /** Sets usesPodping(). */
    void setUsesPodping(std::optional<bool> value) { m_usesPodping = std::move(value); }
    /** podcast:socialInteract elements of the channel in document order; empty when none. */
    const QList<PodcastSocialInteract> socialInteracts() const { return m_socialInteracts; }
    /** Sets socialInteracts(). */
    void setSocialInteracts(QList<PodcastSocialInteract> value) { m_socialInteracts = std::move(value); }

    /** True when every field holds what a default-constructed PodcastFeed holds. */
    bool isNull() const { return *this == PodcastFeed(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastFeed &other) const
    {
        return m_locked == other.m_locked
            && m_lockedOwner == other.m_lockedOwner
            && m_fundings == other.m_fundings
            && m_guid == other.m_guid
            && m_persons == other.m_persons
            && m_locations == other.m_locations
            && m_trailers == other.m_trailers
            && m_license == other.m_license
            && m_medium == other.m_medium
            && m_values == other.m_values
            && m_txts == other.m_txts
            && m_remoteItems == other.m_remoteItems
            && m_podroll == other.m_podroll
            && m_updateFrequency == other.m_updateFrequency
            && m_blocks == other.m_blocks
            && m_hasPodping == other.m_hasPodping
            && m_usesPodping == other.m_usesPodping
            && m_socialInteracts == other.m_socialInteracts;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastFeed &other) const { return !(*this == other); }

private:
    std::optional<bool> m_locked;
    QString m_lockedOwner;
    QList<PodcastFunding> m_fundings;
    QString m_guid;
    QList<PodcastPerson> m_persons;
    QList<PodcastLocation> m_locations;
    QList<PodcastTrailer> m_trailers;
    PodcastLicense m_license;
    QString m_medium;
    QList<PodcastValue> m_values;
    QList<PodcastTxt> m_txts;
    QList<PodcastRemoteItem> m_remoteItems;
    QList<PodcastRemoteItem> m_podroll;
    PodcastUpdateFrequency m_updateFrequency;
    QList<PodcastBlock> m_blocks;
    bool m_hasPodping = false;
    std::optional<bool> m_usesPodping;
    QList<PodcastSocialInteract> m_socialInteracts;
};

/**
 * The Podcasting 2.0 values of an item, read once when first asked for. Every field is
 * "not set" in a default-constructed value. An item's persons replace the channel's for
 * that item and its value blocks the channel's; the library leaves that choice to the reader.
 */
class VARNEL_EXPORT PodcastItem
{
public:
    /** podcast:transcript elements in document order; empty when none. */
    const QList<PodcastTranscript> transcripts() const { return m_transcripts; }
    /** Sets transcripts(). */
    void setTranscripts(QList<PodcastTranscript> value) { m_transcripts = std::move(value); }
    /** podcast:chapters; null when not set. */
    PodcastChapters chapters() const { return m_chapters; }
    /** Sets chapters(). */
    void setChapters(PodcastChapters value) { m_chapters = std::move(value); }
    /** podcast:soundbite elements in document order; empty when none. */
    const QList<PodcastSoundbite> soundbites() const { return m_soundbites; }
    /** Sets soundbites(). */
    void setSoundbites(QList<PodcastSoundbite> value) { m_soundbites = std::move(value); }
    /** podcast:person elements in document order; empty when none. */
    const QList<PodcastPerson> persons() const { return m_persons; }
    /** Sets persons(). */
    void setPersons(QList<PodcastPerson> value) { m_persons = std::move(value); }
    /** podcast:location elements in document order; empty when none. */
    const QList<PodcastLocation> locations() const { return m_locations; }
    /** Sets locations(). */
    void setLocations(QList<PodcastLocation> value) { m_locations = std::move(value); }
    /** podcast:season as a non-negative integer; std::nullopt when absent or malformed. */
    std::optional<int> season() const { return m_season; }
    /** Sets season(). */
    void setSeason(std::optional<int> value) { m_season = std::move(value); }
    /** The name attribute of podcast:season; empty when not set. */
    QString seasonName() const { return m_seasonName; }
    /** Sets seasonName(). */
    void setSeasonName(QString value) { m_seasonName = std::move(value); }
    /** podcast:episode as a decimal number (for example 100.5); std::nullopt when absent or malformed. */
    std::optional<double> episode() const { return m_episode; }
    /** Sets episode(). */
    void setEpisode(std::optional<double> value) { m_episode = std::move(value); }
    /** The display attribute of podcast:episode; empty when not set. */
    QString episodeDisplay() const { return m_episodeDisplay; }
    /** Sets episodeDisplay(). */
    void setEpisodeDisplay(QString value) { m_episodeDisplay = std::move(value); }
    /** podcast:license; null when not set. */
    PodcastLicense license() const { return m_license; }
    /** Sets license(). */
    void setLicense(PodcastLicense value) { m_license = std::move(value); }
    /** podcast:alternateEnclosure elements in document order; empty when none. */
    const QList<PodcastAlternateEnclosure> alternateEnclosures() const { return m_alternateEnclosures; }
    /** Sets alternateEnclosures(). */
    void setAlternateEnclosures(QList<PodcastAlternateEnclosure> value) { m_alternateEnclosures = std::move(value); }
    /** podcast:value blocks in document order; empty when none. */
    const QList<PodcastValue> values() const { return m_values; }
    /** Sets values(). */
    void setValues(QList<PodcastValue> value) { m_values = std::move(value); }
    /** podcast:txt elements in document order; empty when none. */
    const QList<PodcastTxt> txts() const { return m_txts; }
    /** Sets txts(). */
    void setTxts(QList<PodcastTxt> value) { m_txts = std::move(value); }
    /** podcast:socialInteract elements in document order; empty when none. */
    const QList<PodcastSocialInteract> socialInteracts() const { return m_socialInteracts; }
    /** Sets socialInteracts(). */
    void setSocialInteracts(QList<PodcastSocialInteract> value) { m_socialInteracts = std::move(value); }
    /** podcast:funding elements in document order; empty when none. */
    const QList<PodcastFunding> fundings() const { return m_fundings; }
    /** Sets fundings(). */
    void setFundings(QList<PodcastFunding> value) { m_fundings = std::move(value); }

    /** True when every field holds what a default-constructed PodcastItem holds. */
    bool isNull() const { return *this == PodcastItem(); }
    /** True when every field of @p other is equal to this one's. */
    bool operator==(const PodcastItem &other) const
    {
        return m_transcripts == other.m_transcripts
            && m_chapters == other.m_chapters
            && m_soundbites == other.m_soundbites
            && m_persons == other.m_persons
            && m_locations == other.m_locations
            && m_season == other.m_season
            && m_seasonName == other.m_seasonName
            && m_episode == other.m_episode
            && m_episodeDisplay == other.m_episodeDisplay
            && m_license == other.m_license
            && m_alternateEnclosures == other.m_alternateEnclosures
            && m_values == other.m_values
            && m_txts == other.m_txts
            && m_socialInteracts == other.m_socialInteracts
            && m_fundings == other.m_fundings;
    }
    /** The opposite of operator==(). */
    bool operator!=(const PodcastItem &other) const { return !(*this == other); }

private:
    QList<PodcastTranscript> m_transcripts;
    PodcastChapters m_chapters;
    QList<PodcastSoundbite> m_soundbites;
    QList<PodcastPerson> m_persons;
    QList<PodcastLocation> m_locations;
    std::optional<int> m_season;
    QString m_seasonName;
    std::optional<double> m_episode;
    QString m_episodeDisplay;
    PodcastLicense m_license;
    QList<PodcastAlternateEnclosure> m_alternateEnclosures;
    QList<PodcastValue> m_values;
    QList<PodcastTxt> m_txts;
    QList<PodcastSocialInteract> m_socialInteracts;
    QList<PodcastFunding> m_fundings;
};

} // namespace Varnel

#endif // VARNEL_CORE_PODCAST_H
