// varnel-scale: how parsing scales with threads, beside the same number of processes.
//
// For each format it parses the 100-item generated feed over and over, reading every
// field of the feed and its items, for a fixed time: on N threads of one process, and in
// N single-threaded processes at once, for N = 1, 2, 4, 8 and the number of cores. Each N
// is measured in several rounds, threads first in one round and processes first in the
// next. It prints the median feeds per second of both, the efficiency, rate(N) / (N *
// rate(1)), the median of the per-round threads/processes ratios, and the median ratio of
// the CPU time the two spend per feed.
//
//   varnel-scale [--formats rss2,atom,rdf,jsonfeed] [--threads 1,2,4,8,N] [--seconds S]
//                [--items N] [--rounds R] [--pin]
//   varnel-scale --worker FORMAT ITEMS START SECONDS CPU   (the child mode: parses from
//                START, a time of the monotonic clock in nanoseconds, pinned to CPU unless
//                it is -1; prints "feeds N cpu S")
//
// --pin runs parser i, thread or process, on CPU i alone: threads and processes then
// share the same cores, which on a machine whose cores run at different speeds is the
// fairer comparison.
//
// The machine's other load and its CPU frequency steps show up in the rates: compare
// threads with processes within one run, not runs with each other. The CPU time per feed
// does not count the time a parser waited for a core, so on a busy machine it tells a
// contended parser (more CPU per feed on threads than in processes) from a crowded one.

#include "feedgen.h"
#include "feedwalker.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QThread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

using namespace VarnelBench;

namespace {

using Clock = std::chrono::steady_clock;

// With --pin, parser i (thread or process) runs on CPU i alone, so that the threads and
// the processes of one N run on the same cores, whatever their speeds and other load.
// -1: not pinned.
void pinTo(int cpu)
{
#ifdef Q_OS_LINUX
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof(set), &set) != 0)
        std::fprintf(stderr, "varnel-scale: could not pin a parser to CPU %d\n", cpu);
#else
    Q_UNUSED(cpu);
#endif
}

// CPU time of the calling thread, or of the whole process, in seconds.
double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Count
{
    qint64 feeds = 0;
    double cpu = 0; // seconds of CPU time spent parsing them
};

// The parsers of one measurement, threads or processes, all parse in the same window of
// the monotonic clock (which every process of the machine shares): each waits for its
// start, so that neither side is helped by parsers that start late and so overlap less.
struct Window
{
    Clock::time_point start;
    Clock::time_point end;
};

Window windowFrom(qint64 startNanos, double seconds)
{
    const Clock::time_point start{std::chrono::nanoseconds(startNanos)};
    return {start, start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))};
}

// A window opening once @p parsers have had time to start and generate their feed.
Window nextWindow(int parsers, double seconds)
{
    const auto margin = std::chrono::milliseconds(300 + 40 * parsers);
    return windowFrom(std::chrono::duration_cast<std::chrono::nanoseconds>(
                          (Clock::now() + margin).time_since_epoch()).count(),
                      seconds);
}

// Parses @p bytes over and over within @p window. A parser that could not start in time
// parses for less and says so.
Count parseIn(const QByteArray &bytes, const Window &window, clockid_t clock)
{
    if (Clock::now() > window.start)
        std::fprintf(stderr, "varnel-scale: a parser started late\n");
    std::this_thread::sleep_until(window.start);
    const double cpuStart = cpuSeconds(clock);
    VarnelFuzz::FeedWalker walker;
    Count count;
    size_t sum = 0;
    while (Clock::now() < window.end) {
        const Varnel::DocumentSource source(bytes, QStringLiteral("https://blog.example.com/feed/"));
        sum += walker.walk(Varnel::parse(source));
        ++count.feeds;
    }
    count.cpu = cpuSeconds(clock) - cpuStart;
    if (sum == 0)
        std::fprintf(stderr, "varnel-scale: the feed read as empty\n");
    return count;
}

struct Rate
{
    double feedsPerSecond = 0;
    double cpuPerFeed = 0; // seconds
};

Rate rateOf(const Count &count, double seconds)
{
    Rate rate;
    rate.feedsPerSecond = double(count.feeds) / seconds;
    rate.cpuPerFeed = count.feeds > 0 ? count.cpu / double(count.feeds) : 0;
    return rate;
}

Rate threadRate(const QByteArray &bytes, int threads, double seconds, bool pin)
{
    std::vector<std::unique_ptr<QThread>> pool;
    std::atomic<qint64> feeds{0};
    std::atomic<qint64> cpuNanos{0};
    const Window window = nextWindow(threads, seconds);
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(QThread::create([&, i] {
            pinTo(pin ? i % QThread::idealThreadCount() : -1);
            const Count count = parseIn(bytes, window, CLOCK_THREAD_CPUTIME_ID);
            feeds += count.feeds;
            cpuNanos += qint64(count.cpu * 1e9);
        }));
    for (auto &thread : pool)
        thread->start();
    for (auto &thread : pool)
        thread->wait();
    Count total;
    total.feeds = feeds.load();
    total.cpu = double(cpuNanos.load()) / 1e9;
    return rateOf(total, seconds);
}

Rate processRate(const QString &format, int items, int processes, double seconds, bool pin)
{
    const Window window = nextWindow(processes, seconds);
    const QString start = QString::number(
        std::chrono::duration_cast<std::chrono::nanoseconds>(window.start.time_since_epoch()).count());
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < processes; ++i) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--worker"), format,
                                                               QString::number(items), start, QString::number(seconds),
                                                               QString::number(pin ? i % QThread::idealThreadCount() : -1)});
        children.push_back(std::move(child));
    }
    Count total;
    for (auto &child : children) {
        child->waitForFinished(-1);
        const QList<QByteArray> out = child->readAllStandardOutput().trimmed().split(' ');
        if (out.size() == 4 && out[0] == "feeds" && out[2] == "cpu") {
            total.feeds += out[1].toLongLong();
            total.cpu += out[3].toDouble();
        }
    }
    return rateOf(total, seconds);
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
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

    if (args.size() == 6 && args[0] == QLatin1String("--worker")) {
        FeedFormat format;
        if (!feedFormatFromName(args[1], &format))
            return 2;
        pinTo(args[5].toInt());
        const QByteArray bytes = generateFeed(format, args[2].toInt());
        const Count count = parseIn(bytes, windowFrom(args[3].toLongLong(), args[4].toDouble()), CLOCK_PROCESS_CPUTIME_ID);
        std::printf("feeds %lld cpu %.6f\n", static_cast<long long>(count.feeds), count.cpu);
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
    int rounds = 3;
    bool pin = false;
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
        } else if (arg == QLatin1String("--pin")) {
            pin = true;
        } else if (arg == QLatin1String("--rounds") && value.toInt() > 0) {
            rounds = value.toInt();
            ++i;
        } else {
            std::fprintf(stderr, "usage: varnel-scale [--formats rss2,atom,rdf,jsonfeed] [--threads 1,2,4,8] "
                                 "[--seconds S] [--items N] [--rounds R] [--pin]\n");
            return 2;
        }
    }
    if (counts.isEmpty() || !counts.contains(1))
        counts.prepend(1);

    std::printf("%d cores; %d-item feeds; %.1f s per measurement; %d rounds%s\n", cores, items, seconds, rounds,
                pin ? "; parser i pinned to CPU i" : "");
    std::printf("%-8s %3s %12s %12s %9s %9s %9s %9s\n", "format", "N", "threads f/s", "procs f/s", "eff thr",
                "eff proc", "thr/proc", "cpu t/p");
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
            QList<double> threadRates;
            QList<double> processRates;
            QList<double> ratios;
            QList<double> cpuRatios;
            for (int round = 0; round < rounds; ++round) {
                Rate threads;
                Rate processes;
                if (round % 2 == 0) {
                    threads = threadRate(bytes, n, seconds, pin);
                    processes = processRate(name, items, n, seconds, pin);
                } else {
                    processes = processRate(name, items, n, seconds, pin);
                    threads = threadRate(bytes, n, seconds, pin);
                }
                threadRates.append(threads.feedsPerSecond);
                processRates.append(processes.feedsPerSecond);
                if (processes.feedsPerSecond > 0)
                    ratios.append(threads.feedsPerSecond / processes.feedsPerSecond);
                if (processes.cpuPerFeed > 0)
                    cpuRatios.append(threads.cpuPerFeed / processes.cpuPerFeed);
            }
            const double threads = median(threadRates);
            const double processes = median(processRates);
            if (n == 1) {
                oneThread = threads;
                oneProcess = processes;
            }
            std::printf("%-8s %3d %12.0f %12.0f %9.3f %9.3f %9.3f %9.3f\n", qPrintable(name), n, threads, processes,
                        threads / (n * oneThread), processes / (n * oneProcess), median(ratios), median(cpuRatios));
            std::fflush(stdout);
        }
    }
    return 0;
}
