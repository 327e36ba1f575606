// episodes: list the episodes of a podcast feed with their duration, chapters and
// transcripts, from the typed iTunes and Podcasting 2.0 values.
//
//     episodes FEED [CHAPTERS.json]
//
// With a chapters file (fetched by the application from the URL the episode names, as
// the library fetches nothing of its own accord), its chapters are listed too.
#include <varnel/varnel.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTime>
#include <QUrl>

namespace {

QByteArray readFile(const char *name)
{
    QFile file(QString::fromLocal8Bit(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 3723.5 seconds as "1:02:03".
QString clock(double seconds)
{
    const int whole = int(seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: episodes FEED [CHAPTERS.json]\n";
        return 2;
    }
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(readFile(argv[1]), QString()));
    if (!feed) {
        QTextStream(stderr) << "not a feed\n";
        return 1;
    }

    out << feed->title() << '\n';
    for (const Varnel::ItemPtr &item : feed->items()) {
        const Varnel::ItunesItem itunes = item->itunes();
        const Varnel::PodcastItem podcast = item->podcast();
        out << "* " << Varnel::htmlToPlainText(item->title());
        // Not set (std::nullopt) is not the same as zero: a feed may leave it out.
        if (itunes.duration())
            out << " (" << clock(*itunes.duration()) << ')';
        out << '\n';
        if (!podcast.chapters().isNull())
            out << "  chapters: " << podcast.chapters().url() << '\n';
        for (const Varnel::PodcastTranscript &transcript : podcast.transcripts())
            out << "  transcript: " << transcript.url() << " (" << transcript.type() << ")\n";
    }

    if (argc == 3) {
        const Varnel::Chapters chapters = Varnel::readChapters(readFile(argv[2]));
        for (const Varnel::Chapter &chapter : chapters.chapters())
            out << "  " << clock(chapter.startTime().value_or(0)) << ' ' << chapter.title() << '\n';
    }
    return 0;
}
