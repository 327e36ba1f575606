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
 * ISO 8601 / W3C-DTF text as seconds since the epoch (UTC); 0 when not parseable, when a
 * field is out of range, or for an instant before 1970 or after 2106-02-07T06:28:15Z. Also
 * read: the basic form (20040512T083000Z), a space for the T, no seconds, a fraction of a
 * second (dropped), a month or day without its leading zero, and the year and month or
 * the year alone (the first day). A date without a time, or midnight without a zone,
 * stands for noon UTC of that day; another time without a zone is local time.
 */
VARNEL_EXPORT uint parseISODate(const QString &str);

/**
 * RFC 822/2822 text as seconds since the epoch (UTC); 0 when not parseable, when a field is
 * out of range, or for an instant before 1970 or after 2106-02-07T06:28:15Z. Also read:
 * names in any case, full or abbreviated (Sept, December, WED), with or without the
 * comma; a weekday that does not fit the date (ignored); a 1-digit hour; 2-digit years
 * (00-49 as 20xx, 50-99 as 19xx); the zones UT, UTC, GMT, EST to PDT, +02:00 and
 * GMT+02:00, military letters and unknown names as UTC, no zone as UTC; a comment after
 * the zone; no time (noon UTC of that day).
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
