#ifndef VARNEL_CORE_INPUT_CHARSET_P_H
#define VARNEL_CORE_INPUT_CHARSET_P_H

// Internal: the one table of character-set labels. The encoding declaration of a file and
// the charset parameter of an HTTP response are both looked up here, so a feed decodes the
// same way whichever door it came in by. Exported for the network library.

#include "varnel_export.h"

#include <QByteArrayView>
#include <QString>

namespace Varnel {
namespace impl {

/** How a label's bytes turn into characters. */
enum class Encoding {
    Unknown,        ///< no label matches, or this Qt has no decoder for it
    Utf8,
    Utf16,          ///< UTF-16, byte order from the byte order mark, else the first character
    Utf16LE,
    Utf16BE,
    Utf32,          ///< UTF-32, byte order as for Utf16
    Utf32LE,
    Utf32BE,
    Windows1252,    ///< the windows-1252 table (also for the ISO-8859-1 and US-ASCII labels)
    Legacy          ///< another encoding, decoded by QStringDecoder under Charset::name
};

/** What a label promised: windows-1252 reads more than Latin-1 or ASCII can hold. */
enum class LabelRange {
    Full,           ///< the label names its encoding exactly
    Latin1,         ///< an ISO-8859-1 label: bytes 0x80-0x9F were not meant as C1 controls
    Ascii           ///< a US-ASCII label: no byte above 0x7F was meant at all
};

/** The encoding a label names. */
struct Charset
{
    Encoding encoding = Encoding::Unknown;
    /** The encoding's name ("windows-1252", "KOI8-R"); for Legacy the one QStringDecoder takes. */
    const char *name = "";
    LabelRange range = LabelRange::Full;
};

/**
 * The charset @p label names: leading and trailing ASCII whitespace dropped, compared
 * ASCII case-insensitively with the browsers' labels and a few older ones feeds use.
 * Encoding::Unknown for any other label, and for an encoding this Qt cannot decode.
 */
VARNEL_EXPORT Charset charsetForLabel(QByteArrayView label);

/**
 * @p bytes decoded as @p charset into @p out; false, @p out unspecified, when they are not
 * valid in it (a UTF-16 or UTF-32 length that is no whole number of units included) or the
 * charset is Unknown. Windows-1252 never fails.
 */
VARNEL_EXPORT bool decodeCharset(const Charset &charset, QByteArrayView bytes, QString *out);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_CHARSET_P_H
