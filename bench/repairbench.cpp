// What the repair pass costs a feed that needs it: repairXml() and the DOM parse of its
// output, against the DOM parse of the clean feed, on a 1,000-item RSS 2 feed
//   - with an undeclared "&nbsp;" in every item's title,
//   - cut in the middle of an item (a truncated download),
//   - clean (the repair pass on a document that needs nothing, for reference).
// The clean parse and each repaired variant alternate in every round; the ratio reported is
// the median of the per-round ratios, so that a change of clock speed hits both sides. Pin
// it to one core for stable figures: taskset -c 2 varnel-repairbench [--rounds N] [--items N]

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "feedgen.h"
#include "xmlrepairer_p.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>

using namespace Varnel;

namespace {

volatile qsizetype g_sink = 0;

qint64 timeNs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

void parse(const QByteArray &bytes)
{
    QDomDocument doc;
    if (!doc.setContent(bytes, true)) {
        std::fprintf(stderr, "a benchmark document does not parse\n");
        std::exit(1);
    }
    g_sink = g_sink + doc.documentElement().childNodes().count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The whole road through the library: the source's strict attempt, the repair when it
// fails, the DOM, the feed and every item's title.
void parseFeed(const QByteArray &bytes, DocumentSource::Mode mode)
{
    const FeedPtr feed = Varnel::parse(DocumentSource(bytes, QStringLiteral("https://example.org/feed"), mode));
    if (!feed) {
        std::fprintf(stderr, "a benchmark feed does not parse\n");
        std::exit(1);
    }
    for (const ItemPtr &item : feed->items())
        g_sink = g_sink + item->title().size();
}

struct Case
{
    const char *name;
    QByteArray bytes;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 21;
    int items = 1000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds"))
            rounds = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--items"))
            items = std::max(1, args.at(i + 1).toInt());
    }

    const QByteArray clean = VarnelBench::generateFeed(VarnelBench::FeedFormat::Rss2, items);
    QByteArray nbsp = clean;
    nbsp.replace("<item>\n    <title>", "<item>\n    <title>&nbsp;");
    const qsizetype middle = clean.indexOf("<item>", clean.size() / 2) + 40;
    const std::vector<Case> cases = {
        {"nbsp in every item", nbsp},
        {"truncated in the middle", clean.left(middle)},
        {"clean (needs nothing)", clean},
    };

    std::printf("RSS 2 feed, %d items, %lld bytes; %d rounds, median of per-round ratios\n\n", items,
                static_cast<long long>(clean.size()), rounds);
    std::printf("%-26s %12s %12s %12s %10s %10s\n", "case", "clean parse", "repair", "repair+parse",
                "ratio", "repair %");
    for (const Case &c : cases) {
        std::vector<double> ratios;
        std::vector<double> repairShares;
        std::vector<double> cleanMs;
        std::vector<double> repairMs;
        std::vector<double> totalMs;
        // One untimed round first warms the caches and the allocator.
        for (int round = -1; round < rounds; ++round) {
            const qint64 base = timeNs([&] { parse(clean); });
            impl::RepairedXml repaired;
            const qint64 repair = timeNs([&] { repaired = impl::repairXml(c.bytes); });
            const qint64 reparse = timeNs([&] { parse(repaired.bytes); });
            if (round < 0)
                continue;
            ratios.push_back(double(repair + reparse) / double(base));
            repairShares.push_back(100.0 * double(repair) / double(repair + reparse));
            cleanMs.push_back(base / 1e6);
            repairMs.push_back(repair / 1e6);
            totalMs.push_back((repair + reparse) / 1e6);
        }
        std::printf("%-26s %9.2f ms %9.2f ms %9.2f ms %9.2fx %9.1f%%\n", c.name, median(cleanMs),
                    median(repairMs), median(totalMs), median(ratios), median(repairShares));
    }

    std::printf("\nThrough parse(): the ill-formed feed as a Lenient source (strict attempt, repair, parse,\n"
                "feed, every item's title) against the clean feed as a Strict source\n\n");
    std::printf("%-26s %12s %12s %10s\n", "case", "clean", "repaired", "ratio");
    for (const Case &c : cases) {
        std::vector<double> ratios;
        std::vector<double> cleanMs;
        std::vector<double> totalMs;
        for (int round = -1; round < rounds; ++round) {
            const qint64 base = timeNs([&] { parseFeed(clean, DocumentSource::Strict); });
            const qint64 total = timeNs([&] { parseFeed(c.bytes, DocumentSource::Lenient); });
            if (round < 0)
                continue;
            ratios.push_back(double(total) / double(base));
            cleanMs.push_back(base / 1e6);
            totalMs.push_back(total / 1e6);
        }
        std::printf("%-26s %9.2f ms %9.2f ms %9.2fx\n", c.name, median(cleanMs), median(totalMs), median(ratios));
    }
    return 0;
}
