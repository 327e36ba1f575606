// Feeds arbitrary text to the entity resolver. Besides crashes and sanitizer reports it
// checks what must hold for any input: the result never outgrows the input, and text
// without an ampersand comes back as it went in.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "vxcharsets_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                            static_cast<qsizetype>(size));
    const QString result = VxCharsets::resolveEntities(input);
    if (result.size() > input.size())
        std::abort();
    if (!input.contains(u'&') && result != input)
        std::abort();
    return 0;
}
