// Feeds arbitrary text to personFromString. Besides crashes and sanitizer reports it
// checks what must hold for any input: the result is never a null pointer, it never has
// a URI, a person that is not null has a name or an e-mail address, and every field that
// is empty is a null string.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include <varnel/core/person.h>
#include <varnel/core/tools.h>

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

void checkField(const QString &field)
{
    if (field.isEmpty() && !field.isNull())
        std::abort();
    g_sink = g_sink + size_t(field.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const PersonPtr person = personFromString(text);
    if (!person)
        std::abort();
    if (!person->uri().isEmpty())
        std::abort();
    if (!person->isNull() && person->name().isEmpty() && person->email().isEmpty())
        std::abort();
    if (text.trimmed().isEmpty() && !person->isNull())
        std::abort();

    checkField(person->name());
    checkField(person->email());
    checkField(person->uri());
    g_sink = g_sink + size_t(person->debugInfo().size());
    if (!(*person == *person))
        std::abort();
    return 0;
}
