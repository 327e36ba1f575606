// Feeds arbitrary text to the text and markup tools, normalize with every combination of
// its flags included. Besides crashes and sanitizer reports it checks what must hold for
// any input: escaped text holds none of the characters it escapes, converted text no
// line feed, the markup test and isHtml agree, and the one-argument normalize picks the
// branch that isHtml names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>

#include <varnel/core/tools.h>

using namespace Varnel;

namespace {

volatile size_t g_sink = 0;

void use(const QString &text)
{
    g_sink = g_sink + size_t(text.size());
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isTrimmed(const QString &text)
{
    return text == text.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString escaped = escapeSpecialCharacters(text);
    check(!escaped.contains(u'<') && !escaped.contains(u'>') && !escaped.contains(u'"')
          && !escaped.contains(u'\''));
    check(isTrimmed(escaped));
    use(escaped);

    const QString converted = convertNewlines(text);
    check(!converted.contains(u'\n'));
    check(converted.size() == text.size() + 4 * text.count(u'\n'));
    use(converted);

    const QString html = plainTextToHtml(text);
    check(!QString(html).remove(QStringLiteral("<br/>")).contains(u'<'));
    check(!html.contains(u'"') && !html.contains(u'\n'));
    use(html);

    const QString plain = htmlToPlainText(text);
    check(isTrimmed(plain));
    use(plain);

    const bool markup = stringContainsMarkup(text);
    check(markup == isHtml(text));
    if (!text.contains(u'<') && !text.contains(u'&'))
        check(!markup);

    const QString normalized = normalize(text);
    check(normalized == (markup ? text.trimmed() : html));
    use(normalized);

    for (const bool isCDATA : {false, true}) {
        for (const bool containsMarkup : {false, true}) {
            const QString result = normalize(text, isCDATA, containsMarkup);
            check(isTrimmed(result));
            if (containsMarkup)
                check(result == text.trimmed());
            else if (!isCDATA)
                check(result == escaped);
            use(result);
        }
    }

    const QString resolved = resolveEntities(text);
    check(resolved.size() <= text.size());
    use(resolved);
    return 0;
}
