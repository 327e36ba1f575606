#ifndef VARNEL_CORE_JSONFEEDVERSION_P_H
#define VARNEL_CORE_JSONFEEDVERSION_P_H

// Internal: not exported, not installed. The JSON Feed version test lives in the core so
// that a DocumentSource can say whether JSON it was given is a JSON Feed at all.

#include <QString>

namespace Varnel {
namespace impl {

/** True when @p version names JSON Feed 1.0 or 1.1 (http or https, with or without a final slash). */
bool isJsonFeedVersion(const QString &version);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_JSONFEEDVERSION_P_H
