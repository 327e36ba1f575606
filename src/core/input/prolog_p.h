#ifndef VARNEL_CORE_INPUT_PROLOG_P_H
#define VARNEL_CORE_INPUT_PROLOG_P_H

// Internal: the walk over everything before the root element (declaration, comments,
// processing instructions, the DOCTYPE and junk), which the feed sniff, the codec choice
// and the repair pass share so that all of them agree on where the root is.

#include "bytescan_p.h"
#include "feedsniff_p.h"

#include <string>
#include <unordered_set>

namespace Varnel {
namespace impl {

// A script's warning printed above a feed is short; an XML declaration further away
// than this is not looked for, so the search stays cheap on pages that are not feeds.
constexpr qsizetype LateDeclarationWindow = 64 * 1024;

/** End of the comment starting at @p p (past its "-->"), npos when it is not closed. */
qsizetype commentEnd(const char *d, qsizetype n, qsizetype p);

/** End of the processing instruction starting at @p p (past its "?>"), or npos. */
qsizetype piEnd(const char *d, qsizetype n, qsizetype p);

/**
 * End (past its '>') of the DOCTYPE at @p p, npos when it is cut short; the internal
 * subset's range, between the brackets, in @p subsetFrom and @p subsetTo (both p when none).
 */
qsizetype doctypeEnd(const char *d, qsizetype n, qsizetype p, qsizetype *subsetFrom, qsizetype *subsetTo);

/**
 * Adds the general entities the internal subset d[from, to) declares to @p names
 * (parameter entities are never referenced from the text).
 */
void collectEntityNames(const char *d, qsizetype from, qsizetype to, std::unordered_set<std::string> *names);

/** True when an XML declaration ("<?xml" and a space or '?') starts at @p p. */
bool isXmlDeclarationAt(const char *d, qsizetype n, qsizetype p);

/** The first XML declaration in d[from, min(n, from + LateDeclarationWindow)), or npos. */
qsizetype findLateDeclaration(const char *d, qsizetype n, qsizetype from);

/**
 * The value of pseudo-attribute @p name ("encoding") in the declaration d[from, to),
 * trimmed; empty when absent or malformed.
 */
QByteArray declarationValue(const char *d, qsizetype from, qsizetype to, View name);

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

/**
 * The range of the XML declaration in d[0, n), as scanProlog() finds it (past a UTF-8 BOM,
 * junk before it included); @p from is npos when there is none.
 */
void findDeclaration(const char *d, qsizetype n, qsizetype *from, qsizetype *to);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_PROLOG_P_H
