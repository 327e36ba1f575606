#ifndef VARNEL_CORE_MD5_P_H
#define VARNEL_CORE_MD5_P_H

// Internal: not exported, not installed.

#include <QString>

namespace Varnel {

/** Lowercase hexadecimal MD5 digest (32 digits) of the UTF-8 bytes of @p str. */
QString md5HexDigest(const QString &str);

} // namespace Varnel

#endif // VARNEL_CORE_MD5_P_H
