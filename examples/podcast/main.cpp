// podcast: print the episodes of a podcast feed with their iTunes fields.
//
//     podcast FILE
//
// Shows the two ways to reach what the abstract model does not cover: the elements it
// passes through (additionalProperties) and the format's own item, through a visitor.
#include <varnel/varnel.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUrl>

namespace {

// Reads the episode fields of the formats that carry them; returns false for others.
class EpisodeVisitor : public Varnel::SpecificItemVisitor
{
public:
    bool visitRSS2Item(Varnel::RSS2::Item *item) override
    {
        // RSS 2 items wrap their DOM element, so any child can be read directly.
        duration = item->extractElementTextNS(Varnel::itunesNamespace(), QStringLiteral("duration"));
        author = item->author(); // the author element, else dc:creator
        return true;
    }

    QString duration;
    QString author;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    if (argc != 2) {
        QTextStream(stderr) << "usage: podcast FILE\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot read " << file.fileName() << '\n';
        return 2;
    }
    Varnel::ParseOutcome outcome;
    const Varnel::FeedPtr feed = Varnel::parse(
        Varnel::DocumentSource(file.readAll(), QUrl::fromLocalFile(file.fileName()).url()), QString(), &outcome);
    if (!feed) {
        QTextStream(stderr) << "not a feed: " << outcome.errorMessage() << '\n';
        return 1;
    }

    out << feed->title() << '\n';
    const QList<Varnel::ItemPtr> items = feed->items();
    for (const Varnel::ItemPtr &item : items) {
        out << "* " << Varnel::htmlToPlainText(item->title()) << '\n';

        // Way 1: the format's own item. visit() is false for kinds the visitor skips.
        EpisodeVisitor episode;
        if (episode.visit(item->specificItem().data()))
            out << "  by " << episode.author << ", duration " << episode.duration << '\n';

        // Way 2: elements the library does not interpret, keyed by namespace + local name.
        const QMultiMap<QString, QDomElement> extra = item->additionalProperties();
        const QDomElement explicitFlag = extra.value(Varnel::itunesNamespace() + QStringLiteral("explicit"));
        if (!explicitFlag.isNull())
            out << "  explicit: " << explicitFlag.text() << '\n';

        // The abstract model already turns itunes:duration into seconds on each enclosure.
        for (const Varnel::EnclosurePtr &enclosure : item->enclosures())
            out << "  " << enclosure->url() << " (" << enclosure->type() << ", "
                << enclosure->length() << " bytes, " << enclosure->duration() << " s)\n";
    }
    return 0;
}
