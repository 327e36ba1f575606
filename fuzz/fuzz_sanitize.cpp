// Feeds arbitrary HTML to the sanitiser under four policies. Besides crashes and sanitizer
// reports it checks what must hold for any input: the output, parsed again as a browser
// would, holds only elements and attributes the policy allows, no handler, no style, no
// URL of another scheme than http, https and mailto (data: images only where allowed);
// sanitising the output again changes nothing; the shortcuts past the parser give what the
// parser's path gives; the plain text opens no tag.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <gumbo.h>

#include <QList>
#include <QString>

#include "htmlsanitizer_p.h"

using namespace Varnel;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool allowedScheme(const char *value, bool dataImage)
{
    // The sanitiser writes URLs without surrounding blanks or tabs: a scheme is read as is.
    const char *colon = std::strchr(value, ':');
    if (!colon)
        return true;
    // A scheme starts with a letter: ":x" and "1:x" are relative references too.
    const char first = value[0];
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')))
        return true;
    for (const char *p = value; p < colon; ++p) {
        if (*p == '/' || *p == '?' || *p == '#')
            return true; // a colon in the path of a relative reference
    }
    const QString scheme = QString::fromUtf8(value, colon - value).toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return true;
    if (dataImage && scheme == QLatin1String("data"))
        return QString::fromUtf8(colon + 1).startsWith(QLatin1String("image/"), Qt::CaseInsensitive)
            && !QString::fromUtf8(colon + 1).startsWith(QLatin1String("image/svg"), Qt::CaseInsensitive);
    // Anything before the colon that is not a scheme makes the value relative.
    for (const char *p = value; p < colon; ++p) {
        const char c = *p;
        const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '+' || c == '-' || c == '.';
        if (!schemeChar)
            return true;
    }
    return false;
}

void checkTree(const QByteArray &html, const HtmlPolicy &policy)
{
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_DIV;
    GumboOutput *output = gumbo_parse_with_options(&options, html.constData(), size_t(html.size()));
    QList<const GumboNode *> stack{output->root};
    while (!stack.isEmpty()) {
        const GumboNode *node = stack.takeLast();
        const GumboVector &children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(children.data[i]);
            check(child->type != GUMBO_NODE_COMMENT && child->type != GUMBO_NODE_CDATA
                  && child->type != GUMBO_NODE_TEMPLATE);
            if (child->type != GUMBO_NODE_ELEMENT)
                continue;
            const GumboElement &element = child->v.element;
            check(element.tag_namespace == GUMBO_NAMESPACE_HTML);
            const QString name = QString::fromUtf8(gumbo_normalized_tagname(element.tag));
            const bool iframe = element.tag == GUMBO_TAG_IFRAME;
            check(iframe ? !policy.iframeHosts().isEmpty() : policy.allowsElement(name));
            const QStringList allowed = policy.allowedAttributes(name);
            for (unsigned a = 0; a < element.attributes.length; ++a) {
                const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[a]);
                const QString attributeName = QString::fromUtf8(attribute->name);
                check(!attributeName.startsWith(QLatin1String("on")) && attributeName != QLatin1String("style")
                      && attributeName != QLatin1String("srcdoc"));
                const bool global = attributeName == QLatin1String("title") || attributeName == QLatin1String("lang")
                    || attributeName == QLatin1String("dir")
                    || (attributeName == QLatin1String("rel") && element.tag == GUMBO_TAG_A)
                    || (attributeName == QLatin1String("class") && policy.allowsClasses())
                    || (attributeName == QLatin1String("id") && policy.allowsIds());
                check(iframe || global || allowed.contains(attributeName));
                if (attributeName == QLatin1String("srcset")) {
                    for (const QString &candidate : QString::fromUtf8(attribute->value).split(QLatin1String(", ")))
                        check(allowedScheme(candidate.section(u' ', 0, 0).toUtf8().constData(), false));
                } else if (attributeName == QLatin1String("href") || attributeName == QLatin1String("src")
                           || attributeName == QLatin1String("poster") || attributeName == QLatin1String("cite")
                           || attributeName == QLatin1String("longdesc")) {
                    const bool dataImage = element.tag == GUMBO_TAG_IMG && attributeName == QLatin1String("src")
                        && policy.allowsDataImages();
                    check(allowedScheme(attribute->value, dataImage));
                }
            }
            stack.append(child);
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    HtmlPolicy policy;
    const uint8_t choice = data[0];
    if (choice & 1)
        policy.setIframeHosts({QStringLiteral("video.example")});
    if (choice & 2) {
        policy.setAllowClasses(true);
        policy.setAllowIds(true);
    }
    if (choice & 4)
        policy.setAllowDataImages(true);
    if (choice & 8)
        policy.setAllowImages(false);
    const QString base = (choice & 16) ? QStringLiteral("http://example.org/a/b") : QString();
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QString safe = HtmlSanitizer::sanitize(html, base, policy);
    checkTree(safe.toUtf8(), policy);
    check(HtmlSanitizer::sanitize(safe, base, policy) == safe);
    check(impl::sanitize(html, base, policy, impl::ParserPath) == safe);
    check(impl::sanitize(safe, base, policy, impl::ParserPath) == safe);

    const QString text = HtmlSanitizer::toPlainText(html);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar next = text.at(i + 1);
        check(!(text.at(i) == u'<' && (next.isLetter() || next == u'/' || next == u'!' || next == u'?')
                && next.unicode() < 128));
    }
    return 0;
}
