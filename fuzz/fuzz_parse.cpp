// Parses arbitrary bytes as a feed. When a feed comes back, every field of the abstract
// model is read and every dump built (FeedWalker): the model computes its values lazily,
// on each call, so most of the format code only runs when somebody asks. Besides crashes
// and sanitizer reports it checks that a failed parse leaves one of the failure codes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>

#include "feedwalker.h"
#include "quietmessages.h"

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VarnelFuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DocumentSource source(bytes, QStringLiteral("http://example.org/feed.xml"));
    const FeedPtr feed = parse(source);
    const ErrorCode error = parserCollection()->lastError();
    if (feed) {
        if (error != NoError)
            std::abort();
        VarnelFuzz::FeedWalker walker;
        g_sink = g_sink + walker.walk(feed);
    } else if (error != NotXml && error != NoParserAccepted && error != InvalidDocument) {
        std::abort();
    }
    g_sink = g_sink + source.hash();
    return 0;
}
