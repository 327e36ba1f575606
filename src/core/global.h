#ifndef VARNEL_CORE_GLOBAL_H
#define VARNEL_CORE_GLOBAL_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class DocumentSource;
class Feed;
class ParseOutcome;
template<class T> class ParserCollection;

/** Shared pointer to an abstract feed; null when parsing failed. The feed owns its document. */
typedef QSharedPointer<Feed> FeedPtr;

/** Result of parsing or loading. The numbers are part of the interface. */
enum ErrorCode {
    NoError = 0,              ///< the last operation succeeded
    LoadAborted = 1,          ///< the caller aborted a Loader
    NotModified = 2,          ///< the retriever's conditional request found the feed unchanged (HTTP 304)
    RetrievalFailed = 5,      ///< the data retriever reported failure
    NotXml = 6,               ///< no parser accepted and the bytes are not well-formed XML
    NoParserAccepted = 7,     ///< no parser accepted although the bytes are well-formed XML
    InvalidDocument = 8       ///< a parser accepted, but the parsed document is not valid
};

/**
 * Parses @p src with the process-wide parser collection. @p formatHint ("rss2", "atom",
 * "rdf" or "jsonfeed") is tried first when it names a registered format that accepts the
 * source; a hint that does not fit is ignored.
 * Returns a null FeedPtr on failure; parserCollection()->lastError() tells why (it is
 * kept per thread). Any number of threads may parse at once, each its own source. Must
 * not be called after the application object is destroyed.
 */
VARNEL_EXPORT FeedPtr parse(const DocumentSource &src, const QString &formatHint = QString());

/**
 * As parse(src, formatHint), and fills @p outcome (when not null) with what this call did:
 * the ErrorCode with a one-line message (line and column for XML errors), the format that
 * read the document, and the repairs made to it.
 */
VARNEL_EXPORT FeedPtr parse(const DocumentSource &src, const QString &formatHint, ParseOutcome *outcome);

/**
 * The process-wide parser collection, created on first use (safely from any thread) with
 * the RSS 2, Atom, RDF and JSON Feed parsers registered in that order. Deleted when the application
 * object runs its post routines; from then on this returns a null pointer.
 */
VARNEL_EXPORT ParserCollection<Feed> *parserCollection();

} // namespace Varnel

#endif // VARNEL_CORE_GLOBAL_H
