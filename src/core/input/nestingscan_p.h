#ifndef VARNEL_CORE_INPUT_NESTINGSCAN_P_H
#define VARNEL_CORE_INPUT_NESTINGSCAN_P_H

// Internal: a cheap pre-parse pass over raw document bytes.

#include "../autotestexport_p.h"

#include <QByteArray>

namespace Varnel {
namespace impl {

/** Result of scanNesting(). */
struct NestingScan
{
    bool tooDeep = false; ///< the element nesting exceeded the limit
    int line = 0;         ///< 1-based line where it did, when tooDeep
};

/**
 * Walks the markup of @p bytes (UTF-8/ASCII-compatible, UTF-16 or UTF-32, told by BOM
 * or zero bytes) and reports whether elements nest deeper than @p maxDepth. Comments,
 * CDATA sections, processing instructions, the DOCTYPE and quoted attribute values are
 * skipped, so the depth is exact for well-formed input; malformed input is left for the
 * XML parser to reject.
 */
VARNEL_AUTOTEST_EXPORT NestingScan scanNesting(const QByteArray &bytes, int maxDepth);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_NESTINGSCAN_P_H
