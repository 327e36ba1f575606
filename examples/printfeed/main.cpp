// printfeed: parse a feed file and print its items.
//
//     printfeed FILE
//
// Works for RSS 0.9x/2.0, RSS 0.9/1.0, Atom and JSON Feed alike: the abstract model hides
// the format.
#include <varnel/varnel.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUrl>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (argc != 2) {
        err << "usage: printfeed FILE\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << path << ": " << file.errorString() << '\n';
        return 2;
    }

    // The URL tells the library where the bytes came from; it does not read the file itself.
    const Varnel::DocumentSource source(file.readAll(), QUrl::fromLocalFile(path).url());
    // The outcome says what this call did: why it failed, which format read the feed, and
    // what was repaired in a feed that was not well-formed XML.
    Varnel::ParseOutcome outcome;
    const Varnel::FeedPtr feed = Varnel::parse(source, QString(), &outcome);
    if (!feed) {
        // For example "not XML: line 3, column 7: Opening and ending tag mismatch."; the
        // code is outcome.error(): 6 not XML, 7 no known feed format, 8 unusable.
        err << "not a feed: " << outcome.errorMessage() << '\n';
        return 1;
    }

    out << feed->title() << '\n' << feed->link() << "\n\n";

    // items() builds new objects on every call: take the list once.
    const QList<Varnel::ItemPtr> items = feed->items();
    for (const Varnel::ItemPtr &item : items) {
        // Titles are HTML ready for display; strip the markup for a terminal.
        out << "* " << Varnel::htmlToPlainText(item->title()) << '\n';
        // Dates are seconds since the epoch in UTC; 0 means the feed gave none.
        if (item->datePublished() != 0)
            out << "  " << Varnel::dateTimeToString(item->datePublished()) << '\n';
        if (!item->link().isEmpty())
            out << "  " << item->link() << '\n';
        // The id is what a reader stores to recognise the item on the next refresh.
        out << "  id " << item->id() << '\n';
    }
    return 0;
}
