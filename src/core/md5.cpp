#include "md5_p.h"

#include <QCryptographicHash>

namespace Varnel {

QString md5HexDigest(const QString &str)
{
    // A hasher per call: a shared one would let two parses on different threads mix
    // their input into each other's ids.
    return QString::fromLatin1(QCryptographicHash::hash(str.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace Varnel
