// Media RSS values of a built feed as media: elements, the typed reader read backwards.

#include "writertools_p.h"

#include "../core/elementwrapper.h"
#include "../core/mediarss.h"
#include "../core/modulefields_p.h"
#include "../core/namespaces.h"
#include "../core/typedreaders_p.h"

namespace Varnel {
namespace impl {

namespace {

// A tag carries its weight after its last colon; a name with a colon of its own gets its
// weight written even when it is the default, or the reader would take the name apart.
QString tagsText(const QList<MediaTag> &tags)
{
    // A tag sun of weight 1 gives sun, sea of weight 3 gives sea:3, and a:b of weight 1 gives
    // a:b:1, where the part after the last colon is again the weight.
    QStringList parts;
    parts.reserve(tags.size());
    for (const MediaTag &tag : tags) {
        if (tag.weight() != 1 || tag.name().contains(QLatin1Char(':')))
            parts.append(tag.name() + QLatin1Char(':') + QString::number(tag.weight()));
        else
            parts.append(tag.name());
    }
    return parts.join(QLatin1String(", "));
}

// Each level's elements in one fixed order, each attribute only when it is set: the same
// values give the same bytes.
class MediaOut : public VocabularyOut
{
public:
    // The output is passed in, so the same code writes both the real feed and the scratch document
    // that is read back for comparison.
    explicit MediaOut(XmlOut &xml) : VocabularyOut(xml, mediaNamespace()) {}

    void textElement(const char *name, const QString &value) { out.textElement(ns, QLatin1String(name), value); }

    void text(const char *name, const MediaText &t)
    {
        // details() passes title and description without looking, so the test for an unset text
        // has to be here.
        if (t.isNull())
            return;
        // Attributes belong to the start tag, so they must be written before the text or any child
        // element.
        start(name);
        attribute("type", t.type());
        out.text(t.text());
        end();
    }

    // Writes the elements that feed, item, group and content have in common. A single value is
    // tested before its element is started, or an unset one would leave an empty element; an empty
    // list needs no test, as its loop starts nothing.
    void details(const MediaDetails &d)
    {
        text("title", d.title());
        text("description", d.description());
        if (!d.keywords().isEmpty())
            textElement("keywords", d.keywords().join(QLatin1String(", ")));
        for (const MediaThumbnail &t : d.thumbnails()) {
            start("thumbnail");
            attribute("url", t.url());
            count("width", t.width());
            count("height", t.height());
            number("time", t.time());
            end();
        }
        const MediaPlayer player = d.player();
        if (!player.isNull()) {
            start("player");
            attribute("url", player.url());
            count("width", player.width());
            count("height", player.height());
            end();
        }
        for (const MediaCredit &credit : d.credits()) {
            start("credit");
            attribute("role", credit.role());
            attribute("scheme", credit.scheme());
            out.text(credit.name());
            end();
        }
        for (const MediaRating &rating : d.ratings()) {
            start("rating");
            attribute("scheme", rating.scheme());
            out.text(rating.value());
            end();
        }
        for (const MediaRestriction &restriction : d.restrictions()) {
            start("restriction");
            attribute("relationship", restriction.relationship());
            attribute("type", restriction.type());
            // All values share one element, parted by blanks: us and ca give the text "us ca".
            out.text(restriction.values().join(QLatin1Char(' ')));
            end();
        }
        const MediaCopyright copyright = d.copyright();
        if (!copyright.isNull()) {
            start("copyright");
            attribute("url", copyright.url());
            out.text(copyright.text());
            end();
        }
        for (const MediaCategory &category : d.categories()) {
            start("category");
            attribute("scheme", category.scheme());
            attribute("label", category.label());
            out.text(category.term());
            end();
        }
        for (const MediaHash &hash : d.hashes()) {
            start("hash");
            attribute("algo", hash.algo());
            out.text(hash.value());
            end();
        }
        const MediaEmbed embed = d.embed();
        if (!embed.isNull()) {
            start("embed");
            attribute("url", embed.url());
            count("width", embed.width());
            count("height", embed.height());
            // The params are children of embed, so they are written after its attributes and
            // before its end().
            for (const MediaParam &param : embed.params()) {
                start("param");
                attribute("name", param.name());
                out.text(param.value());
                end();
            }
            end();
        }
        const MediaLicense license = d.license();
        if (!license.isNull()) {
            start("license");
            attribute("type", license.type());
            attribute("href", license.href());
            out.text(license.name());
            end();
        }
        community(d.community());
    }

    void community(const MediaCommunity &c)
    {
        // Without this test each level would get an empty community element, because details()
        // calls this for every one.
        if (c.isNull())
            return;
        start("community");
        const MediaStarRating rating = c.starRating();
        if (!rating.isNull()) {
            start("starRating");
            number("average", rating.average());
            count("count", rating.count());
            count("min", rating.min());
            count("max", rating.max());
            end();
        }
        const MediaStatistics statistics = c.statistics();
        if (!statistics.isNull()) {
            start("statistics");
            count("views", statistics.views());
            count("favorites", statistics.favorites());
            end();
        }
        if (!c.tags().isEmpty())
            textElement("tags", tagsText(c.tags()));
        end();
    }

    void content(const MediaContent &c)
    {
        start("content");
        attribute("url", c.url());
        count("fileSize", c.fileSize());
        attribute("type", c.type());
        attribute("medium", c.medium());
        // The flag has three states: unset, true and false. The first test asks whether it is set,
        // and only then is the value read, so an explicit false is written and stays distinct from
        // unset.
        if (c.isDefault())
            out.attribute(QStringLiteral("isDefault"), *c.isDefault() ? QStringLiteral("true") : QStringLiteral("false"));
        attribute("expression", c.expression());
        number("bitrate", c.bitrate());
        number("framerate", c.framerate());
        number("samplingrate", c.samplingrate());
        count("channels", c.channels());
        number("duration", c.duration());
        count("height", c.height());
        count("width", c.width());
        attribute("lang", c.lang());
        // What holds for the content once inherited is the reader's to work out again.
        details(c.details());
        end();
    }

    // The item's own contents come first, then each group with its contents and details, then the
    // item's details. Each value is written at the level that holds it, so a group's title is not
    // repeated in its contents.
    void item(const MediaItem &v)
    {
        for (const MediaContent &c : v.contents())
            content(c);
        for (const MediaGroup &group : v.groups()) {
            start("group");
            for (const MediaContent &c : group.contents())
                content(c);
            details(group.details());
            end();
        }
        details(v.details());
    }
};

// One text for the reports of both functions below, built on the first call and shared afterwards.
const QString &standInReason()
{
    static const QString reason = QStringLiteral("read from the media elements in this format");
    return reason;
}

} // namespace

// Writes the feed's media details and returns them as read back from the elements, not as passed
// in. The elements are written twice: to out, and to a scratch document that is parsed here with
// the reader's own function, so that each difference a reader would see can be reported.
MediaDetails writeMediaFeed(const WriteContext &c, XmlOut &out, const MediaDetails &values)
{
    if (values.isNull())
        return MediaDetails();
    MediaOut(out).details(values);

    const QDomDocument alone = writtenAlone(mediaNamespace(), QStringLiteral("media"),
                                            [&values](XmlOut &scratch) { MediaOut(scratch).details(values); });
    const QDomElement root = alone.documentElement();
    MediaDetails back;
    // The null pointers take the place of the lists for contents and groups, which are not
    // collected for the feed.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        readMediaChild(e, e.localName(), back, nullptr, nullptr);
    // back is filled from the written elements alone, so a value they cannot express is missing or
    // different in it.
    if (back != values)
        c.report(WriteProblem::Changed, QStringLiteral("media"), -1, QStringLiteral("values without an exact element form"));

    const ElementWrapper written(root);
    if (c.feed.categories().isEmpty() && !moduleCategories(written).isEmpty())
        reportChangedOnce(c, QStringLiteral("categories"), -1, standInReason());
    if (c.feed.image()->isNull() && !moduleImage(written).isEmpty())
        reportChangedOnce(c, QStringLiteral("image"), -1, standInReason());
    return back;
}

// Does for an item what writeMediaFeed() does for the feed, with contents and groups as well.
// channel holds the feed's details, which the contents can inherit, and index is the item's
// position used in reports.
void writeMediaItem(const WriteContext &c, XmlOut &out, const Item &item, const MediaItem &values,
                    const MediaDetails &channel, int index)
{
    if (values.isNull())
        return;
    MediaOut(out).item(values);

    const QDomDocument alone = writtenAlone(mediaNamespace(), QStringLiteral("media"),
                                            [&values](XmlOut &scratch) { MediaOut(scratch).item(values); });
    const QDomElement root = alone.documentElement();
    MediaDetails details;
    QList<MediaContent> contents;
    QList<MediaGroup> groups;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        readMediaChild(e, e.localName(), details, &contents, &groups);
    // Contents, groups and details must all be in place before the inheritance is applied, since
    // it works on the complete item. The comparison has to wait for it too, because the details in
    // effect for each content are not in the elements but are derived from the levels above.
    MediaItem back;
    back.setContents(contents);
    back.setGroups(groups);
    back.setDetails(details);
    applyMediaInheritance(back, channel);
    if (back != values)
        c.report(WriteProblem::Changed, QStringLiteral("media"), index, QStringLiteral("values without an exact element form"));

    const ElementWrapper written(root);
    // Each field is checked on its own: an item that lacks it, but has media elements that supply
    // it, reads back with a value it never had. An item without enclosures whose media contents
    // yield one is reported under enclosures.
    if (item.description().isEmpty() && !moduleDescription(written).isEmpty())
        reportChangedOnce(c, QStringLiteral("description"), index, standInReason());
    if (item.categories().isEmpty() && !moduleCategories(written).isEmpty())
        reportChangedOnce(c, QStringLiteral("categories"), index, standInReason());
    if (item.enclosures().isEmpty() && !mediaEnclosures(written).isEmpty())
        reportChangedOnce(c, QStringLiteral("enclosures"), index, standInReason());
}

} // namespace impl
} // namespace Varnel
