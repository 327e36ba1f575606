#ifndef VARNEL_SANITIZE_URLFILTER_P_H
#define VARNEL_SANITIZE_URLFILTER_P_H

// Internal: which URLs survive sanitising, and how relative ones become absolute.

#include <QString>

namespace Varnel {
namespace impl {

/**
 * The URL to write for the attribute value @p value (entities already decoded), or a
 * null QString when the attribute must go: tabs and line breaks removed, surrounding
 * blanks and control characters trimmed; http, https and mailto kept, data:image/...
 * of a raster type only with @p allowDataImage; a relative reference resolved against
 * @p base when that is an http(s) URL, else kept as written.
 */
QString filterUrl(const QString &value, const QString &base, bool allowDataImage);

/** @p value as a srcset: each candidate's URL through filterUrl(), bad candidates left out; null when none is left. */
QString filterSrcset(const QString &value, const QString &base, bool allowDataImage);

/**
 * The base for the content of an element with xml:base @p value inside a field whose base
 * is @p base: @p value when it is an absolute http(s) URL, else @p base.
 */
QString nestedBase(const QString &base, const QString &value);

/** The lower-case host of @p url when it is an http(s) URL; empty otherwise. */
QString httpHost(const QString &url);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_URLFILTER_P_H
