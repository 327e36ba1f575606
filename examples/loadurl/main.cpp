// loadurl: load a feed from the web and print its items.
//
//     loadurl URL
//
// The Loader fetches through a DataRetriever; Varnel::Network's HttpRetriever is the
// library's own for http and https, with limits on size, time and redirects.
#include <varnel/varnel.h>
#include <varnel/network/httpretriever.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        QTextStream(stderr) << "usage: loadurl URL\n";
        return 2;
    }
    const QUrl url = QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]));
    // One manager for all fetches of the application: it keeps connections open.
    QNetworkAccessManager network;

    // A Loader reports once through loadingComplete() and then deletes itself (and the
    // retriever); read what it offers inside the slot.
    Varnel::Loader *loader = Varnel::Loader::create();
    QObject::connect(loader, &Varnel::Loader::loadingComplete, &app,
                     [&out](Varnel::Loader *loader, Varnel::FeedPtr feed, Varnel::ErrorCode status) {
        if (status != Varnel::NoError) {
            // The outcome says the cause in words: "retrieval failed: connection refused",
            // "retrieval failed: HTTP 404", "not XML: line 3, column 7: ...".
            QTextStream err(stderr);
            err << "loading failed: " << loader->outcome().errorMessage() << '\n';
            // A web page is not a feed, but it may name some, best first.
            for (const Varnel::FeedCandidate &candidate : loader->feedCandidates())
                err << "the page names the feed " << candidate.url().toString() << " (" << candidate.title() << ")\n";
            QCoreApplication::exit(1);
            return;
        }
        out << feed->title() << "\n\n";
        for (const Varnel::ItemPtr &item : feed->items()) {
            // Dates are seconds since the epoch, 0 when the feed gives none.
            const uint published = item->datePublished();
            const QString date = published
                ? QDateTime::fromSecsSinceEpoch(published, Qt::UTC).toString(Qt::ISODate)
                : QStringLiteral("(no date)");
            out << item->title() << '\n' << "  " << date << "  " << item->link() << '\n';
        }
        out.flush();
        QCoreApplication::exit(0);
    });
    loader->loadFrom(url, new Varnel::HttpRetriever(&network));
    return app.exec();
}
