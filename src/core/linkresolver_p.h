#ifndef VARNEL_CORE_LINKRESOLVER_P_H
#define VARNEL_CORE_LINKRESOLVER_P_H

// Internal: resolving a link written in a document against the address it is relative to,
// for item links and for the feed links found in web pages alike. Not installed.

#include "varnel_export.h"

#include <QString>
#include <QUrl>

namespace Varnel {
namespace impl {

/**
 * @p link resolved against @p base as a browser resolves it (RFC 3986: "x" under
 * http://h/a/b.html is http://h/a/x, "/x" under http://h/a/ is http://h/x, "//o/p" takes
 * the base's scheme); an absolute @p link comes back as it is, whatever the base.
 */
VARNEL_EXPORT QUrl resolveLink(const QString &link, const QUrl &base);

/**
 * @p link resolved against @p base (or against @p base resolved with @p xmlBase when that
 * is not empty) when the base so found is absolute, in the form item links are handed out
 * in; otherwise, and for an absolute or empty @p link, @p link as written.
 */
VARNEL_EXPORT QString resolveItemLink(const QString &link, const QString &base, const QString &xmlBase);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_LINKRESOLVER_P_H
