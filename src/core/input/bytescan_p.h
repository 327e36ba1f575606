#ifndef VARNEL_CORE_INPUT_BYTESCAN_P_H
#define VARNEL_CORE_INPUT_BYTESCAN_P_H

// Internal: the byte-level primitives every scanner of the input stage reads raw markup
// with. Inline, because the repair pass calls them for nearly every byte.

#include <QByteArray>

#include <algorithm>
#include <string_view>

namespace Varnel {
namespace impl {

constexpr qsizetype npos = -1;

using View = std::string_view;

// Entity names longer than this are not looked up: no HTML name comes close.
constexpr qsizetype MaxReferenceName = 64;

inline uchar byteAt(const char *d, qsizetype i)
{
    return static_cast<uchar>(d[i]);
}

inline bool isSpace(uchar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes above 0x7F are taken as name characters: they are the non-ASCII letters of
// UTF-8 (or windows-1252) names, and the parser judges the rare ones it refuses.
inline bool isNameStart(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

inline bool isNameChar(uchar c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline bool startsWith(const char *d, qsizetype n, qsizetype p, View s)
{
    return n - p >= qsizetype(s.size()) && View(d + p, s.size()) == s;
}

inline bool startsWithNoCase(const char *d, qsizetype n, qsizetype p, View s)
{
    if (n - p < qsizetype(s.size()))
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (asciiLower(d[p + qsizetype(i)]) != asciiLower(s[i]))
            return false;
    }
    return true;
}

inline bool equalsNoCase(View a, View b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// Position of @p needle in d[from, limit), or npos.
inline qsizetype find(const char *d, qsizetype limit, qsizetype from, View needle)
{
    if (from >= limit)
        return npos;
    const size_t at = View(d, size_t(limit)).find(needle, size_t(from));
    return at == View::npos ? npos : qsizetype(at);
}

inline qsizetype scanName(const char *d, qsizetype n, qsizetype p)
{
    while (p < n && isNameChar(byteAt(d, p)))
        ++p;
    return p;
}

// A name the namespace-aware parser accepts: at most one colon, with text on both sides.
inline bool isQName(View name)
{
    if (name.empty())
        return false;
    const size_t colon = name.find(':');
    if (colon == View::npos)
        return true;
    return colon > 0 && colon + 1 < name.size() && name.find(':', colon + 1) == View::npos
            && isNameStart(uchar(name[colon + 1])) && !(name[colon + 1] >= '0' && name[colon + 1] <= '9');
}

inline View prefixOf(View qname)
{
    const size_t colon = qname.find(':');
    return colon == View::npos ? View() : qname.substr(0, colon);
}

inline View localNameOf(View qname)
{
    const size_t colon = qname.rfind(':');
    return colon == View::npos ? qname : qname.substr(colon + 1);
}

// One of the five entities XML defines itself.
inline bool isPredefinedEntity(View name)
{
    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

// A character XML 1.0 allows in a document.
inline bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends @p cp, a code point below U+110000, to @p out as UTF-8.
inline void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// The UTF-8 sequence at d[p] (a byte above 0x7F) in d[0, n): its length with *cp set,
// 0 when it is not valid UTF-8 (overlong forms and surrogates included), -1 when d ends
// inside a sequence that was valid so far.
inline int decodeUtf8(const char *d, qsizetype n, qsizetype p, char32_t *cp)
{
    const uchar b = byteAt(d, p);
    int length;
    char32_t value;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        value = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        value = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        value = b & 0x07;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i >= n)
            return -1;
        const uchar c = byteAt(d, p + i);
        if ((c & 0xC0) != 0x80)
            return 0;
        if (i == 1 && ((b == 0xE0 && c < 0xA0) || (b == 0xED && c > 0x9F) || (b == 0xF0 && c < 0x90)
                       || (b == 0xF4 && c > 0x8F)))
            return 0;
        value = (value << 6) | (c & 0x3F);
    }
    *cp = value;
    return length;
}

// "U+00E9": how a report names a character.
inline QByteArray codePointName(char32_t cp)
{
    return QByteArray("U+") + QByteArray::number(uint(cp), 16).toUpper().rightJustified(4, '0');
}

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_BYTESCAN_P_H
