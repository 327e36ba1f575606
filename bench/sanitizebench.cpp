// varnel-sanitizebench: what sanitising costs against reading the feed.
//
// For each format's generated feed it alternates, round by round in one process, (A) the
// full read: parse() and every accessor of the feed, its items and their persons,
// categories and enclosures; and (B) safeHtml() of every HTML field of the same parsed
// feed (feed title, description, copyright; item title, description, content; person
// names). It prints the median of the per-round ratios B/A. Pin it to one CPU (taskset)
// so that both sides of each round run at the same clock.
//
//   varnel-sanitizebench [--items N] [--rounds N]

#include "feedgen.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/sanitize/safecontent.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace VarnelBench;
using namespace Varnel;

namespace {

const QString FeedUrl = QStringLiteral("https://blog.example.com/feed/");

using Clock = std::chrono::steady_clock;

qint64 readEverything(const QByteArray &bytes)
{
    qint64 sum = 0;
    const FeedPtr feed = parse(DocumentSource(bytes, FeedUrl));
    if (!feed)
        return -1;
    sum += feed->title().size() + feed->link().size() + feed->description().size() + feed->copyright().size()
        + feed->language().size() + feed->image()->url().size() + feed->icon()->url().size();
    for (const PersonPtr &p : feed->authors())
        sum += p->name().size() + p->uri().size() + p->email().size();
    for (const CategoryPtr &c : feed->categories())
        sum += c->term().size();
    for (const ItemPtr &item : feed->items()) {
        sum += item->title().size() + item->link().size() + item->description().size() + item->content().size()
            + item->id().size() + item->language().size() + item->commentsLink().size()
            + item->commentsFeed().size() + item->commentPostUri().size() + item->commentsCount()
            + qint64(item->datePublished() % 7) + qint64(item->dateUpdated() % 7);
        for (const PersonPtr &p : item->authors())
            sum += p->name().size() + p->uri().size() + p->email().size();
        for (const CategoryPtr &c : item->categories())
            sum += c->term().size() + c->scheme().size() + c->label().size();
        for (const EnclosurePtr &e : item->enclosures())
            sum += e->url().size() + e->type().size() + e->length();
    }
    return sum;
}

qint64 sanitizeEverything(const Feed &feed)
{
    qint64 sum = 0;
    for (Feed::Field field : {Feed::TitleField, Feed::DescriptionField, Feed::CopyrightField})
        sum += safeHtml(feed, field).size();
    for (const PersonPtr &p : feed.authors())
        sum += safeHtml(*p).size();
    for (const ItemPtr &item : feed.items()) {
        for (Item::Field field : {Item::TitleField, Item::DescriptionField, Item::ContentField})
            sum += safeHtml(*item, field).size();
        for (const PersonPtr &p : item->authors())
            sum += safeHtml(*p).size();
    }
    return sum;
}

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int items = 1000;
    int rounds = 15;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--items"))
            items = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--rounds"))
            rounds = args.at(i + 1).toInt();
    }
    if (items < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: varnel-sanitizebench [--items N] [--rounds N]\n");
        return 2;
    }
    std::printf("%-9s %8s %12s %12s %14s\n", "format", "items", "read ms", "sanitise ms", "median ratio");
    for (FeedFormat format : allFeedFormats()) {
        const QByteArray bytes = generateFeed(format, items);
        const FeedPtr feed = parse(DocumentSource(bytes, FeedUrl));
        if (!feed) {
            std::fprintf(stderr, "%s: the generated feed does not parse\n", qPrintable(feedFormatName(format)));
            return 1;
        }
        std::vector<double> ratios, reads, sanitises;
        qint64 sink = 0;
        for (int round = 0; round < rounds; ++round) {
            // Alternate which side goes first, so that neither always runs warm.
            double read = 0, sanitise = 0;
            for (int side = 0; side < 2; ++side) {
                const bool readSide = (side == 0) == (round % 2 == 0);
                const Clock::time_point start = Clock::now();
                sink += readSide ? readEverything(bytes) : sanitizeEverything(*feed);
                (readSide ? read : sanitise) = seconds(start);
            }
            ratios.push_back(sanitise / read);
            reads.push_back(read);
            sanitises.push_back(sanitise);
        }
        for (auto *v : {&ratios, &reads, &sanitises})
            std::sort(v->begin(), v->end());
        const size_t mid = ratios.size() / 2;
        std::printf("%-9s %8d %12.2f %12.2f %14.3f\n", qPrintable(feedFormatName(format)), items, reads[mid] * 1000,
                    sanitises[mid] * 1000, ratios[mid]);
        if (sink == 42)
            std::printf("\n");
    }
    return 0;
}
