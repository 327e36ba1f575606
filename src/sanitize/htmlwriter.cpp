#include "htmlwriter_p.h"

#include "urlfilter_p.h"

namespace Varnel {
namespace impl {

namespace {

// The length of the character at @p p that a parser reading it in a document would
// replace with U+FFFD (control characters but tab, line feed and form feed; C1 controls;
// non-characters), else 0. Character references bring them in, and a literal one would
// not read back the same, so the output holds U+FFFD in their place.
qsizetype replacedCharacter(const uchar *p, const uchar *end)
{
    const uchar c = p[0];
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\f' || c == '\r' ? 0 : 1;
    if (c == 0x7f)
        return 1;
    if (c == 0xc2)
        return end - p >= 2 && p[1] >= 0x80 && p[1] <= 0x9f ? 2 : 0;
    if (c == 0xef && end - p >= 3)
        return (p[1] == 0xb7 && p[2] >= 0x90 && p[2] <= 0xaf) || (p[1] == 0xbf && p[2] >= 0xbe) ? 3 : 0;
    if (c >= 0xf0 && c <= 0xf4 && end - p >= 4)
        return (p[1] & 0x0f) == 0x0f && p[2] == 0xbf && p[3] >= 0xbe ? 4 : 0;
    return 0;
}

// Writes @p size bytes of UTF-8 text escaped: "&", "<" and ">", and in attribute values
// the double quote too (angle brackets there as well: nothing in a value may look like a
// tag to a parser that misreads where the value ends). A carriage return becomes a line
// feed, as a parser reading the output would make it.
template<bool attribute>
void appendEscaped(QByteArray &out, const char *text, qsizetype size)
{
    const uchar *p = reinterpret_cast<const uchar *>(text);
    const uchar *end = p + size;
    const uchar *run = p;
    while (p < end) {
        const uchar c = *p;
        const char *replacement = nullptr;
        qsizetype length = 1;
        if (c == '&')
            replacement = "&amp;";
        else if (c == '<')
            replacement = "&lt;";
        else if (c == '>')
            replacement = "&gt;";
        else if (attribute && c == '"')
            replacement = "&quot;";
        else if (c == '\r')
            replacement = "\n";
        else if ((c < 0x20 || c >= 0x7f) && (length = replacedCharacter(p, end)) > 0)
            replacement = "\xef\xbf\xbd";
        if (!replacement) {
            p += 1;
            continue;
        }
        out.append(reinterpret_cast<const char *>(run), p - run);
        out += replacement;
        p += length;
        run = p;
    }
    out.append(reinterpret_cast<const char *>(run), end - run);
}

void appendEscapedText(QByteArray &out, const char *text, qsizetype size)
{
    appendEscaped<false>(out, text, size);
}

void appendEscapedValue(QByteArray &out, QByteArrayView value)
{
    appendEscaped<true>(out, value.data(), value.size());
}

void appendAttribute(QByteArray &out, QByteArrayView name, QByteArrayView value)
{
    out += ' ';
    out.append(name.data(), name.size());
    out += "=\"";
    appendEscapedValue(out, value);
    out += '"';
}

// Absolute http(s) and mailto URLs in plain ASCII are what feeds mostly hold, and filterUrl()
// keeps them as they stand: no need to go through UTF-16 for them.
bool isPlainAbsoluteUrl(QByteArrayView value)
{
    if (!(value.startsWith("https://") || value.startsWith("http://") || value.startsWith("mailto:")))
        return false;
    for (const char c : value) {
        if (uchar(c) <= 0x20 || uchar(c) >= 0x7f)
            return false;
    }
    return true;
}

} // namespace

const Attribute *findAttribute(const Attributes &attributes, QByteArrayView name)
{
    for (const Attribute &attribute : attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

void HtmlWriter::text(const char *text, qsizetype size)
{
    if (size == 0)
        return;
    lineFeedAfterPre(text);
    appendEscapedText(m_out, text, size);
}

QString HtmlWriter::childBase(const Attributes &attributes, const QString &base)
{
    if (const Attribute *xmlBase = findAttribute(attributes, "xml:base"))
        return nestedBase(base, QString::fromUtf8(xmlBase->value.data(), xmlBase->value.size()));
    return base;
}

bool HtmlWriter::iframe(const Attributes &attributes, const QString &base)
{
    const Attribute *src = findAttribute(attributes, "src");
    if (!src || m_policy.iframeHosts.isEmpty())
        return false;
    const QString url = filterUrl(QString::fromUtf8(src->value.data(), src->value.size()), base, false);
    const QString host = httpHost(url);
    if (host.isEmpty() || !m_policy.iframeHosts.contains(host))
        return false;
    m_out += "<iframe";
    appendAttribute(m_out, "src", url.toUtf8());
    for (const char *name : {"width", "height", "title"}) {
        if (const Attribute *a = findAttribute(attributes, name))
            appendAttribute(m_out, name, a->value);
    }
    if (findAttribute(attributes, "allowfullscreen"))
        appendAttribute(m_out, "allowfullscreen", QByteArrayView());
    // The player runs, but cannot navigate the reader's window or open forms and dialogs.
    appendAttribute(m_out, "sandbox", "allow-scripts allow-same-origin allow-popups allow-presentation");
    m_out += "></iframe>";
    return true;
}

bool HtmlWriter::startTag(GumboTag tag, const Attributes &attributes, const QString &base)
{
    if (tag == GUMBO_TAG_UNKNOWN || !m_policy.allowed[tag])
        return false;
    const QSet<QByteArray> &allowed = m_policy.attributes[tag];
    const bool image = tag == GUMBO_TAG_IMG;
    const qsizetype start = m_out.size();
    m_out += '<';
    m_out += gumbo_normalized_tagname(tag);
    bool hasHref = false;
    bool hasSrc = false;
    for (const Attribute &attribute : attributes) {
        const QByteArrayView name = attribute.name;
        if (isForbiddenAttribute(name))
            continue;
        const bool global = name == "title" || name == "lang" || name == "dir"
            || (name == "class" && m_policy.classes) || (name == "id" && m_policy.ids);
        if (!global && !allowed.contains(QByteArray::fromRawData(name.data(), name.size())))
            continue;
        if (name == "srcset") {
            const QString kept = filterSrcset(QString::fromUtf8(attribute.value.data(), attribute.value.size()),
                                                    base, false);
            if (kept.isNull())
                continue;
            appendAttribute(m_out, name, kept.toUtf8());
            hasSrc = true;
            continue;
        }
        if (isUrlAttribute(name)) {
            if (isPlainAbsoluteUrl(attribute.value)) {
                appendAttribute(m_out, name, attribute.value);
            } else {
                const QString kept = filterUrl(QString::fromUtf8(attribute.value.data(), attribute.value.size()),
                                                     base, image && name == "src" && m_policy.dataImages);
                if (kept.isNull())
                    continue;
                appendAttribute(m_out, name, kept.toUtf8());
            }
            hasHref = hasHref || name == "href";
            hasSrc = hasSrc || name == "src";
            continue;
        }
        if (name == "rel")
            continue;
        appendAttribute(m_out, name, attribute.value);
    }
    // An image with nothing to show is a broken-image icon, or a tracker's pixel.
    if (image && !hasSrc) {
        m_out.truncate(start);
        return false;
    }
    if (tag == GUMBO_TAG_A && hasHref)
        appendAttribute(m_out, "rel", "noopener noreferrer");
    m_out += '>';
    if (tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING)
        m_startTagEnd = m_out.size();
    return true;
}

} // namespace impl
} // namespace Varnel
