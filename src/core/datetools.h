#ifndef VARNEL_CORE_DATETOOLS_H
#define VARNEL_CORE_DATETOOLS_H

#include "varnel_export.h"

#include <QString>

namespace Varnel {

/**
 * Which date family a caller expects first. The underlying type is fixed so that any int
 * is a valid value: values other than RFC822 behave like ISO8601.
 */
enum DateFormat : int {
    ISO8601 = 0, ///< try ISO 8601 first, RFC 822 second
    RFC822 = 1   ///< try RFC 822 first, ISO 8601 second
};

/**
 * ISO 8601 text as seconds since the epoch (UTC); 0 when not parseable. A date without a
 * time, or midnight without a zone, stands for noon UTC of that day.
 */
VARNEL_EXPORT uint parseISODate(const QString &str);

/**
 * RFC 822/2822 text as seconds since the epoch (UTC); 0 when not parseable. A trailing
 * " GMT" is accepted as UTC.
 */
VARNEL_EXPORT uint parseRFCDate(const QString &str);

/**
 * Tries both parsers, the one @p hint names first; 0 for empty text or when neither
 * understands it. Any value other than RFC822 behaves like ISO8601.
 */
VARNEL_EXPORT uint parseDate(const QString &str, DateFormat hint = RFC822);

/**
 * A time value (seconds since the epoch, UTC) as "ddd MMM d HH:mm:ss yyyy" in English;
 * a null string for 0.
 */
VARNEL_EXPORT QString dateTimeToString(uint date);

} // namespace Varnel

#endif // VARNEL_CORE_DATETOOLS_H
