// Feeds arbitrary text to the date parsers and renders every result. Besides crashes and
// sanitizer reports it checks what must hold for any input: parseDate agrees with the
// two parsers it is made of, in the order its hint names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include <varnel/core/datetools.h>

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

void render(uint date)
{
    g_sink = g_sink + size_t(dateTimeToString(date).size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const uint iso = parseISODate(text);
    const uint rfc = parseRFCDate(text);
    const uint isoFirst = parseDate(text, ISO8601);
    const uint rfcFirst = parseDate(text, RFC822);

    if (text.isEmpty()) {
        if (isoFirst != 0 || rfcFirst != 0)
            std::abort();
    } else {
        if (isoFirst != (iso != 0 ? iso : rfc))
            std::abort();
        if (rfcFirst != (rfc != 0 ? rfc : iso))
            std::abort();
    }

    render(iso);
    render(rfc);
    render(isoFirst);
    render(rfcFirst);
    return 0;
}
