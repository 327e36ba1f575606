#ifndef VARNEL_LOADER_POLLSTATE_H
#define VARNEL_LOADER_POLLSTATE_H

#include "../core/global.h"

#include <QByteArray>
#include <QList>
#include <QSharedDataPointer>
#include <QUrl>

namespace Varnel {

/**
 * What the next poll of a feed needs from the last one, in one value to store: the
 * validators (ETag, Last-Modified) to send back, the URL to ask next time and whether
 * the feed moved. A permanent redirect (301, 308) means the stored URL should change to
 * permanentUrl(); a temporary one (302, 303, 307) means it should not, even though the
 * answer came from elsewhere.
 *
 * Filled by the retriever (DataRetriever::pollState()) and handed on by
 * Loader::pollState(); a default-constructed state isNull().
 */
class VARNEL_EXPORT PollState
{
public:
    /** How the requested URL relates to the one that answered. */
    enum Move {
        NotMoved = 0,         ///< no redirect was followed
        MovedPermanently = 1, ///< the first redirect was 301 or 308: store permanentUrl()
        MovedTemporarily = 2  ///< only temporary redirects led away: keep requestedUrl()
    };

    /** A null state: no fetch recorded. */
    PollState();
    /** A state for a fetch of @p requestedUrl, with no redirect and no answer yet. */
    explicit PollState(const QUrl &requestedUrl);
    /** Copies share their data until one is changed. */
    PollState(const PollState &other);
    /** Copies share their data until one is changed. */
    PollState &operator=(const PollState &other);
    ~PollState();

    /** True for a default-constructed state, which records no fetch. */
    bool isNull() const;

    /** The URL the fetch was asked for; empty when null. */
    QUrl requestedUrl() const;
    /** The URL that gave the final answer, after every redirect; requestedUrl() without one. */
    QUrl finalUrl() const;
    /**
     * The URL to poll next time: requestedUrl() followed through the permanent redirects
     * (301, 308) that came first, up to the first temporary one. Equals requestedUrl()
     * when the first redirect was temporary or there was none.
     */
    QUrl permanentUrl() const;
    /** The HTTP status of the final answer (200, 304, 404, ...); 0 when none came. */
    int httpStatus() const;
    /** The statuses of the redirects followed, in order; empty when none. */
    QList<int> redirectStatuses() const;
    /** MovedPermanently when permanentUrl() differs from requestedUrl(), else MovedTemporarily after any redirect, else NotMoved. */
    Move move() const;
    /** True when move() is MovedPermanently: the application should update its stored URL. */
    bool isMovedPermanently() const;

    /**
     * The ETag to send as If-None-Match next time, as the server wrote it (quotes
     * included): the final answer's, or the one sent when a 304 or a failure brought
     * none. Empty when there is none to send.
     */
    QByteArray etag() const;
    /** The Last-Modified to send as If-Modified-Since next time, with the same rule as etag(). */
    QByteArray lastModified() const;

    /** Sets finalUrl(); a retriever calls the setters as its fetch goes on. */
    void setFinalUrl(const QUrl &url);
    /** Sets httpStatus(). */
    void setHttpStatus(int status);
    /** Records one redirect with @p status, followed to @p target; finalUrl() becomes @p target. */
    void addRedirect(int status, const QUrl &target);
    /** Sets etag(). */
    void setEtag(const QByteArray &etag);
    /** Sets lastModified(). */
    void setLastModified(const QByteArray &lastModified);

    /** True when every field is equal. */
    bool operator==(const PollState &other) const;
    /** True when a field differs. */
    bool operator!=(const PollState &other) const { return !(*this == other); }

    /** True for 301 and 308, the redirects that move a resource for good. */
    static bool isPermanentRedirect(int status);

private:
    class Private;
    QSharedDataPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_LOADER_POLLSTATE_H
