#include "logging_p.h"

namespace Varnel {
namespace impl {

// Debug output is off unless enabled; warnings and above are printed.
Q_LOGGING_CATEGORY(lcParse, "varnel.parse", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLoader, "varnel.loader", QtInfoMsg)

} // namespace impl
} // namespace Varnel
