/*
 * Builds synthetic RSS 2.0, Atom, RDF, JSON Feed and podcast documents with a given number of
 * items. The public functions clamp the count and hand over to one function per format, which owns
 * a Random with a constant seed, a Writer and a clock. For each item post() draws the facts and
 * moves the clock back, so items come out newest first, and the format function then writes them
 * in its own syntax. Item data comes from a single sequence of draws, so adding, dropping or
 * reordering one draw changes the data that follows it. Repeated calls with the same count return
 * the same bytes.
 */
#include "feedgen.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace VarnelBench {

namespace {

// splitmix64: tiny, fast and the same everywhere, unlike rand() or the distributions
// of <random>, whose output differs between standard libraries.
class Random
{
public:
    // Any seed will do, zero included, because next() advances the state before it mixes it.
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // The state only ever moves by a fixed odd step, so it runs through all 2^64 values before it
    // repeats; the shifts and multiplications then scramble a copy of it. The arithmetic is
    // unsigned and relies on wrapping modulo 2^64.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high].
    int between(int low, int high)
    {
        // Needs low <= high, and a span that fits an int. The remainder is taken in 64 bits and
        // stays below the span: between(2, 4) has a span of 3, so remainders 0, 1 and 2 give 2, 3
        // and 4. The bias of the modulo is negligible for spans this small against 2^64.
        return low + int(next() % std::uint64_t(high - low + 1));
    }

    // Takes one draw whatever the answer. chance(15) is true for 0 to 14 out of 0 to 99; 0 is
    // never true and 100 always is.
    bool chance(int percent) { return between(0, 99) < percent; }

    // The array length is deduced, so a list can grow without a count to keep in step. A changed
    // length also changes which entry a given draw selects.
    template<std::size_t N>
    const char *pick(const char *const (&list)[N]) { return list[next() % N]; }

private:
    // The whole state of the generator. The helpers take Random by reference for this reason: a
    // copy would replay the same numbers to its caller.
    std::uint64_t m_state;
};

// Entries must be lowercase ASCII letters: words() and sentence() capitalise by arithmetic on the
// first byte, and sentence() puts words into markup and link addresses without escaping.
const char *const Words[] = {
    "the", "of", "and", "a", "to", "in", "is", "that", "for", "it", "with", "as", "on",
    "was", "be", "at", "by", "this", "from", "or", "an", "but", "not", "are", "we", "can",
    "release", "server", "network", "latency", "cache", "memory", "thread", "queue",
    "build", "compiler", "library", "parser", "feed", "reader", "update", "version",
    "performance", "design", "system", "request", "response", "storage", "database",
    "index", "query", "schema", "migration", "deploy", "cluster", "kernel", "driver",
    "window", "screen", "keyboard", "battery", "camera", "sensor", "garden", "coffee",
    "weekend", "journey", "river", "mountain", "city", "morning", "evening", "winter",
    "summer", "project", "team", "meeting", "budget", "market", "customer", "product",
    "feature", "bug", "patch", "review", "test", "benchmark", "profile", "graph", "model",
    "simple", "careful", "quick", "slow", "large", "small", "early", "late", "better",
    "worse", "stable", "new", "old", "open", "closed", "public", "private", "local",
    "remote", "shared", "hidden", "visible", "strange", "obvious", "subtle", "useful",
    "measure", "improve", "explain", "notice", "change", "remove", "replace", "support",
    "handle", "compute", "render", "publish", "subscribe", "refresh", "download", "share",
    "however", "finally", "instead", "perhaps", "usually", "rarely", "often", "again",
    "because", "although", "while", "after", "before", "during", "without", "between",
};

// Names are written unescaped in the Atom, RDF, JSON and podcast output and also go into
// addresses, so keep them to plain ASCII letters.
const char *const FirstNames[] = {
    "Alice", "Bruno", "Chiara", "Dmitri", "Emeka", "Fatima", "Gustav", "Hana", "Ines",
    "Jonas", "Keiko", "Lars", "Maya", "Nikolai", "Olga", "Pedro", "Quentin", "Rosa",
    "Samir", "Tamsin", "Ugo", "Valeria", "Wen", "Ximena", "Yusuf", "Zofia",
};

const char *const LastNames[] = {
    "Andersen", "Baptiste", "Castillo", "Dubois", "Eriksen", "Fischer", "Garcia", "Hoffmann",
    "Ivanova", "Jensen", "Kowalski", "Lindqvist", "Moreau", "Nakamura", "Okafor", "Petrov",
    "Quinn", "Rossi", "Schmidt", "Tanaka", "Urquhart", "Varga", "Weber", "Yamamoto",
};

// Unlike the names these may contain spaces; slug() turns them into hyphens where Atom needs a
// term.
const char *const Categories[] = {
    "Engineering", "Releases", "Performance", "Security", "Databases", "Networking",
    "Front End", "Back End", "Mobile", "Design", "Culture", "Hiring", "Open Source",
    "Tutorials", "Case Studies", "Interviews", "Podcast", "Announcements", "Research",
    "Operations", "Testing", "Tooling",
};

// Parallel to ZoneMinutes: one index selects the label here and the offset there, so both lists
// must keep the same order and length. post() draws the index from the size of this one.
const char *const Zones[] = { "+0000", "GMT", "-0500", "+0100", "-0800", "+0530" };
// Minutes to add to UTC to get local time, negative to the west: "-0500" is -300 and "+0530" is
// 330.
const int ZoneMinutes[] = { 0, 0, -300, 60, -480, 330 };

// Starts with Thursday because 1 January 1970 was one, so the day count since then modulo 7 is the
// index.
const char *const Days[] = { "Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed" };
const char *const Months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

// Neither address ends in a slash; the code that appends a path supplies it.
const char *const Site = "https://blog.example.com";
const char *const Media = "https://media.example.net";

// The newest item; older ones follow at irregular intervals.
constexpr std::int64_t NewestItem = 1710230400; // 2024-03-12 08:00:00 UTC

struct Civil
{
    // The month runs from 1 to 12 and the day from 1, while weekday is an index into Days, with 0
    // for Thursday.
    int year, month, day, hour, minute, second, weekday;
};

// Gregorian calendar fields of a Unix time (days-from-civil inverted), so the output
// does not depend on the C library's time zone or locale.
Civil civilFromUnix(std::int64_t t)
{
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder that has
    // to be borrowed from the day. For t = -1 this gives day 0 and second -1, corrected to day -1
    // and second 86399.
    std::int64_t days = t / 86400;
    std::int64_t secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    Civil c{};
    // The second modulo keeps the index in 0 to 6 for negative days: day -1 gives 6, which is
    // Wednesday.
    c.weekday = int(((days % 7) + 7) % 7);
    c.hour = int(secs / 3600);
    c.minute = int(secs % 3600 / 60);
    c.second = int(secs % 60);
    // Counts days from 1 March of year 0 instead of 1 January 1970. Starting years in March puts
    // the leap day at the very end, so it never shifts the months before it. For NewestItem, days
    // is 19794 and z is 739262.
    const std::int64_t z = days + 719468;
    // The calendar repeats every 400 years, which are 146097 days. The adjustment for negative z
    // makes the division round down, so doe stays in 0 to 146096. Here z = 739262 gives era 5 and
    // doe 8777.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, giving the year within the era, 0 to 399.
    // For doe 8777 that is (8777 - 6) / 365 = 24, and the day of the year is then 8777 - (8760 +
    // 6) = 11.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // From March on, each run of five months has 153 days, so this line and the next turn the day
    // of the year into a month and a day without a table. mp counts from 0 for March: doy 11 gives
    // mp 0 and day 12.
    const std::int64_t mp = (5 * doy + 2) / 153;
    c.day = int(doy - (153 * mp + 2) / 5 + 1);
    // Back to January as month 1: mp 0 to 9 are March to December, and 10 and 11 are January and
    // February.
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they get one more. The
    // example ends as 24 + 5 * 400 + 0 = 2024, for 12 March 2024.
    c.year = int(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

// Collects a document in one buffer. The << operators copy their text as it is, so a value that
// may hold markup or quotes has to go through json(), escaped() or cdata() instead. These return
// the Writer too, so a chain of << can go on after them.
class Writer
{
public:
    // Reserves by a rough size per item to avoid repeated reallocation; 10 items reserve 41192
    // bytes. It is no limit, as the buffer still grows when a feed is longer.
    explicit Writer(int items) { m_out.reserve(qsizetype(items) * 3300 + 8192); }

    // Moves the buffer out, so it must be the last call on the Writer.
    QByteArray take() { return std::move(m_out); }

    // The body of a JSON string, without the quotes.
    Writer &json(const QByteArray &s)
    {
        // Bytes outside these five cases are copied as they are, so the input must have no other
        // control characters. The article body needs this for the newline after each block and the
        // quotes around its attributes.
        for (const char c : s) {
            switch (c) {
            case '"': m_out.append("\\\""); break;
            case '\\': m_out.append("\\\\"); break;
            case '\n': m_out.append("\\n"); break;
            case '\t': m_out.append("\\t"); break;
            case '\r': m_out.append("\\r"); break;
            default: m_out.append(c);
            }
        }
        return *this;
    }

    Writer &operator<<(const char *s) { m_out.append(s); return *this; }
    Writer &operator<<(const QByteArray &s) { m_out.append(s); return *this; }
    Writer &operator<<(std::int64_t n) { m_out.append(QByteArray::number(qlonglong(n))); return *this; }
    Writer &operator<<(int n) { m_out.append(QByteArray::number(n)); return *this; }

    // Character data or an attribute value in double quotes.
    Writer &escaped(const QByteArray &s)
    {
        // Works byte by byte, which leaves multi-byte UTF-8 intact since those bytes never equal
        // an ASCII character. Text that is already escaped is escaped again: &amp; becomes
        // &amp;amp;, which Atom's html titles depend on.
        for (const char c : s) {
            switch (c) {
            case '<': m_out.append("&lt;"); break;
            case '>': m_out.append("&gt;"); break;
            case '&': m_out.append("&amp;"); break;
            case '"': m_out.append("&quot;"); break;
            default: m_out.append(c);
            }
        }
        return *this;
    }

    // Nothing is escaped inside the section, so the text must not contain ]]>, which would end it
    // early.
    Writer &cdata(const QByteArray &s)
    {
        m_out.append("<![CDATA[").append(s).append("]]>");
        return *this;
    }

private:
    QByteArray m_out;
};

// Pads but never cuts: 7 becomes "07" and 12 stays "12".
QByteArray twoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

// "Tue, 12 Mar 2024 08:30:00 +0000", in one of a few zones.
QByteArray rfc822Date(std::int64_t t, int zone)
{
    // Shifts the time by the offset and then reads it as if it were UTC, which gives the local
    // clock fields. 08:00 UTC in zone 2 (-300 minutes) is written as 03:00:00 -0500, still the
    // same instant. The shift can also move the date and weekday, so all fields must come from the
    // shifted time.
    const Civil c = civilFromUnix(t + ZoneMinutes[zone] * 60);
    QByteArray s;
    s.append(Days[c.weekday]).append(", ").append(QByteArray::number(c.day)).append(' ')
        .append(Months[c.month - 1]).append(' ').append(QByteArray::number(c.year)).append(' ')
        .append(twoDigits(c.hour)).append(':').append(twoDigits(c.minute)).append(':')
        .append(twoDigits(c.second)).append(' ').append(Zones[zone]);
    return s;
}

// "2024-03-12T08:30:00Z" or with a numeric offset.
QByteArray isoDate(std::int64_t t, int zone)
{
    // The label in Zones is not used here; the offset is written from its minutes, so "+0000" and
    // "GMT" both end in Z.
    const int offset = ZoneMinutes[zone];
    const Civil c = civilFromUnix(t + offset * 60);
    QByteArray s;
    s.append(QByteArray::number(c.year)).append('-').append(twoDigits(c.month)).append('-')
        .append(twoDigits(c.day)).append('T').append(twoDigits(c.hour)).append(':')
        .append(twoDigits(c.minute)).append(':').append(twoDigits(c.second));
    if (offset == 0) {
        s.append('Z');
    } else {
        // The sign is split off first, because division and remainder of a negative offset would
        // both be negative. -480 gives "-08:00" and 330 gives "+05:30".
        const int a = offset < 0 ? -offset : offset;
        s.append(offset < 0 ? '-' : '+').append(twoDigits(a / 60)).append(':').append(twoDigits(a % 60));
    }
    return s;
}

// Joins between low and high random words with single spaces, and optionally capitalises the first
// letter of the whole text.
QByteArray words(Random &r, int low, int high, bool capitalise)
{
    QByteArray s;
    const int n = r.between(low, high);
    for (int i = 0; i < n; ++i) {
        if (i)
            s.append(' ');
        s.append(r.pick(Words));
    }
    // The arithmetic only holds for a lowercase ASCII letter, which every entry of Words starts
    // with. The check for empty text covers a count of zero.
    if (capitalise && !s.isEmpty())
        s[0] = char(s[0] - 'a' + 'A');
    return s;
}

QByteArray title(Random &r)
{
    QByteArray t = words(r, 4, 9, true);
    // Titles with an ampersand or quotes exercise the escaping paths.
    if (r.chance(15))
        t.append(" & ").append(r.pick(Words));
    // Drawn separately from the ampersand, so a title can have both.
    if (r.chance(10))
        t.prepend("\"").append("\"");
    return t;
}

// With markup false the chance() calls are short-circuited and take no draws, so the flag also
// changes the numbers that later code gets.
QByteArray sentence(Random &r, bool markup)
{
    QByteArray s;
    const int n = r.between(8, 18);
    for (int i = 0; i < n; ++i) {
        if (i)
            s.append(' ');
        QByteArray w = r.pick(Words);
        if (i == 0)
            w[0] = char(w[0] - 'a' + 'A');
        // About 4% of the words become links. The next test runs only for the other 96%, so
        // emphasis falls on about 2.9% and not 3%. A capitalised first word keeps its capital in
        // the link address as well.
        if (markup && r.chance(4)) {
            s.append("<a href=\"").append(Site).append("/wiki/").append(w).append("\">")
                .append(w).append("</a>");
        } else if (markup && r.chance(3)) {
            const bool em = r.chance(50);
            s.append(em ? "<em>" : "<strong>").append(w).append(em ? "</em>" : "</strong>");
        } else {
            s.append(w);
        }
    }
    s.append(r.chance(85) ? "." : "?");
    return s;
}

// An HTML article body of roughly @p target bytes.
QByteArray article(Random &r, int target, int postId)
{
    QByteArray html;
    // Blocks are added whole until the target is reached, so the result overshoots by up to one
    // block, and a target of zero or less gives an empty body.
    while (html.size() < target) {
        // Ten equally likely values: 0 is a list, 1 an image, 2 a heading, and the remaining seven
        // are paragraphs.
        const int kind = r.between(0, 9);
        if (kind == 0) {
            html.append("<ul>");
            for (int i = r.between(2, 4); i > 0; --i)
                html.append("<li>").append(words(r, 3, 8, true)).append("</li>");
            html.append("</ul>\n");
        } else if (kind == 1) {
            html.append("<p><img src=\"").append(Media).append("/img/").append(QByteArray::number(postId))
                .append('-').append(QByteArray::number(r.between(1, 9)))
                .append(".jpg\" alt=\"").append(words(r, 2, 5, false)).append("\" width=\"640\" height=\"360\" /></p>\n");
        } else if (kind == 2) {
            html.append("<h3>").append(words(r, 2, 6, true)).append("</h3>\n");
        } else {
            html.append("<p>");
            const int sentences = r.between(2, 4);
            for (int i = 0; i < sentences; ++i) {
                if (i)
                    html.append(' ');
                html.append(sentence(r, true));
            }
            html.append("</p>\n");
        }
    }
    return html;
}

// Sentences without any tags, for the summaries in RDF and JSON.
QByteArray plainText(Random &r, int sentences)
{
    QByteArray s;
    for (int i = 0; i < sentences; ++i) {
        if (i)
            s.append(' ');
        s.append(sentence(r, false));
    }
    return s;
}

struct Person
{
    QByteArray name, email, uri;
};

Person person(Random &r)
{
    const QByteArray first = r.pick(FirstNames);
    const QByteArray last = r.pick(LastNames);
    Person p;
    p.name = first + ' ' + last;
    p.email = first.toLower() + '.' + last.toLower() + "@example.com";
    p.uri = QByteArray(Site) + "/authors/" + first.toLower() + '-' + last.toLower() + '/';
    return p;
}

// Leaves only lowercase letters, digits and hyphens, so the result can go into an address or
// attribute unescaped. A space after a hyphen is dropped: "Large cache & queue" reaches
// "large-cache-", skips the ampersand and the space after it, and ends as "large-cache-queue".
QByteArray slug(const QByteArray &title)
{
    QByteArray s;
    for (const char c : title) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            s.append(c);
        else if (c >= 'A' && c <= 'Z')
            s.append(char(c - 'A' + 'a'));
        else if (c == ' ' && !s.endsWith('-'))
            s.append('-');
    }
    return s;
}

// The per-item facts every format writes in its own syntax.
struct Post
{
    int id;
    // Both times are Unix seconds in UTC; zone only affects how they are written.
    std::int64_t published;
    std::int64_t updated;
    int zone;
    QByteArray title;
    QByteArray link;
    Person author;
    QList<QByteArray> categories;
    QByteArray summaryHtml;
    QByteArray summaryText;
    QByteArray contentHtml;
    int comments;
    // The three fields below are filled in even when this is false, so a writer must test it
    // before using them. The podcast feed gives every episode a file, ignores this flag and uses
    // only the length.
    bool hasEnclosure;
    QByteArray enclosureUrl;
    QByteArray enclosureType;
    int enclosureLength;
};

// @p contentBytes is the mean length of the article body, before any escaping.
Post post(Random &r, int index, std::int64_t &clock, int contentBytes)
{
    Post p;
    // Each index has its own block of seven numbers, so ids never collide: index 0 gets 100000 to
    // 100006 and index 1 gets 100007 to 100013. They rise while the dates fall.
    p.id = 100000 + index * 7 + r.between(0, 6);
    // The clock belongs to the caller and carries over to the next post. Each step goes back
    // between 10 minutes and 6 hours, so the dates strictly decrease.
    clock -= r.between(600, 6 * 3600);
    p.published = clock;
    p.updated = r.chance(30) ? clock + r.between(60, 2 * 86400) : clock;
    p.zone = r.between(0, int(std::size(Zones)) - 1);
    p.title = title(r);
    // The path uses the UTC date, while the written date uses the post's zone, so the two can
    // differ by a day: 02:00 UTC on 12 March is 18:00 on 11 March at -0800.
    const Civil c = civilFromUnix(p.published);
    // The id is added after the slug is cut to 60 bytes, so links stay unique even for equal or
    // shortened titles.
    p.link = QByteArray(Site) + '/' + QByteArray::number(c.year) + '/' + twoDigits(c.month) + '/'
        + twoDigits(c.day) + '/' + slug(p.title).left(60) + '-' + QByteArray::number(p.id) + '/';
    p.author = person(r);
    // The count is drawn once, in the initialiser. Picks are independent, so a category can appear
    // twice in one post.
    for (int i = r.between(2, 4); i > 0; --i)
        p.categories.append(r.pick(Categories));
    p.summaryHtml = "<p>" + sentence(r, true) + ' ' + sentence(r, false) + "</p>";
    p.summaryText = plainText(r, 2);
    p.contentHtml = article(r, r.between(contentBytes - 400, contentBytes + 400), p.id);
    p.comments = r.chance(40) ? 0 : r.between(1, 250);
    p.hasEnclosure = r.chance(60);
    // This and the length are drawn whether or not there is an enclosure, so hasEnclosure does not
    // shift the numbers of later posts.
    const bool video = r.chance(20);
    p.enclosureType = video ? "video/mp4" : "audio/mpeg";
    p.enclosureUrl = QByteArray(Media) + (video ? "/video/" : "/audio/") + QByteArray::number(p.id)
        + (video ? ".mp4" : ".mp3");
    p.enclosureLength = r.between(2000000, 90000000);
    return p;
}

QByteArray rss2(int items)
{
    // Each format has its own constant seed. As the count never enters the draws, a shorter feed
    // holds the same items as the start of a longer one.
    Random r(0x5253533220ULL);
    Writer w(items);
    std::int64_t clock = NewestItem;
    w << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<rss version=\"2.0\"\n"
         "  xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"\n"
         "  xmlns:wfw=\"http://wellformedweb.org/CommentAPI/\"\n"
         "  xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
         "  xmlns:atom=\"http://www.w3.org/2005/Atom\"\n"
         "  xmlns:sy=\"http://purl.org/rss/1.0/modules/syndication/\"\n"
         "  xmlns:slash=\"http://purl.org/rss/1.0/modules/slash/\">\n"
         "<channel>\n"
         "  <title>The Example Engineering Journal</title>\n"
         "  <atom:link href=\"" << Site << "/feed/\" rel=\"self\" type=\"application/rss+xml\"/>\n"
         "  <link>" << Site << "/</link>\n"
         "  <description>Notes from the people who build and run Example &amp; friends</description>\n"
         "  <lastBuildDate>" << rfc822Date(NewestItem + 3600, 0) << "</lastBuildDate>\n"
         "  <language>en-US</language>\n"
         "  <copyright>Copyright 2024 Example Ltd.</copyright>\n"
         "  <managingEditor>editor@example.com (Jane Editor)</managingEditor>\n"
         "  <webMaster>webmaster@example.com (Web Master)</webMaster>\n"
         "  <generator>https://generator.example.org/?v=6.4.3</generator>\n"
         "  <sy:updatePeriod>hourly</sy:updatePeriod>\n"
         "  <sy:updateFrequency>1</sy:updateFrequency>\n"
         "  <category>Engineering</category>\n"
         "  <category domain=\"" << Site << "/topics\">Software</category>\n"
         "  <ttl>60</ttl>\n"
         "  <image>\n"
         "    <url>" << Media << "/img/logo-144.png</url>\n"
         "    <title>The Example Engineering Journal</title>\n"
         "    <link>" << Site << "/</link>\n"
         "    <width>144</width>\n"
         "    <height>144</height>\n"
         "  </image>\n";
    for (int i = 0; i < items; ++i) {
        const Post p = post(r, i, clock, 1650);
        w << "  <item>\n    <title>";
        // escaped() is a member and not a stream operator, so a new statement starts at w for each
        // value that needs it. The link is written raw, as slug() leaves nothing in it to escape.
        w.escaped(p.title) << "</title>\n    <link>" << p.link << "</link>\n"
            "    <comments>" << p.link << "#comments</comments>\n"
            "    <dc:creator>";
        w.cdata(p.author.name) << "</dc:creator>\n"
            "    <pubDate>" << rfc822Date(p.published, p.zone) << "</pubDate>\n";
        for (const QByteArray &c : p.categories) {
            w << "    <category>";
            w.cdata(c) << "</category>\n";
        }
        w << "    <guid isPermaLink=\"false\">" << Site << "/?p=" << p.id << "</guid>\n"
            "    <description>";
        w.escaped(p.summaryHtml) << "</description>\n    <content:encoded>";
        w.cdata(p.contentHtml) << "</content:encoded>\n"
            "    <wfw:commentRss>" << p.link << "feed/</wfw:commentRss>\n"
            "    <slash:comments>" << p.comments << "</slash:comments>\n";
        if (p.hasEnclosure) {
            w << "    <enclosure url=\"" << p.enclosureUrl << "\" length=\"" << p.enclosureLength
              << "\" type=\"" << p.enclosureType << "\" />\n";
        }
        w << "  </item>\n";
    }
    w << "</channel>\n</rss>\n";
    return w.take();
}

QByteArray atom(int items)
{
    Random r(0x41544f4d31ULL);
    Writer w(items);
    std::int64_t clock = NewestItem;
    w << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"en\">\n"
         "  <title type=\"text\">The Example Engineering Journal</title>\n"
         "  <subtitle type=\"html\">Notes from the people who build and run Example &amp;amp; friends</subtitle>\n"
         "  <link rel=\"alternate\" type=\"text/html\" href=\"" << Site << "/\"/>\n"
         "  <link rel=\"self\" type=\"application/atom+xml\" href=\"" << Site << "/feed.atom\"/>\n"
         "  <id>tag:blog.example.com,2024:feed</id>\n"
         "  <updated>" << isoDate(NewestItem + 3600, 0) << "</updated>\n"
         "  <author>\n    <name>Jane Editor</name>\n    <uri>" << Site << "/authors/jane/</uri>\n"
         "    <email>editor@example.com</email>\n  </author>\n"
         "  <category term=\"engineering\" scheme=\"" << Site << "/topics/\" label=\"Engineering\"/>\n"
         "  <rights>Copyright 2024 Example Ltd.</rights>\n"
         "  <generator uri=\"https://generator.example.org/\" version=\"6.4.3\">Example Generator</generator>\n"
         "  <icon>" << Media << "/img/icon-32.png</icon>\n"
         "  <logo>" << Media << "/img/logo-144.png</logo>\n";
    for (int i = 0; i < items; ++i) {
        // Escaping makes the html content about a quarter longer.
        const Post p = post(r, i, clock, 1250);
        w << "  <entry>\n    <title type=\"html\">";
        // type="html": the title is itself escaped markup, escaped once more for XML.
        QByteArray htmlTitle = p.title;
        // Titles have no angle brackets, so the ampersand is all that needs escaping at the HTML
        // level. " & cache" becomes " &amp; cache" here and " &amp;amp; cache" in the document.
        htmlTitle.replace("&", "&amp;");
        w.escaped(htmlTitle) << "</title>\n"
            "    <link rel=\"alternate\" type=\"text/html\" href=\"" << p.link << "\"/>\n";
        if (p.hasEnclosure) {
            w << "    <link rel=\"enclosure\" type=\"" << p.enclosureType << "\" length=\""
              << p.enclosureLength << "\" href=\"" << p.enclosureUrl << "\"/>\n";
        }
        w << "    <link rel=\"replies\" type=\"text/html\" href=\"" << p.link << "#comments\"/>\n"
            "    <id>tag:blog.example.com,2024:post-" << p.id << "</id>\n"
            "    <published>" << isoDate(p.published, p.zone) << "</published>\n"
            "    <updated>" << isoDate(p.updated, p.zone) << "</updated>\n"
            "    <author>\n      <name>" << p.author.name << "</name>\n"
            "      <uri>" << p.author.uri << "</uri>\n"
            "      <email>" << p.author.email << "</email>\n    </author>\n";
        for (const QByteArray &c : p.categories) {
            // The term is a slug and can go in raw, while the label keeps the original text and is
            // escaped.
            w << "    <category term=\"" << slug(c) << "\" scheme=\"" << Site << "/topics/\" label=\"";
            w.escaped(c) << "\"/>\n";
        }
        w << "    <summary type=\"html\">";
        w.escaped(p.summaryHtml) << "</summary>\n    <content type=\"html\">";
        w.escaped(p.contentHtml) << "</content>\n  </entry>\n";
    }
    w << "</feed>\n";
    return w.take();
}

QByteArray rdf(int items)
{
    Random r(0x5244463130ULL);
    Writer w(items);
    std::int64_t clock = NewestItem;

    // The channel lists its items in an rdf:Seq before they appear, so the posts are
    // made first.
    QList<Post> posts;
    // All posts are in memory at once here, unlike in the other formats, which write each post and
    // drop it.
    posts.reserve(items);
    for (int i = 0; i < items; ++i)
        posts.append(post(r, i, clock, 2000));

    w << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<rdf:RDF\n"
         "  xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"\n"
         "  xmlns=\"http://purl.org/rss/1.0/\"\n"
         "  xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
         "  xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"\n"
         "  xmlns:sy=\"http://purl.org/rss/1.0/modules/syndication/\">\n"
         "<channel rdf:about=\"" << Site << "/index.rdf\">\n"
         "  <title>The Example Engineering Journal</title>\n"
         "  <link>" << Site << "/</link>\n"
         "  <description>Notes from the people who build and run Example &amp; friends</description>\n"
         "  <dc:language>en</dc:language>\n"
         "  <dc:rights>Copyright 2024 Example Ltd.</dc:rights>\n"
         "  <dc:publisher>Example Ltd.</dc:publisher>\n"
         "  <dc:creator>editor@example.com (Jane Editor)</dc:creator>\n"
         "  <dc:date>" << isoDate(NewestItem + 3600, 0) << "</dc:date>\n"
         "  <sy:updatePeriod>hourly</sy:updatePeriod>\n"
         "  <sy:updateFrequency>1</sy:updateFrequency>\n"
         "  <image rdf:resource=\"" << Media << "/img/logo-144.png\" />\n"
         "  <items>\n    <rdf:Seq>\n";
    // Each resource must equal the rdf:about of its item further down; both use p.link.
    // std::as_const keeps the loop from detaching the implicitly shared list.
    for (const Post &p : std::as_const(posts))
        w << "      <rdf:li rdf:resource=\"" << p.link << "\" />\n";
    w << "    </rdf:Seq>\n  </items>\n</channel>\n"
         "<image rdf:about=\"" << Media << "/img/logo-144.png\">\n"
         "  <title>The Example Engineering Journal</title>\n"
         "  <link>" << Site << "/</link>\n"
         "  <url>" << Media << "/img/logo-144.png</url>\n"
         "</image>\n";
    for (const Post &p : std::as_const(posts)) {
        w << "<item rdf:about=\"" << p.link << "\">\n  <title>";
        w.escaped(p.title) << "</title>\n  <link>" << p.link << "</link>\n  <description>";
        w.escaped(p.summaryText) << "</description>\n"
            "  <dc:creator>" << p.author.name << "</dc:creator>\n"
            "  <dc:date>" << isoDate(p.published, p.zone) << "</dc:date>\n";
        for (const QByteArray &c : p.categories) {
            w << "  <dc:subject>";
            w.escaped(c) << "</dc:subject>\n";
        }
        w << "  <content:encoded>";
        w.cdata(p.contentHtml) << "</content:encoded>\n</item>\n";
    }
    w << "</rdf:RDF>\n";
    return w.take();
}

QByteArray jsonFeed(int items)
{
    Random r(0x4a534f4e31ULL);
    Writer w(items);
    std::int64_t clock = NewestItem;
    w << "{\n"
         "  \"version\": \"https://jsonfeed.org/version/1.1\",\n"
         "  \"title\": \"The Example Engineering Journal\",\n"
         "  \"home_page_url\": \"" << Site << "/\",\n"
         "  \"feed_url\": \"" << Site << "/feed.json\",\n"
         "  \"description\": \"Notes from the people who build and run Example & friends\",\n"
         "  \"icon\": \"" << Media << "/img/logo-512.png\",\n"
         "  \"favicon\": \"" << Media << "/img/icon-64.png\",\n"
         "  \"language\": \"en-US\",\n"
         "  \"authors\": [{\"name\": \"Jane Editor\", \"url\": \"" << Site << "/authors/jane/\"}],\n"
         "  \"items\": [";
    for (int i = 0; i < items; ++i) {
        const Post p = post(r, i, clock, 1500);
        // The comma goes before every item but the first, so none is left after the last one,
        // which JSON forbids. With no items the array is simply empty.
        w << (i ? ",\n" : "\n") << "    {\n"
            "      \"id\": \"" << Site << "/?p=" << p.id << "\",\n"
            "      \"url\": \"" << p.link << "\",\n"
            "      \"title\": \"";
        w.json(p.title) << "\",\n      \"summary\": \"";
        w.json(p.summaryText) << "\",\n      \"content_html\": \"";
        w.json(p.contentHtml) << "\",\n"
            "      \"date_published\": \"" << isoDate(p.published, p.zone) << "\",\n"
            "      \"date_modified\": \"" << isoDate(p.updated, p.zone) << "\",\n"
            "      \"authors\": [{\"name\": \"" << p.author.name << "\", \"url\": \"" << p.author.uri << "\"}],\n"
            "      \"tags\": [";
        // Indexed instead of range-based because the separator depends on the position; the string
        // written here also opens the quote of the tag.
        for (int c = 0; c < p.categories.size(); ++c) {
            w << (c ? ", \"" : "\"");
            w.json(p.categories[c]) << "\"";
        }
        w << "]";
        // The member starts with its own comma, so leaving it out still gives a valid object.
        if (p.hasEnclosure) {
            w << ",\n      \"attachments\": [{\"url\": \"" << p.enclosureUrl << "\", \"mime_type\": \""
              << p.enclosureType << "\", \"size_in_bytes\": " << p.enclosureLength << "}]";
        }
        w << "\n    }";
    }
    w << "\n  ]\n}\n";
    return w.take();
}

// "1:02:03" or "48:30", the forms podcast hosts write.
QByteArray clockDuration(int seconds)
{
    // Only the leading part is unpadded, and hours are left out when zero: 3723 gives "1:02:03",
    // 2910 gives "48:30" and 59 gives "0:59".
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    if (h)
        return QByteArray::number(h) + ':' + twoDigits(m) + ':' + twoDigits(s);
    return QByteArray::number(m) + ':' + twoDigits(s);
}

QByteArray podcast(int items)
{
    Random r(0x504f44434153ULL);
    Writer w(items);
    std::int64_t clock = NewestItem;
    const QByteArray show = QByteArray(Site) + "/show";
    w << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<rss version=\"2.0\"\n"
         "  xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"\n"
         "  xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"\n"
         "  xmlns:media=\"http://search.yahoo.com/mrss/\"\n"
         "  xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"\n"
         "  xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
         "<channel>\n"
         "  <title>The Example Engineering Hour</title>\n"
         "  <atom:link href=\"" << show << "/feed.xml\" rel=\"self\" type=\"application/rss+xml\"/>\n"
         "  <link>" << show << "/</link>\n"
         "  <description>Two engineers talk about the systems they build, every week.</description>\n"
         "  <language>en-US</language>\n"
         "  <copyright>Copyright 2024 Example Ltd.</copyright>\n"
         "  <itunes:author>Jane Editor and Sam Host</itunes:author>\n"
         "  <itunes:owner><itunes:name>Example Ltd.</itunes:name><itunes:email>podcast@example.com</itunes:email></itunes:owner>\n"
         "  <itunes:image href=\"" << Media << "/img/show-3000.jpg\"/>\n"
         "  <itunes:category text=\"Technology\"/>\n"
         "  <itunes:category text=\"Business\"><itunes:category text=\"Management\"/></itunes:category>\n"
         "  <itunes:explicit>false</itunes:explicit>\n"
         "  <itunes:type>episodic</itunes:type>\n"
         "  <itunes:summary>Two engineers talk about the systems they build.</itunes:summary>\n"
         "  <podcast:locked owner=\"podcast@example.com\">yes</podcast:locked>\n"
         "  <podcast:guid>2d8a1b34-5c6e-5f70-8192-a3b4c5d6e7f8</podcast:guid>\n"
         "  <podcast:medium>podcast</podcast:medium>\n"
         "  <podcast:funding url=\"" << show << "/support\">Support the show</podcast:funding>\n"
         "  <podcast:person role=\"host\" img=\"" << Media << "/img/jane.jpg\">Jane Editor</podcast:person>\n"
         "  <podcast:person role=\"co-host\">Sam Host</podcast:person>\n"
         "  <podcast:value type=\"lightning\" method=\"keysend\" suggested=\"0.00000005000\">\n"
         "    <podcast:valueRecipient name=\"Jane\" type=\"node\" address=\"02d5c1bf8b940dc9cadca86d1b0a3c37fbe39cee4c7e839e33bef9174531d27f52\" split=\"50\"/>\n"
         "    <podcast:valueRecipient name=\"Sam\" type=\"node\" address=\"032f4ffbbafffbe51726ad3c164a3d0d37ec27bc67b29a159b0f49ae8ac21b8508\" split=\"45\"/>\n"
         "    <podcast:valueRecipient name=\"Host\" type=\"node\" address=\"03ae9f91a0cb8ff43840e3c322c4c61f019d8c1c3cea15a25cfc425ac605e61a4a\" split=\"5\" fee=\"true\"/>\n"
         "  </podcast:value>\n"
         "  <media:rating scheme=\"urn:simple\">nonadult</media:rating>\n";
    for (int i = 0; i < items; ++i) {
        const Post p = post(r, i, clock, 900);
        // Numbers count down, so the newest episode has the highest and the last one written is 1.
        // They depend on the total, so unlike the titles they change with the count.
        const int number = items - i;
        // Fifty episodes to a season, counted from the oldest: 50 is still in season 1, 51 starts
        // season 2, and 120 is in season 3.
        const int season = 1 + (number - 1) / 50;
        // Kept in a variable because itunes:duration and media:content must state the same length,
        // one as clock time and the other in seconds.
        const int seconds = r.between(900, 7200);
        // Has no extension, since the MP3 and Opus addresses are both built from it.
        const QByteArray audio = QByteArray(Media) + "/audio/" + QByteArray::number(p.id);
        w << "  <item>\n    <title>";
        w.escaped(p.title) << "</title>\n    <link>" << p.link << "</link>\n"
            "    <guid isPermaLink=\"false\">" << show << "/episodes/" << p.id << "</guid>\n"
            "    <pubDate>" << rfc822Date(p.published, p.zone) << "</pubDate>\n"
            "    <description>";
        w.escaped(p.summaryHtml) << "</description>\n    <content:encoded>";
        // This chain makes draws of its own: 5% bonus episodes, 10% explicit ones, and the start
        // and length of the soundbite. C++17 evaluates the operands of << from left to right, so
        // moving one of these elements changes which number it gets.
        w.cdata(p.contentHtml) << "</content:encoded>\n"
            "    <enclosure url=\"" << audio << ".mp3\" length=\"" << p.enclosureLength << "\" type=\"audio/mpeg\"/>\n"
            "    <itunes:duration>" << clockDuration(seconds) << "</itunes:duration>\n"
            "    <itunes:episode>" << number << "</itunes:episode>\n"
            "    <itunes:season>" << season << "</itunes:season>\n"
            "    <itunes:episodeType>" << (r.chance(5) ? "bonus" : "full") << "</itunes:episodeType>\n"
            "    <itunes:explicit>" << (r.chance(10) ? "true" : "false") << "</itunes:explicit>\n"
            "    <itunes:image href=\"" << Media << "/img/ep" << p.id << ".jpg\"/>\n"
            "    <itunes:author>" << p.author.name << "</itunes:author>\n"
            "    <podcast:season>" << season << "</podcast:season>\n"
            "    <podcast:episode>" << number << "</podcast:episode>\n"
            "    <podcast:transcript url=\"" << show << "/episodes/" << p.id << "/transcript.vtt\" type=\"text/vtt\" rel=\"captions\"/>\n"
            "    <podcast:transcript url=\"" << show << "/episodes/" << p.id << "/transcript.json\" type=\"application/json\"/>\n"
            "    <podcast:chapters url=\"" << show << "/episodes/" << p.id << "/chapters.json\" type=\"application/json+chapters\"/>\n"
            "    <podcast:soundbite startTime=\"" << r.between(60, 600) << ".5\" duration=\"" << r.between(15, 90) << "\">";
        // The title is cut before it is escaped; the other way round, the cut could fall inside an
        // entity such as &quot; and break the XML. The ipfs name is one more draw written in base
        // 36, a made-up value.
        w.escaped(p.title.left(40)) << "</podcast:soundbite>\n"
            "    <podcast:person role=\"guest\" href=\"" << p.author.uri << "\">" << p.author.name << "</podcast:person>\n"
            "    <podcast:alternateEnclosure type=\"audio/opus\" length=\"" << p.enclosureLength / 2
          << "\" bitrate=\"64000\" title=\"Smaller\">\n"
            "      <podcast:source uri=\"" << audio << ".opus\"/>\n"
            "      <podcast:source uri=\"ipfs://Qm" << QByteArray::number(quint64(r.next()), 36) << "\"/>\n"
            "    </podcast:alternateEnclosure>\n"
            "    <media:content url=\"" << audio << ".mp3\" fileSize=\"" << p.enclosureLength
          << "\" type=\"audio/mpeg\" medium=\"audio\" duration=\"" << seconds << "\"/>\n"
            "    <media:thumbnail url=\"" << Media << "/img/ep" << p.id << "-thumb.jpg\" width=\"300\" height=\"300\"/>\n"
            "  </item>\n";
    }
    w << "</channel>\n</rss>\n";
    return w.take();
}

} // namespace

// feedFormatFromName() searches this list, so a new format is found by name only once it is added
// here as well as to feedFormatName(). The podcast feed is not among them and has its own
// function.
QList<FeedFormat> allFeedFormats()
{
    return { FeedFormat::Rss2, FeedFormat::Atom, FeedFormat::Rdf, FeedFormat::JsonFeed };
}

QString feedFormatName(FeedFormat format)
{
    // There is no default case, so compilers can warn about an enumerator that is not handled. A
    // value outside the enumeration ends in the null string below.
    switch (format) {
    case FeedFormat::Rss2: return QStringLiteral("rss2");
    case FeedFormat::Atom: return QStringLiteral("atom");
    case FeedFormat::Rdf: return QStringLiteral("rdf");
    case FeedFormat::JsonFeed: return QStringLiteral("jsonfeed");
    }
    return QString();
}

// Compares exactly and with case, so "rss2" matches and "RSS2" does not. The target is written
// only on a match and keeps its value otherwise.
bool feedFormatFromName(const QString &name, FeedFormat *format)
{
    for (const FeedFormat f : allFeedFormats()) {
        if (feedFormatName(f) == name) {
            *format = f;
            return true;
        }
    }
    return false;
}

QByteArray generateFeed(FeedFormat format, int items)
{
    // Clamped before the count is used to reserve memory, where a negative number would give a
    // meaningless size. Zero items still give a complete document with its channel data.
    if (items < 0)
        items = 0;
    switch (format) {
    case FeedFormat::Rss2: return rss2(items);
    case FeedFormat::Atom: return atom(items);
    case FeedFormat::Rdf: return rdf(items);
    case FeedFormat::JsonFeed: return jsonFeed(items);
    }
    return QByteArray();
}

// Applies the same clamp as generateFeed(), so a negative count gives a show without episodes.
QByteArray generatePodcastFeed(int items)
{
    return podcast(items < 0 ? 0 : items);
}

} // namespace VarnelBench
