/*
 * Tells feeds and JSON from raw bytes before any parsing. looksLikeFeed() reduces UTF-16 input to
 * single-byte text, turns away JSON and binary, then lets scanProlog() find the root element,
 * whose local name decides.
 */
#include "feedsniff_p.h"

#include "decoding_p.h"
#include "prolog_p.h"

namespace Varnel {
namespace impl {

namespace {

// The first byte past a UTF-8 byte order mark and whitespace; 0 when there is none.
char firstSignificant(const char *d, qsizetype n)
{
    qsizetype p = startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0;
    while (p < n && isSpace(byteAt(d, p)))
        ++p;
    // A leading NUL byte gives the same 0 as empty input; neither matches a bracket.
    return p < n ? d[p] : 0;
}

bool startsAsJson(const char *d, qsizetype n)
{
    const char c = firstSignificant(d, n);
    return c == '{' || c == '[';
}

} // namespace

bool isFeedRootName(View qname)
{
    const View local = localNameOf(qname);
    return equalsNoCase(local, "rss") || equalsNoCase(local, "rdf") || equalsNoCase(local, "feed")
            || equalsNoCase(local, "channel");
}

bool looksLikeJson(const QByteArray &bytes)
{
    return startsAsJson(bytes.constData(), bytes.size());
}

bool looksLikeJsonObject(const QByteArray &bytes)
{
    return firstSignificant(bytes.constData(), bytes.size()) == '{';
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
    // Runs on the projection, so the zero bytes of UTF-16 do not make a feed look binary.
    if (View(d, size_t(std::min<qsizetype>(n, 1024))).find('\0') != View::npos)
        return false;   // binary

    PrologState state;
    NullPrologSink sink;
    const qsizetype root = scanProlog(d, n, startsWith(d, n, 0, "\xEF\xBB\xBF") ? 3 : 0, state, sink);
    if (root == npos)
        return false;
    // root is the '<' itself, so the name starts one further: "<rdf:RDF>" at 0 gives nameEnd 8 and
    // the seven characters "rdf:RDF".
    const qsizetype nameEnd = scanName(d, n, root + 1);
    return isFeedRootName(View(d + root + 1, size_t(nameEnd - root - 1)));
}


} // namespace impl
} // namespace Varnel
