/*
 * Looks up which encoding a character-set label names and decodes bytes under it, reporting
 * failure instead of repairing bad input. The lookup trims and lowercases the label, then finds
 * its row in a hash built from two constant tables; the row's encoding, name and range become the
 * returned Charset. Passed to the decoder, that Charset selects the windows-1252 table, Qt's UTF-8
 * check or a QStringDecoder. The hash is the shared state: filled on first use, then only read.
 * InputText, which has to salvage damaged documents, takes the lookup from here but does its own
 * decoding.
 */
#include "charset_p.h"

#include "vxcharsets_p.h"

#include <QHash>
#include <QStringDecoder>

namespace Varnel {
namespace impl {

namespace {

// One row of the label tables. Several rows may share an encoding and name and still differ in
// range: "latin1", "ascii" and "cp1252" all decode as windows-1252, but carry Latin1, Ascii and
// Full. The pointers refer to string literals, so they stay valid for the whole run.
struct Label
{
    // The lookup key, which must be written in lower case and without surrounding whitespace:
    // charsetForLabel() lowercases and trims what it is given before comparing, so a row spelled
    // "UTF-8" would never be found.
    const char *label;
    // Decides which branch decodeCharset() takes. It also steers bytesForParser(), which converts
    // only Windows1252 and Legacy documents and leaves the others to the parser.
    Encoding encoding;
    // For Legacy rows this is handed to QStringDecoder, so it has to be a name Qt's converters
    // accept; a misspelt one makes the label come back as Unknown. For the other encodings
    // decodeCharset() goes by the enum value and does not read the name.
    const char *name;
    // Has no effect on the decoded text. It tells callers which bytes to report as outside the
    // label's promise: byte 0x93 is reported under "iso-8859-1" and "us-ascii" but not under
    // "cp1252", while 0xE9 is reported under "us-ascii" alone.
    LabelRange range;
};

// The labels browsers know, each with the encoding it names: ISO-8859-1 and US-ASCII are
// windows-1252, which differs only in 0x80-0x9F, where real feeds so labelled carry curly
// quotes and dashes; ISO-8859-9 is windows-1254, GB2312 is GBK, and so on. A bare
// "utf-16" takes its byte order from the bytes. The labels ISO-2022-KR and its kin, which
// browsers refuse to decode at all, are decoded here when Qt can: a feed in one is still
// a feed worth reading.
const Label BrowserLabels[] = {
    {"unicode-1-1-utf-8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"unicode11utf8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"unicode20utf8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"utf-8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"utf8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"x-unicode20utf8", Encoding::Utf8, "UTF-8", LabelRange::Full},
    {"866", Encoding::Legacy, "IBM866", LabelRange::Full},
    {"cp866", Encoding::Legacy, "IBM866", LabelRange::Full},
    {"csibm866", Encoding::Legacy, "IBM866", LabelRange::Full},
    {"ibm866", Encoding::Legacy, "IBM866", LabelRange::Full},
    {"csisolatin2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso-8859-2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso-ir-101", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso8859-2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso88592", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso_8859-2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"iso_8859-2:1987", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"l2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"latin2", Encoding::Legacy, "ISO-8859-2", LabelRange::Full},
    {"csisolatin3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso-8859-3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso-ir-109", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso8859-3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso88593", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso_8859-3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"iso_8859-3:1988", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"l3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"latin3", Encoding::Legacy, "ISO-8859-3", LabelRange::Full},
    {"csisolatin4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso-8859-4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso-ir-110", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso8859-4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso88594", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso_8859-4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"iso_8859-4:1988", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"l4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"latin4", Encoding::Legacy, "ISO-8859-4", LabelRange::Full},
    {"csisolatincyrillic", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"cyrillic", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso-8859-5", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso-ir-144", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso8859-5", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso88595", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso_8859-5", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"iso_8859-5:1988", Encoding::Legacy, "ISO-8859-5", LabelRange::Full},
    {"arabic", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"asmo-708", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"csiso88596e", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"csiso88596i", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"csisolatinarabic", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"ecma-114", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso-8859-6", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso-8859-6-e", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso-8859-6-i", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso-ir-127", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso8859-6", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso88596", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso_8859-6", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"iso_8859-6:1987", Encoding::Legacy, "ISO-8859-6", LabelRange::Full},
    {"csisolatingreek", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"ecma-118", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"elot_928", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"greek", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"greek8", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso-8859-7", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso-ir-126", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso8859-7", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso88597", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso_8859-7", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"iso_8859-7:1987", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"sun_eu_greek", Encoding::Legacy, "ISO-8859-7", LabelRange::Full},
    {"csiso88598e", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"csisolatinhebrew", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"hebrew", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso-8859-8", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso-8859-8-e", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso-ir-138", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso8859-8", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso88598", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso_8859-8", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"iso_8859-8:1988", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"visual", Encoding::Legacy, "ISO-8859-8", LabelRange::Full},
    {"csiso88598i", Encoding::Legacy, "ISO-8859-8-I", LabelRange::Full},
    {"iso-8859-8-i", Encoding::Legacy, "ISO-8859-8-I", LabelRange::Full},
    {"logical", Encoding::Legacy, "ISO-8859-8-I", LabelRange::Full},
    {"csisolatin6", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"iso-8859-10", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"iso-ir-157", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"iso8859-10", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"iso885910", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"l6", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"latin6", Encoding::Legacy, "ISO-8859-10", LabelRange::Full},
    {"iso-8859-13", Encoding::Legacy, "ISO-8859-13", LabelRange::Full},
    {"iso8859-13", Encoding::Legacy, "ISO-8859-13", LabelRange::Full},
    {"iso885913", Encoding::Legacy, "ISO-8859-13", LabelRange::Full},
    {"iso-8859-14", Encoding::Legacy, "ISO-8859-14", LabelRange::Full},
    {"iso8859-14", Encoding::Legacy, "ISO-8859-14", LabelRange::Full},
    {"iso885914", Encoding::Legacy, "ISO-8859-14", LabelRange::Full},
    {"csisolatin9", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"iso-8859-15", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"iso8859-15", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"iso885915", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"iso_8859-15", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"l9", Encoding::Legacy, "ISO-8859-15", LabelRange::Full},
    {"iso-8859-16", Encoding::Legacy, "ISO-8859-16", LabelRange::Full},
    {"cskoi8r", Encoding::Legacy, "KOI8-R", LabelRange::Full},
    {"koi", Encoding::Legacy, "KOI8-R", LabelRange::Full},
    {"koi8", Encoding::Legacy, "KOI8-R", LabelRange::Full},
    {"koi8-r", Encoding::Legacy, "KOI8-R", LabelRange::Full},
    {"koi8_r", Encoding::Legacy, "KOI8-R", LabelRange::Full},
    {"koi8-ru", Encoding::Legacy, "KOI8-U", LabelRange::Full},
    {"koi8-u", Encoding::Legacy, "KOI8-U", LabelRange::Full},
    {"csmacintosh", Encoding::Legacy, "macintosh", LabelRange::Full},
    {"mac", Encoding::Legacy, "macintosh", LabelRange::Full},
    {"macintosh", Encoding::Legacy, "macintosh", LabelRange::Full},
    {"x-mac-roman", Encoding::Legacy, "macintosh", LabelRange::Full},
    {"dos-874", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"iso-8859-11", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"iso8859-11", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"iso885911", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"tis-620", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"windows-874", Encoding::Legacy, "windows-874", LabelRange::Full},
    {"cp1250", Encoding::Legacy, "windows-1250", LabelRange::Full},
    {"windows-1250", Encoding::Legacy, "windows-1250", LabelRange::Full},
    {"x-cp1250", Encoding::Legacy, "windows-1250", LabelRange::Full},
    {"cp1251", Encoding::Legacy, "windows-1251", LabelRange::Full},
    {"windows-1251", Encoding::Legacy, "windows-1251", LabelRange::Full},
    {"x-cp1251", Encoding::Legacy, "windows-1251", LabelRange::Full},
    {"ansi_x3.4-1968", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"ascii", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"cp1252", Encoding::Windows1252, "windows-1252", LabelRange::Full},
    {"cp819", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"csisolatin1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"ibm819", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso-8859-1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso-ir-100", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso8859-1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso88591", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso_8859-1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso_8859-1:1987", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"l1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"latin1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"us-ascii", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"windows-1252", Encoding::Windows1252, "windows-1252", LabelRange::Full},
    {"x-cp1252", Encoding::Windows1252, "windows-1252", LabelRange::Full},
    {"cp1253", Encoding::Legacy, "windows-1253", LabelRange::Full},
    {"windows-1253", Encoding::Legacy, "windows-1253", LabelRange::Full},
    {"x-cp1253", Encoding::Legacy, "windows-1253", LabelRange::Full},
    {"cp1254", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"csisolatin5", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso-8859-9", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso-ir-148", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso8859-9", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso88599", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso_8859-9", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"iso_8859-9:1989", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"l5", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"latin5", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"windows-1254", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"x-cp1254", Encoding::Legacy, "windows-1254", LabelRange::Full},
    {"cp1255", Encoding::Legacy, "windows-1255", LabelRange::Full},
    {"windows-1255", Encoding::Legacy, "windows-1255", LabelRange::Full},
    {"x-cp1255", Encoding::Legacy, "windows-1255", LabelRange::Full},
    {"cp1256", Encoding::Legacy, "windows-1256", LabelRange::Full},
    {"windows-1256", Encoding::Legacy, "windows-1256", LabelRange::Full},
    {"x-cp1256", Encoding::Legacy, "windows-1256", LabelRange::Full},
    {"cp1257", Encoding::Legacy, "windows-1257", LabelRange::Full},
    {"windows-1257", Encoding::Legacy, "windows-1257", LabelRange::Full},
    {"x-cp1257", Encoding::Legacy, "windows-1257", LabelRange::Full},
    {"cp1258", Encoding::Legacy, "windows-1258", LabelRange::Full},
    {"windows-1258", Encoding::Legacy, "windows-1258", LabelRange::Full},
    {"x-cp1258", Encoding::Legacy, "windows-1258", LabelRange::Full},
    {"x-mac-cyrillic", Encoding::Legacy, "x-mac-cyrillic", LabelRange::Full},
    {"x-mac-ukrainian", Encoding::Legacy, "x-mac-cyrillic", LabelRange::Full},
    {"chinese", Encoding::Legacy, "GBK", LabelRange::Full},
    {"csgb2312", Encoding::Legacy, "GBK", LabelRange::Full},
    {"csiso58gb231280", Encoding::Legacy, "GBK", LabelRange::Full},
    {"gb2312", Encoding::Legacy, "GBK", LabelRange::Full},
    {"gb_2312", Encoding::Legacy, "GBK", LabelRange::Full},
    {"gb_2312-80", Encoding::Legacy, "GBK", LabelRange::Full},
    {"gbk", Encoding::Legacy, "GBK", LabelRange::Full},
    {"iso-ir-58", Encoding::Legacy, "GBK", LabelRange::Full},
    {"x-gbk", Encoding::Legacy, "GBK", LabelRange::Full},
    {"gb18030", Encoding::Legacy, "gb18030", LabelRange::Full},
    {"big5", Encoding::Legacy, "Big5", LabelRange::Full},
    {"big5-hkscs", Encoding::Legacy, "Big5", LabelRange::Full},
    {"cn-big5", Encoding::Legacy, "Big5", LabelRange::Full},
    {"csbig5", Encoding::Legacy, "Big5", LabelRange::Full},
    {"x-x-big5", Encoding::Legacy, "Big5", LabelRange::Full},
    {"cseucpkdfmtjapanese", Encoding::Legacy, "EUC-JP", LabelRange::Full},
    {"euc-jp", Encoding::Legacy, "EUC-JP", LabelRange::Full},
    {"x-euc-jp", Encoding::Legacy, "EUC-JP", LabelRange::Full},
    {"csiso2022jp", Encoding::Legacy, "ISO-2022-JP", LabelRange::Full},
    {"iso-2022-jp", Encoding::Legacy, "ISO-2022-JP", LabelRange::Full},
    {"csshiftjis", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"ms932", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"ms_kanji", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"shift-jis", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"shift_jis", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"sjis", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"windows-31j", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"x-sjis", Encoding::Legacy, "Shift_JIS", LabelRange::Full},
    {"cseuckr", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"csksc56011987", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"euc-kr", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"iso-ir-149", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"korean", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"ks_c_5601-1987", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"ks_c_5601-1989", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"ksc5601", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"ksc_5601", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"windows-949", Encoding::Legacy, "EUC-KR", LabelRange::Full},
    {"csiso2022kr", Encoding::Legacy, "CSISO2022KR", LabelRange::Full},
    {"hz-gb-2312", Encoding::Legacy, "HZ-GB-2312", LabelRange::Full},
    {"iso-2022-cn", Encoding::Legacy, "ISO-2022-CN", LabelRange::Full},
    {"iso-2022-cn-ext", Encoding::Legacy, "ISO-2022-CN-EXT", LabelRange::Full},
    {"iso-2022-kr", Encoding::Legacy, "ISO-2022-KR", LabelRange::Full},
    {"unicodefffe", Encoding::Utf16BE, "UTF-16BE", LabelRange::Full},
    {"utf-16be", Encoding::Utf16BE, "UTF-16BE", LabelRange::Full},
    {"csunicode", Encoding::Utf16LE, "UTF-16LE", LabelRange::Full},
    {"iso-10646-ucs-2", Encoding::Utf16LE, "UTF-16LE", LabelRange::Full},
    {"ucs-2", Encoding::Utf16LE, "UTF-16LE", LabelRange::Full},
    {"unicode", Encoding::Utf16, "UTF-16LE", LabelRange::Full},
    {"unicodefeff", Encoding::Utf16LE, "UTF-16LE", LabelRange::Full},
    {"utf-16", Encoding::Utf16, "UTF-16LE", LabelRange::Full},
    {"utf-16le", Encoding::Utf16LE, "UTF-16LE", LabelRange::Full},
};

// Labels older feeds and tools write that the browsers' list lacks, and UTF-32, which
// browsers never decode but XML allows.
const Label OtherLabels[] = {
    {"latin-1", Encoding::Windows1252, "windows-1252", LabelRange::Latin1},
    {"iso646-us", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"cp367", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"ibm367", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"us", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"csascii", Encoding::Windows1252, "windows-1252", LabelRange::Ascii},
    {"utf16", Encoding::Utf16, "UTF-16", LabelRange::Full},
    {"utf-32", Encoding::Utf32, "UTF-32", LabelRange::Full},
    {"utf32", Encoding::Utf32, "UTF-32", LabelRange::Full},
    {"utf-32le", Encoding::Utf32LE, "UTF-32LE", LabelRange::Full},
    {"utf-32be", Encoding::Utf32BE, "UTF-32BE", LabelRange::Full},
};

// Maps each lowercase label to its row in BrowserLabels or OtherLabels. The values are pointers to
// the rows, not copies, which works because both arrays have static storage and are never resized.
const QHash<QByteArray, const Label *> &labelTable()
{
    // A function-local static is initialised once, on the first call, and C++ makes concurrent
    // first callers wait for it. After that the hash is const, so lookups from several threads
    // need no lock.
    static const QHash<QByteArray, const Label *> table = [] {
        QHash<QByteArray, const Label *> labels;
        for (const Label &label : BrowserLabels)
            labels.insert(QByteArray(label.label), &label);
        // insert() replaces the value of an existing key, so a label present in both tables would
        // take its row from OtherLabels. Keep that in mind when adding a label here that browsers
        // may know too.
        for (const Label &label : OtherLabels)
            labels.insert(QByteArray(label.label), &label);
        return labels;
    }();
    return table;
}

// Tests for the five characters HTML counts as ASCII whitespace. Vertical tab is not among them,
// so a label with one at either end keeps it and matches no row. The test is spelled out because
// isspace() depends on the locale and would accept vertical tab.
bool isLabelSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Maps each byte to exactly one UTF-16 unit, so the result is as long as the input and empty input
// gives an empty string. Nothing is rejected here; bytes a Latin-1 or ASCII label did not promise
// are found separately by firstOutOfRange().
QString decodeWindows1252(QByteArrayView bytes)
{
    // The string is sized up front and its contents left unset, which is sound only because the
    // loop below writes every one of its bytes.size() units. A loop that skipped a byte would
    // leave garbage at the end.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    // Where plain char is signed, byte 0x93 reads as -109; the cast to unsigned char brings it
    // back to 147 before the table lookup.
    for (const char c : bytes)
        *dst++ = VxCharsets::fromWindows1252(static_cast<unsigned char>(c));
    return out;
}

// The byte order of UTF-16 or UTF-32 text with no order in its label: the byte order
// mark, else the first '<'.
QStringDecoder::Encoding byteOrder(Encoding encoding, QByteArrayView bytes)
{
    // The label has already settled the unit width, so each width tests only its own patterns.
    // This matters because FF FE opens both little-endian marks: UTF-32's is FF FE 00 00, which
    // the two-byte test alone would take for UTF-16.
    if (encoding == Encoding::Utf16) {
        // In little-endian UTF-16 '<' is the bytes 3C 00. The view is given its length of 2
        // explicitly, since one built from the bare literal would end at the zero byte and match
        // any text that begins with '<', 8-bit text included.
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0", 2)))
            return QStringDecoder::Utf16LE;
        // Big-endian is the fallback, so its mark FE FF and its '<' as 00 3C need no test of their
        // own. Empty input ends up here too and decodes to an empty string.
        return QStringDecoder::Utf16BE;
    }
    // The same two tests at four bytes per unit: the mark FF FE 00 00, or '<' as 3C 00 00 00. Both
    // contain zero bytes, so both need the explicit length.
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || bytes.startsWith(QByteArrayView("<\0\0\0", 4)))
        return QStringDecoder::Utf32LE;
    // The fallback again covers the big-endian forms, 00 00 FE FF and 00 00 00 3C.
    return QStringDecoder::Utf32BE;
}

} // namespace

// Works on a view, so trimming moves its ends without copying; only the trimmed label is copied,
// to be lowercased. " UTF-8\r\n" loses the space, the LF and then the CR, becomes "utf-8" and
// finds the Utf8 row. An empty or all-whitespace label matches no row and gives Unknown, which
// lets InputText::choose() call this before it checks whether there was a label.
Charset charsetForLabel(QByteArrayView label)
{
    // The emptiness test has to come first: front() and back() may not be called on an empty view,
    // and a label of nothing but spaces shrinks to one.
    while (!label.isEmpty() && isLabelSpace(label.front()))
        label = label.sliced(1);
    while (!label.isEmpty() && isLabelSpace(label.back()))
        label.chop(1);
    // The size is passed because a view need not end in a zero byte. QByteArray::toLower() changes
    // only A-Z whatever the locale, so a label with bytes above 0x7F keeps them and finds nothing.
    const auto it = labelTable().constFind(QByteArray(label.data(), label.size()).toLower());
    if (it == labelTable().constEnd())
        return Charset();
    // The first dereference gives the hash value, a pointer to the row, and the second the row
    // itself.
    const Label &found = **it;
    // Which legacy converters exist depends on how Qt was built, so a throwaway decoder is created
    // to find out. Turning the label down now, not at decoding time, lets InputText::choose()
    // report the declaration as ignored and read the document as UTF-8 or windows-1252. The other
    // encodings skip the test: QStringDecoder has the Unicode ones built in and windows-1252 uses
    // our own table.
    if (found.encoding == Encoding::Legacy && !QStringDecoder(found.name).isValid())
        return Charset();
    // The Charset keeps the row's name pointer, so it can be copied and stored freely and owns
    // nothing.
    return Charset{found.encoding, found.name, found.range};
}

// Windows-1252, Legacy and UTF-8 finish inside the switch; the UTF-16 and UTF-32 cases only settle
// a byte order there and share the decoding at the end. Whether a failure leaves the output alone
// depends on the branch: invalid UTF-8 never touches it, but a failed Legacy decode has already
// overwritten it, so read it only after true.
bool decodeCharset(const Charset &charset, QByteArrayView bytes, QString *out)
{
    // The starting value is never used for decoding: each case that leaves the switch by break
    // assigns its own.
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    // There is no default case, so a compiler that checks enum switches can point out an encoding
    // added to the enum but not handled here.
    switch (charset.encoding) {
    case Encoding::Unknown:
        return false;
    case Encoding::Windows1252:
        *out = decodeWindows1252(bytes);
        return true;
    case Encoding::Legacy: {
        // A new decoder for each call, since it carries state from one decode to the next.
        // Validity is checked again because Charset is a plain struct that a caller can fill
        // without going through charsetForLabel().
        QStringDecoder decoder(charset.name);
        if (!decoder.isValid())
            return false;
        *out = decoder.decode(bytes);
        // Ask for errors only after the assignment above: decode() returns a proxy, and the
        // conversion runs when that is turned into a QString. Checked earlier, hasError() would
        // still be false.
        return !decoder.hasError();
    }
    case Encoding::Utf8:
        // The check has to precede the conversion, as fromUtf8() puts U+FFFD in place of malformed
        // sequences and gives no sign that it did.
        if (!bytes.isValidUtf8())
            return false;
        *out = QString::fromUtf8(bytes);
        return true;
    case Encoding::Utf16:
    case Encoding::Utf32:
        // Labels such as "utf-16" leave the order open, so it is read from the bytes. The result
        // is always an LE or BE value, which the unit size below relies on.
        encoding = byteOrder(charset.encoding, bytes);
        break;
    // A label that states its byte order is followed as it stands, without consulting byteOrder().
    case Encoding::Utf16LE:
        encoding = QStringDecoder::Utf16LE;
        break;
    case Encoding::Utf16BE:
        encoding = QStringDecoder::Utf16BE;
        break;
    case Encoding::Utf32LE:
        encoding = QStringDecoder::Utf32LE;
        break;
    case Encoding::Utf32BE:
        encoding = QStringDecoder::Utf32BE;
        break;
    }
    // A stateful decoder keeps a trailing partial unit pending instead of failing on it.
    const qsizetype unit = (encoding == QStringDecoder::Utf32LE || encoding == QStringDecoder::Utf32BE) ? 4 : 2;
    // Five bytes of UTF-16 leave 5 % 2 = 1 and are refused; six bytes pass as UTF-16 but not as
    // UTF-32, where 6 % 4 = 2. Empty input passes and decodes to an empty string.
    if (bytes.size() % unit)
        return false;
    QStringDecoder decoder(encoding);
    *out = decoder.decode(bytes);
    // As in the Legacy case, this is meaningful only once the assignment above has run the
    // decoder. It catches what the length test cannot, such as a UTF-32 unit beyond U+10FFFF.
    return !decoder.hasError();
}

} // namespace impl
} // namespace Varnel
