// Feeds arbitrary bytes to the element tree of the streaming read and to QDomDocument,
// and to parse() both the default way and through the DOM, and aborts where they
// disagree: a different outcome, a different error message or position, a node of
// another kind, name, namespace, attribute or value, a different answer from any element
// rule both share (texts, markup, xml:base, xml:lang, child lookups), or a different
// text, specific or JSON dump of the feed. Besides crashes and sanitizer reports, that is
// what it looks for.

#include "quietmessages.h"
#include "readcompare.h"
#include "treecompare.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VarnelFuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString difference = VarnelTest::compareTreeWithDom(bytes);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "tree and DOM differ: %s\n", qPrintable(difference));
        std::abort();
    }
    const QString readDifference = VarnelTest::compareReads(bytes, QStringLiteral("https://feeds.example.org/a/feed.xml"));
    if (!readDifference.isEmpty()) {
        std::fprintf(stderr, "the two reads differ: %s\n", qPrintable(readDifference));
        std::abort();
    }
    return 0;
}
