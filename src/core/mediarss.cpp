/*
 * Keeps the Media RSS details of one level in a reference-counted block that copies share until
 * one of them is changed. Getters read the block, or one static set of defaults when there is
 * none; setters go through write(), which first makes a block or separates a shared one.
 * inheriting() lays an inner level over an outer one, field by field. The count is atomic but the
 * values have no lock, so one object must not be written while another thread uses it.
 */
#include "mediarss.h"

#include <QAtomicInt>

#include <utility>

namespace Varnel {

namespace {

// An inner value equal to a default one counts as absent. Values are taken whole: an inner player
// with only a URL does not get the outer player's width.
template<typename T>
T pick(const T &inner, const T &outer)
{
    // isNull() makes a default value to compare with; one kept for the purpose will do.
    static const T empty;
    return inner == empty ? outer : inner;
}

// Overload resolution prefers this more specialised form for lists. The chosen list is returned as
// a shared copy, so its elements are not copied.
template<typename T>
QList<T> pick(const QList<T> &inner, const QList<T> &outer)
{
    return inner.isEmpty() ? outer : inner;
}

} // namespace

class MediaDetailsPrivate
{
public:
    // Kept apart from the count so that values can be copied and compared without it.
    struct Values
    {
        MediaText title;
        MediaText description;
        QStringList keywords;
        QList<MediaThumbnail> thumbnails;
        MediaPlayer player;
        QList<MediaCredit> credits;
        QList<MediaRating> ratings;
        QList<MediaRestriction> restrictions;
        MediaCopyright copyright;
        QList<MediaCategory> categories;
        QList<MediaHash> hashes;
        MediaEmbed embed;
        MediaLicense license;
        MediaCommunity community;

        // isNull() relies on this too: a field left out here would make a set holding only that
        // field read as null. A new field also needs a line in inheriting().
        bool operator==(const Values &o) const
        {
            return title == o.title && description == o.description && keywords == o.keywords
                && thumbnails == o.thumbnails && player == o.player && credits == o.credits && ratings == o.ratings
                && restrictions == o.restrictions && copyright == o.copyright && categories == o.categories
                && hashes == o.hashes && embed == o.embed && license == o.license && community == o.community;
        }
    };

    explicit MediaDetailsPrivate(Values values = Values()) : v(std::move(values)) {}

    // Starts at 1 for the object that creates the block, so storing a new block needs no ref().
    QAtomicInt ref = 1;
    Values v;
};

namespace {

// What a set with no values reads as.
const MediaDetailsPrivate::Values &noValues()
{
    // Built on first use, which the language makes thread-safe, and kept until the program ends,
    // so the reference stays valid.
    static const MediaDetailsPrivate::Values empty;
    return empty;
}

const MediaDetailsPrivate::Values &values(const MediaDetailsPrivate *d)
{
    return d ? d->v : noValues();
}

// deref() is false once the count reaches zero, so the last holder deletes the block. Null is
// accepted. The caller's pointer is left dangling and must be replaced or go out of use.
void release(MediaDetailsPrivate *d)
{
    if (d && !d->ref.deref())
        delete d;
}

} // namespace

MediaDetails::MediaDetails(const MediaDetails &other)
    : d(other.d)
{
    if (d)
        d->ref.ref();
}

// Self-assignment and two objects already sharing a block change nothing. Either side may have no
// block.
MediaDetails &MediaDetails::operator=(const MediaDetails &other)
{
    if (d != other.d) {
        if (other.d)
            other.d->ref.ref();
        release(d);
        d = other.d;
    }
    return *this;
}

MediaDetails::~MediaDetails()
{
    release(d);
}

// Gives a block that this object alone holds. With two holders, the writer gets a copy with count
// 1 and the other keeps the old block unchanged.
MediaDetailsPrivate &MediaDetails::write()
{
    if (!d) {
        d = new MediaDetailsPrivate;
    } else if (d->ref.loadRelaxed() != 1) {
        MediaDetailsPrivate *copy = new MediaDetailsPrivate(d->v);
        // The copy is made first because the other holders may have let go since the test, in
        // which case this call deletes the old block.
        release(d);
        d = copy;
    }
    return *d;
}

MediaText MediaDetails::title() const
{
    return values(d).title;
}

void MediaDetails::setTitle(MediaText value)
{
    write().v.title = std::move(value);
}

MediaText MediaDetails::description() const
{
    return values(d).description;
}

void MediaDetails::setDescription(MediaText value)
{
    write().v.description = std::move(value);
}

// The const result keeps a range-for over the returned list from detaching it, which would copy
// the elements.
const QStringList MediaDetails::keywords() const
{
    return values(d).keywords;
}

void MediaDetails::setKeywords(QStringList value)
{
    write().v.keywords = std::move(value);
}

const QList<MediaThumbnail> MediaDetails::thumbnails() const
{
    return values(d).thumbnails;
}

void MediaDetails::setThumbnails(QList<MediaThumbnail> value)
{
    write().v.thumbnails = std::move(value);
}

MediaPlayer MediaDetails::player() const
{
    return values(d).player;
}

void MediaDetails::setPlayer(MediaPlayer value)
{
    write().v.player = std::move(value);
}

const QList<MediaCredit> MediaDetails::credits() const
{
    return values(d).credits;
}

void MediaDetails::setCredits(QList<MediaCredit> value)
{
    write().v.credits = std::move(value);
}

const QList<MediaRating> MediaDetails::ratings() const
{
    return values(d).ratings;
}

void MediaDetails::setRatings(QList<MediaRating> value)
{
    write().v.ratings = std::move(value);
}

const QList<MediaRestriction> MediaDetails::restrictions() const
{
    return values(d).restrictions;
}

void MediaDetails::setRestrictions(QList<MediaRestriction> value)
{
    write().v.restrictions = std::move(value);
}

MediaCopyright MediaDetails::copyright() const
{
    return values(d).copyright;
}

void MediaDetails::setCopyright(MediaCopyright value)
{
    write().v.copyright = std::move(value);
}

const QList<MediaCategory> MediaDetails::categories() const
{
    return values(d).categories;
}

void MediaDetails::setCategories(QList<MediaCategory> value)
{
    write().v.categories = std::move(value);
}

const QList<MediaHash> MediaDetails::hashes() const
{
    return values(d).hashes;
}

void MediaDetails::setHashes(QList<MediaHash> value)
{
    write().v.hashes = std::move(value);
}

MediaEmbed MediaDetails::embed() const
{
    return values(d).embed;
}

void MediaDetails::setEmbed(MediaEmbed value)
{
    write().v.embed = std::move(value);
}

MediaLicense MediaDetails::license() const
{
    return values(d).license;
}

void MediaDetails::setLicense(MediaLicense value)
{
    write().v.license = std::move(value);
}

MediaCommunity MediaDetails::community() const
{
    return values(d).community;
}

void MediaDetails::setCommunity(MediaCommunity value)
{
    write().v.community = std::move(value);
}

// A block alone does not mean there are values: setting a field to its default creates one too,
// hence the comparison.
bool MediaDetails::isNull() const
{
    return !d || d->v == noValues();
}

// Objects sharing a block are equal without comparing fields, and no block equals a block of
// defaults.
bool MediaDetails::operator==(const MediaDetails &other) const
{
    return d == other.d || values(d) == values(other.d);
}

// A list element (credits, thumbnails, ...) is inherited as a whole: a content that names
// one credit means its own credits, not the channel's plus one. A level with no values
// of its own (the common case) takes the outer level's as they are, shared.
MediaDetails MediaDetails::inheriting(const MediaDetails &outer) const
{
    if (!d)
        return outer;
    if (!outer.d)
        return *this;
    // Both levels have a block here. With title "B" and no credits inside, and title "A" and one
    // credit outside, the result has title "B" and the outer credit.
    const MediaDetailsPrivate::Values &in = d->v;
    const MediaDetailsPrivate::Values &out = outer.d->v;
    MediaDetailsPrivate::Values v;
    v.title = pick(in.title, out.title);
    v.description = pick(in.description, out.description);
    v.keywords = pick(in.keywords, out.keywords);
    v.thumbnails = pick(in.thumbnails, out.thumbnails);
    v.player = pick(in.player, out.player);
    v.credits = pick(in.credits, out.credits);
    v.ratings = pick(in.ratings, out.ratings);
    v.restrictions = pick(in.restrictions, out.restrictions);
    v.copyright = pick(in.copyright, out.copyright);
    v.categories = pick(in.categories, out.categories);
    v.hashes = pick(in.hashes, out.hashes);
    v.embed = pick(in.embed, out.embed);
    v.license = pick(in.license, out.license);
    v.community = pick(in.community, out.community);
    MediaDetails details;
    // A new block keeps both inputs unchanged, whoever else shares them.
    details.d = new MediaDetailsPrivate(std::move(v));
    return details;
}

} // namespace Varnel
