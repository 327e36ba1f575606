#include "xmlrepairer_p.h"

#include "namespaces.h"
#include "vxcharsets.h"

#include <QDomDocument>
#include <QStringDecoder>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Varnel {
namespace impl {

namespace {

constexpr qsizetype npos = -1;

// A script's warning printed above a feed is short; an XML declaration further away
// than this is not looked for, so the search stays cheap on pages that are not feeds.
constexpr qsizetype LateDeclarationWindow = 64 * 1024;

// Escaping a bare '&' or '<' costs four bytes. A stretch of text with this many of them is
// written as one CDATA section instead (the same text for every reader), so that a flood of
// them cannot make the document more than three times larger.
constexpr int CdataThreshold = 4;

// Bounds for hostile documents, far above anything a feed holds: attributes of one tag
// (the rest are dropped), undeclared prefixes declared on the root and their length (a tag
// using one more is kept as text), and namespace declarations tracked for scope and URIs.
constexpr qsizetype MaxAttributes = 1024;
constexpr qsizetype MaxUndeclaredPrefixes = 256;
constexpr qsizetype MaxUndeclaredPrefixLength = 64;
constexpr qsizetype MaxTrackedDeclarations = 65536;

// Entity names longer than this are not looked up: no HTML name comes close.
constexpr qsizetype MaxReferenceName = 64;

// Legacy decoders are fed this much at a time so the decoded text never exists twice.
constexpr qsizetype DecodeChunk = 64 * 1024;

const char *const AtomNamespace = "http://www.w3.org/2005/Atom";
const char *const Atom03Namespace = "http://purl.org/atom/ns#";
const char *const UnknownPrefixUrn = "urn:varnel:undeclared:";

using View = std::string_view;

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

bool startsWith(const char *d, qsizetype n, qsizetype p, View s)
{
    return n - p >= qsizetype(s.size()) && View(d + p, s.size()) == s;
}

bool startsWithNoCase(const char *d, qsizetype n, qsizetype p, View s)
{
    if (n - p < qsizetype(s.size()))
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (asciiLower(d[p + qsizetype(i)]) != asciiLower(s[i]))
            return false;
    }
    return true;
}

bool equalsNoCase(View a, View b)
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
qsizetype find(const char *d, qsizetype limit, qsizetype from, View needle)
{
    if (from >= limit)
        return npos;
    const size_t at = View(d, size_t(limit)).find(needle, size_t(from));
    return at == View::npos ? npos : qsizetype(at);
}

qsizetype scanName(const char *d, qsizetype n, qsizetype p)
{
    while (p < n && isNameChar(byteAt(d, p)))
        ++p;
    return p;
}

// A name the namespace-aware parser accepts: at most one colon, with text on both sides.
bool isQName(View name)
{
    if (name.empty())
        return false;
    const size_t colon = name.find(':');
    if (colon == View::npos)
        return true;
    return colon > 0 && colon + 1 < name.size() && name.find(':', colon + 1) == View::npos
            && isNameStart(uchar(name[colon + 1])) && !(name[colon + 1] >= '0' && name[colon + 1] <= '9');
}

View prefixOf(View qname)
{
    const size_t colon = qname.find(':');
    return colon == View::npos ? View() : qname.substr(0, colon);
}

View localNameOf(View qname)
{
    const size_t colon = qname.rfind(':');
    return colon == View::npos ? qname : qname.substr(colon + 1);
}

bool isFeedRootName(View qname)
{
    const View local = localNameOf(qname);
    return equalsNoCase(local, "rss") || equalsNoCase(local, "rdf") || equalsNoCase(local, "feed")
            || equalsNoCase(local, "channel");
}

// '{' or '[' first, past a UTF-8 byte order mark and whitespace.
bool startsAsJson(const char *d, qsizetype n)
{
    qsizetype p = startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (p < n && isSpace(byteAt(d, p)))
        ++p;
    return p < n && (d[p] == '{' || d[p] == '[');
}

bool isAtomChildName(View name)
{
    static const View names[] = {
        "title", "subtitle", "tagline", "entry", "link", "id", "updated", "modified",
        "issued", "published", "author", "contributor", "generator", "icon", "logo",
        "rights", "copyright", "category", "info",
    };
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool isPredefinedEntity(View name)
{
    return name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
            || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(QByteArray &out, char32_t cp)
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
int decodeUtf8(const char *d, qsizetype n, qsizetype p, char32_t *cp)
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

bool isValidUtf8(const char *d, qsizetype n)
{
    for (qsizetype i = 0; i < n;) {
        if (byteAt(d, i) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const int length = decodeUtf8(d, n, i, &cp);
        if (length <= 0)
            return false;
        i += length;
    }
    return true;
}

QByteArray codePointName(char32_t cp)
{
    return QByteArray("U+") + QByteArray::number(uint(cp), 16).toUpper().rightJustified(4, '0');
}

// ---------------------------------------------------------------------------------------
// The prolog: everything before the root element.

qsizetype commentEnd(const char *d, qsizetype n, qsizetype p)
{
    const qsizetype e = find(d, n, p + 4, "-->");
    return e == npos ? npos : e + 3;
}

qsizetype piEnd(const char *d, qsizetype n, qsizetype p)
{
    const qsizetype e = find(d, n, p + 2, "?>");
    return e == npos ? npos : e + 2;
}

// End (past its '>') of the DOCTYPE at p, npos when it is cut short; the internal
// subset's range, between the brackets, in *subsetFrom and *subsetTo (both p when none).
qsizetype doctypeEnd(const char *d, qsizetype n, qsizetype p, qsizetype *subsetFrom, qsizetype *subsetTo)
{
    *subsetFrom = *subsetTo = p;
    char quote = 0;
    qsizetype q = p + 9;
    while (q < n) {
        const char c = d[q];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' && *subsetFrom == p) {
            *subsetFrom = q + 1;
            ++q;
            while (q < n && d[q] != ']') {
                const char s = d[q];
                if (quote) {
                    if (s == quote)
                        quote = 0;
                } else if (s == '"' || s == '\'') {
                    quote = s;
                } else if (startsWith(d, n, q, "<!--")) {
                    q = commentEnd(d, n, q);
                    if (q == npos)
                        return npos;
                    continue;
                }
                ++q;
            }
            if (q >= n)
                return npos;
            *subsetTo = q;
        } else if (c == '>') {
            return q + 1;
        }
        ++q;
    }
    return npos;
}

// The general entities an internal subset declares (parameter entities are not
// referenced from the text).
void collectEntityNames(const char *d, qsizetype from, qsizetype to, std::unordered_set<std::string> *names)
{
    char quote = 0;
    for (qsizetype q = from; q < to; ++q) {
        const char c = d[q];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (startsWith(d, to, q, "<!--")) {
            const qsizetype e = commentEnd(d, to, q);
            if (e == npos)
                return;
            q = e - 1;
            continue;
        }
        if (!startsWith(d, to, q, "<!ENTITY"))
            continue;
        qsizetype r = q + 8;
        while (r < to && isSpace(byteAt(d, r)))
            ++r;
        if (r < to && d[r] == '%') {
            q = r;
            continue;
        }
        const qsizetype nameEnd = scanName(d, to, r);
        if (nameEnd > r)
            names->insert(std::string(d + r, size_t(nameEnd - r)));
        q = nameEnd - 1;
    }
}

bool isXmlDeclarationAt(const char *d, qsizetype n, qsizetype p)
{
    return startsWithNoCase(d, n, p, "<?xml") && p + 5 < n && (isSpace(byteAt(d, p + 5)) || d[p + 5] == '?');
}

// The first XML declaration in d[from, min(n, from + LateDeclarationWindow)), or npos.
qsizetype findLateDeclaration(const char *d, qsizetype n, qsizetype from)
{
    const qsizetype limit = std::min(n, from + LateDeclarationWindow);
    for (qsizetype at = find(d, limit, from, "<?xml"); at != npos; at = find(d, limit, at + 1, "<?xml")) {
        if (isXmlDeclarationAt(d, n, at))
            return at;
    }
    return npos;
}

struct PrologState
{
    bool seenDeclaration = false;
    bool seenDoctype = false;
    bool lateDeclarationSought = false;   // looked for once only, so the prolog stays linear
};

// Walks the prolog from p and returns the position of the root element's '<' (npos when
// there is none), telling @p sink what it passes: whitespace, comment, pi, doctype and
// declaration are kept (the declaration drops what came before it), junk is dropped. Shared
// by looksLikeFeed() and the repair so that both agree on the root.
template <typename Sink>
qsizetype scanProlog(const char *d, qsizetype n, qsizetype p, PrologState &state, Sink &sink)
{
    while (p < n) {
        const uchar c = byteAt(d, p);
        if (isSpace(c)) {
            qsizetype q = p + 1;
            while (q < n && isSpace(byteAt(d, q)))
                ++q;
            sink.whitespace(p, q);
            p = q;
            continue;
        }
        if (c == '<') {
            if (isXmlDeclarationAt(d, n, p)) {
                const qsizetype e = piEnd(d, n, p);
                if (e == npos) {
                    sink.junk(p, n);
                    return npos;
                }
                if (!state.seenDeclaration && !state.seenDoctype) {
                    state.seenDeclaration = true;
                    sink.declaration(p, e);
                } else {
                    sink.junk(p, e);
                }
                p = e;
                continue;
            }
            const bool comment = startsWith(d, n, p, "<!--");
            if (comment || (startsWith(d, n, p, "<?") && p + 2 < n && isNameStart(byteAt(d, p + 2)))) {
                const qsizetype e = comment ? commentEnd(d, n, p) : piEnd(d, n, p);
                if (e == npos) {
                    sink.junk(p, n);
                    return npos;
                }
                if (comment)
                    sink.comment(p, e);
                else
                    sink.pi(p, e);
                p = e;
                continue;
            }
            if (startsWithNoCase(d, n, p, "<!DOCTYPE")) {
                qsizetype subsetFrom, subsetTo;
                const qsizetype e = doctypeEnd(d, n, p, &subsetFrom, &subsetTo);
                if (e == npos) {
                    sink.junk(p, n);
                    return npos;
                }
                if (!state.seenDoctype) {
                    state.seenDoctype = true;
                    sink.doctype(p, e, subsetFrom, subsetTo);
                } else {
                    sink.junk(p, e);
                }
                p = e;
                continue;
            }
            if (p + 1 < n && isNameStart(byteAt(d, p + 1))) {
                const qsizetype nameEnd = scanName(d, n, p + 1);
                const View name(d + p + 1, size_t(nameEnd - p - 1));
                if (!state.seenDeclaration && !state.seenDoctype && !state.lateDeclarationSought
                    && !isFeedRootName(name)) {
                    state.lateDeclarationSought = true;
                    const qsizetype declaration = findLateDeclaration(d, n, p);
                    if (declaration != npos) {
                        sink.junk(p, declaration);
                        p = declaration;
                        continue;
                    }
                }
                return p;
            }
        }
        // Junk text, up to the next '<'.
        const qsizetype next = find(d, n, p + 1, "<");
        const qsizetype e = next == npos ? n : next;
        sink.junk(p, e);
        p = e;
    }
    return npos;
}

struct NullPrologSink
{
    void whitespace(qsizetype, qsizetype) { }
    void comment(qsizetype, qsizetype) { }
    void pi(qsizetype, qsizetype) { }
    void doctype(qsizetype, qsizetype, qsizetype, qsizetype) { }
    void declaration(qsizetype, qsizetype) { }
    void junk(qsizetype, qsizetype) { }
};

struct DeclarationSink : NullPrologSink
{
    qsizetype from = npos;
    qsizetype to = npos;
    void declaration(qsizetype f, qsizetype t)
    {
        from = f;
        to = t;
    }
};

// The value of pseudo-attribute @p name in the declaration d[from, to); empty when absent.
QByteArray declarationValue(const char *d, qsizetype from, qsizetype to, View name)
{
    qsizetype p = from + 5;
    while (p < to) {
        while (p < to && isSpace(byteAt(d, p)))
            ++p;
        const qsizetype nameEnd = scanName(d, to, p);
        if (nameEnd == p)
            return QByteArray();
        const View attr(d + p, size_t(nameEnd - p));
        p = nameEnd;
        while (p < to && isSpace(byteAt(d, p)))
            ++p;
        if (p >= to || d[p] != '=')
            return QByteArray();
        ++p;
        while (p < to && isSpace(byteAt(d, p)))
            ++p;
        if (p >= to || (d[p] != '"' && d[p] != '\''))
            return QByteArray();
        const char quote = d[p];
        const qsizetype valueEnd = find(d, to, p + 1, View(&quote, 1));
        if (valueEnd == npos)
            return QByteArray();
        if (attr == name)
            return QByteArray(d + p + 1, valueEnd - p - 1).trimmed();
        p = valueEnd + 1;
    }
    return QByteArray();
}

enum class Utf16 { None, LittleEndian, BigEndian };

// UTF-16 told by its BOM or, without one, by the zero byte beside an ASCII first character.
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

char16_t utf16Unit(const QByteArray &bytes, qsizetype i, Utf16 order)
{
    const uchar lo = uchar(bytes[i]);
    const uchar hi = uchar(bytes[i + 1]);
    return order == Utf16::LittleEndian ? char16_t(lo | (hi << 8)) : char16_t(hi | (lo << 8));
}

// The ASCII characters of up to @p limit UTF-16 units, every other one as 'x': enough to
// find markup in a UTF-16 document with the byte scanners.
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

// ---------------------------------------------------------------------------------------
// The repair.

class Reporter
{
public:
    void setText(const char *d, qsizetype n)
    {
        m_d = d;
        m_n = n;
        m_linePos = 0;
        m_line = 1;
    }

    bool full() const { return qsizetype(m_records.size()) >= MaxReportedRepairs; }

    // Records @p kind about @p detail at byte @p pos of the text, unless the same kind and
    // detail were recorded before.
    void report(XmlRepair::Kind kind, qsizetype pos, View detail)
    {
        if (full() || !isNew(kind, detail))
            return;
        m_records.append(XmlRepair(kind, lineAt(pos), QString::fromUtf8(detail.data(), qsizetype(detail.size()))));
    }

    // The same, at a line already known.
    void reportLine(XmlRepair::Kind kind, int line, View detail)
    {
        if (full() || !isNew(kind, detail))
            return;
        m_records.append(XmlRepair(kind, line, QString::fromUtf8(detail.data(), qsizetype(detail.size()))));
    }

    QList<XmlRepair> takeRecords()
    {
        std::stable_sort(m_records.begin(), m_records.end(),
                [](const XmlRepair &a, const XmlRepair &b) { return a.line() < b.line(); });
        return std::move(m_records);
    }

    int lineAt(qsizetype pos)
    {
        pos = std::clamp<qsizetype>(pos, 0, m_n);
        if (pos >= m_linePos)
            m_line += int(std::count(m_d + m_linePos, m_d + pos, '\n'));
        else
            m_line -= int(std::count(m_d + pos, m_d + m_linePos, '\n'));
        m_linePos = pos;
        return m_line;
    }

private:
    bool isNew(XmlRepair::Kind kind, View detail)
    {
        std::string key(1, char(kind));
        key.append(detail);
        return m_seen.insert(std::move(key)).second;
    }

    const char *m_d = nullptr;
    qsizetype m_n = 0;
    qsizetype m_linePos = 0;
    int m_line = 1;
    QList<XmlRepair> m_records;
    std::unordered_set<std::string> m_seen;
};

// How the bytes under repair turn into UTF-8 as they are copied out.
enum class Codec {
    Utf8,      // UTF-8; stray bytes read as windows-1252
    Win1252,   // windows-1252 (also for the ISO-8859-1 and US-ASCII labels)
    Clean      // already decoded to valid UTF-8 with forbidden characters removed
};

struct Attribute
{
    qsizetype spaceFrom, spaceTo;   // whitespace before it, kept for the line breaks
    qsizetype nameFrom, nameTo;
    qsizetype valueFrom, valueTo;
    char quote;                     // 0 when unquoted or without a value
    bool hasValue;
    bool drop;
};

struct OpenElement
{
    qsizetype nameFrom;
    qsizetype nameTo;
    qsizetype namespaceCount;       // prefix declarations it made, on the scope stack
};

// What one '&' starts.
struct Reference
{
    enum Type {
        Keep,       // a predefined, declared or valid character reference: copied
        Replace,    // an HTML entity or an upper-case hex reference: written as its characters
        Drop,       // a character reference to a character XML forbids
        Unknown,    // a well-formed reference to an entity nobody declares
        Bare        // not a reference
    } type = Bare;
    qsizetype end = 0;              // past the ';' for all but Bare
    char32_t chars[2] = {0, 0};
    int count = 0;
};

class Repairer
{
public:
    explicit Repairer(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    RepairedXml run();

private:
    // Setup.
    void chooseCodec();
    void decodeUtf16(qsizetype start, Utf16 order);
    bool decodeLegacy(const QByteArray &name);
    void appendDecoded(char32_t cp, int line, bool first);

    // Output.
    void emitSpan(qsizetype from, qsizetype to) { emitSpanTo(m_out, from, to); }
    void emitSpanTo(QByteArray &dst, qsizetype from, qsizetype to);
    void emitChars(const char32_t *chars, int count, bool inAttribute);
    void emitComment(qsizetype from, qsizetype bodyTo, bool closed);
    void emitDeclaration(qsizetype from, qsizetype to);
    View view(qsizetype from, qsizetype to) const { return View(m_d + from, size_t(to - from)); }

    // Content.
    void content(qsizetype p);
    bool isMarkupStart(qsizetype p) const;
    qsizetype markup(qsizetype p);
    qsizetype startTag(qsizetype p);
    qsizetype endTag(qsizetype p);
    qsizetype bare(qsizetype p, const Reference *ref);
    Reference classifyReference(qsizetype p) const;
    qsizetype reference(qsizetype p, bool inAttribute);
    void emitAttributeValue(qsizetype from, qsizetype to, char quote);
    void openElement(qsizetype nameFrom, qsizetype nameTo, qsizetype namespaceCount);
    void closeTop();
    void popNamespaces(qsizetype count);
    bool checkPrefix(View qname, qsizetype pos, const std::vector<View> &declaredHere);
    void finish(qsizetype p);

    friend struct RepairPrologSink;

    const QByteArray m_bytes;
    QByteArray m_decoded;
    const char *m_d = nullptr;
    qsizetype m_n = 0;
    Codec m_codec = Codec::Utf8;
    QByteArray m_encodingLabel;     // for InvalidEncoding: the encoding the bytes broke
    bool m_reportAllHigh = false;   // US-ASCII label: every byte above 0x7F is a repair
    bool m_reportC1 = false;        // ISO-8859-1 label: 0x80-0x9F are a repair
    int m_decodeLine = 1;
    QByteArray m_out;
    Reporter m_reporter;

    std::unordered_set<std::string> m_declaredEntities;
    std::vector<OpenElement> m_stack;
    std::unordered_map<View, int> m_openCounts;
    std::vector<View> m_scope;                  // declared prefixes of the open elements
    std::unordered_map<View, int> m_inScope;
    std::vector<View> m_undeclared;             // in first-use order
    std::unordered_set<View> m_undeclaredSet;
    std::unordered_map<View, std::pair<qsizetype, qsizetype>> m_firstUri;   // range in m_out
    std::vector<Attribute> m_attributes;
    qsizetype m_checkedStretchEnd = 0;

    bool m_rootStarted = false;
    bool m_rootClosed = false;
    qsizetype m_rootInsert = -1;
    qsizetype m_rootPos = 0;
    bool m_atomCandidate = false;
    bool m_atom03 = false;
    bool m_atomChildren = false;
};

struct RepairPrologSink
{
    Repairer &r;
    qsizetype bodyStart;

    void newlines(qsizetype from, qsizetype to)
    {
        r.m_out.append(QByteArray(std::count(r.m_d + from, r.m_d + to, '\n'), '\n'));
    }
    void whitespace(qsizetype from, qsizetype to) { r.m_out.append(r.m_d + from, to - from); }
    void comment(qsizetype from, qsizetype to) { r.emitComment(from, to - 3, true); }
    void pi(qsizetype from, qsizetype to) { r.emitSpan(from, to); }
    void doctype(qsizetype from, qsizetype to, qsizetype subsetFrom, qsizetype subsetTo)
    {
        r.m_out.append("<!DOCTYPE");
        r.emitSpan(from + 9, to);
        collectEntityNames(r.m_d, subsetFrom, subsetTo, &r.m_declaredEntities);
    }
    void declaration(qsizetype from, qsizetype to)
    {
        // Whatever came first goes, the line breaks excepted: written after the
        // declaration they keep the lines of the DOM those of the original.
        r.m_out.clear();
        if (from > bodyStart)
            r.m_reporter.report(XmlRepair::LeadingContent, bodyStart, View());
        r.emitDeclaration(from, to);
        newlines(bodyStart, from);
        newlines(from, to);
    }
    void junk(qsizetype from, qsizetype to)
    {
        r.m_reporter.report(XmlRepair::LeadingContent, from, View());
        newlines(from, to);
    }
};

void Repairer::chooseCodec()
{
    qsizetype start = 0;
    const Utf16 utf16 = detectUtf16(m_bytes, &start);
    if (utf16 != Utf16::None) {
        decodeUtf16(start, utf16);
        return;
    }
    m_d = m_bytes.constData();
    m_n = m_bytes.size();
    m_reporter.setText(m_d, m_n);
    m_codec = Codec::Utf8;
    m_encodingLabel = "UTF-8";
    const bool bom = startsWith(m_d, m_n, 0, "\xEF\xBB\xBF");

    PrologState state;
    DeclarationSink sink;
    scanProlog(m_d, m_n, bom ? 3 : 0, state, sink);
    if (sink.from == npos)
        return;
    const QByteArray label = declarationValue(m_d, sink.from, sink.to, "encoding");
    const QByteArray name = label.toLower();
    if (name.isEmpty() || name == "utf-8" || name == "utf8")
        return;
    auto ignored = [&] {
        m_reporter.report(XmlRepair::EncodingDeclarationIgnored, sink.from, View(label.constData(), size_t(label.size())));
    };
    if (bom) {
        // The byte order mark wins, as it does for the parser.
        ignored();
        return;
    }
    static const View latin1Labels[] = {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1",
                                        "l1", "cp819", "ibm819", "iso-ir-100", "csisolatin1",
                                        "iso_8859-1:1987"};
    static const View asciiLabels[] = {"us-ascii", "ascii", "ansi_x3.4-1968", "iso646-us", "cp367",
                                       "ibm367", "us", "csascii"};
    static const View cp1252Labels[] = {"windows-1252", "cp1252", "x-cp1252"};
    const View n(name.constData(), size_t(name.size()));
    auto in = [n](const auto &list) { return std::find(std::begin(list), std::end(list), n) != std::end(list); };
    // Browsers read all three as windows-1252: the bytes 0x80-0x9F such a feed holds are
    // meant as its quotes and dashes, never as C1 controls.
    if (in(latin1Labels) || in(asciiLabels) || in(cp1252Labels)) {
        m_codec = Codec::Win1252;
        m_encodingLabel = label;
        m_reportC1 = in(latin1Labels);
        m_reportAllHigh = in(asciiLabels);
        return;
    }
    if (name.startsWith("utf-16") || name.startsWith("utf-32") || name.startsWith("ucs-") || name == "unicode"
        || name == "utf16" || name == "utf32") {
        // Declared so, but the bytes have no zero bytes: an 8-bit document mislabelled.
        ignored();
        return;
    }
    if (!decodeLegacy(label))
        ignored();
}

void Repairer::appendDecoded(char32_t cp, int line, bool first)
{
    if (cp == '\n')
        ++m_decodeLine;
    if (first && cp == 0xFEFF)
        return;
    if (!isXmlChar(cp)) {
        const QByteArray name = codePointName(cp);
        m_reporter.reportLine(XmlRepair::ForbiddenCharacter, line, View(name.constData(), size_t(name.size())));
        return;
    }
    appendUtf8(m_decoded, cp);
}

void Repairer::decodeUtf16(qsizetype start, Utf16 order)
{
    m_decoded.reserve((m_bytes.size() - start) / 2 + 16);
    bool first = true;
    for (qsizetype i = start; i + 1 < m_bytes.size(); i += 2) {
        const char16_t u = utf16Unit(m_bytes, i, order);
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 3 < m_bytes.size()) {
            const char16_t low = utf16Unit(m_bytes, i + 2, order);
            if (QChar::isLowSurrogate(low)) {
                cp = QChar::surrogateToUcs4(u, low);
                i += 2;
            }
        }
        appendDecoded(cp, m_decodeLine, first);
        first = false;
    }
    m_d = m_decoded.constData();
    m_n = m_decoded.size();
    m_codec = Codec::Clean;
}

bool Repairer::decodeLegacy(const QByteArray &name)
{
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return false;
    m_decoded.reserve(m_bytes.size() + m_bytes.size() / 2);
    bool first = true;
    char16_t pendingHigh = 0;
    for (qsizetype at = 0; at < m_bytes.size(); at += DecodeChunk) {
        const QString chunk = decoder.decode(QByteArrayView(m_bytes.constData() + at, std::min(DecodeChunk, m_bytes.size() - at)));
        for (const QChar ch : chunk) {
            const char16_t u = ch.unicode();
            if (pendingHigh) {
                const char16_t high = pendingHigh;
                pendingHigh = 0;
                if (QChar::isLowSurrogate(u)) {
                    appendDecoded(QChar::surrogateToUcs4(high, u), m_decodeLine, first);
                    first = false;
                    continue;
                }
                appendDecoded(high, m_decodeLine, first);
            }
            if (QChar::isHighSurrogate(u)) {
                pendingHigh = u;
                continue;
            }
            appendDecoded(u, m_decodeLine, first);
            first = false;
        }
    }
    if (pendingHigh)
        appendDecoded(pendingHigh, m_decodeLine, first);
    if (decoder.hasError()) {
        // Mostly a feed that says one legacy encoding and is UTF-8 in fact.
        if (isValidUtf8(m_bytes.constData(), m_bytes.size())) {
            m_decoded = QByteArray();
            return false;
        }
        m_reporter.reportLine(XmlRepair::UndecodableBytes, 0, View(name.constData(), size_t(name.size())));
    }
    m_d = m_decoded.constData();
    m_n = m_decoded.size();
    m_codec = Codec::Clean;
    return true;
}

void Repairer::emitSpanTo(QByteArray &dst, qsizetype from, qsizetype to)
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
            m_reporter.report(XmlRepair::ForbiddenCharacter, i, View(name.constData(), size_t(name.size())));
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
                    m_reporter.report(XmlRepair::ForbiddenCharacter, i, View(name.constData(), size_t(name.size())));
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
            m_reporter.report(XmlRepair::InvalidEncoding, i, View(m_encodingLabel.constData(), size_t(m_encodingLabel.size())));
        run = ++i;
    }
    flush();
}

void Repairer::emitChars(const char32_t *chars, int count, bool inAttribute)
{
    for (int i = 0; i < count; ++i) {
        const char32_t c = chars[i];
        if (c == '<')
            m_out.append("&lt;");
        else if (c == '&')
            m_out.append("&amp;");
        else if (c == '>')
            m_out.append("&gt;");
        else if (c == '"' && inAttribute)
            m_out.append("&quot;");
        else if (isXmlChar(c))
            appendUtf8(m_out, c);
    }
}

void Repairer::emitComment(qsizetype from, qsizetype bodyTo, bool closed)
{
    // "--" may not appear inside a comment, nor '-' at its end.
    m_out.append("<!--");
    const qsizetype bodyFrom = from + 4;
    qsizetype i = bodyFrom;
    while (i < bodyTo) {
        const qsizetype dash = find(m_d, bodyTo, i, "--");
        if (dash == npos) {
            emitSpan(i, bodyTo);
            break;
        }
        emitSpan(i, dash + 1);
        m_out.append(' ');
        i = dash + 1;
    }
    if (bodyTo > bodyFrom && m_d[bodyTo - 1] == '-')
        m_out.append(' ');
    m_out.append("-->");
    if (!closed)
        m_reporter.report(XmlRepair::UnterminatedSection, m_n, "comment");
}

void Repairer::emitDeclaration(qsizetype from, qsizetype to)
{
    m_out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"");
    const QByteArray standalone = declarationValue(m_d, from, to, "standalone");
    if (standalone == "yes" || standalone == "no")
        m_out.append(" standalone=\"" + standalone + "\"");
    m_out.append("?>");
}

bool Repairer::isMarkupStart(qsizetype p) const
{
    if (p + 1 >= m_n)
        return false;
    const uchar c = byteAt(m_d, p + 1);
    if (isNameStart(c))
        return true;
    if (c == '/' || c == '?')
        return p + 2 >= m_n || isNameStart(byteAt(m_d, p + 2));
    return startsWith(m_d, m_n, p, "<!--") || startsWith(m_d, m_n, p, "<![CDATA[");
}

Reference Repairer::classifyReference(qsizetype p) const
{
    Reference ref;
    qsizetype q = p + 1;
    if (q < m_n && m_d[q] == '#') {
        ++q;
        const bool upperHex = q < m_n && m_d[q] == 'X';
        const bool hex = upperHex || (q < m_n && m_d[q] == 'x');
        if (hex)
            ++q;
        const qsizetype digits = q;
        char32_t value = 0;
        for (; q < m_n; ++q) {
            const char c = m_d[q];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
        }
        if (q == digits || q >= m_n || m_d[q] != ';')
            return ref;
        ref.end = q + 1;
        if (!isXmlChar(value)) {
            ref.type = Reference::Drop;
        } else if (upperHex) {
            // HTML's "&#X" spelling, which XML does not have.
            ref.type = Reference::Replace;
            ref.chars[0] = value;
            ref.count = 1;
        } else {
            ref.type = Reference::Keep;
        }
        return ref;
    }
    if (q >= m_n || !isNameStart(byteAt(m_d, q)) || m_d[q] == ':')
        return ref;
    const qsizetype nameEnd = std::min(scanName(m_d, std::min(m_n, q + MaxReferenceName + 1), q), m_n);
    if (nameEnd - q > MaxReferenceName || nameEnd >= m_n || m_d[nameEnd] != ';')
        return ref;
    const View name = view(q, nameEnd);
    ref.end = nameEnd + 1;
    if (isPredefinedEntity(name) || m_declaredEntities.count(std::string(name))) {
        ref.type = Reference::Keep;
        return ref;
    }
    char16_t units[2];
    const int count = VxCharsets::namedReference(QByteArrayView(name.data(), qsizetype(name.size())), units);
    if (count == 0) {
        ref.type = Reference::Unknown;
        return ref;
    }
    ref.type = Reference::Replace;
    if (count == 2 && QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1])) {
        ref.chars[0] = QChar::surrogateToUcs4(units[0], units[1]);
        ref.count = 1;
    } else {
        ref.chars[0] = units[0];
        ref.chars[1] = count == 2 ? units[1] : 0;
        ref.count = count;
    }
    return ref;
}

// Writes the reference at p (an '&') and returns where the text goes on.
qsizetype Repairer::reference(qsizetype p, bool inAttribute)
{
    const Reference ref = classifyReference(p);
    switch (ref.type) {
    case Reference::Keep:
        m_out.append(m_d + p, ref.end - p);
        return ref.end;
    case Reference::Replace:
        m_reporter.report(XmlRepair::UndeclaredEntity, p, view(p, ref.end));
        emitChars(ref.chars, ref.count, inAttribute);
        return ref.end;
    case Reference::Drop:
        m_reporter.report(XmlRepair::ForbiddenCharacter, p, view(p, ref.end));
        return ref.end;
    case Reference::Unknown:
    case Reference::Bare:
        break;
    }
    if (inAttribute) {
        m_out.append("&amp;");
        m_reporter.report(XmlRepair::BareAmpersand, p, ref.type == Reference::Unknown ? view(p, ref.end) : View());
        return p + 1;
    }
    return bare(p, &ref);
}

// Escapes the bare '&' or '<' at p in text (@p ref: what the '&' was found to be).
qsizetype Repairer::bare(qsizetype p, const Reference *ref)
{
    const bool amp = m_d[p] == '&';
    const XmlRepair::Kind kind = amp ? XmlRepair::BareAmpersand : XmlRepair::BareLessThan;
    const View detail = (amp && ref && ref->type == Reference::Unknown) ? view(p, ref->end) : View();
    if (p >= m_checkedStretchEnd) {
        // How far the text runs without markup or a reference to keep, and how many bare
        // characters it holds: when many, the whole stretch goes into one CDATA section.
        qsizetype e = p;
        int count = 0;
        while (e < m_n && count < CdataThreshold) {
            const char c = m_d[e];
            if (c == '<') {
                if (isMarkupStart(e))
                    break;
                ++count;
            } else if (c == '&') {
                const Reference::Type type = classifyReference(e).type;
                if (type != Reference::Bare && type != Reference::Unknown)
                    break;
                ++count;
            } else if (c == ']' && startsWith(m_d, m_n, e, "]]>")) {
                break;
            }
            ++e;
        }
        if (count >= CdataThreshold) {
            while (e < m_n) {
                const char c = m_d[e];
                if ((c == '<' && isMarkupStart(e)) || (c == ']' && startsWith(m_d, m_n, e, "]]>")))
                    break;
                if (c == '&') {
                    const Reference::Type type = classifyReference(e).type;
                    if (type != Reference::Bare && type != Reference::Unknown)
                        break;
                }
                ++e;
            }
            m_reporter.report(kind, p, detail);
            m_out.append("<![CDATA[");
            emitSpan(p, e);
            m_out.append("]]>");
            return e;
        }
        m_checkedStretchEnd = e;
    }
    m_reporter.report(kind, p, detail);
    m_out.append(amp ? "&amp;" : "&lt;");
    return p + 1;
}

void Repairer::content(qsizetype p)
{
    while (p < m_n && !m_rootClosed) {
        const char c = m_d[p];
        if (c == '<') {
            p = isMarkupStart(p) ? markup(p) : bare(p, nullptr);
        } else if (c == '&') {
            p = reference(p, false);
        } else if (c == ']' && startsWith(m_d, m_n, p, "]]>")) {
            m_out.append("]]&gt;");
            p += 3;
        } else {
            qsizetype q = p + 1;
            while (q < m_n && m_d[q] != '<' && m_d[q] != '&' && m_d[q] != ']')
                ++q;
            emitSpan(p, q);
            p = q;
        }
    }
    finish(p);
}

qsizetype Repairer::markup(qsizetype p)
{
    if (startsWith(m_d, m_n, p, "<!--")) {
        const qsizetype e = commentEnd(m_d, m_n, p);
        if (e == npos) {
            emitComment(p, m_n, false);
            return m_n;
        }
        emitComment(p, e - 3, true);
        return e;
    }
    if (startsWith(m_d, m_n, p, "<![CDATA[")) {
        const qsizetype e = find(m_d, m_n, p + 9, "]]>");
        m_out.append("<![CDATA[");
        emitSpan(p + 9, e == npos ? m_n : e);
        m_out.append("]]>");
        if (e == npos) {
            m_reporter.report(XmlRepair::UnterminatedSection, m_n, "CDATA section");
            return m_n;
        }
        return e + 3;
    }
    if (m_d[p + 1] == '?') {
        const qsizetype e = piEnd(m_d, m_n, p);
        if (e == npos)
            return m_n;
        // A second declaration (two feeds pasted together, say) has no place here.
        if (!isXmlDeclarationAt(m_d, m_n, p))
            emitSpan(p, e);
        return e;
    }
    if (m_d[p + 1] == '/') {
        if (p + 2 >= m_n)
            return m_n;
        return endTag(p);
    }
    const qsizetype e = startTag(p);
    return e == npos ? bare(p, nullptr) : e;
}

void Repairer::popNamespaces(qsizetype count)
{
    for (; count > 0; --count) {
        const View prefix = m_scope.back();
        m_scope.pop_back();
        auto it = m_inScope.find(prefix);
        if (--it->second == 0)
            m_inScope.erase(it);
    }
}

void Repairer::closeTop()
{
    const OpenElement top = m_stack.back();
    m_stack.pop_back();
    const View name = view(top.nameFrom, top.nameTo);
    auto it = m_openCounts.find(name);
    if (--it->second == 0)
        m_openCounts.erase(it);
    popNamespaces(top.namespaceCount);
    m_out.append("</");
    emitSpan(top.nameFrom, top.nameTo);
    m_out.append('>');
    if (m_stack.empty())
        m_rootClosed = true;
}

qsizetype Repairer::endTag(qsizetype p)
{
    const qsizetype nameFrom = p + 2;
    const qsizetype nameTo = scanName(m_d, m_n, nameFrom);
    const View name = view(nameFrom, nameTo);
    qsizetype q = nameTo;
    while (q < m_n && m_d[q] != '>' && m_d[q] != '<')
        ++q;
    if (q >= m_n)
        return m_n;     // cut short at the end
    const qsizetype end = m_d[q] == '>' ? q + 1 : q;
    if (!isQName(name)) {
        m_reporter.report(XmlRepair::MismatchedTag, p, view(p, end));
        return end;
    }
    if (m_openCounts.find(name) == m_openCounts.end()) {
        const std::string detail = "</" + std::string(name) + ">";
        m_reporter.report(XmlRepair::MismatchedTag, p, detail);
        return end;
    }
    while (view(m_stack.back().nameFrom, m_stack.back().nameTo) != name) {
        const OpenElement &top = m_stack.back();
        const std::string detail = "<" + std::string(view(top.nameFrom, top.nameTo)) + ">";
        m_reporter.report(XmlRepair::UnclosedElement, p, detail);
        closeTop();
    }
    closeTop();
    return end;
}

// False when @p qname has a prefix without a declaration and no more can be added.
bool Repairer::checkPrefix(View qname, qsizetype pos, const std::vector<View> &declaredHere)
{
    const View prefix = prefixOf(qname);
    if (prefix.empty() || prefix == "xml" || prefix == "xmlns")
        return true;
    if (m_inScope.count(prefix) || m_undeclaredSet.count(prefix)
        || std::find(declaredHere.begin(), declaredHere.end(), prefix) != declaredHere.end())
        return true;
    if (qsizetype(m_undeclared.size()) >= MaxUndeclaredPrefixes || qsizetype(prefix.size()) > MaxUndeclaredPrefixLength)
        return false;
    m_undeclared.push_back(prefix);
    m_undeclaredSet.insert(prefix);
    m_reporter.report(XmlRepair::UndeclaredPrefix, pos, prefix);
    return true;
}

// Writes the start tag at p and returns where the text goes on; npos when it is no tag
// (the '<' is then bare), m_n when the input ends inside it.
qsizetype Repairer::startTag(qsizetype p)
{
    const qsizetype nameFrom = p + 1;
    const qsizetype nameTo = scanName(m_d, m_n, nameFrom);
    const View name = view(nameFrom, nameTo);
    if (!isQName(name))
        return npos;
    if (qsizetype(m_stack.size()) >= MaxRepairedDepth)
        return npos;

    // Attributes, as forgiving as HTML: unquoted values, missing values, junk between them.
    m_attributes.clear();
    qsizetype q = nameTo;
    bool selfClosing = false;
    qsizetype trailingFrom = q;
    qsizetype trailingTo = q;
    for (;;) {
        const qsizetype spaceFrom = q;
        while (q < m_n && isSpace(byteAt(m_d, q)))
            ++q;
        if (q >= m_n)
            return m_n;
        trailingFrom = spaceFrom;
        trailingTo = q;
        const char c = m_d[q];
        if (c == '>') {
            ++q;
            break;
        }
        if (c == '/' && q + 1 < m_n && m_d[q + 1] == '>') {
            selfClosing = true;
            q += 2;
            break;
        }
        if (c == '<') {
            // The tag never ends: the next one starts here.
            m_reporter.report(XmlRepair::MalformedAttribute, q, View());
            trailingTo = trailingFrom;
            break;
        }
        if (!isNameStart(byteAt(m_d, q)) || c == ':') {
            if (c != '/')
                m_reporter.report(XmlRepair::MalformedAttribute, q, View());
            ++q;
            continue;
        }
        Attribute a;
        a.spaceFrom = trailingFrom;
        a.spaceTo = q;
        a.nameFrom = q;
        a.nameTo = scanName(m_d, m_n, q);
        a.quote = 0;
        a.hasValue = false;
        a.drop = !isQName(view(a.nameFrom, a.nameTo));
        q = a.nameTo;
        qsizetype r = q;
        while (r < m_n && isSpace(byteAt(m_d, r)))
            ++r;
        if (r < m_n && m_d[r] == '=') {
            ++r;
            while (r < m_n && isSpace(byteAt(m_d, r)))
                ++r;
            if (r >= m_n)
                return m_n;
            if (m_d[r] == '"' || m_d[r] == '\'') {
                a.quote = m_d[r];
                const qsizetype close = find(m_d, m_n, r + 1, View(&a.quote, 1));
                if (close == npos)
                    return m_n;
                a.valueFrom = r + 1;
                a.valueTo = close;
                q = close + 1;
            } else {
                a.valueFrom = r;
                while (r < m_n && !isSpace(byteAt(m_d, r)) && m_d[r] != '>')
                    ++r;
                a.valueTo = r;
                q = r;
                m_reporter.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
            }
            a.hasValue = true;
        } else {
            a.valueFrom = a.valueTo = q;
            m_reporter.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
        }
        if (!a.drop && qsizetype(m_attributes.size()) >= MaxAttributes)
            a.drop = true;
        if (a.drop)
            m_reporter.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
        else
            m_attributes.push_back(a);
    }
    const qsizetype tagEnd = q;

    // Repeated attributes: the first one counts, as in HTML. Tags have few attributes;
    // a hash only for the hostile ones with many.
    auto repeated = [this](Attribute &a) {
        a.drop = true;
        m_reporter.report(XmlRepair::MalformedAttribute, a.nameFrom, view(a.nameFrom, a.nameTo));
    };
    if (m_attributes.size() > 16) {
        std::unordered_set<View> seen;
        for (Attribute &a : m_attributes) {
            if (!a.drop && !seen.insert(view(a.nameFrom, a.nameTo)).second)
                repeated(a);
        }
    } else {
        for (size_t i = 1; i < m_attributes.size(); ++i) {
            Attribute &a = m_attributes[i];
            for (size_t j = 0; j < i && !a.drop; ++j) {
                if (!m_attributes[j].drop && view(m_attributes[j].nameFrom, m_attributes[j].nameTo) == view(a.nameFrom, a.nameTo))
                    repeated(a);
            }
        }
    }

    // Namespace declarations made here, then the prefixes used here.
    std::vector<View> declaredHere;
    bool hasDefaultNamespace = false;
    for (Attribute &a : m_attributes) {
        if (a.drop)
            continue;
        const View attr = view(a.nameFrom, a.nameTo);
        if (attr == "xmlns") {
            hasDefaultNamespace = true;
        } else if (prefixOf(attr) == "xmlns") {
            if (a.valueFrom == a.valueTo) {
                // An empty namespace name for a prefix is not allowed.
                a.drop = true;
                m_reporter.report(XmlRepair::MalformedAttribute, a.nameFrom, attr);
            } else {
                declaredHere.push_back(attr.substr(6));
            }
        }
    }
    bool declarable = checkPrefix(name, p, declaredHere);
    for (const Attribute &a : m_attributes) {
        if (!a.drop)
            declarable = checkPrefix(view(a.nameFrom, a.nameTo), a.nameFrom, declaredHere) && declarable;
    }
    if (!declarable)
        return npos;

    // The tag, written again with the whitespace between its parts as it was.
    m_out.append('<');
    emitSpan(nameFrom, nameTo);
    if (!m_rootStarted) {
        m_rootStarted = true;
        m_rootInsert = m_out.size();
        m_rootPos = p;
        m_atomCandidate = name == "feed" && !hasDefaultNamespace;
    } else if (m_atomCandidate && !m_atomChildren && m_stack.size() == 1 && isAtomChildName(name)) {
        m_atomChildren = true;
    }
    qsizetype namespaceCount = 0;
    for (const Attribute &a : m_attributes) {
        if (a.drop)
            continue;
        if (a.spaceTo > a.spaceFrom)
            m_out.append(m_d + a.spaceFrom, a.spaceTo - a.spaceFrom);
        else
            m_out.append(' ');
        emitSpan(a.nameFrom, a.nameTo);
        m_out.append("=\"");
        const qsizetype valueStart = m_out.size();
        emitAttributeValue(a.valueFrom, a.valueTo, a.quote);
        const View attr = view(a.nameFrom, a.nameTo);
        if (prefixOf(attr) == "xmlns" && qsizetype(m_scope.size()) < MaxTrackedDeclarations) {
            // Past the bound a declaration still counts for the parser; only a use of its
            // prefix gets a needless one on the root, which the local one overrides.
            const View prefix = attr.substr(6);
            m_scope.push_back(prefix);
            ++m_inScope[prefix];
            ++namespaceCount;
            if (qsizetype(m_firstUri.size()) < MaxTrackedDeclarations)
                m_firstUri.emplace(prefix, std::make_pair(valueStart, m_out.size() - valueStart));
        }
        if (m_stack.empty() && m_atomCandidate && attr == "version") {
            const View value = view(a.valueFrom, a.valueTo);
            m_atom03 = value == "0.3" || value == "0.2" || value == "0.1";
        }
        m_out.append('"');
    }
    m_out.append(m_d + trailingFrom, trailingTo - trailingFrom);
    m_out.append(selfClosing ? "/>" : ">");

    if (selfClosing) {
        popNamespaces(namespaceCount);
        if (m_stack.empty())
            m_rootClosed = true;
    } else {
        openElement(nameFrom, nameTo, namespaceCount);
    }
    return tagEnd;
}

void Repairer::openElement(qsizetype nameFrom, qsizetype nameTo, qsizetype namespaceCount)
{
    m_stack.push_back({nameFrom, nameTo, namespaceCount});
    ++m_openCounts[view(nameFrom, nameTo)];
}

void Repairer::emitAttributeValue(qsizetype from, qsizetype to, char quote)
{
    qsizetype run = from;
    qsizetype i = from;
    while (i < to) {
        const char c = m_d[i];
        if (c != '&' && c != '<' && !(c == '"' && quote != '"')) {
            ++i;
            continue;
        }
        emitSpan(run, i);
        if (c == '&') {
            // A reference may not run past the value.
            const Reference ref = classifyReference(i);
            if (ref.type != Reference::Bare && ref.end > to) {
                m_out.append("&amp;");
                m_reporter.report(XmlRepair::BareAmpersand, i, View());
                i = i + 1;
            } else {
                i = reference(i, true);
            }
        } else if (c == '<') {
            m_out.append("&lt;");
            m_reporter.report(XmlRepair::BareLessThan, i, View());
            ++i;
        } else {
            m_out.append("&quot;");
            ++i;
        }
        run = i;
    }
    emitSpan(run, to);
}

void Repairer::finish(qsizetype p)
{
    if (!m_stack.empty()) {
        // The input ended inside the document: close what is open, innermost first.
        while (!m_stack.empty()) {
            const OpenElement &top = m_stack.back();
            const std::string detail = "<" + std::string(view(top.nameFrom, top.nameTo)) + ">";
            m_reporter.report(XmlRepair::UnclosedElement, m_n, detail);
            closeTop();
        }
    } else {
        // Everything after the root goes; only what XML does not allow there is a repair.
        while (p < m_n) {
            if (isSpace(byteAt(m_d, p))) {
                ++p;
                continue;
            }
            const qsizetype e = startsWith(m_d, m_n, p, "<!--") ? commentEnd(m_d, m_n, p)
                    : (startsWith(m_d, m_n, p, "<?") && !isXmlDeclarationAt(m_d, m_n, p)) ? piEnd(m_d, m_n, p)
                    : npos;
            if (e == npos) {
                m_reporter.report(XmlRepair::TrailingContent, p, View());
                break;
            }
            p = e;
        }
    }

    if (m_rootInsert < 0)
        return;
    QByteArray insert;
    if (m_atomCandidate && m_atomChildren) {
        insert += " xmlns=\"";
        insert += m_atom03 ? Atom03Namespace : AtomNamespace;
        insert += '"';
        m_reporter.report(XmlRepair::MissingAtomNamespace, m_rootPos, m_atom03 ? "Atom 0.3" : "Atom 1.0");
    }
    for (const View prefix : m_undeclared) {
        insert += " xmlns:";
        const qsizetype prefixFrom = prefix.data() - m_d;
        emitSpanTo(insert, prefixFrom, prefixFrom + qsizetype(prefix.size()));
        insert += "=\"";
        const auto declared = m_firstUri.find(prefix);
        if (declared != m_firstUri.end()) {
            // Declared somewhere else in the document: the author's namespace.
            insert += m_out.mid(declared->second.first, declared->second.second);
        } else {
            static const std::pair<View, QString (*)()> library[] = {
                {"dc", dublinCoreNamespace},   {"content", contentNameSpace},
                {"itunes", itunesNamespace},   {"wfw", commentApiNamespace},
                {"slash", slashNamespace},     {"xhtml", xhtmlNamespace},
                {"dcterms", dcTermsNamespace}, {"media", mediaNamespace},
            };
            static const std::pair<View, const char *> usual[] = {
                {"atom", AtomNamespace},
                {"sy", "http://purl.org/rss/1.0/modules/syndication/"},
                {"rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
                {"georss", "http://www.georss.org/georss"},
                {"googleplay", "http://www.google.com/schemas/play-podcasts/1.0"},
                {"podcast", "https://podcastindex.org/namespace/1.0"},
                {"feedburner", "http://rssnamespace.org/feedburner/ext/1.0"},
            };
            QByteArray uri;
            for (const auto &entry : library) {
                if (entry.first == prefix)
                    uri = entry.second().toUtf8();
            }
            for (const auto &entry : usual) {
                if (entry.first == prefix)
                    uri = entry.second;
            }
            if (uri.isEmpty()) {
                // Any other prefix gets a name of its own, so that its elements stay
                // apart from everything else and keep their local names.
                uri = UnknownPrefixUrn;
                uri += QByteArray(prefix.data(), qsizetype(prefix.size())).toPercentEncoding();
            }
            insert += uri;
        }
        insert += '"';
    }
    if (!insert.isEmpty())
        m_out.insert(m_rootInsert, insert);
}

RepairedXml Repairer::run()
{
    chooseCodec();
    m_reporter.setText(m_d, m_n);
    // Room for the largest output anything but a flood of '&' in attributes makes (a
    // windows-1252 byte becomes up to three UTF-8 bytes). Pages never written cost nothing,
    // while growing by reallocation would hold two copies at once.
    m_out.reserve(3 * m_n + 64);

    qsizetype p = (m_codec != Codec::Clean && startsWith(m_d, m_n, 0, "\xEF\xBB\xBF")) ? 3 : 0;
    PrologState state;
    RepairPrologSink sink{*this, p};
    while (p < m_n) {
        const qsizetype root = scanProlog(m_d, m_n, p, state, sink);
        if (root == npos)
            break;
        const qsizetype next = startTag(root);
        if (next != npos) {
            if (!m_rootClosed)
                content(next);
            else
                finish(next);
            break;
        }
        // Not a tag after all: junk like any other.
        sink.junk(root, root + 1);
        p = root + 1;
    }

    RepairedXml result;
    m_decoded = QByteArray();
    // Giving back the unused room copies the output: worth it only when most is unused.
    if (m_out.capacity() > 2 * m_out.size())
        m_out.squeeze();
    result.bytes = std::move(m_out);
    result.repairs = m_reporter.takeRecords();
    return result;
}

// True when d[0, n) refers to an entity that is neither predefined nor declared by the
// internal subset, outside comments, CDATA sections, processing instructions and the DOCTYPE.
bool usesUndeclaredEntity(const char *d, qsizetype n)
{
    struct SubsetSink : NullPrologSink
    {
        const char *d;
        std::unordered_set<std::string> names;
        void doctype(qsizetype, qsizetype, qsizetype from, qsizetype to) { collectEntityNames(d, from, to, &names); }
    } subset;
    subset.d = d;
    PrologState state;
    scanProlog(d, n, startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0, state, subset);

    qsizetype p = 0;
    while (p < n) {
        const char c = d[p];
        if (c == '<') {
            qsizetype e = npos;
            if (startsWith(d, n, p, "<!--")) {
                e = commentEnd(d, n, p);
            } else if (startsWith(d, n, p, "<![CDATA[")) {
                e = find(d, n, p + 9, "]]>");
                e = e == npos ? npos : e + 3;
            } else if (startsWith(d, n, p, "<?")) {
                e = piEnd(d, n, p);
            } else if (startsWith(d, n, p, "<!DOCTYPE")) {
                qsizetype subsetFrom, subsetTo;
                e = doctypeEnd(d, n, p, &subsetFrom, &subsetTo);
            } else {
                e = p + 1;
            }
            if (e == npos)
                return false;
            p = e;
            continue;
        }
        if (c == '&' && p + 1 < n && d[p + 1] != '#') {
            const qsizetype nameEnd = scanName(d, std::min(n, p + 2 + MaxReferenceName), p + 1);
            if (nameEnd > p + 1 && nameEnd < n && d[nameEnd] == ';') {
                const View name(d + p + 1, size_t(nameEnd - p - 1));
                if (!isPredefinedEntity(name) && !subset.names.count(std::string(name)))
                    return true;
            }
        }
        ++p;
    }
    return false;
}

} // namespace

bool looksLikeJson(const QByteArray &bytes)
{
    return startsAsJson(bytes.constData(), bytes.size());
}

bool looksLikeFeed(const QByteArray &bytes)
{
    qsizetype start = 0;
    const Utf16 utf16 = detectUtf16(bytes, &start);
    QByteArray projected;
    if (utf16 != Utf16::None)
        projected = projectUtf16(bytes, start, utf16, LateDeclarationWindow);
    const QByteArray &text = utf16 != Utf16::None ? projected : bytes;
    const char *d = text.constData();
    const qsizetype n = text.size();
    if (startsAsJson(d, n))
        return false;
    if (View(d, size_t(std::min<qsizetype>(n, 1024))).find('\0') != View::npos)
        return false;   // binary

    PrologState state;
    NullPrologSink sink;
    const qsizetype root = scanProlog(d, n, startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0, state, sink);
    if (root == npos)
        return false;
    const qsizetype nameEnd = scanName(d, n, root + 1);
    return isFeedRootName(View(d + root + 1, size_t(nameEnd - root - 1)));
}

RepairedXml repairXml(const QByteArray &bytes)
{
    return Repairer(bytes).run();
}

bool needsRepairAfterStrictParse(const QByteArray &bytes, const QDomDocument &doc)
{
    if (doc.isNull())
        return false;
    // Only a feed is worth the pass; the root is judged as looksLikeFeed() judges it.
    const QDomElement root = doc.documentElement();
    const QByteArray rootName = root.localName().toUtf8();
    if (!isFeedRootName(View(rootName.constData(), size_t(rootName.size()))))
        return false;
    if (root.namespaceURI().isEmpty() && rootName == "feed") {
        for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.namespaceURI().isEmpty()) {
                const QByteArray name = child.localName().toUtf8();
                if (isAtomChildName(View(name.constData(), size_t(name.size()))))
                    return true;
            }
        }
    }
    const QDomDocumentType doctype = doc.doctype();
    if (doctype.isNull() || doctype.name().isEmpty())
        return false;
    qsizetype start = 0;
    const Utf16 utf16 = detectUtf16(bytes, &start);
    if (utf16 != Utf16::None) {
        const QByteArray projected = projectUtf16(bytes, start, utf16, bytes.size());
        return usesUndeclaredEntity(projected.constData(), projected.size());
    }
    return usesUndeclaredEntity(bytes.constData(), bytes.size());
}

} // namespace impl
} // namespace Varnel
