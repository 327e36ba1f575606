#ifndef VARNEL_CORE_TOOLS_P_H
#define VARNEL_CORE_TOOLS_P_H

// Internal: not exported, not installed.

#include <QString>

namespace Varnel {
namespace impl {

/**
 * QString::simplified() of @p str; a text that is already simplified comes back shared
 * instead of copied.
 */
QString simplified(const QString &str);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_TOOLS_P_H
