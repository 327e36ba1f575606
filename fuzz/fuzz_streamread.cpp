// Feeds arbitrary bytes to the element tree of the streaming read and to QDomDocument
// and aborts where they disagree: a different outcome, a different error message or
// position, a node of another kind, name, namespace, attribute or value, or a different
// answer from any element rule both share (texts, markup, xml:base, xml:lang, child
// lookups). Besides crashes and sanitizer reports, that is what it looks for.

#include "quietmessages.h"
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
    return 0;
}
