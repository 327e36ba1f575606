#ifndef VARNEL_NETWORK_RESPONSECHARSET_P_H
#define VARNEL_NETWORK_RESPONSECHARSET_P_H

// Internal to the network library: the encoding a Content-Type header gives a body.

#include <QByteArray>

namespace Varnel {
namespace ResponseCharset {

/** True for application/xml, text/xml and every type ending in +xml (rss, atom, rdf, ...). */
bool isXmlMediaType(const QByteArray &contentType);

/** The charset parameter of @p contentType, lower-case and unquoted; empty if none. */
QByteArray charsetParameter(const QByteArray &contentType);

/**
 * @p body as the Loader should see it. When @p contentType is an XML media type with a
 * charset parameter that names an encoding handled here (UTF-8, UTF-16 and UTF-32 in
 * either byte order, US-ASCII, ISO-8859-1 and windows-1252), the body decoded with that
 * charset and written as UTF-8, its XML declaration's encoding rewritten to UTF-8.
 * Otherwise, or when the body is not valid in that charset (a wrong label; the document's
 * own declaration then decides), @p body unchanged. @p transcoded, when not null, tells
 * which happened.
 */
QByteArray toUtf8(const QByteArray &body, const QByteArray &contentType, bool *transcoded = nullptr);

} // namespace ResponseCharset
} // namespace Varnel

#endif // VARNEL_NETWORK_RESPONSECHARSET_P_H
