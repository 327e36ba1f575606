#ifndef VARNEL_LOADER_LOADER_H
#define VARNEL_LOADER_LOADER_H

#include "../core/documentsource.h"
#include "../core/feed.h"
#include "../core/global.h"
#include "../core/parseoutcome.h"
#include "feedcandidate.h"
#include "pollstate.h"

#include <QList>

#include <QMetaType>
#include <QObject>
#include <QUrl>

#include <memory>

namespace Varnel {

class DataRetriever;

/**
 * Loads one feed in the background: a DataRetriever fetches the bytes, the Loader parses
 * them and reports the result once through loadingComplete(), then deletes itself.
 *
 * When the fetched bytes are not a feed, the Loader looks for a feed link in them (as an
 * HTML page announces its feed) and offers it as discoveredFeedURL().
 *
 * Results are only valid inside slots connected to loadingComplete(), while the signal is
 * being emitted; over a queued connection the loader argument arrives dangling. Read
 * errorCode(), retrieverError(), discoveredFeedURL() and outcome() there, and never keep
 * the pointer.
 *
 * A Loader lives in the thread that created it and receives its retriever's signal there;
 * the retriever must belong to the same thread.
 */
class VARNEL_EXPORT Loader : public QObject
{
    Q_OBJECT

public:
    /** A new Loader on the heap, without parent, not loading yet. */
    static Loader *create();

    /**
     * create(), then connects loadingComplete() to @p slot of @p object; @p slot is given
     * in SLOT() form and must take (Varnel::Loader *, Varnel::FeedPtr, Varnel::ErrorCode).
     */
    static Loader *create(QObject *object, const char *slot);

    /**
     * Deletes a retriever still held, without aborting it. Loaders delete themselves; a
     * slot connected to loadingComplete() may still delete the Loader, which then does not
     * delete itself again (later slots of the same emission are not called).
     */
    ~Loader() override;

    /**
     * Starts loading @p url with @p retriever, taking ownership of it (it must not be
     * null). Ignored, and @p retriever left alone (it stays the caller's), while a load is
     * running and once the Loader has reported: a Loader cannot be restarted, not even
     * from a slot connected to loadingComplete().
     */
    void loadFrom(const QUrl &url, DataRetriever *retriever);

    /**
     * Aborts the running load (if any), emits loadingComplete() with a null feed and
     * LoadAborted, and deletes the Loader. The way to dispose of an unwanted Loader.
     * Called from a slot connected to loadingComplete() it does nothing: the load has
     * been reported, and the Loader deletes itself when the emission returns.
     */
    void abort();

    /** The status of the load, as reported by loadingComplete(); NoError before. */
    ErrorCode errorCode() const;

    /** The retriever's own errorCode() from the finished fetch; 0 if none was captured. */
    int retrieverError() const;

    /**
     * The feed URL found in a fetched document that was not a feed (typically an HTML
     * page): the first of feedCandidates(); an empty QUrl when nothing was found or the
     * document was a feed.
     */
    QUrl discoveredFeedURL() const;

    /**
     * Every feed a fetched document that was not a feed announces, ranked, best first:
     * the link discoveredFeedURL() names, then the page's link elements with rel
     * "alternate" or "feed" and a feed type, then the HTTP Link header's (when the
     * retriever offers one as the property "linkHeader"), then anchors to feed-like
     * files on the page's host. Empty when the document was a feed or named none.
     */
    QList<FeedCandidate> feedCandidates() const;

    /**
     * What the load came to, in detail: the status with a one-line message (for a parse
     * failure the parser's, with the line and column of an XML error; for a failed fetch
     * the retriever's words, "retrieval failed: connection refused", or its code when it
     * has none, "retrieval failed (retriever error 404)"; "loading aborted"), the format
     * that read the feed, and the repairs made to a feed that was not well-formed. Like
     * the other results, only available inside slots connected to loadingComplete();
     * copy it to keep it.
     */
    ParseOutcome outcome() const;

    /**
     * What the next poll of this feed needs, from the retriever: ETag, Last-Modified,
     * the URL that answered, the HTTP status, and whether the feed moved permanently
     * (store PollState::permanentUrl()) or only temporarily. Null until the retriever has
     * reported; with a retriever that records nothing, a state holding the requested URL.
     * Like the other results, read it in a slot connected to loadingComplete().
     */
    PollState pollState() const;

    /**
     * How the fetched bytes are read: DocumentSource::Lenient (the default) repairs a feed
     * that is not well-formed XML, DocumentSource::Strict never does. Set it before
     * loadFrom().
     */
    void setSourceMode(DocumentSource::Mode mode);
    /** The mode set with setSourceMode(); DocumentSource::Lenient by default. */
    DocumentSource::Mode sourceMode() const;

Q_SIGNALS:
    /**
     * Emitted exactly once per Loader, at the end of the load or on abort(): @p feed is
     * the parsed feed, null unless @p error is NoError.
     */
    void loadingComplete(Varnel::Loader *loader, Varnel::FeedPtr feed, Varnel::ErrorCode error);

private Q_SLOTS:
    void slotRetrieverDone(const QByteArray &data, bool success);

private:
    Loader();
    Q_DISABLE_COPY(Loader)

    // Emits loadingComplete() once, then deletes the Loader unless a slot already did.
    void report(const FeedPtr &feed, ErrorCode status);

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Varnel

Q_DECLARE_METATYPE(Varnel::FeedPtr)
Q_DECLARE_METATYPE(Varnel::ErrorCode)

#endif // VARNEL_LOADER_LOADER_H
