// varnel-feedgen: writes one generated benchmark feed, for profiling and inspection.
//
//   varnel-feedgen rss2|atom|rdf|jsonfeed|podcast ITEMS [FILE]
//
// podcast is an RSS 2 podcast with iTunes, Podcasting 2.0 and Media RSS elements.
// Without FILE the feed goes to standard output.

#include "feedgen.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    VarnelBench::FeedFormat format;
    bool ok = argc == 3 || argc == 4;
    const int items = ok ? QString::fromLocal8Bit(argv[2]).toInt(&ok) : 0;
    const bool podcast = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("podcast");
    if (!ok || items < 0 || (!podcast && !VarnelBench::feedFormatFromName(QString::fromLocal8Bit(argv[1]), &format))) {
        std::fputs("usage: varnel-feedgen rss2|atom|rdf|jsonfeed|podcast ITEMS [FILE]\n", stderr);
        return 2;
    }

    const QByteArray bytes =
        podcast ? VarnelBench::generatePodcastFeed(items) : VarnelBench::generateFeed(format, items);
    QFile out;
    const bool opened = argc == 4 ? (out.setFileName(QString::fromLocal8Bit(argv[3])), out.open(QIODevice::WriteOnly))
                                  : out.open(stdout, QIODevice::WriteOnly);
    if (!opened || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "varnel-feedgen: cannot write %s\n", argc == 4 ? argv[3] : "standard output");
        return 1;
    }
    return 0;
}
