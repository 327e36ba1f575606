#include "dumprunner.h"

#include "feedjson.h"
#include "fileretriever.h"
#include "httpretriever.h"

#include <varnel/core/specificdocument.h>
#include <varnel/loader/loader.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Varnel;

namespace {

void printError(const QString &line)
{
    const QByteArray bytes = (QStringLiteral("varnel-dump: ") + line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

bool isHttp(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

DumpRunner::DumpRunner(OutputFormat format, int timeoutMs, bool follow)
    : m_format(format)
    , m_timeoutMs(timeoutMs)
    , m_follow(follow)
{
}

void DumpRunner::start(const QString &source)
{
    // From the event loop, so that a load completing at once can still end it.
    QTimer::singleShot(0, this, [this, source] {
        if (source == QLatin1String("-")) {
            load(source, QUrl(), Kind::StandardInput);
            return;
        }
        const QUrl url(source, QUrl::StrictMode);
        if (url.isValid() && isHttp(url)) {
            load(source, url, Kind::Http);
        } else if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            load(source, url, Kind::File);
        } else if (url.isValid() && url.scheme().size() > 1 && source.contains(QLatin1String("://"))) {
            printError(QStringLiteral("%1: unsupported URL scheme \"%2\"").arg(source, url.scheme()));
            finish(2);
        } else {
            load(source, QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()), Kind::File);
        }
    });
}

void DumpRunner::load(const QString &label, const QUrl &url, Kind kind)
{
    m_label = label;
    m_kind = kind;

    DataRetriever *retriever = nullptr;
    switch (kind) {
    case Kind::StandardInput:
        retriever = FileRetriever::forStandardInput();
        break;
    case Kind::File:
        retriever = new FileRetriever;
        break;
    case Kind::Http:
        retriever = new HttpRetriever(&m_network);
        break;
    }

    QPointer<Loader> loader = Loader::create();
    connect(loader, &Loader::loadingComplete, this, &DumpRunner::completed);
    if (kind == Kind::Http) {
        QTimer::singleShot(m_timeoutMs, loader, [loader] {
            if (loader)
                loader->abort();
        });
    }
    loader->loadFrom(url, retriever);
}

void DumpRunner::completed(Loader *loader, const FeedPtr &feed, ErrorCode status)
{
    if (status == NoError) {
        print(feed);
        finish(0);
        return;
    }

    const QUrl discovered = loader->discoveredFeedURL();

    if (m_follow && !m_followed && !discovered.isEmpty()) {
        printError(QStringLiteral("feed link found: %1").arg(discovered.toString()));
        m_followed = true;
        const QString next = discovered.toString();
        if (isHttp(discovered)) {
            load(next, discovered, Kind::Http);
        } else if (discovered.isLocalFile()) {
            load(next, discovered, Kind::File);
        } else {
            printError(QStringLiteral("%1: unsupported URL scheme \"%2\"").arg(next, discovered.scheme()));
            finish(2);
        }
        return;
    }

    const int code = loader->retrieverError();
    int exitCode = int(status);
    QString message;
    switch (status) {
    case LoadAborted:
        message = QStringLiteral("no answer within %1 s, load aborted").arg(m_timeoutMs / 1000.0);
        break;
    case RetrievalFailed:
        if (m_kind != Kind::Http) {
            // An unreadable file is the caller's mistake, not a failed retrieval.
            printError(QStringLiteral("%1: cannot read: %2 (errno %3)")
                           .arg(m_label, QString::fromLocal8Bit(std::strerror(code)))
                           .arg(code));
            finish(2);
            return;
        }
        message = QStringLiteral("retrieval failed: %1").arg(HttpRetriever::describeError(code));
        break;
    case NotXml:
        message = QStringLiteral("not well-formed XML");
        break;
    case NoParserAccepted:
        message = QStringLiteral("XML, but not a feed format this library reads");
        break;
    case InvalidDocument:
        message = QStringLiteral("invalid feed document");
        break;
    default:
        message = QStringLiteral("error");
        break;
    }
    printError(QStringLiteral("%1: %2 (%3)").arg(m_label, message).arg(int(status)));
    if (!discovered.isEmpty())
        printError(QStringLiteral("feed link found: %1").arg(discovered.toString()));
    finish(exitCode);
}

void DumpRunner::print(const FeedPtr &feed)
{
    QByteArray out;
    switch (m_format) {
    case OutputFormat::Text:
        out = feed->debugInfo().toUtf8();
        break;
    case OutputFormat::Specific:
        out = feed->specificDocument()->debugInfo().toUtf8();
        break;
    case OutputFormat::Json:
        out = QJsonDocument(feedToJson(feed)).toJson(QJsonDocument::Indented);
        break;
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fflush(stdout);
}

void DumpRunner::finish(int exitCode)
{
    QCoreApplication::exit(exitCode);
}
