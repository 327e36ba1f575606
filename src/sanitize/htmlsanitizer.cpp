#include "htmlsanitizer_p.h"

#include "gumbofragment_p.h"
#include "htmlpolicy_p.h"
#include "htmlwriter_p.h"
#include "markupscanner_p.h"
#include "urlfilter_p.h"

#include <QByteArray>
#include <QList>

#include <cstring>

namespace Varnel {

namespace {

void gumboAttributes(const GumboElement &element, impl::Attributes &attributes)
{
    attributes.clear();
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        // Namespaced ones (xlink:href and the like) only come in foreign content.
        if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_NONE)
            attributes.append(impl::Attribute{QByteArrayView(attribute->name), QByteArrayView(attribute->value)});
    }
}

struct Frame
{
    const GumboNode *node;
    unsigned next;      // index of the next child to visit
    GumboTag close;     // the end tag to write after the children; GUMBO_TAG_LAST for none
    QString base;
};

// The tree gumbo built from @p utf8, written by @p writer.
void writeParsed(impl::HtmlWriter &writer, const QByteArray &utf8, const QString &base)
{
    const impl::GumboFragment fragment(utf8);
    const HtmlPolicy::Private &policy = writer.policy();
    impl::Attributes attributes;
    QList<Frame> stack;
    stack.append(Frame{fragment.root(), 0, GUMBO_TAG_LAST, base});
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        const GumboVector &children = top.node->v.element.children;
        if (top.next >= children.length) {
            if (top.close != GUMBO_TAG_LAST)
                writer.endTag(top.close);
            stack.removeLast();
            continue;
        }
        const auto *node = static_cast<const GumboNode *>(children.data[top.next++]);
        const QString frameBase = top.base; // `top` may move when the stack grows
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
            writer.text(node->v.text.text, qsizetype(std::strlen(node->v.text.text)));
            continue;
        case GUMBO_NODE_ELEMENT:
            break;
        default: // comments, CDATA (foreign content only), templates, documents
            continue;
        }
        const GumboElement &element = node->v.element;
        const bool html = element.tag_namespace == GUMBO_NAMESPACE_HTML;
        if (html)
            gumboAttributes(element, attributes);
        if (!html || impl::isDroppedWithContent(element.tag)) {
            if (element.tag == GUMBO_TAG_IFRAME && html)
                writer.iframe(attributes, frameBase);
            continue;
        }
        const QString childBase = impl::HtmlWriter::childBase(attributes, frameBase);

        // picture is unknown to the parser and unwrapped; its sources carry srcset.
        const bool imageElement = element.tag == GUMBO_TAG_IMG
            || (element.tag == GUMBO_TAG_SOURCE && impl::findAttribute(attributes, "srcset"));
        if (imageElement && !policy.images)
            continue;
        const bool kept = writer.startTag(element.tag, attributes, childBase);
        if (kept && impl::isVoidElement(element.tag))
            continue;
        stack.append(Frame{node, 0, kept ? element.tag : GUMBO_TAG_LAST, childBase});
    }
}

} // namespace

QString HtmlSanitizer::sanitize(const QString &html, const QString &baseUrl, const HtmlPolicy &policy)
{
    return impl::sanitize(html, baseUrl, policy, impl::AnyPath);
}

namespace {

// One pass. @p stable tells whether the output is known to sanitise to itself: plain text,
// and markup the scanner took without unwrapping anything, keep their nesting as written.
QString sanitizeOnce(const QString &html, const QString &baseUrl, const HtmlPolicy &policy, impl::SanitizePath path,
                     bool *stable)
{
    *stable = false;
    // Text without markup or entities parses to one text node, and writing it escaped is
    // all a parse would do, unless it holds what the parser replaces: control characters,
    // carriage returns, lone surrogates and non-characters. Markup may take the shortcut
    // past the parser (MarkupScanner), which checks the characters on its way.
    const QStringView view(html);
    const bool markup = view.contains(u'<') || view.contains(u'&');
    bool shortcut = path == impl::AnyPath;
    if (!markup && shortcut) {
        const qsizetype size = html.size();
        for (qsizetype i = 0; i < size && shortcut; ++i) {
            const QChar c = html.at(i);
            const char16_t u = c.unicode();
            if ((u >= 0x20 && u < 0x7f) || u == u'\t' || u == u'\n')
                continue;
            if (c.isHighSurrogate() && i + 1 < size && html.at(i + 1).isLowSurrogate()) {
                // Beyond the first plane (emoji): fine unless a non-character.
                const char32_t code = QChar::surrogateToUcs4(c, html.at(++i));
                shortcut = (code & 0xfffe) != 0xfffe;
                continue;
            }
            shortcut = u >= 0xa0 && !c.isSurrogate() && !c.isNonCharacter();
        }
        if (shortcut) {
            *stable = true;
            QString out = html;
            return out.replace(u'>', QLatin1String("&gt;"));
        }
    }

    const QByteArray utf8 = html.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 2 + 64);
    impl::HtmlWriter writer(policy.data(), out);
    impl::MarkupScanner scanner(writer, utf8);
    if (shortcut && scanner.run(baseUrl)) {
        *stable = !scanner.unwrapped();
    } else if (impl::GumboFragment::mayNestTooDeep(utf8)) {
        // Not parsed: its text, escaped, is safe. The next pass makes sure it settles.
        return impl::GumboFragment::textOutsideTags(utf8).toHtmlEscaped();
    } else {
        out.clear();
        impl::HtmlWriter parsedWriter(policy.data(), out);
        writeParsed(parsedWriter, utf8, baseUrl);
    }
    return QString::fromUtf8(out);
}

} // namespace

QString HtmlSanitizer::sanitizeUrl(const QString &url, const QString &baseUrl)
{
    return impl::filterUrl(url, baseUrl, false);
}

QString impl::sanitize(const QString &html, const QString &baseUrl, const HtmlPolicy &policy, SanitizePath path)
{
    // A tree the parser builds can hold what no markup makes it build again: an a inside an
    // a, or a block inside a p, put there by a table's foster parenting; and unwrapping an
    // element can leave a nesting that reads back otherwise. The output is sanitised again
    // until it stays the same, so that what is returned sanitises to itself; every pass
    // keeps only what the policy allows. Feed markup settles at once, most of it on the
    // scanner's path with nothing to check.
    bool stable = false;
    QString out = sanitizeOnce(html, baseUrl, policy, path, &stable);
    for (int pass = 0; !stable && pass < 4; ++pass) {
        QString again = sanitizeOnce(out, baseUrl, policy, path, &stable);
        if (again == out)
            return out;
        out = std::move(again);
    }
    if (stable)
        return out;
    // Never seen: markup that keeps changing. Its text, escaped, is safe and settles.
    return sanitizeOnce(HtmlSanitizer::toPlainText(out).toHtmlEscaped(), QString(), policy, path, &stable);
}

} // namespace Varnel
