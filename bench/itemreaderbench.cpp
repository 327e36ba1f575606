// varnel-itembench: the item-by-item reader on a feed far larger than memory should hold.
//
// Writes a generated feed of about the given size to a temporary file (the generator's
// items repeated; their ids repeat too, which the reader does not mind), then reads it
// in a child process of its own with Varnel::ItemReader, each item dumped whole (every field):
// the time to the feed's own fields, to the first item (with how far into the file the
// reader was then), to the last item, and the child's peak resident memory, set beside
// the file's size, and a digest of the items' dumps. With --whole the child reads the file
// with parse() instead, for comparison on sizes that fit in memory (the digests must match).
//
//   varnel-itembench [--format rss2|atom] [--megabytes N] [--whole] [--first N]
//   varnel-itembench --child reader|whole FILE FIRST   (prints one line of figures)

#include "feedgen.h"
#include "peakmemory.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/stream/itemreader.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace VarnelBench;

namespace {

// The generated feed's head, one run of items and its end, so that the items can be
// written as many times as the size asks for.
bool writeFeed(FeedFormat format, const QString &path, qint64 bytes)
{
    const QByteArray feed = generateFeed(format, 1000);
    const QByteArray open = format == FeedFormat::Atom ? "<entry" : "<item";
    const QByteArray close = format == FeedFormat::Atom ? "</entry>" : "</item>";
    const qsizetype first = feed.indexOf(open);
    const qsizetype last = feed.lastIndexOf(close);
    if (first < 0 || last < 0)
        return false;
    const QByteArray head = feed.left(first);
    const QByteArray items = feed.mid(first, last + close.size() - first);
    const QByteArray tail = feed.mid(last + close.size());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(head);
    qint64 written = head.size() + tail.size();
    do {
        if (out.write(items) != items.size())
            return false;
        written += items.size();
    } while (written < bytes);
    out.write(tail);
    return true;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int runChild(const QString &mode, const QString &path, int first)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const qint64 startKb = peakResidentKb();
    // A digest of every item's dump in order: the reader and parse() must print the same.
    size_t digest = 0;
    qint64 items = 0;
    double feedMs = 0;
    double firstMs = 0;
    qint64 firstPos = 0;
    QElapsedTimer timer;
    timer.start();
    if (mode == QLatin1String("whole")) {
        const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(file.readAll(), path));
        if (!feed)
            return 1;
        feedMs = msSince(timer);
        const QList<Varnel::ItemPtr> list = feed->items();
        firstMs = msSince(timer);
        firstPos = file.size();
        for (const Varnel::ItemPtr &item : list) {
            digest = digest * 1000003u ^ qHash(item->debugInfo());
            if (++items == first)
                break;
        }
    } else {
        Varnel::ItemReader reader(&file, path);
        reader.setMaximumItems(first);
        const Varnel::FeedPtr feed = reader.feed();
        if (!feed)
            return 1;
        feedMs = msSince(timer);
        while (const Varnel::ItemPtr item = reader.next()) {
            if (items == 0) {
                firstMs = msSince(timer);
                firstPos = file.pos();
            }
            digest = digest * 1000003u ^ qHash(item->debugInfo());
            ++items;
        }
        if (!reader.isStreaming())
            std::fprintf(stderr, "varnel-itembench: the feed was read whole\n");
    }
    const double totalMs = msSince(timer);
    std::printf("items %lld feed-ms %.1f first-ms %.1f first-at-byte %lld total-ms %.0f peak-kb %lld start-kb %lld digest %zx\n",
                static_cast<long long>(items), feedMs, firstMs, static_cast<long long>(firstPos), totalMs,
                static_cast<long long>(peakResidentKb()), static_cast<long long>(startKb), digest);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == QLatin1String("--child"))
        return runChild(args[1], args[2], args[3].toInt());

    FeedFormat format = FeedFormat::Rss2;
    qint64 megabytes = 1024;
    bool whole = false;
    int first = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (args[i] == QLatin1String("--format") && feedFormatFromName(value, &format)
            && (format == FeedFormat::Rss2 || format == FeedFormat::Atom)) {
            ++i;
        } else if (args[i] == QLatin1String("--megabytes") && value.toLongLong() > 0) {
            megabytes = value.toLongLong();
            ++i;
        } else if (args[i] == QLatin1String("--first") && value.toInt() > 0) {
            first = value.toInt();
            ++i;
        } else if (args[i] == QLatin1String("--whole")) {
            whole = true;
        } else {
            std::fprintf(stderr, "usage: varnel-itembench [--format rss2|atom] [--megabytes N] [--whole] [--first N]\n");
            return 2;
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("feed.xml"));
    if (!dir.isValid() || !writeFeed(format, path, megabytes * 1024 * 1024)) {
        std::fprintf(stderr, "varnel-itembench: could not write the feed\n");
        return 1;
    }
    const qint64 size = QFile(path).size();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), whole ? QStringLiteral("whole") : QStringLiteral("reader"), path,
                 QString::number(first)});
    child.waitForFinished(-1);
    const QByteArray out = child.readAllStandardOutput().trimmed();
    if (child.exitCode() != 0 || out.isEmpty()) {
        std::fprintf(stderr, "varnel-itembench: the read failed\n");
        return 1;
    }
    std::printf("%s %s, %lld bytes (%.1f MB): %s\n", qPrintable(feedFormatName(format)),
                whole ? "parse()" : "ItemReader", static_cast<long long>(size), double(size) / 1048576.0,
                out.constData());
    return 0;
}
