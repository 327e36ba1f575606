/*
 * Finds where the constructs ahead of a root element end, and reads the XML declaration and the
 * DOCTYPE's entity names. Positions are byte offsets, ranges exclude their end, and npos means
 * unclosed or not found. The end finders skip a fixed-length opening without checking it, so the
 * caller must have matched it first, as scanProlog() does.
 */
#include "prolog_p.h"

namespace Varnel {
namespace impl {

qsizetype commentEnd(const char *d, qsizetype n, qsizetype p)
{
    // Searching past the opening four bytes keeps "<!-->" from closing itself with its own dashes.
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
    // Skips "<!DOCTYPE". For `<!DOCTYPE rss [<!ENTITY a "b">]>` at 0 the subset is [15, 30) and
    // the result 32.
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
                    // Comments are jumped whole, so an apostrophe or ']' inside one neither opens
                    // a literal nor ends the subset. q is already past the comment, hence no
                    // increment.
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
        // Literals are passed over before anything else is tested, so "<!ENTITY" inside a quoted
        // value declares nothing.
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
            // One short of the end, because the loop's own increment follows.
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
        // Resumes right after the name, so the entity's value is then skipped as a literal.
        q = nameEnd - 1;
    }
}

bool isXmlDeclarationAt(const char *d, qsizetype n, qsizetype p)
{
    // The byte after "<?xml" must be checked, or "<?xml-stylesheet" would pass for a declaration.
    return startsWithNoCase(d, n, p, "<?xml") && p + 5 < n && (isSpace(byteAt(d, p + 5)) || d[p + 5] == '?');
}

// The first XML declaration in d[from, min(n, from + LateDeclarationWindow)), or npos.
qsizetype findLateDeclaration(const char *d, qsizetype n, qsizetype from)
{
    const qsizetype limit = std::min(n, from + LateDeclarationWindow);
    // The window bounds where "<?xml" may lie, while the byte after it is checked against the
    // whole input.
    for (qsizetype at = find(d, limit, from, "<?xml"); at != npos; at = find(d, limit, at + 1, "<?xml")) {
        if (isXmlDeclarationAt(d, n, at))
            return at;
    }
    return npos;
}

QByteArray declarationValue(const char *d, qsizetype from, qsizetype to, View name)
{
    qsizetype p = from + 5;
    while (p < to) {
        while (p < to && isSpace(byteAt(d, p)))
            ++p;
        const qsizetype nameEnd = scanName(d, to, p);
        // Reached at the closing '?' as well as at malformed text; both end the search with an
        // empty result.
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
        // Only the same kind of quote closes the value. Any pair that breaks the syntax ends the
        // whole lookup, even if the wanted name comes later.
        const qsizetype valueEnd = find(d, to, p + 1, View(&quote, 1));
        if (valueEnd == npos)
            return QByteArray();
        if (attr == name)
            return QByteArray(d + p + 1, valueEnd - p - 1).trimmed();
        p = valueEnd + 1;
    }
    return QByteArray();
}

void findDeclaration(const char *d, qsizetype n, qsizetype *from, qsizetype *to)
{
    PrologState state;
    DeclarationSink sink;
    // The sink is told of at most one declaration; without one, both outputs are npos.
    scanProlog(d, n, startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0, state, sink);
    *from = sink.from;
    *to = sink.to;
}

} // namespace impl
} // namespace Varnel
