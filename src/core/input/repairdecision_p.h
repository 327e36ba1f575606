#ifndef VARNEL_CORE_INPUT_REPAIRDECISION_P_H
#define VARNEL_CORE_INPUT_REPAIRDECISION_P_H

// Internal: whether bytes that parsed strictly still need the repair pass, because the DOM
// silently lost part of a feed.

#include "../autotestexport_p.h"

#include <QByteArray>

class QDomDocument;

namespace Varnel {
namespace impl {

/**
 * For @p bytes that parsed strictly into @p doc: true when they still need the repair
 * pass. That is only ever so when the root's local name is one looksLikeFeed() takes
 * for a feed, and then when a DOCTYPE is present and the text uses entities it does not
 * declare (the DOM silently drops them), or when the root is a feed without a namespace
 * whose children are Atom's. Looks at the bytes only when there is a DOCTYPE and at the
 * root's children only for an un-namespaced feed.
 */
VARNEL_AUTOTEST_EXPORT bool needsRepairAfterStrictParse(const QByteArray &bytes, const QDomDocument &doc);

class XmlTree;

/** The same for bytes that built @p tree, which never holds a document type declaration. */
bool needsRepairAfterStrictParse(const XmlTree &tree);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_REPAIRDECISION_P_H
