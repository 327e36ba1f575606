#ifndef VARNEL_CORE_XMLREPAIRER_P_H
#define VARNEL_CORE_XMLREPAIRER_P_H

// Internal: the bounded repair pass for feeds that are not well-formed XML.

#include "xmlrepair.h"

#include <QByteArray>
#include <QList>

class QDomDocument;

namespace Varnel {
namespace impl {

/**
 * Elements never nest deeper than this in a repaired document: a start tag below it is
 * kept as text. Within the limit the DOM's nesting check applies to.
 */
constexpr int MaxRepairedDepth = 4096;

/** At most this many repairs are reported for one document (the repairs are all made). */
constexpr int MaxReportedRepairs = 100;

/**
 * True when the first element (after any BOM, whitespace, junk text, comments, processing
 * instructions and DOCTYPE) is rss, RDF (any prefix), feed or channel, the local name
 * compared case-insensitively. Elements before an XML declaration that follows within the
 * first 64 KB (a script's warning printed above the feed) count as junk too. Anything else
 * (an HTML page, JSON, plain text, binary, empty input) is false. Stops at the first element.
 */
bool looksLikeFeed(const QByteArray &bytes);

/**
 * True when the first character after any UTF-8 BOM and whitespace is '{' or '[': JSON
 * (a JSON Feed above all), never taken for XML to repair even when a string in it holds
 * feed markup.
 */
bool looksLikeJson(const QByteArray &bytes);

/** What repairXml() made. */
struct RepairedXml
{
    /**
     * The repaired document, always UTF-8 without a BOM; its XML declaration, when it had
     * one, says version 1.0 and encoding UTF-8. Line breaks outside tags and text are kept,
     * so the lines of the DOM match the original bytes in all but rare cases.
     */
    QByteArray bytes;
    /**
     * What was changed, in document order, each with its line in the original bytes. One
     * record per kind and detail (its first occurrence), at most MaxReportedRepairs.
     */
    QList<XmlRepair> repairs;
};

/**
 * One repair pass over @p bytes that are not well-formed XML: linear in their size, no
 * recursion, no entity expansion, no DTD processing. Never fails; the result may still not
 * be well-formed when the input was not XML at all.
 */
RepairedXml repairXml(const QByteArray &bytes);

/**
 * For @p bytes that parsed strictly into @p doc: true when they still need the repair
 * pass. That is only ever so when the root's local name is one looksLikeFeed() takes
 * for a feed, and then when a DOCTYPE is present and the text uses entities it does not
 * declare (the DOM silently drops them), or when the root is a feed without a namespace
 * whose children are Atom's. Looks at the bytes only when there is a DOCTYPE and at the
 * root's children only for an un-namespaced feed.
 */
bool needsRepairAfterStrictParse(const QByteArray &bytes, const QDomDocument &doc);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_XMLREPAIRER_P_H
