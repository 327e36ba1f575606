// Loads arbitrary bytes through a Loader, as if a web server had returned them for an
// HTML page, so that feed discovery runs on every input that does not parse as a feed.
// The retriever reports from within retrieve(), so each load is complete, and the Loader
// gone, when loadFrom returns. Besides crashes and sanitizer reports it checks that
// loadingComplete comes exactly once and that a feed arrives exactly with status 0.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QUrl>

#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/loader/dataretriever.h>
#include <varnel/loader/loader.h>

#include "quietmessages.h"

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

// Hands back the bytes it was made with, at once and successfully.
class BytesRetriever : public DataRetriever
{
public:
    explicit BytesRetriever(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    void retrieve(const QUrl &) override
    {
        // Emitted from the member, as most retrievers do, although the Loader deletes
        // this retriever inside the emission: the Loader must not read them afterwards.
        Q_EMIT dataRetrieved(m_bytes, true);
    }

    int errorCode() const override
    {
        return 0;
    }

    void abort() override
    {
    }

private:
    QByteArray m_bytes;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    VarnelFuzz::quietMessages();
    // Created once and kept for the whole run: its post routines would delete the parser
    // collection, after which nothing could be parsed.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    int completions = 0;
    Loader *loader = Loader::create();
    QObject::connect(loader, &Loader::loadingComplete,
                     [&completions](Loader *done, const FeedPtr &feed, ErrorCode error) {
                         ++completions;
                         if (bool(feed) != (error == NoError))
                             std::abort();
                         if (error != NoError && error != NotXml && error != NoParserAccepted
                             && error != InvalidDocument)
                             std::abort();
                         const QUrl discovered = done->discoveredFeedURL();
                         if (feed && !discovered.isEmpty())
                             std::abort();
                         g_sink = g_sink + size_t(discovered.toString().size())
                             + size_t(done->retrieverError());
                     });
    loader->loadFrom(QUrl(QStringLiteral("http://example.org/page.html")), new BytesRetriever(bytes));
    if (completions != 1)
        std::abort();

    // Anything the load left for deferred deletion goes now, so that memory does not grow
    // from one input to the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
