#ifndef VARNEL_NETWORK_RESPONSECHARSET_P_H
#define VARNEL_NETWORK_RESPONSECHARSET_P_H

// Internal to the network library: the encoding a Content-Type header gives a body.

#include "varnel_network_export.h"

#include <QByteArray>

// Exported only from a build made for the tests, which call these functions directly.
#if defined(VARNEL_INTERNAL_EXPORTS)
#define VARNEL_NETWORK_AUTOTEST_EXPORT VARNEL_NETWORK_EXPORT
#else
#define VARNEL_NETWORK_AUTOTEST_EXPORT
#endif

namespace Varnel {
namespace ResponseCharset {

/** True for application/xml, text/xml and every type ending in +xml (rss, atom, rdf, ...). */
VARNEL_NETWORK_AUTOTEST_EXPORT bool isXmlMediaType(const QByteArray &contentType);

/** The charset parameter of @p contentType, lower-case and unquoted; empty if none. */
VARNEL_NETWORK_AUTOTEST_EXPORT QByteArray charsetParameter(const QByteArray &contentType);

/**
 * @p body as the Loader should see it. When @p contentType is an XML media type with a
 * charset parameter that the library's charset table knows (ISO-8859-1 and US-ASCII read
 * as windows-1252, as for a declared encoding), the body decoded with that charset and
 * written as UTF-8, its XML declaration's encoding rewritten to UTF-8.
 * Otherwise, or when the body is not valid in that charset (a wrong label; the document's
 * own declaration then decides), @p body unchanged. @p transcoded, when not null, tells
 * which happened.
 */
VARNEL_NETWORK_AUTOTEST_EXPORT QByteArray toUtf8(const QByteArray &body, const QByteArray &contentType, bool *transcoded = nullptr);

} // namespace ResponseCharset
} // namespace Varnel

#endif // VARNEL_NETWORK_RESPONSECHARSET_P_H
