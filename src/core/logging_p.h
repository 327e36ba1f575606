#ifndef VARNEL_CORE_LOGGING_P_H
#define VARNEL_CORE_LOGGING_P_H

// The library's logging categories, one per room, so that an application can switch each
// on or off by name ("varnel.parse.debug=true", "varnel.*=false"). Input that is merely
// not a feed is logged at debug level only: the outcome already says what went wrong, so
// nothing is printed for it by default.

#include <QLoggingCategory>

namespace Varnel {
namespace impl {

/// "varnel.parse": reading bytes into a DOM, repairs, the format parsers and mappings.
Q_DECLARE_LOGGING_CATEGORY(lcParse)
/// "varnel.loader": the Loader and feed discovery.
Q_DECLARE_LOGGING_CATEGORY(lcLoader)

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_LOGGING_P_H
