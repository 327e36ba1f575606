/*
 * Re-encodes an XML response body as UTF-8 when the Content-Type header names a charset handled
 * here, so that the header wins over the document's own declaration. toUtf8() drives the steps: it
 * checks the media type, maps the charset parameter to a Charset, validates or decodes the body,
 * and last makes the XML declaration match the new bytes. If a step before that last one fails,
 * the body is returned unchanged.
 */
#include "responsecharset_p.h"

#include "vxcharsets.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

namespace Varnel {
namespace ResponseCharset {

namespace {

// Utf16 and Utf32 stand for labels that leave the byte order open; byteOrder() settles it from the
// body. Unknown makes toUtf8() return the body untouched.
enum class Charset { Unknown, Utf8, Utf16, Utf16LE, Utf16BE, Utf32, Utf32LE, Utf32BE, Windows1252 };

// Labels as browsers read them: ISO-8859-1 and US-ASCII mean windows-1252, which differs
// only in 0x80-0x9F, where real feeds labelled Latin-1 carry curly quotes and dashes.
Charset charsetFromLabel(const QByteArray &label)
{
    static const struct { const char *label; Charset charset; } labels[] = {
        {"utf-8", Charset::Utf8}, {"utf8", Charset::Utf8}, {"unicode-1-1-utf-8", Charset::Utf8},
        {"utf-16", Charset::Utf16}, {"utf-16le", Charset::Utf16LE}, {"utf-16be", Charset::Utf16BE},
        {"utf-32", Charset::Utf32}, {"utf-32le", Charset::Utf32LE}, {"utf-32be", Charset::Utf32BE},
        {"windows-1252", Charset::Windows1252}, {"cp1252", Charset::Windows1252},
        {"x-cp1252", Charset::Windows1252}, {"iso-8859-1", Charset::Windows1252},
        {"iso8859-1", Charset::Windows1252}, {"iso88591", Charset::Windows1252},
        {"iso_8859-1", Charset::Windows1252}, {"iso_8859-1:1987", Charset::Windows1252},
        {"iso-ir-100", Charset::Windows1252}, {"latin1", Charset::Windows1252},
        {"l1", Charset::Windows1252}, {"csisolatin1", Charset::Windows1252},
        {"cp819", Charset::Windows1252}, {"ibm819", Charset::Windows1252},
        {"us-ascii", Charset::Windows1252}, {"ascii", Charset::Windows1252},
        {"ansi_x3.4-1968", Charset::Windows1252},
    };
    // The comparison is exact, so the label must arrive in lower case, as charsetParameter()
    // returns it, and new table entries must be lower-case too.
    for (const auto &entry : labels) {
        if (label == entry.label)
            return entry.charset;
    }
    // A missing charset parameter arrives as an empty label and ends here as well.
    return Charset::Unknown;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    // Each byte becomes exactly one UTF-16 unit, so the size is known beforehand and the loop
    // fills every uninitialised element.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    for (const char c : bytes)
        *dst++ = VxCharsets::fromWindows1252(static_cast<unsigned char>(c));
    return out;
}

// A UTF-16 or UTF-32 label without byte order: the byte order mark, else the first '<'.
QStringDecoder::Encoding byteOrder(Charset charset, const QByteArray &bytes)
{
    if (charset == Charset::Utf16) {
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0", 2)))
            return QStringDecoder::Utf16LE;
        // Big-endian is the fallback: it covers the mark FE FF, a leading 00 3C and input that
        // shows neither.
        return QStringDecoder::Utf16BE;
    }
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArrayView("<\0\0\0", 4)))
        return QStringDecoder::Utf32LE;
    return QStringDecoder::Utf32BE;
}

// Decodes @p bytes; false when they are not valid in that charset.
bool decode(Charset charset, const QByteArray &bytes, QString *out)
{
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    switch (charset) {
    case Charset::Unknown:
    case Charset::Utf8:
        return false; // UTF-8 is handled on the bytes
    case Charset::Windows1252:
        *out = decodeWindows1252(bytes);
        return true;
    case Charset::Utf16:
    case Charset::Utf32:
        encoding = byteOrder(charset, bytes);
        break;
    case Charset::Utf16LE:
        encoding = QStringDecoder::Utf16LE;
        break;
    case Charset::Utf16BE:
        encoding = QStringDecoder::Utf16BE;
        break;
    case Charset::Utf32LE:
        encoding = QStringDecoder::Utf32LE;
        break;
    case Charset::Utf32BE:
        encoding = QStringDecoder::Utf32BE;
        break;
    }
    // A stateful decoder keeps a trailing partial unit pending instead of failing on it.
    const qsizetype unit = (encoding == QStringDecoder::Utf32LE || encoding == QStringDecoder::Utf32BE) ? 4 : 2;
    // For example, 7 bytes labelled UTF-16 leave 7 % 2 = 1 and are refused, so toUtf8() keeps the
    // original body.
    if (bytes.size() % unit)
        return false;
    QStringDecoder decoder(encoding);
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}

// Rewrites the encoding named by a leading XML declaration of UTF-8 @p bytes to UTF-8 and
// drops a byte order mark; a declaration without encoding already means UTF-8.
QByteArray withUtf8Declaration(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The byte after "<?xml" must be whitespace, which keeps "<?xml-stylesheet" from being taken
    // for a declaration; the size test guards at(5).
    if (!bytes.startsWith("<?xml") || bytes.size() < 6
        || !QByteArrayView(" \t\r\n").contains(bytes.at(5)))
        return bytes;
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return bytes;
    static const QRegularExpression encoding(
        QStringLiteral("(\\s)encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    // Latin-1 maps each byte to one character and back, so bytes beyond ASCII survive the round
    // trip.
    const QString declaration = QString::fromLatin1(bytes.constData(), end);
    QString rewritten = declaration;
    // The whitespace captured as \1 is put back: version="1.0" encoding='latin1' becomes
    // version="1.0" encoding="UTF-8". The closing "?>" lies beyond the replaced range.
    rewritten.replace(encoding, QStringLiteral("\\1encoding=\"UTF-8\""));
    if (rewritten != declaration)
        bytes.replace(0, end, rewritten.toLatin1());
    return bytes;
}

} // namespace

bool isXmlMediaType(const QByteArray &contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/xml" || type == "text/xml" || type.endsWith("+xml");
}

QByteArray charsetParameter(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype eq = parameter.indexOf('=');
        // Parameters without '=' or with another name are passed over; the first charset parameter
        // decides.
        if (eq < 0 || parameter.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return QByteArray();
}

QByteArray toUtf8(const QByteArray &body, const QByteArray &contentType, bool *transcoded)
{
    // Cleared first, so that each early return below reports an unchanged body.
    if (transcoded)
        *transcoded = false;
    if (!isXmlMediaType(contentType))
        return body;
    const Charset charset = charsetFromLabel(charsetParameter(contentType));
    if (charset == Charset::Unknown)
        return body;

    QByteArray utf8;
    if (charset == Charset::Utf8) {
        // UTF-8 needs only a validity check, which spares decoding and encoding the same text
        // again.
        if (!QByteArrayView(body).isValidUtf8())
            return body;
        utf8 = body;
    } else {
        QString text;
        if (!decode(charset, body, &text))
            return body;
        utf8 = text.toUtf8();
    }
    // True means that the header's charset was applied; the bytes may still equal the input, as
    // for a UTF-8 body without a mark or declaration.
    if (transcoded)
        *transcoded = true;
    return withUtf8Declaration(utf8);
}

} // namespace ResponseCharset
} // namespace Varnel
