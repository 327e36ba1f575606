#include "md5_p.h"

#include <QCryptographicHash>

namespace Varnel {

namespace {

// One hasher for the process; it is reset for every digest. Like the rest of the
// parsing path this is single-threaded by contract.
QCryptographicHash s_md5(QCryptographicHash::Md5);

} // namespace

QString md5HexDigest(const QString &str)
{
    s_md5.reset();
    s_md5.addData(str.toUtf8());
    return QString::fromLatin1(s_md5.result().toHex());
}

} // namespace Varnel
