// varnel-scale: how parsing scales with threads, beside the same number of processes.
//
// For each format it parses the 100-item generated feed over and over, reading every
// field of the feed and its items, for a fixed time: first on N threads of one process,
// then in N single-threaded processes at once, for N = 1, 2, 4, 8 and the number of
// cores. It prints feeds per second for both and the efficiency, rate(N) / (N * rate(1)).
//
//   varnel-scale [--formats rss2,atom,rdf] [--threads 1,2,4,8,N] [--seconds S] [--items N]
//   varnel-scale --worker FORMAT ITEMS SECONDS     (the child mode: prints "feeds N")
//
// The machine's other load and its CPU frequency steps show up in these figures: compare
// threads with processes within one run, not runs with each other.

#include "feedgen.h"
#include "feedwalker.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

using namespace VarnelBench;

namespace {

using Clock = std::chrono::steady_clock;

// Parses @p bytes until @p seconds have passed; returns the number of feeds read.
qint64 parseFor(const QByteArray &bytes, double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    VarnelFuzz::FeedWalker walker;
    qint64 feeds = 0;
    size_t sum = 0;
    while (Clock::now() < end) {
        const Varnel::DocumentSource source(bytes, QStringLiteral("https://blog.example.com/feed/"));
        sum += walker.walk(Varnel::parse(source));
        ++feeds;
    }
    if (sum == 0)
        std::fprintf(stderr, "varnel-scale: the feed read as empty\n");
    return feeds;
}

double threadRate(const QByteArray &bytes, int threads, double seconds)
{
    std::vector<std::unique_ptr<QThread>> pool;
    std::atomic<qint64> feeds{0};
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(QThread::create([&] { feeds += parseFor(bytes, seconds); }));
    const auto start = Clock::now();
    for (auto &thread : pool)
        thread->start();
    for (auto &thread : pool)
        thread->wait();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return double(feeds.load()) / elapsed;
}

double processRate(const QString &format, int items, int processes, double seconds)
{
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < processes; ++i) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), format, QString::number(items), QString::number(seconds)});
        children.push_back(std::move(child));
    }
    qint64 feeds = 0;
    for (auto &child : children) {
        child->waitForFinished(-1);
        const QByteArray out = child->readAllStandardOutput().trimmed();
        if (out.startsWith("feeds "))
            feeds += out.mid(6).toLongLong();
    }
    // Process start-up is part of the elapsed time but not of the parsing: count the
    // seconds each child parsed for.
    return double(feeds) / seconds;
}

QList<int> parseList(const QString &text)
{
    QList<int> values;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (ok && value > 0)
            values.append(value);
    }
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    if (args.size() == 4 && args[0] == QLatin1String("--worker")) {
        FeedFormat format;
        if (!feedFormatFromName(args[1], &format))
            return 2;
        const QByteArray bytes = generateFeed(format, args[2].toInt());
        std::printf("feeds %lld\n", static_cast<long long>(parseFor(bytes, args[3].toDouble())));
        return 0;
    }

    QStringList formats;
    for (const FeedFormat format : allFeedFormats())
        formats.append(feedFormatName(format));
    const int cores = QThread::idealThreadCount();
    QList<int> counts = {1, 2, 4, 8};
    if (!counts.contains(cores))
        counts.append(cores);
    double seconds = 2.0;
    int items = 100;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (arg == QLatin1String("--formats") && !value.isEmpty()) {
            formats = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (arg == QLatin1String("--threads") && !value.isEmpty()) {
            counts = parseList(value);
            ++i;
        } else if (arg == QLatin1String("--seconds") && value.toDouble() > 0) {
            seconds = value.toDouble();
            ++i;
        } else if (arg == QLatin1String("--items") && value.toInt() > 0) {
            items = value.toInt();
            ++i;
        } else {
            std::fprintf(stderr, "usage: varnel-scale [--formats rss2,atom,rdf] [--threads 1,2,4,8] "
                                 "[--seconds S] [--items N]\n");
            return 2;
        }
    }
    if (counts.isEmpty() || !counts.contains(1))
        counts.prepend(1);

    std::printf("%d cores; %d-item feeds; %.1f s per measurement\n", cores, items, seconds);
    std::printf("%-8s %3s %12s %12s %9s %9s %12s\n", "format", "N", "threads f/s", "procs f/s", "eff thr", "eff proc",
                "thr/proc");
    for (const QString &name : std::as_const(formats)) {
        FeedFormat format;
        if (!feedFormatFromName(name, &format)) {
            std::fprintf(stderr, "varnel-scale: unknown format %s\n", qPrintable(name));
            return 2;
        }
        const QByteArray bytes = generateFeed(format, items);
        double oneThread = 0;
        double oneProcess = 0;
        for (const int n : std::as_const(counts)) {
            const double threads = threadRate(bytes, n, seconds);
            const double processes = processRate(name, items, n, seconds);
            if (n == 1) {
                oneThread = threads;
                oneProcess = processes;
            }
            std::printf("%-8s %3d %12.0f %12.0f %9.3f %9.3f %12.3f\n", qPrintable(name), n, threads, processes,
                        threads / (n * oneThread), processes / (n * oneProcess), threads / processes);
            std::fflush(stdout);
        }
    }
    return 0;
}
