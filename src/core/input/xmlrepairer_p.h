#ifndef VARNEL_CORE_INPUT_XMLREPAIRER_P_H
#define VARNEL_CORE_INPUT_XMLREPAIRER_P_H

// Internal: the bounded repair pass for feeds that are not well-formed XML.

#include "../autotestexport_p.h"

#include "../xmlrepair.h"

#include <QByteArray>
#include <QList>

namespace Varnel {
namespace impl {

/**
 * Elements never nest deeper than this in a repaired document: a start tag below it is
 * kept as text. Within the limit the DOM's nesting check applies to.
 */
constexpr int MaxRepairedDepth = 4096;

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
     * record per kind and detail (its first occurrence), at most MaxReportedRepairs
     * (repairlog_p.h).
     */
    QList<XmlRepair> repairs;
};

/**
 * One repair pass over @p bytes that are not well-formed XML: linear in their size, no
 * recursion, no entity expansion, no DTD processing. Never fails; the result may still not
 * be well-formed when the input was not XML at all.
 */
VARNEL_AUTOTEST_EXPORT RepairedXml repairXml(const QByteArray &bytes);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_XMLREPAIRER_P_H
