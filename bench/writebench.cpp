// Writing against reading: the bench's generated feed (10,000 items by default) in each
// source format, read (parsed, and every abstract field read once) and written in each
// target format, timed in alternating rounds. Writing a parsed feed reads its fields as it
// goes; writing a built feed (values, no document behind them) shows the writer alone.
// Prints, per source and target, the medians and the median of the per-round ratios
// write/read. Run it pinned to one CPU: taskset -c 8 varnel-writebench.

#include "feedgen.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/parsercollection.h>
#include <varnel/writer/feedbuilder.h>
#include <varnel/writer/feedwriter.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace Varnel;

namespace {

// Takes the sizes of all that is read and written. It ends up in the exit status, so the results
// of the timed work are used and the compiler cannot drop that work.
size_t g_sink = 0;

// A steady clock never steps back, so the difference of two readings holds even if the wall clock
// is set in between.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs f once. Whatever f creates locally is destroyed before the second clock reading, so
// releasing it counts too: a timed read includes letting go of its feed.
template<class F>
qint64 elapsedNs(F &&f)
{
    const qint64 start = nowNs();
    f();
    return nowNs() - start;
}

// Takes a copy, as it sorts: the caller's values stay in round order. An even count gives the
// upper of the two middle values, not their mean: 7 values give index 3, 4 values index 2. No
// values give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Every field the writers read, once.
size_t readFields(const Feed &feed)
{
    size_t sum = size_t(feed.title().size() + feed.link().size() + feed.description().size() + feed.language().size()
                        + feed.copyright().size() + feed.image()->url().size() + feed.icon()->url().size());
    for (const PersonPtr &p : feed.authors())
        sum += size_t(p->name().size() + p->email().size() + p->uri().size());
    for (const CategoryPtr &c : feed.categories())
        sum += size_t(c->term().size());
    for (const ItemPtr &item : feed.items()) {
        sum += size_t(item->title().size() + item->link().size() + item->description().size() + item->content().size()
                      + item->id().size() + item->language().size() + item->commentsLink().size()
                      + item->commentsFeed().size() + item->commentPostUri().size());
        // The + 1 is applied before the cast, so a count of -1 adds 0 instead of wrapping to a
        // huge size_t.
        sum += item->datePublished() + item->dateUpdated() + size_t(item->commentsCount() + 1);
        for (const PersonPtr &p : item->authors())
            sum += size_t(p->name().size() + p->email().size() + p->uri().size());
        for (const CategoryPtr &c : item->categories())
            sum += size_t(c->term().size() + c->scheme().size() + c->label().size());
        for (const EnclosurePtr &e : item->enclosures())
            sum += size_t(e->url().size() + e->type().size() + e->length() + e->duration());
        // Asks for the properties but counts only the entries; the elements themselves are not
        // walked.
        sum += size_t(item->additionalProperties().size());
    }
    sum += size_t(feed.additionalProperties().size());
    return sum;
}

// The same feed as values, so that its write reads no document.
FeedPtr asBuilt(const Feed &feed)
{
    FeedBuilder b;
    b.setTitle(feed.title()).setLink(feed.link()).setDescription(feed.description()).setLanguage(feed.language())
        .setCopyright(feed.copyright());
    const ImagePtr image = feed.image();
    // A null image is left out altogether, while the icon is set even if its URL is empty.
    if (!image->isNull())
        b.setImage(image->url(), image->title(), image->link(), image->description(), image->width(), image->height());
    b.setIcon(feed.icon()->url());
    // The builder takes name, URI, email, in that order; all three are text, so a swap would
    // compile unnoticed.
    for (const PersonPtr &p : feed.authors())
        b.addAuthor(p->name(), p->uri(), p->email());
    for (const CategoryPtr &c : feed.categories())
        b.addCategory(c->term(), c->scheme(), c->label());
    for (const ItemPtr &item : feed.items()) {
        // A new builder for each item, so that authors, categories and enclosures do not pile up
        // from one item to the next.
        ItemBuilder i;
        i.setTitle(item->title()).setLink(item->link()).setDescription(item->description()).setContent(item->content())
            .setDatePublished(item->datePublished()).setDateUpdated(item->dateUpdated()).setId(item->id())
            .setLanguage(item->language()).setCommentsCount(item->commentsCount())
            .setCommentsLink(item->commentsLink()).setCommentsFeed(item->commentsFeed())
            .setCommentPostUri(item->commentPostUri());
        for (const PersonPtr &p : item->authors())
            i.addAuthor(p->name(), p->uri(), p->email());
        for (const CategoryPtr &c : item->categories())
            i.addCategory(c->term(), c->scheme(), c->label());
        for (const EnclosurePtr &e : item->enclosures())
            i.addEnclosure(e->url(), e->type(), e->length(), e->title(), e->duration());
        b.addItem(i);
    }
    return b.build();
}

} // namespace

// Each pair of source and target gets its own reads, so the read times of one source differ a
// little from row to row.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int items = 10000;
    int rounds = 7;
    const QStringList args = app.arguments();
    // Stops one short of the end, so at(i + 1) exists; an option given last, without a value,
    // leaves the default. Unknown arguments are ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--items"))
            items = args.at(i + 1).toInt();
        if (args.at(i) == QLatin1String("--rounds"))
            rounds = args.at(i + 1).toInt();
    }
    const QList<VarnelBench::FeedFormat> sources = VarnelBench::allFeedFormats();
    const QList<FeedWriter::Format> targets{FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed};
    // Runs parallel to targets: t indexes both, so a new target needs its name at the same
    // position.
    const char *targetNames[] = {"rss2", "atom", "jsonfeed"};

    std::printf("%d items, %d rounds; times in ms (medians), ratios: median of per-round write/read\n", items, rounds);
    std::printf("%-9s %-9s %9s %12s %12s %14s %14s\n", "source", "target", "read", "write-parsed", "write-built",
                "parsed/read", "built/read");
    for (VarnelBench::FeedFormat source : sources) {
        const QByteArray bytes = VarnelBench::generateFeed(source, items);
        const QString url = QStringLiteral("http://bench.example/feed");
        // Built once per source, outside the timing, and shared by all targets and rounds.
        const FeedPtr built = asBuilt(*parse(DocumentSource(bytes, url)));
        for (int t = 0; t < targets.size(); ++t) {
            const FeedWriter writer(targets.at(t));
            std::vector<double> read, parsedWrite, builtWrite, parsedRatio, builtRatio;
            for (int r = 0; r < rounds; ++r) {
                const qint64 readNs = elapsedNs([&] {
                    const FeedPtr feed = parse(DocumentSource(bytes, url));
                    g_sink += readFields(*feed);
                });
                // The parse that the parsed write needs is not its cost: the read pays it.
                const FeedPtr feed = parse(DocumentSource(bytes, url));
                // Nothing has read this feed's fields since its parse, so any work done on first
                // access falls into the write's time.
                const qint64 parsedNs = elapsedNs([&] { g_sink += size_t(writer.write(feed).data().size()); });
                const qint64 builtNs = elapsedNs([&] { g_sink += size_t(writer.write(built).data().size()); });
                read.push_back(readNs / 1e6);
                parsedWrite.push_back(parsedNs / 1e6);
                builtWrite.push_back(builtNs / 1e6);
                // Dividing within a round cancels what slows the whole round: 20 ms over 40 ms and
                // 40 ms over 80 ms both give 0.5. The median of these ratios need not equal the
                // ratio of the printed medians.
                parsedRatio.push_back(double(parsedNs) / double(readNs));
                builtRatio.push_back(double(builtNs) / double(readNs));
            }
            std::printf("%-9s %-9s %9.1f %12.1f %12.1f %14.2f %14.2f\n",
                        qPrintable(VarnelBench::feedFormatName(source)), targetNames[t], median(read),
                        median(parsedWrite), median(builtWrite), median(parsedRatio), median(builtRatio));
        }
    }
    // With --rounds 0 nothing is timed: the rows show zeros and the status is 1.
    return g_sink == 0 ? 1 : 0;
}
