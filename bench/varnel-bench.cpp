// varnel-bench: what the library costs on top of the DOM it is built on.
//
// For each format and feed size it times, side by side and as the median of several runs:
//   (a) the floor: QDomDocument::setContent(bytes, true) and destruction (for JSON Feed,
//       QJsonDocument::fromJson(bytes));
//   (b) Varnel::parse() of a fresh DocumentSource, and destruction;
//   (c) the full read: parse() and then every accessor of the feed and of every item,
//       enclosure, category, person and image, and destruction;
//   (s) the streaming floor: every token of the same bytes through QXmlStreamReader with
//       namespace processing, touching each element's name, namespace URI and attributes
//       and each text (XML feeds only): what reading the XML costs without building a tree;
//   (t) the element tree of the streaming read built from the same bytes alone (XML
//       feeds only), set against (s): what keeping the document costs over reading it;
//   (d) the full read (c) with the source told to read through the DOM, as every feed
//       was read before the streaming read (the same as c for formats not read so yet);
//   (v) the values read: (c) without additionalProperties() and the specific document
//       and items, the accessors that hand out DOM nodes; (w) the same through the DOM;
// plus the pre-parse nesting scan on its own, and the peak memory of (a) and (c), each
// in a process of its own that only reads the input file and does that one job.
//
//   varnel-bench [--sizes 10,1000,10000,100000] [--formats rss2,atom,rdf,jsonfeed] [--runs N]
//                [--no-peak] [--cpu-time] [--csv] [--quick]
//   varnel-bench --peak a|b|c|d|v FILE  (the child mode: prints "peak-kb N")
//   varnel-bench --typed [--items N] [--rounds N] [--read full|dom|values] [--cpu-time]
//                                       (a generated podcast read fully, with and without
//                                       every typed iTunes, Podcasting 2.0 and Media RSS
//                                       value, in alternating pairs)
//
// --quick runs 10-item feeds once: a check that the harness works and that every
// registered format parses, with no timing judged. The exit status is 1 when a
// registered format fails to parse, 2 on a usage error.

#include "feedgen.h"
#include "peakmemory.h"
#include "feedwalker.h"
#include "nestingscan_p.h"
#include "xmltree_p.h"

#include <varnel/core/abstractparser.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/mapper.h>
#include <varnel/core/parsercollection.h>

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <vector>

using namespace VarnelBench;

namespace {

// The library refuses deeper documents; the scan is timed with the same limit.
constexpr int NestingLimit = 4096;

const QString FeedUrl = QStringLiteral("https://blog.example.com/feed/");

using Census = VarnelFuzz::FeedCensus;

// Keeps the reads of a full read in use.
volatile size_t g_sink = 0;

// One full read, as an application makes it: every accessor of the model, no dumps.
void readFeed(Census &c, const Varnel::FeedPtr &feed,
              VarnelFuzz::FeedWalker::Depth depth = VarnelFuzz::FeedWalker::Fields)
{
    VarnelFuzz::FeedWalker walker(depth);
    g_sink = g_sink + walker.walk(feed);
    c = walker.census();
}

// What reading the typed values saw; the checksum keeps every accessor's result in use.
struct TypedCensus
{
    qint64 durations = 0;
    qint64 transcripts = 0;
    quint64 checksum = 0;
};

void use(TypedCensus &c, const QString &s)
{
    c.checksum = c.checksum * 31 + quint64(s.size());
}

void use(TypedCensus &c, quint64 n)
{
    c.checksum = c.checksum * 31 + n;
}

void use(TypedCensus &c, const QStringList &list)
{
    for (const QString &s : list)
        use(c, s);
}

template<typename T>
void use(TypedCensus &c, const std::optional<T> &value)
{
    use(c, quint64(value ? quint64(*value * 1000) + 1 : 0));
}

void readMediaDetails(TypedCensus &c, const Varnel::MediaDetails &d)
{
    use(c, d.title().text());
    use(c, d.description().text());
    use(c, d.keywords());
    for (const Varnel::MediaThumbnail &t : d.thumbnails()) {
        use(c, t.url());
        use(c, t.width());
        use(c, t.height());
        use(c, t.time());
    }
    use(c, d.player().url());
    for (const Varnel::MediaCredit &credit : d.credits()) {
        use(c, credit.name());
        use(c, credit.role());
    }
    for (const Varnel::MediaRating &rating : d.ratings())
        use(c, rating.value());
    for (const Varnel::MediaRestriction &restriction : d.restrictions())
        use(c, restriction.values());
    use(c, d.copyright().text());
    for (const Varnel::MediaCategory &category : d.categories())
        use(c, category.term());
    use(c, d.community().statistics().views());
    use(c, d.community().starRating().average());
}

void readMediaContent(TypedCensus &c, const Varnel::MediaContent &m)
{
    use(c, m.url());
    use(c, m.fileSize());
    use(c, m.type());
    use(c, m.medium());
    use(c, m.isDefault());
    use(c, m.bitrate());
    use(c, m.duration());
    use(c, m.height());
    use(c, m.width());
    readMediaDetails(c, m.effectiveDetails());
}

void readPersons(TypedCensus &c, const QList<Varnel::PodcastPerson> &persons)
{
    for (const Varnel::PodcastPerson &p : persons) {
        use(c, p.name());
        use(c, p.role());
        use(c, p.group());
        use(c, p.img());
        use(c, p.href());
    }
}

void readValues(TypedCensus &c, const QList<Varnel::PodcastValue> &values)
{
    for (const Varnel::PodcastValue &v : values) {
        use(c, v.type());
        use(c, v.method());
        use(c, v.suggested());
        for (const Varnel::PodcastValueRecipient &r : v.recipients()) {
            use(c, r.name());
            use(c, r.address());
            use(c, r.split());
            use(c, r.fee());
        }
    }
}

// Every typed value of an item: what a podcast client shows of an episode.
void readTypedItem(TypedCensus &c, const Varnel::Item &item)
{
    const Varnel::ItunesItem itunes = item.itunes();
    use(c, itunes.duration());
    use(c, itunes.episode());
    use(c, itunes.season());
    use(c, itunes.episodeType());
    use(c, itunes.isExplicit());
    use(c, itunes.image());
    use(c, itunes.title());
    use(c, itunes.subtitle());
    use(c, itunes.summary());
    use(c, itunes.block());
    use(c, itunes.author());
    use(c, itunes.keywords());
    c.durations += itunes.duration().has_value();

    const Varnel::PodcastItem podcast = item.podcast();
    for (const Varnel::PodcastTranscript &t : podcast.transcripts()) {
        use(c, t.url());
        use(c, t.type());
        use(c, t.language());
        use(c, t.rel());
    }
    use(c, podcast.chapters().url());
    for (const Varnel::PodcastSoundbite &s : podcast.soundbites()) {
        use(c, s.startTime());
        use(c, s.duration());
        use(c, s.title());
    }
    readPersons(c, podcast.persons());
    for (const Varnel::PodcastLocation &l : podcast.locations())
        use(c, l.name());
    use(c, podcast.season());
    use(c, podcast.episode());
    use(c, podcast.license().name());
    for (const Varnel::PodcastAlternateEnclosure &a : podcast.alternateEnclosures()) {
        use(c, a.type());
        use(c, a.length());
        use(c, a.bitrate());
        use(c, a.title());
        for (const Varnel::PodcastSource &source : a.sources())
            use(c, source.uri());
    }
    readValues(c, podcast.values());
    for (const Varnel::PodcastTxt &t : podcast.txts())
        use(c, t.text());
    c.transcripts += !podcast.transcripts().isEmpty();

    const Varnel::MediaItem media = item.media();
    // Lists are walked through const copies: a loop over a temporary QList would detach it.
    const QList<Varnel::MediaContent> contents = media.contents();
    for (const Varnel::MediaContent &m : contents)
        readMediaContent(c, m);
    const QList<Varnel::MediaGroup> groups = media.groups();
    for (const Varnel::MediaGroup &g : groups) {
        const QList<Varnel::MediaContent> grouped = g.contents();
        for (const Varnel::MediaContent &m : grouped)
            readMediaContent(c, m);
    }
    readMediaDetails(c, media.details());
}

void readTypedChannel(TypedCensus &c, const Varnel::Feed &feed)
{
    const Varnel::ItunesFeed itunes = feed.itunes();
    use(c, itunes.author());
    use(c, itunes.owner().name());
    use(c, itunes.owner().email());
    use(c, itunes.image());
    for (const Varnel::ItunesCategory &category : itunes.categories()) {
        use(c, category.text());
        for (const Varnel::ItunesCategory &sub : category.subcategories())
            use(c, sub.text());
    }
    use(c, itunes.isExplicit());
    use(c, itunes.type());
    use(c, itunes.summary());
    const Varnel::PodcastFeed podcast = feed.podcast();
    use(c, podcast.locked());
    use(c, podcast.guid());
    use(c, podcast.medium());
    for (const Varnel::PodcastFunding &f : podcast.fundings())
        use(c, f.url());
    readPersons(c, podcast.persons());
    readValues(c, podcast.values());
    readMediaDetails(c, feed.media());
}

// The full read with every typed value as well, each item's read right after its other
// fields, as a podcast client reads an episode.
void readTypedFeed(Census &c, TypedCensus &t, const Varnel::FeedPtr &feed,
                   VarnelFuzz::FeedWalker::Depth depth = VarnelFuzz::FeedWalker::Fields)
{
    VarnelFuzz::FeedWalker walker(depth);
    walker.setItemReader([&t](const Varnel::ItemPtr &item) { readTypedItem(t, *item); });
    g_sink = g_sink + walker.walk(feed);
    c = walker.census();
    readTypedChannel(t, *feed);
    g_sink = g_sink + t.checksum;
}

enum class Job { Floor, Parse, FullRead, StreamFloor, TreeBuild, TypedRead, TypedReadDom, TypedValuesRead, FullReadDom, ValuesRead, ValuesReadDom };

// The generated JSON Feed starts with '{', every generated XML feed with '<'.
bool isJson(const QByteArray &bytes)
{
    return bytes.startsWith('{');
}

// Keeps the streaming floor's reads in use.
qsizetype g_streamSink = 0;

// Every token with namespace processing, as a reader that builds no tree would see them.
bool readAllTokens(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    qsizetype sum = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            sum += reader.name().size() + reader.namespaceUri().size();
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                sum += attribute.name().size() + attribute.namespaceUri().size() + attribute.value().size();
            break;
        }
        case QXmlStreamReader::Characters:
            sum += reader.text().size();
            break;
        default:
            break;
        }
    }
    g_streamSink += sum;
    return !reader.hasError();
}

// One measured job, destruction included. False when the bytes did not parse.
bool runJob(Job job, const QByteArray &bytes, Census *census)
{
    switch (job) {
    case Job::Floor: {
        // The floor is the reader the format is built on.
        if (isJson(bytes))
            return QJsonDocument::fromJson(bytes).isObject();
        QDomDocument doc;
        return doc.setContent(bytes, true);
    }
    case Job::StreamFloor:
        return isJson(bytes) || readAllTokens(bytes);
    case Job::TreeBuild: {
        if (isJson(bytes))
            return true;
        Varnel::impl::XmlTree tree;
        return tree.build(bytes);
    }
    case Job::Parse:
        return !Varnel::parse(Varnel::DocumentSource(bytes, FeedUrl)).isNull();
    case Job::FullRead:
    case Job::FullReadDom:
    case Job::ValuesRead:
    case Job::ValuesReadDom: {
        Varnel::DocumentSource source(bytes, FeedUrl);
        source.setReadThroughDom(job == Job::FullReadDom || job == Job::ValuesReadDom);
        const Varnel::FeedPtr feed = Varnel::parse(source);
        if (!feed)
            return false;
        Census local;
        readFeed(census ? *census : local, feed,
                 job == Job::ValuesRead || job == Job::ValuesReadDom ? VarnelFuzz::FeedWalker::Values
                                                                     : VarnelFuzz::FeedWalker::Fields);
        return true;
    }
    case Job::TypedRead:
    case Job::TypedReadDom:
    case Job::TypedValuesRead: {
        Varnel::DocumentSource source(bytes, FeedUrl);
        source.setReadThroughDom(job == Job::TypedReadDom);
        const Varnel::FeedPtr feed = Varnel::parse(source);
        if (!feed)
            return false;
        Census local;
        TypedCensus typed;
        readTypedFeed(census ? *census : local, typed, feed,
                      job == Job::TypedValuesRead ? VarnelFuzz::FeedWalker::Values : VarnelFuzz::FeedWalker::Fields);
        return true;
    }
    }
    return false;
}

// ---- peak memory, in a child process per job --------------------------------------

// Lowers the peak to the current resident set (Linux 4.0 and later), so that what the
// start-up and the reading of the input touched does not count.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

int runPeakChild(const QString &mode, const QString &path)
{
    Job job;
    if (mode == QLatin1String("a"))
        job = Job::Floor;
    else if (mode == QLatin1String("b"))
        job = Job::Parse;
    else if (mode == QLatin1String("c"))
        job = Job::FullRead;
    else if (mode == QLatin1String("d"))
        job = Job::FullReadDom;
    else if (mode == QLatin1String("v"))
        job = Job::ValuesRead;
    else {
        std::fputs("varnel-bench: --peak takes a, b, c, d or v\n", stderr);
        return 2;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "varnel-bench: cannot read %s\n", qPrintable(path));
        return 2;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // The collection is created on first use; create it now so it is not counted.
    Varnel::parserCollection();
    resetPeak();
    const qint64 before = peakResidentKb();
    const bool ok = runJob(job, bytes, nullptr);
    const qint64 after = peakResidentKb();
    if (!ok) {
        std::fprintf(stderr, "varnel-bench: %s did not parse\n", qPrintable(path));
        return 1;
    }
    std::printf("peak-kb %lld\n", (before < 0 || after < 0) ? -1LL : static_cast<long long>(after - before));
    return 0;
}

// Runs this program again in --peak mode; the peak in KB, or -1 on failure.
qint64 measurePeak(const char *mode, const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--peak"), QString::fromLatin1(mode), path });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    bool ok = false;
    const qint64 kb = words.size() == 2 && words[0] == "peak-kb" ? words[1].toLongLong(&ok) : -1;
    return ok ? kb : -1;
}

// ---- registration check --------------------------------------------------------------

// Stands in for a format that has no parser: it accepts nothing, so keeping it
// registered changes no parse result.
class ProbeParser : public Varnel::AbstractParser
{
public:
    explicit ProbeParser(const QString &format) : m_format(format) {}
    bool accept(const Varnel::DocumentSource &) const override { return false; }
    Varnel::SpecificDocumentPtr parse(const Varnel::DocumentSource &) const override { return {}; }
    QString format() const override { return m_format; }

private:
    QString m_format;
};

class ProbeMapper : public Varnel::Mapper<Varnel::Feed>
{
public:
    Varnel::FeedPtr map(Varnel::SpecificDocumentPtr) const override { return {}; }
};

// A format is registered exactly when registering another parser under its name fails.
bool formatRegistered(const QString &format)
{
    auto *parser = new ProbeParser(format);
    auto *mapper = new ProbeMapper;
    if (Varnel::parserCollection()->registerParser(parser, mapper))
        return false;
    delete parser;
    delete mapper;
    return true;
}

// Which kind of document a feed was mapped from, so that a feed taken by the wrong
// parser is noticed.
class FormatVisitor : public Varnel::DocumentVisitor
{
public:
    QString format;
    bool visitRSS2Document(Varnel::RSS2::Document *) override { format = QStringLiteral("rss2"); return true; }
    bool visitRDFDocument(Varnel::RDF::Document *) override { format = QStringLiteral("rdf"); return true; }
    bool visitAtomFeedDocument(Varnel::Atom::FeedDocument *) override { format = QStringLiteral("atom"); return true; }
    bool visitAtomEntryDocument(Varnel::Atom::EntryDocument *) override { format = QStringLiteral("atom entry"); return true; }
    bool visitJSONFeedDocument(Varnel::JSONFeed::Document *) override { format = QStringLiteral("jsonfeed"); return true; }
};

const char *errorName(Varnel::ErrorCode code)
{
    switch (code) {
    case Varnel::NoError: return "NoError";
    case Varnel::LoadAborted: return "LoadAborted";
    case Varnel::NotModified: return "NotModified";
    case Varnel::RetrievalFailed: return "RetrievalFailed";
    case Varnel::NotXml: return "NotXml";
    case Varnel::NoParserAccepted: return "NoParserAccepted";
    case Varnel::InvalidDocument: return "InvalidDocument";
    }
    return "unknown error";
}

// Parses @p bytes once and checks that the right parser took it and that every item
// came through. An empty string when all is well, else what went wrong.
QString checkFeed(FeedFormat format, const QByteArray &bytes, int items)
{
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(bytes, FeedUrl));
    if (!feed) {
        return QStringLiteral("parse() returned no feed (lastError %1)")
            .arg(QLatin1String(errorName(Varnel::parserCollection()->lastError())));
    }
    FormatVisitor visitor;
    if (Varnel::SpecificDocumentPtr doc = feed->specificDocument())
        doc->accept(&visitor);
    if (visitor.format != feedFormatName(format))
        return QStringLiteral("parsed as \"%1\"").arg(visitor.format);
    Census census;
    readFeed(census, feed);
    if (census.items != items)
        return QStringLiteral("%1 items read of %2").arg(census.items).arg(items);
    return QString();
}

// ---- timing ----------------------------------------------------------------------------

// Wall time by default; with --cpu-time the CPU time of this thread (user and system),
// which a machine busy with other work disturbs less.
bool g_cpuTime = false;

qint64 nowNs()
{
    if (g_cpuTime) {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

template<class F>
qint64 elapsedNs(F &&f)
{
    const qint64 start = nowNs();
    f();
    return nowNs() - start;
}

template<class T>
T median(std::vector<T> v)
{
    if (v.empty())
        return T();
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median of the ratios of paired runs: the jobs of one run follow each other closely,
// so a slow spell of the machine tends to hit both sides of a ratio.
double medianRatio(const std::vector<qint64> &numerator, const std::vector<qint64> &denominator)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerator.size() && i < denominator.size(); ++i) {
        if (denominator[i] > 0)
            ratios.push_back(double(numerator[i]) / double(denominator[i]));
    }
    return median(ratios);
}

// Small feeds are quick and noisy, large ones slow and steady.
int defaultRuns(int items)
{
    if (items <= 10)
        return 201;
    if (items <= 100)
        return 51;
    if (items <= 1000)
        return 21;
    if (items <= 10000)
        return 5;
    return 3;
}

struct Row
{
    QString format;
    int items = 0;
    qint64 bytes = 0;
    int runs = 0;
    qint64 floorNs = 0;
    qint64 parseNs = 0;
    qint64 fullNs = 0;
    qint64 scanNs = 0;
    qint64 streamNs = 0; // 0 for JSON Feed, which has no streaming floor here
    qint64 treeNs = 0; // likewise
    qint64 domNs = 0;
    qint64 valuesNs = 0;
    qint64 valuesDomNs = 0;
    qint64 peakDomKb = -1;
    qint64 peakValuesKb = -1;
    qint64 peakFloorKb = -1;
    qint64 peakFullKb = -1;
    double parseOverFloor = 0; // medians of the per-run ratios
    double fullOverFloor = 0;
    double streamOverFloor = 0;
    double fullOverStream = 0;
    double treeOverStream = 0;
    double fullOverDom = 0;
    double domOverStream = 0;
    double valuesOverStream = 0;
    double valuesOverValuesDom = 0;
    Census census;

    double scanPercent() const { return floorNs ? 100.0 * double(scanNs) / double(floorNs) : 0; }
    double megabytesPerSecond() const { return fullNs ? double(bytes) * 1e3 / double(fullNs) : 0; }
    double nsPerItem() const { return items ? double(fullNs) / items : 0; }
    double peakRatio() const
    {
        return peakFloorKb > 0 && peakFullKb >= 0 ? double(peakFullKb) / double(peakFloorKb) : 0;
    }
};

// Times one format at one size. False (with @p error set) when a run failed to parse.
bool measure(Row &row, const QByteArray &bytes, int runs, bool warmUp, QString *error)
{
    bool ok = true;
    Census census;
    if (warmUp) {
        ok = runJob(Job::Floor, bytes, nullptr) && runJob(Job::Parse, bytes, nullptr)
            && runJob(Job::FullRead, bytes, nullptr) && runJob(Job::StreamFloor, bytes, nullptr)
            && runJob(Job::TreeBuild, bytes, nullptr) && runJob(Job::FullReadDom, bytes, nullptr)
            && runJob(Job::ValuesRead, bytes, nullptr) && runJob(Job::ValuesReadDom, bytes, nullptr);
    }
    std::vector<qint64> floorNs, parseNs, fullNs, scanNs, streamNs, treeNs, domNs, valuesNs, valuesDomNs;
    const bool xml = !isJson(bytes);
    bool tooDeep = false;
    // The jobs timed alike: the job, where its times go, and whether it reads XML only.
    struct Timed
    {
        Job job;
        std::vector<qint64> *times;
        bool xmlOnly;
    };
    const Timed timed[] = {
        {Job::Floor, &floorNs, false},        {Job::Parse, &parseNs, false},
        {Job::StreamFloor, &streamNs, true},  {Job::TreeBuild, &treeNs, true},
        {Job::FullReadDom, &domNs, false},    {Job::ValuesRead, &valuesNs, false},
        {Job::ValuesReadDom, &valuesDomNs, false},
    };
    constexpr int Jobs = int(std::size(timed)) + 2;
    for (int i = 0; i < runs && ok && !tooDeep; ++i) {
        // Each run starts with the next job, so that no job always follows the same
        // one and inherits its state of the allocator and caches.
        for (int k = 0; k < Jobs; ++k) {
            const int slot = (i + k) % Jobs;
            if (slot == Jobs - 2) {
                Census c;
                fullNs.push_back(elapsedNs([&] { ok = runJob(Job::FullRead, bytes, &c) && ok; }));
                if (i == 0)
                    census = c;
            } else if (slot == Jobs - 1) {
                scanNs.push_back(elapsedNs([&] { tooDeep = Varnel::impl::scanNesting(bytes, NestingLimit).tooDeep; }));
            } else if (xml || !timed[slot].xmlOnly) {
                const Job job = timed[slot].job;
                timed[slot].times->push_back(elapsedNs([&] { ok = runJob(job, bytes, nullptr) && ok; }));
            }
        }
    }
    if (tooDeep) {
        *error = QStringLiteral("the nesting scan found the feed too deep");
        return false;
    }
    if (!ok) {
        *error = QStringLiteral("a timed run failed to parse");
        return false;
    }
    row.runs = runs;
    row.floorNs = median(floorNs);
    row.parseNs = median(parseNs);
    row.fullNs = median(fullNs);
    row.scanNs = median(scanNs);
    row.parseOverFloor = medianRatio(parseNs, floorNs);
    row.fullOverFloor = medianRatio(fullNs, floorNs);
    row.streamNs = median(streamNs);
    row.streamOverFloor = medianRatio(streamNs, floorNs);
    row.fullOverStream = medianRatio(fullNs, streamNs);
    row.treeNs = median(treeNs);
    row.treeOverStream = medianRatio(treeNs, streamNs);
    row.domNs = median(domNs);
    row.valuesNs = median(valuesNs);
    row.valuesDomNs = median(valuesDomNs);
    row.fullOverDom = medianRatio(fullNs, domNs);
    row.domOverStream = medianRatio(domNs, streamNs);
    row.valuesOverStream = medianRatio(valuesNs, streamNs);
    row.valuesOverValuesDom = medianRatio(valuesNs, valuesDomNs);
    row.census = census;
    return true;
}

// ---- output --------------------------------------------------------------------------

QByteArray fixed(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

QByteArray kbOrNa(qint64 kb)
{
    return kb < 0 ? QByteArray("n/a") : QByteArray::number(kb);
}

void printTable(const std::vector<Row> &rows)
{
    const QList<QByteArray> header = {
        "format", "items", "bytes", "a ns", "b ns", "c ns", "scan ns", "scan/a %",
        "c MB/s", "c ns/item", "b/a", "c/a", "peak a KB", "peak c KB", "peak c/a",
        "s ns", "s/a", "c/s", "t ns", "t/s", "d ns", "d/s", "c/d", "v ns", "v/s", "w ns", "v/w",
        "peak d KB", "peak v KB",
    };
    QList<QList<QByteArray>> cells;
    cells.append(header);
    for (const Row &r : rows) {
        cells.append({
            r.format.toUtf8(), QByteArray::number(r.items), QByteArray::number(r.bytes),
            QByteArray::number(r.floorNs), QByteArray::number(r.parseNs), QByteArray::number(r.fullNs),
            QByteArray::number(r.scanNs), fixed(r.scanPercent(), 2), fixed(r.megabytesPerSecond(), 1),
            QByteArray::number(qint64(r.nsPerItem() + 0.5)), fixed(r.parseOverFloor, 3),
            fixed(r.fullOverFloor, 3), kbOrNa(r.peakFloorKb), kbOrNa(r.peakFullKb),
            r.peakRatio() > 0 ? fixed(r.peakRatio(), 3) : QByteArray("n/a"),
            r.streamNs ? QByteArray::number(r.streamNs) : QByteArray("n/a"),
            r.streamNs ? fixed(r.streamOverFloor, 3) : QByteArray("n/a"),
            r.streamNs ? fixed(r.fullOverStream, 3) : QByteArray("n/a"),
            r.treeNs ? QByteArray::number(r.treeNs) : QByteArray("n/a"),
            r.treeNs ? fixed(r.treeOverStream, 3) : QByteArray("n/a"),
            QByteArray::number(r.domNs), r.streamNs ? fixed(r.domOverStream, 3) : QByteArray("n/a"),
            fixed(r.fullOverDom, 3), QByteArray::number(r.valuesNs),
            r.streamNs ? fixed(r.valuesOverStream, 3) : QByteArray("n/a"), QByteArray::number(r.valuesDomNs),
            fixed(r.valuesOverValuesDom, 3), kbOrNa(r.peakDomKb), kbOrNa(r.peakValuesKb),
        });
    }
    std::vector<int> width(header.size(), 0);
    for (const QList<QByteArray> &line : std::as_const(cells)) {
        for (int i = 0; i < line.size(); ++i)
            width[i] = std::max(width[i], int(line[i].size()));
    }
    for (const QList<QByteArray> &line : std::as_const(cells)) {
        QByteArray out;
        for (int i = 0; i < line.size(); ++i) {
            if (i)
                out.append("  ");
            // The format name to the left, the numbers to the right.
            out.append(i == 0 ? line[i].leftJustified(width[i]) : line[i].rightJustified(width[i]));
        }
        std::printf("%s\n", out.constData());
    }
}

void printCsv(const std::vector<Row> &rows)
{
    std::printf("format,items,bytes,runs,a_ns,b_ns,c_ns,scan_ns,scan_pct_of_a,c_mb_per_s,"
                "c_ns_per_item,b_over_a,c_over_a,peak_a_kb,peak_c_kb,peak_c_over_a,s_ns,s_over_a,c_over_s,t_ns,t_over_s,"
                "d_ns,d_over_s,c_over_d,v_ns,v_over_s,w_ns,v_over_w,peak_d_kb,peak_v_kb\n");
    for (const Row &r : rows) {
        std::printf("%s,%d,%lld,%d,%lld,%lld,%lld,%lld,%.3f,%.2f,%.1f,%.4f,%.4f,%lld,%lld,%.4f,%lld,%.4f,%.4f,%lld,%.4f,"
                    "%lld,%.4f,%.4f,%lld,%.4f,%lld,%.4f,%lld,%lld\n",
                    qPrintable(r.format), r.items, static_cast<long long>(r.bytes), r.runs,
                    static_cast<long long>(r.floorNs), static_cast<long long>(r.parseNs),
                    static_cast<long long>(r.fullNs), static_cast<long long>(r.scanNs), r.scanPercent(),
                    r.megabytesPerSecond(), r.nsPerItem(), r.parseOverFloor, r.fullOverFloor,
                    static_cast<long long>(r.peakFloorKb), static_cast<long long>(r.peakFullKb),
                    r.peakRatio(), static_cast<long long>(r.streamNs), r.streamOverFloor, r.fullOverStream,
                    static_cast<long long>(r.treeNs), r.treeOverStream, static_cast<long long>(r.domNs),
                    r.domOverStream, r.fullOverDom, static_cast<long long>(r.valuesNs), r.valuesOverStream,
                    static_cast<long long>(r.valuesDomNs), r.valuesOverValuesDom,
                    static_cast<long long>(r.peakDomKb), static_cast<long long>(r.peakValuesKb));
    }
}

const Row *findRow(const std::vector<Row> &rows, const QString &format, int items)
{
    for (const Row &r : rows) {
        if (r.format == format && r.items == items)
            return &r;
    }
    return nullptr;
}

// The goals the library is held to, set against what was measured. Informative only.
void printTargets(const std::vector<Row> &rows, const QStringList &formats)
{
    std::printf("\ntargets (informative):\n");
    auto line = [](const QString &format, const QByteArray &what, double value, double limit) {
        std::printf("  %-8s %-38s %7.3f  <= %.2f  %s\n", qPrintable(format), what.constData(), value,
                    limit, value <= limit ? "ok" : "MISSED");
    };
    for (const QString &format : formats) {
        const bool rdf = format == QLatin1String("rdf");
        const bool json = format == QLatin1String("jsonfeed");
        for (const int items : { 1000, 10000 }) {
            if (const Row *r = findRow(rows, format, items))
                line(format, "c/a at " + QByteArray::number(items) + " items", r->fullOverFloor,
                     rdf ? 1.6 : json ? 1.5 : 1.3);
        }
        const Row *small = findRow(rows, format, 1000);
        const Row *large = findRow(rows, format, 100000);
        if (small && large && small->fullOverFloor > 0)
            line(format, "(c/a at 100000) / (c/a at 1000)", large->fullOverFloor / small->fullOverFloor, 1.15);
        for (const Row &r : rows) {
            if (r.format == format && r.items >= 1000 && r.peakRatio() > 0)
                line(format, "peak c/a at " + QByteArray::number(r.items) + " items", r.peakRatio(), rdf ? 1.5 : 1.1);
        }
        for (const Row &r : rows) {
            if (r.format == format && r.items >= 1000)
                line(format, "scan/a % at " + QByteArray::number(r.items) + " items", r.scanPercent(), 3.0);
        }
        // The read straight from the tokens, against the tokens alone; its peak while it
        // holds the parsed feed, against the input it also holds.
        for (const Row &r : rows) {
            if (r.format == format && r.streamNs > 0)
                line(format, "v/s at " + QByteArray::number(r.items) + " items", r.valuesOverStream, 1.3);
        }
        for (const Row &r : rows) {
            if (r.format == format && r.items >= 10000 && r.peakValuesKb > 0 && r.bytes > 0)
                line(format, "(input + peak v) / input at " + QByteArray::number(r.items),
                     1.0 + double(r.peakValuesKb) * 1024.0 / double(r.bytes), 4.0);
        }
    }
}

// ---- command line ----------------------------------------------------------------------

struct Options
{
    QList<int> sizes = { 10, 1000, 10000, 100000 };
    QList<FeedFormat> formats = allFeedFormats();
    int runs = 0; // 0: by size
    bool quick = false;
    bool csv = false;
    bool peak = true;
};

void usage()
{
    std::fputs("usage: varnel-bench [--sizes N,N,...] [--formats rss2,atom,rdf,jsonfeed] [--runs N]\n"
               "                    [--no-peak] [--cpu-time] [--csv] [--quick]\n"
               "       varnel-bench --peak a|b|c FILE\n"
               "       varnel-bench --typed [--items N] [--rounds N] [--read full|dom|values] [--cpu-time]\n",
               stderr);
}

bool parseOptions(const QStringList &args, Options *o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--quick")) {
            o->quick = true;
        } else if (arg == QLatin1String("--csv")) {
            o->csv = true;
        } else if (arg == QLatin1String("--cpu-time")) {
            g_cpuTime = true;
        } else if (arg == QLatin1String("--no-peak")) {
            o->peak = false;
        } else if (arg == QLatin1String("--runs") && hasValue) {
            bool ok = false;
            o->runs = args[++i].toInt(&ok);
            if (!ok || o->runs < 1)
                return false;
        } else if (arg == QLatin1String("--sizes") && hasValue) {
            o->sizes.clear();
            for (const QString &s : args[++i].split(QLatin1Char(','))) {
                bool ok = false;
                const int n = s.toInt(&ok);
                if (!ok || n < 0)
                    return false;
                o->sizes.append(n);
            }
        } else if (arg == QLatin1String("--formats") && hasValue) {
            o->formats.clear();
            for (const QString &s : args[++i].split(QLatin1Char(','))) {
                FeedFormat f;
                if (!feedFormatFromName(s, &f))
                    return false;
                o->formats.append(f);
            }
        } else {
            return false;
        }
    }
    if (o->quick) {
        o->sizes = { 10 };
        o->runs = 1;
    }
    return !o->sizes.isEmpty() && !o->formats.isEmpty();
}

} // namespace

// ---- typed values against the full read -----------------------------------------------

// The podcast feed read fully, and read fully with every typed value as well, in pairs
// whose order alternates; prints the medians and the median of the per-pair ratio. The
// exit status is 1 when the feed was not read as generated.
// @p read names the read both sides make: "full" (the default read and every accessor),
// "dom" (the same through the DOM) or "values" (the default read without the accessors
// that hand out DOM nodes, whose first use builds the DOM on top of the streaming read).
int runTypedComparison(int items, int rounds, const QString &read)
{
    const Job plainJob = read == QLatin1String("dom") ? Job::FullReadDom
        : read == QLatin1String("values")            ? Job::ValuesRead
                                                     : Job::FullRead;
    const Job typedJob = read == QLatin1String("dom") ? Job::TypedReadDom
        : read == QLatin1String("values")            ? Job::TypedValuesRead
                                                     : Job::TypedRead;
    const QByteArray bytes = generatePodcastFeed(items);
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(bytes, FeedUrl));
    Census check;
    TypedCensus typed;
    if (feed)
        readTypedFeed(check, typed, feed);
    if (!feed || check.items != items || typed.durations != items || typed.transcripts != items) {
        std::fprintf(stderr, "varnel-bench: the %d-episode podcast was not read as generated\n", items);
        return 1;
    }
    runJob(plainJob, bytes, nullptr);
    std::vector<qint64> fullNs, typedNs;
    for (int i = 0; i < rounds; ++i) {
        const qint64 first = elapsedNs([&] { runJob(i % 2 ? typedJob : plainJob, bytes, nullptr); });
        const qint64 second = elapsedNs([&] { runJob(i % 2 ? plainJob : typedJob, bytes, nullptr); });
        fullNs.push_back(i % 2 ? second : first);
        typedNs.push_back(i % 2 ? first : second);
    }
    const double ratio = medianRatio(typedNs, fullNs);
    std::printf("podcast, %d episodes, %lld bytes, %d pairs, %s read\n"
                "  full read:                %lld ns (median)\n"
                "  full read + typed values: %lld ns (median)\n"
                "  typed/full:               %.3f (median of per-pair ratios, %+.1f %%)\n",
                items, static_cast<long long>(bytes.size()), rounds, qPrintable(read), static_cast<long long>(median(fullNs)),
                static_cast<long long>(median(typedNs)), ratio, (ratio - 1) * 100);
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() >= 2 && args[1] == QLatin1String("--typed")) {
        int items = 1000;
        int rounds = 41;
        QString read = QStringLiteral("full");
        for (int i = 2; i < args.size(); ++i) {
            bool ok = i + 1 < args.size();
            if (args[i] == QLatin1String("--cpu-time")) {
                g_cpuTime = true;
                continue;
            }
            if (ok && args[i] == QLatin1String("--items"))
                items = args[++i].toInt(&ok);
            else if (ok && args[i] == QLatin1String("--rounds"))
                rounds = args[++i].toInt(&ok);
            else if (ok && args[i] == QLatin1String("--read"))
                read = args[++i];
            else
                ok = false;
            const QStringList reads = { QStringLiteral("full"), QStringLiteral("dom"), QStringLiteral("values") };
            if (!ok || items < 1 || rounds < 1 || !reads.contains(read)) {
                usage();
                return 2;
            }
        }
        return runTypedComparison(items, rounds, read);
    }

    if (args.size() >= 2 && args[1] == QLatin1String("--peak")) {
        if (args.size() != 4) {
            usage();
            return 2;
        }
        return runPeakChild(args[2], args[3]);
    }

    Options options;
    if (!parseOptions(args, &options)) {
        usage();
        return 2;
    }

    QTemporaryDir inputs;
    if (options.peak && !inputs.isValid()) {
        std::fprintf(stderr, "varnel-bench: no temporary directory for the peak runs; skipping them\n");
        options.peak = false;
    }

    std::vector<Row> rows;
    QStringList measured;
    int failures = 0;
    for (const FeedFormat format : std::as_const(options.formats)) {
        const QString name = feedFormatName(format);
        if (!formatRegistered(name)) {
            std::fprintf(stderr, "%s: no parser is registered for this format yet; skipped\n", qPrintable(name));
            continue;
        }
        const QString sampleError = checkFeed(format, generateFeed(format, 3), 3);
        if (!sampleError.isEmpty()) {
            std::fprintf(stderr, "%s: FAILED on a 3-item sample: %s\n", qPrintable(name), qPrintable(sampleError));
            ++failures;
            continue;
        }
        measured.append(name);

        for (const int items : std::as_const(options.sizes)) {
            if (!options.csv && !options.quick)
                std::fprintf(stderr, "%s, %d items...\n", qPrintable(name), items);
            const QByteArray bytes = generateFeed(format, items);
            Row row;
            row.format = name;
            row.items = items;
            row.bytes = bytes.size();

            const int runs = options.runs ? options.runs : defaultRuns(items);
            QString error;
            if (!measure(row, bytes, runs, !options.quick && items <= 1000, &error)) {
                std::fprintf(stderr, "%s, %d items: FAILED: %s\n", qPrintable(name), items, qPrintable(error));
                ++failures;
                continue;
            }
            if (row.census.items != items) {
                std::fprintf(stderr, "%s, %d items: FAILED: %lld items read\n", qPrintable(name), items,
                             static_cast<long long>(row.census.items));
                ++failures;
                continue;
            }
            if (options.quick) {
                const Census &c = row.census;
                std::printf("%s: %lld items read; with title %lld, link %lld, content %lld, id %lld, "
                            "date %lld, author %lld, category %lld, enclosure %lld\n",
                            qPrintable(name), static_cast<long long>(c.items), static_cast<long long>(c.titles),
                            static_cast<long long>(c.links), static_cast<long long>(c.contents),
                            static_cast<long long>(c.ids), static_cast<long long>(c.dated),
                            static_cast<long long>(c.authors), static_cast<long long>(c.categories),
                            static_cast<long long>(c.enclosures));
            }

            if (options.peak) {
                const QString path = QDir(inputs.path()).filePath(QStringLiteral("%1-%2.xml").arg(name).arg(items));
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                    std::fprintf(stderr, "varnel-bench: cannot write %s\n", qPrintable(path));
                    ++failures;
                } else {
                    file.close();
                    row.peakFloorKb = measurePeak("a", path);
                    row.peakFullKb = measurePeak("c", path);
                    row.peakDomKb = measurePeak("d", path);
                    row.peakValuesKb = measurePeak("v", path);
                    if (row.peakFloorKb < 0 || row.peakFullKb < 0 || row.peakDomKb < 0 || row.peakValuesKb < 0) {
                        std::fprintf(stderr, "%s, %d items: FAILED: a peak-memory run failed\n",
                                     qPrintable(name), items);
                        ++failures;
                    }
                }
                QFile::remove(path);
            }
            rows.push_back(row);
        }
    }

    if (options.csv) {
        printCsv(rows);
    } else {
        printTable(rows);
        if (!options.quick)
            printTargets(rows, measured);
    }
    if (failures)
        std::fprintf(stderr, "varnel-bench: %d failure(s)\n", failures);
    return failures ? 1 : 0;
}
