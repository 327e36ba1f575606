// Feeds feed-looking bytes to the repair pass and parses what comes out, as the document
// source does with a feed that is not well-formed. A first byte of 1, 2 or 3 is replaced
// by the start of an RSS channel, an Atom feed or an RSS 1.0 graph, so that fragments are
// taken for feeds; other inputs go in as they are. Besides crashes and sanitizer reports it checks what must
// hold for any input: the output is UTF-8 without a BOM, at most five times the input
// (an '&' in an attribute value) plus the bounded declarations of undeclared prefixes, no
// deeper than the repaired depth, with a bounded list of repairs each on a line of the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QDomDocument>
#include <QStringDecoder>

#include "feedsniff_p.h"
#include "nestingscan_p.h"
#include "repairdecision_p.h"
#include "repairlog_p.h"
#include "xmlrepairer_p.h"

using namespace Varnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char *const starts[] = {
        "<rss version=\"2.0\"><channel>",
        "<feed>",
        "<?xml version=\"1.0\"?><rdf:RDF xmlns=\"http://purl.org/rss/1.0/\">",
    };
    QByteArray input;
    if (data[0] >= 1 && data[0] <= 3) {
        input = starts[data[0] - 1];
        input.append(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    } else {
        input = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }

    (void)impl::looksLikeFeed(input);
    const impl::RepairedXml repaired = impl::repairXml(input);

    // 256 prefixes of up to 64 bytes, each up to three times as long in UTF-8, three times
    // over (in the declaration's name, in its URI and beside it).
    if (repaired.bytes.size() > 5 * input.size() + 256 * (40 + 3 * 3 * 64))
        std::abort();
    if (repaired.bytes.startsWith("\xEF\xBB\xBF"))
        std::abort();
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(repaired.bytes);
    if (utf8.hasError())
        std::abort();
    if (repaired.repairs.size() > impl::MaxReportedRepairs)
        std::abort();
    const int lines = int(input.count('\n')) + 1;
    for (const XmlRepair &repair : repaired.repairs) {
        if (repair.line() < 0 || repair.line() > lines || repair.description().isEmpty())
            std::abort();
    }
    if (impl::scanNesting(repaired.bytes, impl::MaxRepairedDepth).tooDeep)
        std::abort();

    QDomDocument doc;
    if (doc.setContent(repaired.bytes, true))
        (void)impl::needsRepairAfterStrictParse(repaired.bytes, doc);
    return 0;
}
