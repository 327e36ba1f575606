// Uses the installed network component: an HttpRetriever given to a Loader. It is given
// a URL that is not http(s), so that it reports without any network.
#include <varnel/varnel.h>
#include <varnel/network/httpretriever.h>

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto *retriever = new Varnel::HttpRetriever;
    if (!retriever->userAgent().startsWith("Varnel/"))
        return 1;
    int exitCode = 1;
    Varnel::Loader *loader = Varnel::Loader::create();
    QObject::connect(loader, &Varnel::Loader::loadingComplete, &app,
                     [&exitCode](Varnel::Loader *loader, Varnel::FeedPtr, Varnel::ErrorCode status) {
        if (status == Varnel::RetrievalFailed
            && loader->retrieverError() == -int(Varnel::HttpRetriever::UnsupportedScheme))
            exitCode = 0;
        QCoreApplication::quit();
    });
    loader->loadFrom(QUrl(QStringLiteral("ftp://example.org/feed.rss")), retriever);
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    app.exec();
    QTextStream(stdout) << (exitCode ? "network consumer failed" : "network consumer ok") << Qt::endl;
    return exitCode;
}
