#ifndef VARNEL_CORE_MD5_P_H
#define VARNEL_CORE_MD5_P_H

// Internal: not installed; exported only for its tests.

#include "autotestexport_p.h"

#include <QString>

namespace Varnel {

/** Lowercase hexadecimal MD5 digest (32 digits) of the UTF-8 bytes of @p str. */
VARNEL_AUTOTEST_EXPORT QString md5HexDigest(const QString &str);

} // namespace Varnel

#endif // VARNEL_CORE_MD5_P_H
