#ifndef VARNEL_NETWORK_HTTPRETRIEVER_H
#define VARNEL_NETWORK_HTTPRETRIEVER_H

#include "varnel_network_export.h"

#include "../loader/dataretriever.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace Varnel {

/**
 * Fetches an http or https URL for a Loader, with every resource it spends bounded: the
 * body (counted after decompression), the response headers, the total time, the time
 * without a byte and the number of redirects each have a limit with a default that suits
 * feeds, and the body is read chunk by chunk so that memory never grows past the body
 * limit.
 *
 * Redirects are followed by the retriever itself, to http and https URLs only (never to
 * file:, data:, ftp: or any other scheme); finalUrl() is the URL that answered.
 *
 * Conditional requests: give the ETag and Last-Modified values stored from the previous
 * fetch with setStoredETag() and setStoredLastModified(); they are sent as If-None-Match
 * and If-Modified-Since. An answer 304 is reported with dataRetrieved(empty, false),
 * outcome() NotModified, errorCode() 304 and the property "notModified" true, which the
 * Loader turns into the status NotModified.
 *
 * A charset parameter on an XML media type (application/rss+xml; charset=ISO-8859-1)
 * decides the encoding over the document's own declaration: such a body is handed on as
 * UTF-8 with its declaration saying so. Other media types (an HTML page) are handed on as
 * they came.
 *
 * The response's ETag, Last-Modified, status and final URL reach the Loader as one
 * PollState (Loader::pollState()); they are also readable from a slot connected to
 * dataRetrieved() before the retriever is given to the Loader.
 *
 * The retriever reports from the event loop, never from within retrieve() or from within
 * a signal of Qt's reply, and must live in the thread of its QNetworkAccessManager.
 */
class VARNEL_NETWORK_EXPORT HttpRetriever : public DataRetriever
{
    Q_OBJECT
    /** True when the last fetch ended with 304 Not Modified; read by the Loader. */
    Q_PROPERTY(bool notModified READ isNotModified)
    /** The URL that answered, after redirects; read by the Loader as the document's URL. */
    Q_PROPERTY(QUrl finalUrl READ finalUrl)
    /** The final answer's Link header, read by the Loader for feed candidates. */
    Q_PROPERTY(QByteArray linkHeader READ linkHeader)

public:
    /**
     * How the last fetch ended. errorCode() follows from it: the HTTP status for Fetched,
     * NotModified and HttpError, the negated QNetworkReply::NetworkError for NetworkError,
     * and -int(outcome) (below -1000) for the retriever's own limits and refusals.
     */
    enum Outcome {
        Pending = 0,              ///< not started, running, or aborted
        Fetched = 1,              ///< a 2xx answer with its whole body: dataRetrieved(body, true)
        NotModified = 2,          ///< 304: the stored ETag or Last-Modified still holds
        HttpError = 3,            ///< an answer of 400 or more, or a 3xx that cannot be followed
        NetworkError = 4,         ///< no usable answer: refused, unknown host, TLS, broken transfer
        BodyTooLarge = 1001,      ///< the body, after decompression, exceeds maxBodySize()
        HeadersTooLarge = 1002,   ///< the response headers exceed maxHeaderSize()
        TimedOut = 1003,          ///< the whole fetch took longer than timeout()
        Stalled = 1004,           ///< no byte arrived for idleTimeout()
        TooManyRedirects = 1005,  ///< more than maxRedirects() redirects
        RedirectRefused = 1006,   ///< a redirect to a URL that is not http or https
        UnsupportedScheme = 1007, ///< retrieve() was given a URL that is not http or https
        ShortBody = 1008          ///< the connection ended before Content-Length bytes came
    };
    Q_ENUM(Outcome)

    /**
     * A retriever using @p manager, which must outlive it; with a null @p manager the
     * retriever makes its own. Polling many feeds, share one manager: it keeps connections
     * open between fetches.
     */
    explicit HttpRetriever(QNetworkAccessManager *manager = nullptr);
    /** Stops a running fetch without reporting. */
    ~HttpRetriever() override;

    /** Starts fetching @p url, which must be http or https (else UnsupportedScheme). */
    void retrieve(const QUrl &url) override;
    /** See Outcome: the HTTP status, a negated network error, or -int(outcome()); 0 before. */
    int errorCode() const override;
    /** Stops the fetch; dataRetrieved() is not emitted afterwards. */
    void abort() override;

    /** The largest body accepted, counted after decompression; 64 MiB by default. */
    qint64 maxBodySize() const;
    /** Sets maxBodySize(); a value of 0 or less means no limit. */
    void setMaxBodySize(qint64 bytes);
    /** The largest response header block accepted (names and values); 64 KiB by default. */
    qint64 maxHeaderSize() const;
    /** Sets maxHeaderSize(); a value of 0 or less means no limit. */
    void setMaxHeaderSize(qint64 bytes);
    /** Milliseconds the whole fetch, redirects included, may take; 60000 by default. */
    int timeout() const;
    /** Sets timeout(); 0 or less means no limit. */
    void setTimeout(int msecs);
    /** Milliseconds the fetch may go without receiving anything; 20000 by default. */
    int idleTimeout() const;
    /** Sets idleTimeout(); 0 or less means no limit. */
    void setIdleTimeout(int msecs);
    /** The number of redirects followed at most; 10 by default. */
    int maxRedirects() const;
    /** Sets maxRedirects(); 0 refuses every redirect. */
    void setMaxRedirects(int count);

    /** The User-Agent sent; "Varnel/" followed by the library version by default. */
    QByteArray userAgent() const;
    /** Sets userAgent(); an empty value restores the default. */
    void setUserAgent(const QByteArray &userAgent);
    /** The Accept header sent: the feed media types, then any type at a low weight. */
    static QByteArray acceptHeader();

    /** The ETag stored from an earlier fetch, sent as If-None-Match; empty by default. */
    QByteArray storedETag() const;
    /** Sets storedETag(); empty sends no If-None-Match. */
    void setStoredETag(const QByteArray &etag);
    /** The Last-Modified stored from an earlier fetch, sent as If-Modified-Since. */
    QByteArray storedLastModified() const;
    /** Sets storedLastModified(); empty sends no If-Modified-Since. */
    void setStoredLastModified(const QByteArray &lastModified);

    /** How the last fetch ended; Pending before it ends. */
    Outcome outcome() const;
    /** True when outcome() is NotModified. */
    bool isNotModified() const;
    /**
     * One line saying in words how the fetch failed, with the limit that stopped it
     * ("connection refused", "response larger than 64 MiB", "unsupported URL scheme
     * ftp"); empty on success and for 304.
     */
    QString errorString() const override;
    /**
     * The last fetch as the next poll needs it: the answer's ETag and Last-Modified (or
     * the stored ones when a 304 or a failure brought none), the requested, final and
     * permanent URLs, the redirects followed and the final HTTP status.
     */
    PollState pollState() const override;
    /**
     * Sets storedETag() and storedLastModified() from @p previous, the state kept from
     * the last poll. The URL to ask is still the one given to retrieve(): use
     * PollState::permanentUrl().
     */
    void setPollState(const PollState &previous);
    /** The HTTP status of the last answer received (a followed redirect included); 0 if none. */
    int httpStatus() const;
    /** The URL that gave the last answer, after redirects; the requested URL before. */
    QUrl finalUrl() const;
    /** The number of redirects followed. */
    int redirectCount() const;
    /** The ETag of the final answer (as sent, quotes included); empty if none. */
    QByteArray etag() const;
    /** The Last-Modified of the final answer, as sent; empty if none. */
    QByteArray lastModified() const;
    /** The Content-Type of the final answer, as sent; empty if none. */
    QByteArray contentType() const;
    /** The Link header of the final answer (several joined with ", "), as sent; empty if none. */
    QByteArray linkHeader() const;
    /** Body bytes taken from the final answer, after decompression; at most maxBodySize() + 1. */
    qint64 bytesReceived() const;
    /** The size of the final answer's header block as the retriever counts it. */
    qint64 headerBytes() const;

    /**
     * A short text for an errorCode() value, usable after the retriever is gone (from
     * Loader::retrieverError()): "HTTP 404", "connection refused",
     * "host not found", "response over the size limit", ...
     */
    static QString describeError(int code);

private:
    Q_DISABLE_COPY(HttpRetriever)

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Varnel

#endif // VARNEL_NETWORK_HTTPRETRIEVER_H
