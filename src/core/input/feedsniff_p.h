#ifndef VARNEL_CORE_INPUT_FEEDSNIFF_P_H
#define VARNEL_CORE_INPUT_FEEDSNIFF_P_H

// Internal: what kind of document raw bytes are, told before anything parses them: a feed
// worth repairing, or JSON. Every door that needs to know asks here.

#include "../autotestexport_p.h"

#include <QByteArray>

#include <string_view>

namespace Varnel {
namespace impl {

/** True when the local name of @p qname is rss, rdf, feed or channel, in any case. */
bool isFeedRootName(std::string_view qname);

/**
 * True when the first element (after any BOM, whitespace, junk text, comments, processing
 * instructions and DOCTYPE) is rss, RDF (any prefix), feed or channel, the local name
 * compared case-insensitively. Elements before an XML declaration that follows within the
 * first 64 KB (a script's warning printed above the feed) count as junk too. Anything else
 * (an HTML page, JSON, plain text, binary, empty input) is false. Stops at the first element.
 */
VARNEL_AUTOTEST_EXPORT bool looksLikeFeed(const QByteArray &bytes);

/**
 * True when the first character after any UTF-8 BOM and whitespace is '{' or '[': JSON
 * (a JSON Feed above all), never taken for XML to repair even when a string in it holds
 * feed markup.
 */
VARNEL_AUTOTEST_EXPORT bool looksLikeJson(const QByteArray &bytes);

/** As looksLikeJson(), for a JSON object only ('{'): the only JSON a feed can be. */
bool looksLikeJsonObject(const QByteArray &bytes);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_FEEDSNIFF_P_H
