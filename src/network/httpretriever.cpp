#include "httpretriever.h"

#include "responsecharset_p.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

// "varnel.network": one debug line per failed fetch; off unless enabled.
Q_LOGGING_CATEGORY(lcNetwork, "varnel.network", QtInfoMsg)

namespace Varnel {

namespace {

// Qt's own buffer between its network thread and the reply: small, so that a body is
// held once, in the retriever, where its size is checked.
constexpr qint64 readBufferSize = 64 * 1024;

bool isHttpScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A limit as a reader would write it: "64 MiB", "16 KiB", or bytes when neither fits.
QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString durationText(int msecs)
{
    if (msecs >= 1000 && msecs % 1000 == 0)
        return QStringLiteral("%1 s").arg(msecs / 1000);
    return QStringLiteral("%1 ms").arg(msecs);
}

// Qt's network errors in words; the ones a feed reader meets first come first.
QString networkErrorText(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("connection refused");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("host not found");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("connection closed by the server before the answer was complete");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("TLS handshake failed");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("connection timed out");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("request cancelled");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("network unavailable");
    case QNetworkReply::ProxyConnectionRefusedError:
        return QStringLiteral("proxy refused the connection");
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("connection to the proxy closed");
    case QNetworkReply::ProxyNotFoundError:
        return QStringLiteral("proxy not found");
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("proxy timed out");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("proxy authentication required");
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("the server's answer is not valid HTTP");
    default:
        break;
    }
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(error));
    return QStringLiteral("network error %1 (%2)").arg(-int(error)).arg(QLatin1String(name ? name : "unknown"));
}

bool isFollowedRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

class HttpRetriever::Private
{
public:
    explicit Private(HttpRetriever *q) : q(q) {}

    void start(const QUrl &url);
    void metaDataChanged();
    void readBody();
    void finished();
    // Ends the fetch: drops the reply and reports from the event loop.
    void finish(Outcome result, int code, const QString &message, const QByteArray &body = QByteArray());
    void dropReply();
    bool overBodyLimit() const { return maxBodySize > 0 && body.size() > maxBodySize; }

    HttpRetriever *q;
    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    QTimer totalTimer;
    QTimer idleTimer;

    qint64 maxBodySize = 64 * 1024 * 1024;
    qint64 maxHeaderSize = 64 * 1024;
    int timeout = 60000;
    int idleTimeout = 20000;
    int maxRedirects = 10;
    QByteArray userAgent;
    QByteArray storedETag;
    QByteArray storedLastModified;

    Outcome outcome = Pending;
    int code = 0;
    QString errorString;
    int httpStatus = 0;
    QUrl finalUrl;
    int redirectCount = 0;
    PollState pollState;
    QByteArray etag;
    QByteArray lastModified;
    QByteArray contentType;
    QByteArray linkHeader;
    QByteArray body;
    qint64 bytesRead = 0;
    qint64 headerBytes = 0;
    qint64 contentLength = -1;
    bool headersSeen = false;
    // A report is queued and may still be cancelled by abort().
    bool reportPending = false;
};

void HttpRetriever::Private::start(const QUrl &url)
{
    finalUrl = url;
    headersSeen = false;
    body.clear();
    bytesRead = 0;
    headerBytes = 0;
    contentLength = -1;
    httpStatus = 0;
    etag.clear();
    lastModified.clear();
    contentType.clear();
    linkHeader.clear();

    QNetworkRequest request(url);
    // Redirects are followed here, where their target schemes and number are checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt's own ratio check on decompressed bodies would stop large, well-compressed feeds
    // with a bare network error; the body limit below bounds what is kept instead.
    request.setDecompressedSafetyCheckThreshold(-1);
    request.setRawHeader("User-Agent", q->userAgent());
    request.setRawHeader("Accept", acceptHeader());
    // Accept-Encoding stays Qt's (gzip, deflate): Qt then inflates the body, and the body
    // limit counts inflated bytes. Setting it here would hand over compressed bytes.
    if (!storedETag.isEmpty())
        request.setRawHeader("If-None-Match", storedETag);
    if (!storedLastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", storedLastModified);

    reply = manager->get(request);
    reply->setReadBufferSize(readBufferSize);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, q, [this] { metaDataChanged(); });
    QObject::connect(reply, &QNetworkReply::readyRead, q, [this] { readBody(); });
    QObject::connect(reply, &QNetworkReply::finished, q, [this] { finished(); });
    // Progress counts bytes on the wire, so a slow body that inflates to nothing yet is
    // not taken for a stalled one.
    QObject::connect(reply, &QNetworkReply::downloadProgress, q, [this] {
        if (idleTimeout > 0)
            idleTimer.start(idleTimeout);
    });
    if (idleTimeout > 0)
        idleTimer.start(idleTimeout);
}

void HttpRetriever::Private::metaDataChanged()
{
    if (!reply || headersSeen)
        return;
    headersSeen = true;
    if (idleTimeout > 0)
        idleTimer.start(idleTimeout);

    httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    headerBytes = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray().size() + 15;
    const QList<QNetworkReply::RawHeaderPair> &headers = reply->rawHeaderPairs();
    for (const QNetworkReply::RawHeaderPair &pair : headers)
        headerBytes += pair.first.size() + pair.second.size() + 4;
    // Qt announces meta data also when the connection failed before any answer (refused,
    // unknown host, TLS, closed early): without a status line there is no answer yet, and
    // finished() reports the network error that follows.
    if (httpStatus == 0 && headers.isEmpty()) {
        headersSeen = false;
        return;
    }
    // Qt's HTTP parser gives up on more than 100 header fields or 128 KiB of them, and
    // then hands on the answer with no header at all, body included: from here that looks
    // exactly like an answer that has none, which no real server sends. The text says both.
    if (headers.isEmpty()) {
        finish(HeadersTooLarge, -int(HeadersTooLarge),
               QStringLiteral("no response header fields, or more than Qt reads (100 fields, 128 KiB)"));
        return;
    }
    if (maxHeaderSize > 0 && headerBytes > maxHeaderSize) {
        finish(HeadersTooLarge, -int(HeadersTooLarge),
               QStringLiteral("response headers larger than %1").arg(sizeText(maxHeaderSize)));
        return;
    }

    etag = reply->rawHeader("ETag");
    lastModified = reply->rawHeader("Last-Modified");
    contentType = reply->rawHeader("Content-Type");
    linkHeader = reply->rawHeader("Link");

    if (isFollowedRedirect(httpStatus) && reply->hasRawHeader("Location")) {
        const QUrl target = finalUrl.resolved(QUrl::fromEncoded(reply->rawHeader("Location").trimmed()));
        if (!target.isValid() || !isHttpScheme(target)) {
            finish(RedirectRefused, -int(RedirectRefused),
                   QStringLiteral("redirect to a URL that is not http or https refused: %1")
                       .arg(target.toDisplayString().left(200)));
            return;
        }
        if (redirectCount >= maxRedirects) {
            finish(TooManyRedirects, -int(TooManyRedirects),
                   QStringLiteral("more than %1 redirects").arg(maxRedirects));
            return;
        }
        ++redirectCount;
        pollState.addRedirect(httpStatus, target);
        dropReply();
        start(target);
        return;
    }
    if (httpStatus == 304) {
        finish(NotModified, 304, QString());
        return;
    }
    if (httpStatus >= 300) {
        finish(HttpError, httpStatus, QStringLiteral("HTTP %1").arg(httpStatus));
        return;
    }

    // Qt drops Content-Length when it inflates a body, so a length seen here is the body's.
    bool ok = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    contentLength = ok ? length : -1;
    if (maxBodySize > 0 && contentLength > maxBodySize) {
        finish(BodyTooLarge, -int(BodyTooLarge),
               QStringLiteral("response of %1 bytes announced, larger than %2").arg(contentLength).arg(sizeText(maxBodySize)));
    }
}

void HttpRetriever::Private::readBody()
{
    if (!reply)
        return;
    if (!headersSeen)
        metaDataChanged();
    if (!reply)
        return;
    if (idleTimeout > 0)
        idleTimer.start(idleTimeout);
    while (reply->bytesAvailable() > 0) {
        // Never take more than one byte past the limit: that byte is how the excess shows.
        qint64 room = reply->bytesAvailable();
        if (maxBodySize > 0)
            room = qMin(room, maxBodySize + 1 - body.size());
        const QByteArray chunk = reply->read(room);
        if (chunk.isEmpty())
            break;
        body.append(chunk);
        bytesRead += chunk.size();
        if (overBodyLimit()) {
            finish(BodyTooLarge, -int(BodyTooLarge),
                   QStringLiteral("response larger than %1").arg(sizeText(maxBodySize)));
            return;
        }
    }
}

void HttpRetriever::Private::finished()
{
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::NoError) {
        readBody();
        if (!reply)
            return;
    }
    if (!headersSeen)
        metaDataChanged();
    if (!reply)
        return;

    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::RemoteHostClosedError && contentLength >= 0 && bytesRead < contentLength) {
        finish(ShortBody, -int(ShortBody),
               QStringLiteral("connection closed after %1 of %2 body bytes").arg(bytesRead).arg(contentLength));
        return;
    }
    if (error != QNetworkReply::NoError) {
        qCDebug(lcNetwork).noquote() << finalUrl.toDisplayString() << "Qt says:" << reply->errorString();
        finish(NetworkError, -int(error), networkErrorText(error));
        return;
    }
    if (httpStatus == 0) {
        finish(NetworkError, -int(QNetworkReply::ProtocolFailure), networkErrorText(QNetworkReply::ProtocolFailure));
        return;
    }
    if (contentLength >= 0 && body.size() != contentLength) {
        finish(ShortBody, -int(ShortBody),
               QStringLiteral("body ended after %1 of %2 bytes").arg(body.size()).arg(contentLength));
        return;
    }
    finish(Fetched, httpStatus, QString(), ResponseCharset::toUtf8(body, contentType));
}

void HttpRetriever::Private::dropReply()
{
    if (!reply)
        return;
    // May run inside one of the reply's own signals, where it must not be deleted.
    reply->disconnect(q);
    // Deleting a reply stops its transfer. Not abort(): Qt may have queued an error for
    // an HTTP error status already, and a second error is a warning.
    reply->deleteLater();
    reply = nullptr;
}

void HttpRetriever::Private::finish(Outcome result, int resultCode, const QString &message, const QByteArray &data)
{
    if (outcome != Pending || reportPending)
        return;
    totalTimer.stop();
    idleTimer.stop();
    dropReply();
    outcome = result;
    code = resultCode;
    errorString = message;
    if (result != Fetched && result != NotModified)
        qCDebug(lcNetwork).noquote() << finalUrl.toDisplayString() << message;
    const bool success = result == Fetched;
    body = success ? data : QByteArray();
    reportPending = true;
    // From the event loop: the Loader deletes this retriever in the emission, and with it
    // a manager it owns, which must not happen inside a signal of that manager's reply.
    QMetaObject::invokeMethod(q, [this, success] {
        if (!reportPending)
            return;
        reportPending = false;
        const QByteArray bytes = body;
        HttpRetriever *self = q;
        Q_EMIT self->dataRetrieved(bytes, success); // may delete this retriever
    }, Qt::QueuedConnection);
}

HttpRetriever::HttpRetriever(QNetworkAccessManager *manager)
    : d(new Private(this))
{
    d->manager = manager ? manager : new QNetworkAccessManager(this);
    d->totalTimer.setSingleShot(true);
    d->idleTimer.setSingleShot(true);
    connect(&d->totalTimer, &QTimer::timeout, this, [this] {
        d->finish(TimedOut, -int(TimedOut), QStringLiteral("no complete answer within %1").arg(durationText(d->timeout)));
    });
    connect(&d->idleTimer, &QTimer::timeout, this, [this] {
        d->finish(Stalled, -int(Stalled), QStringLiteral("nothing received for %1").arg(durationText(d->idleTimeout)));
    });
}

HttpRetriever::~HttpRetriever()
{
    d->reportPending = false;
    d->dropReply();
}

void HttpRetriever::retrieve(const QUrl &url)
{
    if (d->reply || d->reportPending)
        return;
    d->outcome = Pending;
    d->code = 0;
    d->errorString.clear();
    d->redirectCount = 0;
    d->pollState = PollState(url);
    if (!url.isValid() || !isHttpScheme(url)) {
        d->finalUrl = url;
        const QString scheme = url.scheme().left(40);
        d->finish(UnsupportedScheme, -int(UnsupportedScheme),
                  !url.isValid()     ? QStringLiteral("invalid URL")
                  : scheme.isEmpty() ? QStringLiteral("URL without a scheme")
                                     : QStringLiteral("unsupported URL scheme %1").arg(scheme));
        return;
    }
    if (d->timeout > 0)
        d->totalTimer.start(d->timeout);
    d->start(url);
}

int HttpRetriever::errorCode() const
{
    return d->code;
}

void HttpRetriever::abort()
{
    d->reportPending = false;
    d->totalTimer.stop();
    d->idleTimer.stop();
    d->dropReply();
}

qint64 HttpRetriever::maxBodySize() const { return d->maxBodySize; }
void HttpRetriever::setMaxBodySize(qint64 bytes) { d->maxBodySize = bytes; }
qint64 HttpRetriever::maxHeaderSize() const { return d->maxHeaderSize; }
void HttpRetriever::setMaxHeaderSize(qint64 bytes) { d->maxHeaderSize = bytes; }
int HttpRetriever::timeout() const { return d->timeout; }
void HttpRetriever::setTimeout(int msecs) { d->timeout = msecs; }
int HttpRetriever::idleTimeout() const { return d->idleTimeout; }
void HttpRetriever::setIdleTimeout(int msecs) { d->idleTimeout = msecs; }
int HttpRetriever::maxRedirects() const { return d->maxRedirects; }
void HttpRetriever::setMaxRedirects(int count) { d->maxRedirects = qMax(0, count); }

QByteArray HttpRetriever::userAgent() const
{
    return d->userAgent.isEmpty() ? QByteArrayLiteral("Varnel/" VARNEL_NETWORK_VERSION) : d->userAgent;
}

void HttpRetriever::setUserAgent(const QByteArray &userAgent) { d->userAgent = userAgent; }

QByteArray HttpRetriever::acceptHeader()
{
    return QByteArrayLiteral("application/rss+xml, application/atom+xml, application/rdf+xml, "
                             "application/feed+json;q=0.9, application/xml;q=0.8, text/xml;q=0.8, "
                             "*/*;q=0.1");
}

QByteArray HttpRetriever::storedETag() const { return d->storedETag; }
void HttpRetriever::setStoredETag(const QByteArray &etag) { d->storedETag = etag; }
QByteArray HttpRetriever::storedLastModified() const { return d->storedLastModified; }
void HttpRetriever::setStoredLastModified(const QByteArray &lastModified) { d->storedLastModified = lastModified; }

HttpRetriever::Outcome HttpRetriever::outcome() const { return d->outcome; }
bool HttpRetriever::isNotModified() const { return d->outcome == NotModified; }
QString HttpRetriever::errorString() const { return d->errorString; }

PollState HttpRetriever::pollState() const
{
    PollState state = d->pollState;
    state.setFinalUrl(d->finalUrl);
    state.setHttpStatus(d->httpStatus);
    // After a fetch that brought no validators of its own (a 304 without them, a
    // failure), the ones sent still hold; a 200 without them clears them.
    const bool answered = d->outcome == Fetched || d->outcome == HttpError;
    state.setEtag(d->etag.isEmpty() && !answered ? d->storedETag : d->etag);
    state.setLastModified(d->lastModified.isEmpty() && !answered ? d->storedLastModified : d->lastModified);
    return state;
}

void HttpRetriever::setPollState(const PollState &previous)
{
    d->storedETag = previous.etag();
    d->storedLastModified = previous.lastModified();
}
int HttpRetriever::httpStatus() const { return d->httpStatus; }
QUrl HttpRetriever::finalUrl() const { return d->finalUrl; }
int HttpRetriever::redirectCount() const { return d->redirectCount; }
QByteArray HttpRetriever::etag() const { return d->etag; }
QByteArray HttpRetriever::lastModified() const { return d->lastModified; }
QByteArray HttpRetriever::contentType() const { return d->contentType; }
QByteArray HttpRetriever::linkHeader() const { return d->linkHeader; }
qint64 HttpRetriever::bytesReceived() const { return d->bytesRead; }
qint64 HttpRetriever::headerBytes() const { return d->headerBytes; }

QString HttpRetriever::describeError(int code)
{
    if (code >= 0)
        return QStringLiteral("HTTP %1").arg(code);
    switch (-code) {
    case BodyTooLarge:
        return QStringLiteral("response over the size limit");
    case HeadersTooLarge:
        return QStringLiteral("response headers over the size limit");
    case TimedOut:
        return QStringLiteral("time limit reached");
    case Stalled:
        return QStringLiteral("nothing received within the idle limit");
    case TooManyRedirects:
        return QStringLiteral("too many redirects");
    case RedirectRefused:
        return QStringLiteral("redirect to a URL that is not http or https refused");
    case UnsupportedScheme:
        return QStringLiteral("not an http or https URL");
    case ShortBody:
        return QStringLiteral("body shorter than its Content-Length");
    default:
        break;
    }
    return networkErrorText(QNetworkReply::NetworkError(-code));
}

} // namespace Varnel
