#include "htmlsanitizer.h"

#include "gumbofragment_p.h"
#include "htmlpolicy_p.h"
#include "urlfilter_p.h"

#include <QByteArray>
#include <QList>

#include <cstring>

namespace Varnel {

namespace {

void appendEscapedText(QByteArray &out, const char *text)
{
    for (const char *p = text; *p; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += *p; break;
        }
    }
}

// Angle brackets too: nothing in a value may look like a tag to a parser that misreads
// where the value ends.
void appendEscapedValue(QByteArray &out, const QByteArray &value)
{
    for (const char c : value) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
}

void appendAttribute(QByteArray &out, const char *name, const QByteArray &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendEscapedValue(out, value);
    out += '"';
}

bool isVoid(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED: case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT:
    case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR: case GUMBO_TAG_KEYGEN:
        return true;
    default:
        return false;
    }
}

struct Frame
{
    const GumboNode *node;
    unsigned next;      // index of the next child to visit
    GumboTag close;     // the end tag to write after the children; GUMBO_TAG_LAST for none
    QString base;
};

class Writer
{
public:
    Writer(const HtmlPolicy::Private &policy, QByteArray &out)
        : m_policy(policy)
        , m_out(out)
    {
    }

    void run(const GumboNode *root, const QString &base);

private:
    // Writes the start tag of an element the policy keeps; false when it is left out.
    bool startTag(const GumboElement &element, const QString &base);
    bool iframe(const GumboElement &element, const QString &base);

    // The parser drops a line feed that comes right after <pre> or <listing>: when the
    // text written there begins with one, one more is written so that the next parse keeps
    // it. What comes first in the output is what counts, not the element's first child:
    // the children before the text may be left out, or unwrapped around it.
    void lineFeedAfterPre(const char *text)
    {
        if (text[0] == '\n' && m_out.size() == m_startTagEnd)
            m_out += '\n';
    }

    const HtmlPolicy::Private &m_policy;
    QByteArray &m_out;
    qsizetype m_startTagEnd = -1; // where the last <pre> or <listing> start tag ended
};

const GumboAttribute *findAttribute(const GumboElement &element, const char *name)
{
    return gumbo_get_attribute(&element.attributes, name);
}

bool Writer::iframe(const GumboElement &element, const QString &base)
{
    const GumboAttribute *src = findAttribute(element, "src");
    if (!src || m_policy.iframeHosts.isEmpty())
        return false;
    const QString url = impl::filterUrl(QString::fromUtf8(src->value), base, false);
    const QString host = impl::httpHost(url);
    if (host.isEmpty() || !m_policy.iframeHosts.contains(host))
        return false;
    m_out += "<iframe";
    appendAttribute(m_out, "src", url.toUtf8());
    for (const char *name : {"width", "height", "title"}) {
        if (const GumboAttribute *a = findAttribute(element, name))
            appendAttribute(m_out, name, a->value);
    }
    if (findAttribute(element, "allowfullscreen"))
        appendAttribute(m_out, "allowfullscreen", QByteArray());
    // The player runs, but cannot navigate the reader's window or open forms and dialogs.
    appendAttribute(m_out, "sandbox", "allow-scripts allow-same-origin allow-popups allow-presentation");
    m_out += "></iframe>";
    return true;
}

bool Writer::startTag(const GumboElement &element, const QString &base)
{
    const GumboTag tag = element.tag;
    const QByteArray tagName = gumbo_normalized_tagname(tag);
    const QSet<QByteArray> &allowed = m_policy.attributes[tag];
    const bool image = tag == GUMBO_TAG_IMG;
    QByteArray attributes;
    bool hasHref = false;
    bool hasSrc = false;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        if (attribute->attr_namespace != GUMBO_ATTR_NAMESPACE_NONE)
            continue;
        const QByteArray name = attribute->name;
        if (impl::isForbiddenAttribute(name))
            continue;
        const bool global = name == "title" || name == "lang" || name == "dir"
            || (name == "class" && m_policy.classes) || (name == "id" && m_policy.ids);
        if (!global && !allowed.contains(name))
            continue;
        QByteArray value = attribute->value;
        if (name == "srcset") {
            const QString kept = impl::filterSrcset(QString::fromUtf8(value), base, false);
            if (kept.isNull())
                continue;
            value = kept.toUtf8();
        } else if (impl::isUrlAttribute(name)) {
            const QString kept = impl::filterUrl(QString::fromUtf8(value), base,
                                                 image && name == "src" && m_policy.dataImages);
            if (kept.isNull())
                continue;
            value = kept.toUtf8();
            hasHref = hasHref || name == "href";
            hasSrc = hasSrc || name == "src" || name == "srcset";
        } else if (name == "rel") {
            continue;
        }
        appendAttribute(attributes, name.constData(), value);
    }
    // An image with nothing to show is a broken-image icon, or a tracker's pixel.
    if (image && !hasSrc)
        return false;
    m_out += '<';
    m_out += tagName;
    m_out += attributes;
    if (tag == GUMBO_TAG_A && hasHref)
        appendAttribute(m_out, "rel", "noopener noreferrer");
    m_out += '>';
    return true;
}

void Writer::run(const GumboNode *root, const QString &base)
{
    QList<Frame> stack;
    stack.append(Frame{root, 0, GUMBO_TAG_LAST, base});
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        const GumboVector &children = top.node->v.element.children;
        if (top.next >= children.length) {
            if (top.close != GUMBO_TAG_LAST) {
                m_out += "</";
                m_out += gumbo_normalized_tagname(top.close);
                m_out += '>';
            }
            stack.removeLast();
            continue;
        }
        const auto *node = static_cast<const GumboNode *>(children.data[top.next++]);
        const QString frameBase = top.base; // `top` may move when the stack grows
        switch (node->type) {
        case GUMBO_NODE_TEXT:
            lineFeedAfterPre(node->v.text.text);
            appendEscapedText(m_out, node->v.text.text);
            continue;
        case GUMBO_NODE_WHITESPACE:
            lineFeedAfterPre(node->v.text.text);
            m_out += node->v.text.text;
            continue;
        case GUMBO_NODE_ELEMENT:
            break;
        default: // comments, CDATA (foreign content only), templates, documents
            continue;
        }
        const GumboElement &element = node->v.element;
        if (element.tag_namespace != GUMBO_NAMESPACE_HTML || impl::isDroppedWithContent(element.tag)) {
            if (element.tag == GUMBO_TAG_IFRAME && element.tag_namespace == GUMBO_NAMESPACE_HTML)
                iframe(element, frameBase);
            continue;
        }
        QString childBase = frameBase;
        if (const GumboAttribute *xmlBase = findAttribute(element, "xml:base"))
            childBase = impl::nestedBase(frameBase, QString::fromUtf8(xmlBase->value));

        // picture is unknown to the parser and unwrapped; its sources carry srcset.
        const bool imageElement = element.tag == GUMBO_TAG_IMG
            || (element.tag == GUMBO_TAG_SOURCE && findAttribute(element, "srcset"));
        if (imageElement && !m_policy.images)
            continue;
        const bool kept = element.tag != GUMBO_TAG_UNKNOWN && m_policy.allowed[element.tag]
            && startTag(element, childBase);
        if (kept && isVoid(element.tag))
            continue;
        GumboTag close = GUMBO_TAG_LAST;
        if (kept) {
            close = element.tag;
            if (element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_LISTING)
                m_startTagEnd = m_out.size();
        }
        stack.append(Frame{node, 0, close, childBase});
    }
}

} // namespace

QString HtmlSanitizer::sanitize(const QString &html, const QString &baseUrl, const HtmlPolicy &policy)
{
    // Text without markup or entities parses to one text node, and writing it escaped is
    // all a parse would do, unless it holds what the parser replaces: control characters,
    // carriage returns, surrogates (and so any character beyond the first plane) and
    // non-characters.
    bool plain = true;
    for (const QChar c : html) {
        const char16_t u = c.unicode();
        const bool printable = (u >= 0x20 && u < 0x7f) || u == u'\t' || u == u'\n'
            || (u >= 0xa0 && !c.isSurrogate() && !c.isNonCharacter());
        if (!printable || u == u'<' || u == u'&') {
            plain = false;
            break;
        }
    }
    if (plain) {
        QString out = html;
        return out.replace(u'>', QLatin1String("&gt;"));
    }

    const QByteArray utf8 = html.toUtf8();
    const impl::GumboFragment fragment(utf8);
    QByteArray out;
    out.reserve(utf8.size());
    Writer(policy.data(), out).run(fragment.root(), baseUrl);
    return QString::fromUtf8(out);
}

} // namespace Varnel
