#ifndef VARNEL_LOADER_DATARETRIEVER_H
#define VARNEL_LOADER_DATARETRIEVER_H

#include "../core/global.h"
#include "pollstate.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QUrl;

namespace Varnel {

/**
 * Fetches the bytes of one URL for a Loader. The library ships no retriever:
 * applications subclass this for the network, files, caches and so on.
 *
 * The Loader deletes the retriever while its dataRetrieved() emission is still
 * running, so a retriever must not touch its own members after emitting.
 */
class VARNEL_EXPORT DataRetriever : public QObject
{
    Q_OBJECT

public:
    /** A retriever without parent; the Loader it is given to owns it. */
    DataRetriever();
    ~DataRetriever() override;

    /**
     * Starts fetching @p url. The outcome is reported, later or at once, by emitting
     * dataRetrieved() exactly once.
     */
    virtual void retrieve(const QUrl &url) = 0;

    /**
     * A retriever-specific code describing the last fetch (for example an HTTP status
     * or an errno value). The Loader hands it on unchanged as Loader::retrieverError().
     */
    virtual int errorCode() const = 0;

    /**
     * One line saying in words why the last fetch failed ("connection refused"); empty
     * when it did not fail or the retriever cannot say. The Loader puts it into the
     * message of its outcome. The default returns an empty string.
     */
    virtual QString errorString() const;

    /**
     * What the next poll needs from the last fetch: validators, the URL that answered,
     * the redirects followed. The Loader hands it on as Loader::pollState(). The default
     * returns a null state, which the Loader fills with the requested URL.
     */
    virtual PollState pollState() const;

    /** Stops the fetch. Afterwards, and from within, dataRetrieved() must not be emitted. */
    virtual void abort() = 0;

Q_SIGNALS:
    /**
     * Emitted once with the whole fetched content; @p success is false when the fetch failed.
     * A retriever whose conditional request found the resource unchanged (HTTP 304) emits
     * it with empty data and false, having set a property "notModified" (declared or
     * dynamic) to true: the Loader then reports NotModified instead of RetrievalFailed.
     *
     * A retriever that followed redirects sets a property "finalUrl" (a QUrl) to the URL
     * that answered: the Loader then gives the parsed document that URL, against which
     * relative URLs in the feed resolve, instead of the one it asked for.
     */
    void dataRetrieved(const QByteArray &data, bool success);
};

} // namespace Varnel

#endif // VARNEL_LOADER_DATARETRIEVER_H
