// loadurl: load a feed from the web and print its items.
//
//     loadurl URL
//
// The library fetches nothing itself: a Loader is given a DataRetriever that knows how to
// get the bytes. This one uses Qt Network; yours might read a cache or a file instead.
#include <varnel/varnel.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextStream>

// Fetches one URL with the application's QNetworkAccessManager.
class NetworkRetriever : public Varnel::DataRetriever
{
public:
    explicit NetworkRetriever(QNetworkAccessManager *manager) : m_manager(manager) {}

    void retrieve(const QUrl &url) override
    {
        m_reply = m_manager->get(QNetworkRequest(url));
        QObject::connect(m_reply, &QNetworkReply::finished, this, [this] {
            m_error = m_reply->error();
            const QByteArray data = m_reply->readAll();
            m_reply->deleteLater();
            // The Loader deletes this retriever while the signal is emitted, so emit last.
            Q_EMIT dataRetrieved(data, m_error == QNetworkReply::NoError);
        });
    }

    // Any number the application finds useful; the Loader hands it on as retrieverError().
    int errorCode() const override { return m_error; }

    // Must not emit dataRetrieved(): the Loader has given up on this load.
    void abort() override
    {
        if (m_reply) {
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater(); // nobody else will: we never hear from it again
        }
    }

private:
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    int m_error = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        QTextStream(stderr) << "usage: loadurl URL\n";
        return 2;
    }
    const QUrl url = QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]));
    QNetworkAccessManager network;

    // A Loader reports once through loadingComplete() and then deletes itself (and the
    // retriever); read what it offers inside the slot.
    Varnel::Loader *loader = Varnel::Loader::create();
    QObject::connect(loader, &Varnel::Loader::loadingComplete, &app,
                     [&out](Varnel::Loader *loader, Varnel::FeedPtr feed, Varnel::ErrorCode status) {
        if (status != Varnel::NoError) {
            QTextStream err(stderr);
            err << "loading failed with error " << status << " (retriever error "
                << loader->retrieverError() << ")\n";
            // A web page is not a feed, but it may name one.
            if (!loader->discoveredFeedURL().isEmpty())
                err << "the page links to the feed " << loader->discoveredFeedURL().toString() << '\n';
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
    loader->loadFrom(url, new NetworkRetriever(&network));
    return app.exec();
}
