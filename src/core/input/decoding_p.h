#ifndef VARNEL_CORE_INPUT_DECODING_P_H
#define VARNEL_CORE_INPUT_DECODING_P_H

// Internal: how the bytes of a document become characters. The UTF-16 sniff, the codec the
// repair pass reads with (the declaration looked up in the one charset table), and the
// transcoding to UTF-8 that a declared or served charset gets before the XML parser sees
// the bytes.

#include "charset_p.h"
#include "repairlog_p.h"

#include "varnel_export.h"

#include <QByteArray>
#include <QList>

namespace Varnel {
namespace impl {

/** The byte order of a UTF-16 document, None for any other. */
enum class Utf16 { None, LittleEndian, BigEndian };

/**
 * UTF-16 told by its BOM or, without one, by the zero byte beside an ASCII first
 * character; @p start is set past the BOM.
 */
Utf16 detectUtf16(const QByteArray &bytes, qsizetype *start);

/**
 * The ASCII characters of up to @p limit UTF-16 units of @p bytes from @p start, every
 * other one as 'x': enough to find markup in a UTF-16 document with the byte scanners.
 */
QByteArray projectUtf16(const QByteArray &bytes, qsizetype start, Utf16 order, qsizetype limit);

/**
 * @p bytes decoded as @p charset and written as UTF-8 without a byte order mark, the
 * encoding of a leading XML declaration rewritten to UTF-8; false, @p out untouched, when
 * the bytes are not valid in that charset.
 */
VARNEL_EXPORT bool transcodeToUtf8(const QByteArray &bytes, const Charset &charset, QByteArray *out);

/**
 * The bytes the XML parser should read for @p bytes: when they declare an encoding other
 * than UTF-8 or UTF-16, and are valid in it, the same document transcoded to UTF-8 (the
 * label read through the one charset table, so that ISO-8859-1 is windows-1252 as for a
 * served charset); otherwise @p bytes. A byte a Latin-1 or ASCII label cannot hold, read
 * as windows-1252, is recorded in @p log.
 */
QByteArray bytesForParser(const QByteArray &bytes, RepairLog &log);

/**
 * The text of a document under repair and the codec it is read with. The bytes are
 * either read in place (UTF-8 with its stray bytes as windows-1252, or windows-1252) and
 * turned into UTF-8 span by span as they are copied out, or decoded to clean UTF-8 once
 * (UTF-16 and the other legacy encodings).
 */
class InputText
{
public:
    /** Chooses the codec for @p bytes, decoding them when needed; reports go to @p log. */
    InputText(const QByteArray &bytes, RepairLog &log);

    /** The text the scanners read. */
    const char *data() const { return m_d; }
    /** Its size in bytes. */
    qsizetype size() const { return m_n; }
    /** True when the text is the bytes themselves, so a UTF-8 BOM is still in it. */
    bool inPlace() const { return m_codec != Codec::Clean; }

    /** Appends data()[from, to) to @p dst as UTF-8, reporting what it had to change. */
    void appendSpan(QByteArray &dst, qsizetype from, qsizetype to);

    /** Frees the decoded copy, if any; the text is not read afterwards. */
    void release() { m_decoded = QByteArray(); }

private:
    enum class Codec {
        Utf8,      // UTF-8; stray bytes read as windows-1252
        Win1252,   // windows-1252 (also for the ISO-8859-1 and US-ASCII labels)
        Clean      // already decoded to valid UTF-8 with forbidden characters removed
    };

    void choose(const QByteArray &bytes);
    void decodeUtf16(const QByteArray &bytes, qsizetype start, Utf16 order);
    bool decodeLegacy(const QByteArray &bytes, const Charset &charset, const QByteArray &label);
    void appendDecoded(char32_t cp, bool first);
    void chooseForUtf8(const QByteArray &bytes);

    RepairLog &m_log;
    QByteArray m_decoded;
    const char *m_d = nullptr;
    qsizetype m_n = 0;
    Codec m_codec = Codec::Utf8;
    QByteArray m_encodingLabel;     // for InvalidEncoding: the encoding the bytes broke
    bool m_reportAllHigh = false;   // every byte above 0x7F is a repair (US-ASCII label)
    bool m_reportC1 = false;        // 0x80-0x9F are a repair (ISO-8859-1 label)
    int m_decodeLine = 1;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_DECODING_P_H
