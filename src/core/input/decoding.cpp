#include "decoding_p.h"

#include "prolog_p.h"

#include "vxcharsets_p.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace Varnel {
namespace impl {

namespace {

// Legacy decoders are fed this much at a time so the decoded text never exists twice.
constexpr qsizetype DecodeChunk = 64 * 1024;

char16_t utf16Unit(const QByteArray &bytes, qsizetype i, Utf16 order)
{
    const uchar lo = uchar(bytes[i]);
    const uchar hi = uchar(bytes[i + 1]);
    return order == Utf16::LittleEndian ? char16_t(lo | (hi << 8)) : char16_t(hi | (lo << 8));
}

// Rewrites the encoding named by a leading XML declaration of UTF-8 @p bytes to UTF-8 and
// drops a byte order mark; a declaration without encoding already means UTF-8.
QByteArray withUtf8Declaration(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (!bytes.startsWith("<?xml") || bytes.size() < 6
        || !QByteArrayView(" \t\r\n").contains(bytes.at(5)))
        return bytes;
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return bytes;
    static const QRegularExpression encoding(
        QStringLiteral("(\\s)encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    const QString declaration = QString::fromLatin1(bytes.constData(), end);
    QString rewritten = declaration;
    rewritten.replace(encoding, QStringLiteral("\\1encoding=\"UTF-8\""));
    if (rewritten != declaration)
        bytes.replace(0, end, rewritten.toLatin1());
    return bytes;
}

// The first byte windows-1252 reads where a Latin-1 or ASCII label promised something
// else, or npos.
qsizetype firstOutOfRange(const QByteArray &bytes, LabelRange range)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (range == LabelRange::Ascii ? b >= 0x80 : (b >= 0x80 && b < 0xA0))
            return i;
    }
    return npos;
}

} // namespace

Utf16 detectUtf16(const QByteArray &bytes, qsizetype *start)
{
    *start = 0;
    if (bytes.size() < 2)
        return Utf16::None;
    const uchar b0 = uchar(bytes[0]);
    const uchar b1 = uchar(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        *start = 2;
        return Utf16::LittleEndian;
    }
    if (b0 == 0xFE && b1 == 0xFF) {
        *start = 2;
        return Utf16::BigEndian;
    }
    if (b1 == 0 && (b0 == '<' || isSpace(b0)))
        return Utf16::LittleEndian;
    if (b0 == 0 && (b1 == '<' || isSpace(b1)))
        return Utf16::BigEndian;
    return Utf16::None;
}

QByteArray projectUtf16(const QByteArray &bytes, qsizetype start, Utf16 order, qsizetype limit)
{
    QByteArray out;
    const qsizetype end = std::min(bytes.size() - 1, start + 2 * limit);
    out.reserve((end - start) / 2 + 1);
    for (qsizetype i = start; i < end; i += 2) {
        const char16_t u = utf16Unit(bytes, i, order);
        out.append(u < 0x80 ? char(u) : 'x');
    }
    return out;
}

bool transcodeToUtf8(const QByteArray &bytes, const Charset &charset, QByteArray *out)
{
    QByteArray utf8;
    if (charset.encoding == Encoding::Utf8) {
        if (!QByteArrayView(bytes).isValidUtf8())
            return false;
        utf8 = bytes;
    } else {
        QString text;
        if (!decodeCharset(charset, bytes, &text))
            return false;
        utf8 = text.toUtf8();
    }
    *out = withUtf8Declaration(utf8);
    return true;
}

QByteArray bytesForParser(const QByteArray &bytes, RepairLog &log)
{
    // A byte order mark or UTF-16 bytes: the parser reads those right by itself.
    qsizetype start = 0;
    if (detectUtf16(bytes, &start) != Utf16::None || bytes.startsWith("\xEF\xBB\xBF")
        || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return bytes;
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    // Only a declaration at the very start is the parser's; anything before it fails the
    // strict parse and goes to the repair, which reads the label the same way.
    qsizetype from, to;
    findDeclaration(d, n, &from, &to);
    if (from != 0)
        return bytes;
    const QByteArray label = declarationValue(d, from, to, "encoding");
    if (label.isEmpty())
        return bytes;
    const Charset charset = charsetForLabel(label);
    if (charset.encoding != Encoding::Windows1252 && charset.encoding != Encoding::Legacy)
        return bytes;
    QByteArray utf8;
    if (!transcodeToUtf8(bytes, charset, &utf8))
        return bytes;
    if (charset.range != LabelRange::Full) {
        const qsizetype at = firstOutOfRange(bytes, charset.range);
        if (at != npos) {
            log.setText(d, n);
            log.report(XmlRepair::InvalidEncoding, at, View(label.constData(), size_t(label.size())));
        }
    }
    return utf8;
}

InputText::InputText(const QByteArray &bytes, RepairLog &log)
    : m_log(log)
{
    choose(bytes);
}

void InputText::choose(const QByteArray &bytes)
{
    qsizetype start = 0;
    const Utf16 utf16 = detectUtf16(bytes, &start);
    if (utf16 != Utf16::None) {
        decodeUtf16(bytes, start, utf16);
        return;
    }
    m_d = bytes.constData();
    m_n = bytes.size();
    m_log.setText(m_d, m_n);
    m_codec = Codec::Utf8;
    m_encodingLabel = "UTF-8";
    const bool bom = startsWith(m_d, m_n, 0, "\xEF\xBB\xBF");

    qsizetype from, to;
    findDeclaration(m_d, m_n, &from, &to);
    const QByteArray label = from == npos ? QByteArray() : declarationValue(m_d, from, to, "encoding");
    const Charset charset = charsetForLabel(label);
    if (label.isEmpty() || charset.encoding == Encoding::Utf8) {
        if (!bom)
            chooseForUtf8(bytes);
        return;
    }
    auto ignored = [&] {
        m_log.report(XmlRepair::EncodingDeclarationIgnored, from, View(label.constData(), size_t(label.size())));
    };
    switch (charset.encoding) {
    case Encoding::Utf8:
        break;
    case Encoding::Windows1252:
        if (bom)
            break;
        m_codec = Codec::Win1252;
        m_encodingLabel = label;
        m_reportC1 = charset.range == LabelRange::Latin1;
        m_reportAllHigh = charset.range == LabelRange::Ascii;
        return;
    case Encoding::Legacy:
        if (!bom && decodeLegacy(bytes, charset, label))
            return;
        break;
    case Encoding::Unknown:
    case Encoding::Utf16:
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
    case Encoding::Utf32:
    case Encoding::Utf32LE:
    case Encoding::Utf32BE:
        // UTF-16 or UTF-32 declared, but the bytes have no zero bytes: an 8-bit document
        // mislabelled. An unknown label says nothing either.
        break;
    }
    // The byte order mark wins, as it does for the parser.
    ignored();
}

void InputText::chooseForUtf8(const QByteArray &bytes)
{
    // Bytes meant as UTF-8 with a few stray windows-1252 ones are repaired byte by byte.
    // A document whose invalid sequences outnumber its valid multi-byte ones is windows-1252
    // throughout: read byte by byte, its "é »" would turn into the one valid sequence
    // those three bytes happen to make.
    // Most documents are valid UTF-8 throughout, which Qt's check tells at once: only the
    // others are counted sequence by sequence.
    if (QByteArrayView(bytes).isValidUtf8())
        return;
    const char *d = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype valid = 0;
    qsizetype invalid = 0;
    for (qsizetype i = 0; i < n;) {
        if (byteAt(d, i) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const int length = decodeUtf8(d, n, i, &cp);
        if (length > 0) {
            ++valid;
            i += length;
        } else {
            invalid += length == 0;
            ++i;
        }
    }
    if (invalid > valid) {
        m_codec = Codec::Win1252;
        m_reportAllHigh = true;
    }
}

void InputText::appendDecoded(char32_t cp, bool first)
{
    const int line = m_decodeLine;
    if (cp == '\n')
        ++m_decodeLine;
    if (first && cp == 0xFEFF)
        return;
    if (!isXmlChar(cp)) {
        const QByteArray name = codePointName(cp);
        m_log.reportLine(XmlRepair::ForbiddenCharacter, line, View(name.constData(), size_t(name.size())));
        return;
    }
    appendUtf8(m_decoded, cp);
}

void InputText::decodeUtf16(const QByteArray &bytes, qsizetype start, Utf16 order)
{
    m_decoded.reserve((bytes.size() - start) / 2 + 16);
    bool first = true;
    for (qsizetype i = start; i + 1 < bytes.size(); i += 2) {
        const char16_t u = utf16Unit(bytes, i, order);
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 3 < bytes.size()) {
            const char16_t low = utf16Unit(bytes, i + 2, order);
            if (QChar::isLowSurrogate(low)) {
                cp = QChar::surrogateToUcs4(u, low);
                i += 2;
            }
        }
        appendDecoded(cp, first);
        first = false;
    }
    m_d = m_decoded.constData();
    m_n = m_decoded.size();
    m_codec = Codec::Clean;
}

bool InputText::decodeLegacy(const QByteArray &bytes, const Charset &charset, const QByteArray &label)
{
    QStringDecoder decoder(charset.name);
    if (!decoder.isValid())
        return false;
    m_decoded.reserve(bytes.size() + bytes.size() / 2);
    bool first = true;
    char16_t pendingHigh = 0;
    for (qsizetype at = 0; at < bytes.size(); at += DecodeChunk) {
        const QString chunk = decoder.decode(QByteArrayView(bytes.constData() + at, std::min(DecodeChunk, bytes.size() - at)));
        for (const QChar ch : chunk) {
            const char16_t u = ch.unicode();
            if (pendingHigh) {
                const char16_t high = pendingHigh;
                pendingHigh = 0;
                if (QChar::isLowSurrogate(u)) {
                    appendDecoded(QChar::surrogateToUcs4(high, u), first);
                    first = false;
                    continue;
                }
                appendDecoded(high, first);
            }
            if (QChar::isHighSurrogate(u)) {
                pendingHigh = u;
                continue;
            }
            appendDecoded(u, first);
            first = false;
        }
    }
    if (pendingHigh)
        appendDecoded(pendingHigh, first);
    if (decoder.hasError()) {
        // Mostly a feed that says one legacy encoding and is UTF-8 in fact.
        if (QByteArrayView(bytes).isValidUtf8()) {
            m_decoded = QByteArray();
            return false;
        }
        m_log.reportLine(XmlRepair::UndecodableBytes, 0, View(label.constData(), size_t(label.size())));
    }
    m_d = m_decoded.constData();
    m_n = m_decoded.size();
    m_codec = Codec::Clean;
    return true;
}

void InputText::appendSpan(QByteArray &dst, qsizetype from, qsizetype to)
{
    if (m_codec == Codec::Clean) {
        dst.append(m_d + from, to - from);
        return;
    }
    qsizetype run = from;
    qsizetype i = from;
    auto flush = [&] {
        if (i > run)
            dst.append(m_d + run, i - run);
    };
    const bool utf8 = m_codec == Codec::Utf8;
    while (i < to) {
        const uchar b = byteAt(m_d, i);
        if ((b >= 0x20 && b < 0x80) || b == '\n' || b == '\t' || b == '\r') {
            ++i;
            continue;
        }
        if (b < 0x20) {
            flush();
            const QByteArray name = codePointName(b);
            m_log.report(XmlRepair::ForbiddenCharacter, i, View(name.constData(), size_t(name.size())));
            run = ++i;
            continue;
        }
        if (utf8) {
            char32_t cp = 0;
            const int length = decodeUtf8(m_d, to, i, &cp);
            if (length > 0) {
                if (cp == 0xFFFE || cp == 0xFFFF) {
                    flush();
                    const QByteArray name = codePointName(cp);
                    m_log.report(XmlRepair::ForbiddenCharacter, i, View(name.constData(), size_t(name.size())));
                    i += length;
                    run = i;
                } else {
                    i += length;
                }
                continue;
            }
            if (length < 0 && to == m_n) {
                // A character cut by the end of a truncated download.
                flush();
                run = i = to;
                break;
            }
        }
        flush();
        appendUtf8(dst, VxCharsets::fromWindows1252(b));
        if (utf8 || m_reportAllHigh || (m_reportC1 && b < 0xA0))
            m_log.report(XmlRepair::InvalidEncoding, i, View(m_encodingLabel.constData(), size_t(m_encodingLabel.size())));
        run = ++i;
    }
    flush();
}

} // namespace impl
} // namespace Varnel
