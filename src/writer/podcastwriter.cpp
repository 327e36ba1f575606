// Podcasting 2.0 values of a built feed as podcast: elements, the typed reader read backwards.

#include "writertools_p.h"

#include "../core/namespaces.h"
#include "../core/podcast.h"
#include "../core/typedreaders_p.h"


#include <optional>

namespace Varnel {
namespace impl {

namespace {

// feed() and item() are the entry points and fix the element order; the smaller methods write one
// kind of element or value each, into whatever element is open at the time. Keep each start()
// matched by an end(), and set attributes before text or child elements, since an XML start tag is
// closed once content follows. Nothing is reported from in here: losses are found afterwards by
// readBack().
class PodcastOut : public VocabularyOut
{
public:
    explicit PodcastOut(XmlOut &xml) : VocabularyOut(xml, podcastNamespace()) {}

    // False leaves the attribute out, so false and absent look the same in the output. A value
    // that must tell the two apart, such as usesPodping, cannot go through here.
    void flag(const char *name, bool value)
    {
        if (value)
            out.attribute(QLatin1String(name), QStringLiteral("true"));
    }
    // For use inside an open element: an empty value adds no text but leaves the element itself in
    // place, so an element with nothing but attributes still goes out.
    void text(const QString &value)
    {
        if (!value.isEmpty())
            out.text(value);
    }
    // Unlike text(), an empty value here writes no element at all, so callers need no test of
    // their own.
    void element(const char *name, const QString &value)
    {
        if (value.isEmpty())
            return;
        start(name);
        out.text(value);
        end();
    }

    void funding(const PodcastFunding &f)
    {
        start("funding");
        attribute("url", f.url());
        text(f.text());
        end();
    }
    void person(const PodcastPerson &p)
    {
        start("person");
        attribute("role", p.role());
        attribute("group", p.group());
        attribute("img", p.img());
        attribute("href", p.href());
        text(p.name());
        end();
    }
    void location(const PodcastLocation &l)
    {
        start("location");
        attribute("rel", l.rel());
        attribute("geo", l.geo());
        attribute("osm", l.osm());
        attribute("country", l.country());
        text(l.name());
        end();
    }
    // The null test sits here because feed() and item() both pass their license on unchecked.
    void license(const PodcastLicense &l)
    {
        if (l.isNull())
            return;
        start("license");
        attribute("url", l.url());
        text(l.name());
        end();
    }
    void txt(const PodcastTxt &t)
    {
        start("txt");
        attribute("purpose", t.purpose());
        text(t.text());
        end();
    }
    // A remote item is held in attributes alone. The same element serves the feed's own list, the
    // podroll and a value time split; only the parent open at the time tells them apart.
    void remoteItem(const PodcastRemoteItem &r)
    {
        start("remoteItem");
        attribute("feedGuid", r.feedGuid());
        attribute("feedUrl", r.feedUrl());
        attribute("itemGuid", r.itemGuid());
        attribute("medium", r.medium());
        attribute("title", r.title());
        end();
    }
    void socialInteract(const PodcastSocialInteract &s)
    {
        start("socialInteract");
        attribute("protocol", s.protocol());
        attribute("uri", s.uri());
        attribute("accountId", s.accountId());
        attribute("accountUrl", s.accountUrl());
        count("priority", s.priority());
        end();
    }
    // Recipients get no wrapper: they land in the open element, which is either a value or one of
    // its time splits. An empty list writes nothing.
    void recipients(const QList<PodcastValueRecipient> &list)
    {
        for (const PodcastValueRecipient &r : list) {
            start("valueRecipient");
            attribute("name", r.name());
            attribute("type", r.type());
            attribute("address", r.address());
            count("split", r.split());
            flag("fee", r.fee());
            attribute("customKey", r.customKey());
            attribute("customValue", r.customValue());
            end();
        }
    }
    // The value's own recipients come before its time splits. Each split is a complete nested
    // element with its own recipients, so its end() must come before the next split starts.
    void value(const PodcastValue &v)
    {
        start("value");
        attribute("type", v.type());
        attribute("method", v.method());
        number("suggested", v.suggested());
        recipients(v.recipients());
        for (const PodcastValueTimeSplit &split : v.timeSplits()) {
            start("valueTimeSplit");
            number("startTime", split.startTime());
            number("duration", split.duration());
            // 0 here and 100 below count as defaults and are left out: a split with a percentage
            // of 100 gets no remotePercentage, one with 50 does. The reader has to fill in the
            // same two numbers, or the read-back comparison reports a change.
            if (split.remoteStartTime() != 0)
                number("remoteStartTime", split.remoteStartTime());
            if (split.remotePercentage() != 100)
                number("remotePercentage", split.remotePercentage());
            // A remote item does not rule out recipients: a split that has both writes both, the
            // remote item first.
            if (!split.remoteItem().isNull())
                remoteItem(split.remoteItem());
            recipients(split.recipients());
            end();
        }
        end();
    }

    void feed(const PodcastFeed &v)
    {
        // The outer test asks whether a lock state is set, the dereference which one it is. An
        // explicit "no" is therefore written, while an unset state leaves no element and its owner
        // is not written either.
        if (v.locked()) {
            start("locked");
            attribute("owner", v.lockedOwner());
            out.text(*v.locked() ? QStringLiteral("yes") : QStringLiteral("no"));
            end();
        }
        for (const PodcastFunding &f : v.fundings())
            funding(f);
        element("guid", v.guid());
        for (const PodcastPerson &p : v.persons())
            person(p);
        for (const PodcastLocation &l : v.locations())
            location(l);
        for (const PodcastTrailer &t : v.trailers()) {
            start("trailer");
            attribute("url", t.url());
            // 0 stands for no date. The trailer's date is written in the RFC 822 form, while the
            // update frequency's dtstart below takes the RFC 3339 form; the two are not
            // interchangeable.
            if (t.pubDate() != 0)
                attribute("pubdate", rfc822Date(t.pubDate()));
            count("length", t.length());
            attribute("type", t.type());
            count("season", t.season());
            text(t.title());
            end();
        }
        license(v.license());
        element("medium", v.medium());
        // The loop variable hides the method of the same name, so the call needs this->.
        for (const PodcastValue &value : v.values())
            this->value(value);
        for (const PodcastTxt &t : v.txts())
            txt(t);
        for (const PodcastRemoteItem &r : v.remoteItems())
            remoteItem(r);
        // The wrapper is what separates these items from the feed's direct remoteItem elements
        // above; an empty podroll writes no wrapper.
        if (!v.podroll().isEmpty()) {
            start("podroll");
            for (const PodcastRemoteItem &r : v.podroll())
                remoteItem(r);
            end();
        }
        const PodcastUpdateFrequency frequency = v.updateFrequency();
        if (!frequency.isNull()) {
            start("updateFrequency");
            flag("complete", frequency.complete());
            if (frequency.dtstart() != 0)
                attribute("dtstart", rfc3339Date(frequency.dtstart()));
            attribute("rrule", frequency.rrule());
            text(frequency.text());
            end();
        }
        for (const PodcastBlock &b : v.blocks()) {
            start("block");
            attribute("id", b.id());
            // A block with no state set still goes out with its id and without text, so unset
            // stays distinct from "no".
            if (b.isBlocked())
                out.text(*b.isBlocked() ? QStringLiteral("yes") : QStringLiteral("no"));
            end();
        }
        // Three cases are kept apart: no podping gives no element, podping with usesPodping unset
        // gives a bare element, and a set value gives the attribute as "true" or "false". flag()
        // would merge the last case's false with the unset one.
        if (v.hasPodping()) {
            start("podping");
            if (v.usesPodping())
                out.attribute(QStringLiteral("usesPodping"), *v.usesPodping() ? QStringLiteral("true") : QStringLiteral("false"));
            end();
        }
        for (const PodcastSocialInteract &s : v.socialInteracts())
            socialInteract(s);
    }

    void item(const PodcastItem &v)
    {
        for (const PodcastTranscript &t : v.transcripts()) {
            start("transcript");
            attribute("url", t.url());
            attribute("type", t.type());
            attribute("language", t.language());
            attribute("rel", t.rel());
            end();
        }
        if (!v.chapters().isNull()) {
            start("chapters");
            attribute("url", v.chapters().url());
            attribute("type", v.chapters().type());
            end();
        }
        for (const PodcastSoundbite &s : v.soundbites()) {
            start("soundbite");
            number("startTime", s.startTime());
            number("duration", s.duration());
            text(s.title());
            end();
        }
        for (const PodcastPerson &p : v.persons())
            person(p);
        for (const PodcastLocation &l : v.locations())
            location(l);
        // Tests for presence, not for a non-zero number, so a season 0 is written. The name is an
        // attribute of this element, so a name without a number writes nothing.
        if (v.season()) {
            start("season");
            attribute("name", v.seasonName());
            out.text(QString::number(*v.season()));
            end();
        }
        if (v.episode()) {
            start("episode");
            attribute("display", v.episodeDisplay());
            out.text(shortestDecimal(*v.episode()));
            end();
        }
        license(v.license());
        // The sources and the integrity are child elements, so they follow the enclosure's
        // attributes and must be finished before its end().
        for (const PodcastAlternateEnclosure &a : v.alternateEnclosures()) {
            start("alternateEnclosure");
            attribute("type", a.type());
            count("length", a.length());
            number("bitrate", a.bitrate());
            count("height", a.height());
            attribute("lang", a.lang());
            attribute("title", a.title());
            attribute("rel", a.rel());
            attribute("codecs", a.codecs());
            flag("default", a.isDefault());
            for (const PodcastSource &s : a.sources()) {
                start("source");
                attribute("uri", s.uri());
                attribute("contentType", s.contentType());
                end();
            }
            if (!a.integrity().isNull()) {
                start("integrity");
                attribute("type", a.integrity().type());
                attribute("value", a.integrity().value());
                end();
            }
            end();
        }
        for (const PodcastValue &value : v.values())
            this->value(value);
        for (const PodcastTxt &t : v.txts())
            txt(t);
        for (const PodcastSocialInteract &s : v.socialInteracts())
            socialInteract(s);
        for (const PodcastFunding &f : v.fundings())
            funding(f);
    }
};

// The values a reader takes from the elements written for @p values: equal unless a
// value has no exact element form (a default the reader fills in, white space, a date
// finer than a second).
template<typename Values, typename Read>
Values readBack(const Values &values, void (PodcastOut::*write)(const Values &), Read read)
{
    // Writes into a scratch document, so the real output is untouched. Taking the write method as
    // a member pointer lets feed() and item() share this check, and the lambda runs the same code
    // that wrote the real output.
    const QDomDocument document = writtenAlone(podcastNamespace(), QStringLiteral("podcast"), [&](XmlOut &scratch) {
        PodcastOut p(scratch);
        (p.*write)(values);
    });
    Values back;
    // The reader gets the root's direct children one at a time, in document order, and gathers
    // them in the same object. Nested elements, such as a podroll's items, are not visited here
    // and are left to the reader.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        read(e, e.localName(), back);
    return back;
}

} // namespace

// The values are written before they are checked, so a report never holds back output. The -1
// marks the report as one about the channel rather than an item.
void writePodcastFeed(const WriteContext &c, XmlOut &out, const PodcastFeed &values)
{
    if (values.isNull())
        return;
    PodcastOut(out).feed(values);
    if (readBack(values, &PodcastOut::feed, readPodcastChannelChild) != values)
        c.report(WriteProblem::Changed, QStringLiteral("podcast"), -1, QStringLiteral("values without an exact element form"));
}

// Works as writePodcastFeed() does, with the item's index in the report. A new field needs both
// its line in PodcastOut::item() and its case in readPodcastItemChild(), or the comparison has
// nothing to match it with.
void writePodcastItem(const WriteContext &c, XmlOut &out, const PodcastItem &values, int item)
{
    if (values.isNull())
        return;
    PodcastOut(out).item(values);
    if (readBack(values, &PodcastOut::item, readPodcastItemChild) != values)
        c.report(WriteProblem::Changed, QStringLiteral("podcast"), item, QStringLiteral("values without an exact element form"));
}

} // namespace impl
} // namespace Varnel
