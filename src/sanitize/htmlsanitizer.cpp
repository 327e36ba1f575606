#include "htmlsanitizer_p.h"

#include "gumbofragment_p.h"
#include "htmlpolicy_p.h"
#include "urlfilter_p.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QVarLengthArray>

#include <array>
#include <cstring>

namespace Varnel {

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

// An attribute as the parser hands it over: the name lower-cased, the value with its
// character references decoded.
struct Attribute
{
    QByteArrayView name;
    QByteArrayView value;
};
using Attributes = QVarLengthArray<Attribute, 8>;

const Attribute *findAttribute(const Attributes &attributes, QByteArrayView name)
{
    for (const Attribute &attribute : attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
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

// Writes what the policy keeps of a tree, node by node, whichever way the tree is found.
class Writer
{
public:
    Writer(const HtmlPolicy::Private &policy, QByteArray &out)
        : m_policy(policy)
        , m_out(out)
    {
    }

    const HtmlPolicy::Private &policy() const { return m_policy; }
    QByteArray &out() { return m_out; }

    void text(const char *text, qsizetype size)
    {
        if (size == 0)
            return;
        lineFeedAfterPre(text);
        appendEscapedText(m_out, text, size);
    }

    // Text already escaped, or holding nothing to escape.
    void escapedText(const char *text, qsizetype size)
    {
        if (size == 0)
            return;
        lineFeedAfterPre(text);
        m_out.append(text, size);
    }

    // The base for an element's content: its xml:base when that is an absolute URL.
    static QString childBase(const Attributes &attributes, const QString &base)
    {
        if (const Attribute *xmlBase = findAttribute(attributes, "xml:base"))
            return impl::nestedBase(base, QString::fromUtf8(xmlBase->value.data(), xmlBase->value.size()));
        return base;
    }

    // Writes the start tag of an element the policy keeps (with @p base being the base of
    // its content); false when it is left out. The end tag is the caller's.
    bool startTag(GumboTag tag, const Attributes &attributes, const QString &base);
    void endTag(GumboTag tag)
    {
        m_out += "</";
        m_out += gumbo_normalized_tagname(tag);
        m_out += '>';
    }
    bool iframe(const Attributes &attributes, const QString &base);

private:
    // The parser drops a line feed that comes right after <pre> or <listing>: when the
    // text written there begins with one, one more is written so that the next parse keeps
    // it. What comes first in the output is what counts, not the element's first child:
    // the children before the text may be left out, or unwrapped around it.
    void lineFeedAfterPre(const char *text)
    {
        if ((text[0] == '\n' || text[0] == '\r') && m_out.size() == m_startTagEnd)
            m_out += '\n';
    }

    const HtmlPolicy::Private &m_policy;
    QByteArray &m_out;
    qsizetype m_startTagEnd = -1; // where the last <pre> or <listing> start tag ended
};

bool Writer::iframe(const Attributes &attributes, const QString &base)
{
    const Attribute *src = findAttribute(attributes, "src");
    if (!src || m_policy.iframeHosts.isEmpty())
        return false;
    const QString url = impl::filterUrl(QString::fromUtf8(src->value.data(), src->value.size()), base, false);
    const QString host = impl::httpHost(url);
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

bool Writer::startTag(GumboTag tag, const Attributes &attributes, const QString &base)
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
        if (impl::isForbiddenAttribute(name))
            continue;
        const bool global = name == "title" || name == "lang" || name == "dir"
            || (name == "class" && m_policy.classes) || (name == "id" && m_policy.ids);
        if (!global && !allowed.contains(QByteArray::fromRawData(name.data(), name.size())))
            continue;
        if (name == "srcset") {
            const QString kept = impl::filterSrcset(QString::fromUtf8(attribute.value.data(), attribute.value.size()),
                                                    base, false);
            if (kept.isNull())
                continue;
            appendAttribute(m_out, name, kept.toUtf8());
            hasSrc = true;
            continue;
        }
        if (impl::isUrlAttribute(name)) {
            if (isPlainAbsoluteUrl(attribute.value)) {
                appendAttribute(m_out, name, attribute.value);
            } else {
                const QString kept = impl::filterUrl(QString::fromUtf8(attribute.value.data(), attribute.value.size()),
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

void gumboAttributes(const GumboElement &element, Attributes &attributes)
{
    attributes.clear();
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        // Namespaced ones (xlink:href and the like) only come in foreign content.
        if (attribute->attr_namespace == GUMBO_ATTR_NAMESPACE_NONE)
            attributes.append(Attribute{QByteArrayView(attribute->name), QByteArrayView(attribute->value)});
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
void writeParsed(Writer &writer, const QByteArray &utf8, const QString &base)
{
    const impl::GumboFragment fragment(utf8);
    const HtmlPolicy::Private &policy = writer.policy();
    Attributes attributes;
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
        const QString childBase = Writer::childBase(attributes, frameBase);

        // picture is unknown to the parser and unwrapped; its sources carry srcset.
        const bool imageElement = element.tag == GUMBO_TAG_IMG
            || (element.tag == GUMBO_TAG_SOURCE && findAttribute(attributes, "srcset"));
        if (imageElement && !policy.images)
            continue;
        const bool kept = writer.startTag(element.tag, attributes, childBase);
        if (kept && isVoid(element.tag))
            continue;
        stack.append(Frame{node, 0, kept ? element.tag : GUMBO_TAG_LAST, childBase});
    }
}

// How the scanner treats each byte of text and of attribute values.
enum ByteClass : quint8 {
    PlainByte,   // printable ASCII written as it stands
    MarkupByte,  // "<", "&" and ">"
    CheckedByte  // control characters, and the lead and continuation bytes of the others
};

const std::array<quint8, 256> &byteClasses()
{
    static const std::array<quint8, 256> classes = [] {
        std::array<quint8, 256> table;
        for (int b = 0; b < 256; ++b)
            table[b] = (b >= 0x20 && b < 0x7f) || b == '\t' || b == '\n' ? PlainByte : CheckedByte;
        table['<'] = table['&'] = table['>'] = MarkupByte;
        return table;
    }();
    return classes;
}

// Moves @p p past one character of a CheckedByte class: false for what the parser
// replaces or the shortcut leaves to it (control characters, carriage returns, C1
// controls, surrogates, non-characters).
bool skipCheckedCharacter(const char *&p, const char *end)
{
    const uchar lead = uchar(*p);
    const auto continuation = [&](qsizetype i) { return p + i < end && (uchar(p[i]) & 0xc0) == 0x80; };
    if (lead >= 0xc2 && lead <= 0xdf) {
        if (!continuation(1) || (lead == 0xc2 && uchar(p[1]) < 0xa0))
            return false;
        p += 2;
        return true;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        if (!continuation(1) || !continuation(2))
            return false;
        const uint c = (uint(lead & 0x0f) << 12) | (uint(uchar(p[1]) & 0x3f) << 6) | uint(uchar(p[2]) & 0x3f);
        if (c < 0x800 || (c >= 0xd800 && c < 0xe000) || (c >= 0xfdd0 && c <= 0xfdef) || c >= 0xfffe)
            return false;
        p += 3;
        return true;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return false;
        const uint c = (uint(lead & 0x07) << 18) | (uint(uchar(p[1]) & 0x3f) << 12) | (uint(uchar(p[2]) & 0x3f) << 6)
            | uint(uchar(p[3]) & 0x3f);
        if (c < 0x10000 || c > 0x10ffff || (c & 0xfffe) == 0xfffe)
            return false;
        p += 4;
        return true;
    }
    return false;
}

// A shortcut past the parser for the markup feeds mostly carry: well-nested lower-case or
// upper-case tags of common elements with quoted attributes, the usual character
// references and nothing else. For such input the tree the parser builds is the nesting
// of the tags as written, so walking the tags gives the same output without building the
// tree. Every construct where the parsing algorithm could build anything else (implied
// end tags, misnested or stray tags, p or heading closed by a block, a nested a, a line
// feed after pre, comments, tables, forms, foreign content, unquoted or repeated
// attributes, a "<" or "&" that opens nothing, unclosed elements at the end) makes it
// give up, and the parser takes the whole input.
class MarkupScanner
{
public:
    MarkupScanner(Writer &writer, const QByteArray &utf8)
        : m_writer(writer)
        , m_p(utf8.constData())
        , m_end(utf8.constData() + utf8.size())
    {
    }

    // False when the input needs the parser; what was written is then to be discarded.
    bool run(const QString &base);
    // Whether an element with content was left out while its content was written.
    bool unwrapped() const { return m_unwrapped; }

private:
    enum Kind : quint8 {
        Other,      // nothing special when well nested
        Anchor,     // a: may not nest
        ClosesP,    // block elements: an open p would be closed
        Heading,    // also closes an open heading that is the current element
        Pre,        // also eats a line feed right after its start tag
        ListItem,   // li: implied end tags unless right inside ul or ol
        DefItem,    // dt, dd: the same inside dl
        Void,       // no content, no end tag
        VoidClosesP, // hr
        Unknown
    };
    struct Element
    {
        GumboTag tag;
        Kind kind;
    };
    struct Open
    {
        GumboTag tag;
        bool kept;
        QString base;
    };

    static bool knownElement(QByteArrayView name, Element *element);
    template<typename Buffer>
    bool decodeReference(Buffer &into);
    bool startTag(const QString &base);
    bool endTag();
    bool textRun();

    Writer &m_writer;
    const char *m_p;
    const char *m_end;
    QVarLengthArray<Open, 32> m_stack;
    int m_openP = 0;
    int m_openA = 0;
    bool m_unwrapped = false;
    QVarLengthArray<char, 256> m_names; // the attribute names of a tag, lower-cased
    QVarLengthArray<QByteArray, 4> m_values;
};

bool MarkupScanner::knownElement(QByteArrayView name, Element *element)
{
    static const struct
    {
        GumboTag tag;
        Kind kind;
    } elements[] = {
        {GUMBO_TAG_A, Anchor}, {GUMBO_TAG_ABBR, Other}, {GUMBO_TAG_ADDRESS, ClosesP},
        {GUMBO_TAG_ARTICLE, ClosesP}, {GUMBO_TAG_ASIDE, ClosesP}, {GUMBO_TAG_B, Other},
        {GUMBO_TAG_BDI, Other}, {GUMBO_TAG_BDO, Other}, {GUMBO_TAG_BLOCKQUOTE, ClosesP},
        {GUMBO_TAG_BR, Void}, {GUMBO_TAG_CITE, Other}, {GUMBO_TAG_CODE, Other},
        {GUMBO_TAG_DD, DefItem}, {GUMBO_TAG_DEL, Other}, {GUMBO_TAG_DFN, Other},
        {GUMBO_TAG_DIV, ClosesP}, {GUMBO_TAG_DL, ClosesP}, {GUMBO_TAG_DT, DefItem},
        {GUMBO_TAG_EM, Other}, {GUMBO_TAG_FIGCAPTION, ClosesP}, {GUMBO_TAG_FIGURE, ClosesP},
        {GUMBO_TAG_FOOTER, ClosesP}, {GUMBO_TAG_H1, Heading}, {GUMBO_TAG_H2, Heading},
        {GUMBO_TAG_H3, Heading}, {GUMBO_TAG_H4, Heading}, {GUMBO_TAG_H5, Heading},
        {GUMBO_TAG_H6, Heading}, {GUMBO_TAG_HEADER, ClosesP}, {GUMBO_TAG_HR, VoidClosesP},
        {GUMBO_TAG_I, Other}, {GUMBO_TAG_IMG, Void}, {GUMBO_TAG_INS, Other}, {GUMBO_TAG_KBD, Other},
        {GUMBO_TAG_LI, ListItem}, {GUMBO_TAG_MARK, Other}, {GUMBO_TAG_NAV, ClosesP},
        {GUMBO_TAG_OL, ClosesP}, {GUMBO_TAG_P, ClosesP}, {GUMBO_TAG_PRE, Pre}, {GUMBO_TAG_Q, Other},
        {GUMBO_TAG_S, Other}, {GUMBO_TAG_SAMP, Other}, {GUMBO_TAG_SECTION, ClosesP},
        {GUMBO_TAG_SMALL, Other}, {GUMBO_TAG_SPAN, Other}, {GUMBO_TAG_STRONG, Other},
        {GUMBO_TAG_SUB, Other}, {GUMBO_TAG_SUP, Other}, {GUMBO_TAG_TIME, Other}, {GUMBO_TAG_U, Other},
        {GUMBO_TAG_UL, ClosesP}, {GUMBO_TAG_VAR, Other}, {GUMBO_TAG_WBR, Void},
    };
    // Indexed by tag; Unknown for the elements left to the parser.
    static const std::array<quint8, GUMBO_TAG_LAST + 1> kinds = [] {
        std::array<quint8, GUMBO_TAG_LAST + 1> table;
        table.fill(Unknown);
        for (const auto &e : elements)
            table[e.tag] = e.kind;
        return table;
    }();
    const GumboTag tag = gumbo_tagn_enum(name.data(), unsigned(name.size()));
    if (kinds[tag] == Unknown)
        return false;
    *element = Element{tag, Kind(kinds[tag])};
    return true;
}

// Appends the character a reference at m_p ("&...;") stands for and moves past it; false
// for any reference but the few common ones, and for those naming characters the parser
// would replace or that plain text does not hold.
template<typename Buffer>
bool MarkupScanner::decodeReference(Buffer &into)
{
    static const struct
    {
        const char *name;
        const char *utf8;
    } named[] = {
        {"amp;", "&"}, {"lt;", "<"}, {"gt;", ">"}, {"quot;", "\""}, {"apos;", "'"}, {"nbsp;", "\xc2\xa0"},
        {"hellip;", "\xe2\x80\xa6"}, {"mdash;", "\xe2\x80\x94"}, {"ndash;", "\xe2\x80\x93"},
        {"lsquo;", "\xe2\x80\x98"}, {"rsquo;", "\xe2\x80\x99"}, {"ldquo;", "\xe2\x80\x9c"},
        {"rdquo;", "\xe2\x80\x9d"}, {"copy;", "\xc2\xa9"},
    };
    const QByteArrayView rest(m_p + 1, m_end - m_p - 1);
    if (rest.startsWith('#')) {
        qsizetype i = 1;
        const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        uint value = 0;
        while (i < rest.size() && i - digitsStart < 7) {
            const char c = rest[i];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 10) + uint(digit);
            ++i;
        }
        if (i == digitsStart || i >= rest.size() || rest[i] != ';')
            return false;
        const bool printable = (value >= 0x20 && value < 0x7f) || value == '\t' || value == '\n'
            || (value >= 0xa0 && value < 0xd800) || (value >= 0xe000 && value < 0xfdd0)
            || (value > 0xfdef && value < 0xfffe);
        if (!printable)
            return false;
        char utf8[3];
        qsizetype size = 0;
        if (value < 0x80) {
            utf8[size++] = char(value);
        } else if (value < 0x800) {
            utf8[size++] = char(0xc0 | (value >> 6));
            utf8[size++] = char(0x80 | (value & 0x3f));
        } else {
            utf8[size++] = char(0xe0 | (value >> 12));
            utf8[size++] = char(0x80 | ((value >> 6) & 0x3f));
            utf8[size++] = char(0x80 | (value & 0x3f));
        }
        into.append(utf8, size);
        m_p += 1 + i + 1;
        return true;
    }
    for (const auto &entity : named) {
        if (rest.startsWith(entity.name)) {
            into.append(entity.utf8, qsizetype(std::strlen(entity.utf8)));
            m_p += 1 + qsizetype(std::strlen(entity.name));
            return true;
        }
    }
    return false;
}

bool isAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True when the "&" at @p at (with @p end where the text or the attribute value ends)
// starts no character reference, so that the parser keeps it as it stands: followed by
// nothing, or by anything but a letter, a digit or "#"; in an attribute value also when a
// run of letters and digits after it is followed by "=" (as in a query string).
bool isLiteralAmpersand(const char *at, const char *end, bool attribute)
{
    const char *p = at + 1;
    if (p >= end || (!isAsciiAlphanumeric(*p) && *p != '#'))
        return true;
    if (!attribute)
        return false;
    while (p < end && isAsciiAlphanumeric(*p))
        ++p;
    return p < end && *p == '=';
}

bool isTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

bool MarkupScanner::startTag(const QString &base)
{
    // m_p is at "<" followed by a letter.
    const char *p = m_p + 1;
    char nameBuffer[16];
    qsizetype nameSize = 0;
    while (p < m_end && nameSize < qsizetype(sizeof nameBuffer) && isNameChar(lower(*p)) && *p != ':')
        nameBuffer[nameSize++] = lower(*p++);
    Element element;
    if (p >= m_end || !knownElement(QByteArrayView(nameBuffer, nameSize), &element))
        return false;

    // Attributes: names lower-cased into one buffer, values viewed in place or decoded.
    Attributes attributes;
    QVarLengthArray<char, 256> &names = m_names;
    names.resize(0);
    m_values.clear();
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 8> nameSpans;
    bool selfClosing = false;
    for (;;) {
        const char *spaceStart = p;
        while (p < m_end && isTagSpace(*p))
            ++p;
        if (p >= m_end)
            return false;
        if (*p == '>')
            break;
        if (*p == '/') {
            if (p + 1 >= m_end || p[1] != '>')
                return false;
            selfClosing = true;
            ++p;
            break;
        }
        if (p == spaceStart || !(lower(*p) >= 'a' && lower(*p) <= 'z'))
            return false;
        const qsizetype nameStart = names.size();
        while (p < m_end && isNameChar(lower(*p)))
            names.append(lower(*p++));
        if (p >= m_end)
            return false;
        nameSpans.append({nameStart, names.size() - nameStart});
        QByteArrayView value;
        if (*p == '=') {
            // Quoted either way; the parser reads both alike.
            if (p + 1 >= m_end || (p[1] != '"' && p[1] != '\''))
                return false;
            const char quote = p[1];
            p += 2;
            const char *valueStart = p;
            bool references = false;
            while (p < m_end && *p != quote) {
                const quint8 kind = byteClasses()[uchar(*p)];
                if (kind == CheckedByte) {
                    if (!skipCheckedCharacter(p, m_end))
                        return false;
                    continue;
                }
                references = references || *p == '&';
                ++p;
            }
            if (p >= m_end)
                return false;
            if (references) {
                QByteArray decoded;
                const char *saved = m_p;
                for (m_p = valueStart; m_p < p;) {
                    if (*m_p != '&' || isLiteralAmpersand(m_p, p, true)) {
                        decoded += *m_p++;
                    } else if (!decodeReference(decoded) || m_p > p) {
                        m_p = saved;
                        return false;
                    }
                }
                m_p = saved;
                m_values.append(decoded);
                value = m_values.last();
            } else {
                value = QByteArrayView(valueStart, p - valueStart);
            }
            ++p; // the closing quote
            if (p < m_end && !isTagSpace(*p) && *p != '>' && *p != '/')
                return false;
        } else if (!isTagSpace(*p) && *p != '>' && *p != '/') {
            return false;
        }
        attributes.append(Attribute{QByteArrayView(), value});
    }
    ++p; // past ">"
    // The names are views into one buffer that grew while they were read.
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        attributes[i].name = QByteArrayView(names.data() + nameSpans[i].first, nameSpans[i].second);
        for (qsizetype j = 0; j < i; ++j) {
            if (attributes[j].name == attributes[i].name)
                return false; // the parser keeps the first: rare enough to leave to it
        }
    }

    const bool isVoidElement = element.kind == Void || element.kind == VoidClosesP;
    if (selfClosing && !isVoidElement)
        return false;
    const GumboTag current = m_stack.isEmpty() ? GUMBO_TAG_LAST : m_stack.last().tag;
    switch (element.kind) {
    case Unknown:
        return false;
    case Other:
    case Void:
        break;
    case Anchor:
        if (m_openA > 0)
            return false;
        break;
    case ClosesP:
    case VoidClosesP:
        if (m_openP > 0)
            return false;
        break;
    case Heading:
        if (m_openP > 0 || (current >= GUMBO_TAG_H1 && current <= GUMBO_TAG_H6))
            return false;
        break;
    case Pre:
        if (m_openP > 0 || (p < m_end && (*p == '\n' || *p == '&')))
            return false;
        break;
    case ListItem:
        if (current != GUMBO_TAG_UL && current != GUMBO_TAG_OL)
            return false;
        break;
    case DefItem:
        if (current != GUMBO_TAG_DL)
            return false;
        break;
    }
    m_p = p;

    const QString childBase = Writer::childBase(attributes, base);
    const bool kept = !(element.tag == GUMBO_TAG_IMG && !m_writer.policy().images)
        && m_writer.startTag(element.tag, attributes, childBase);
    if (isVoidElement)
        return true;
    m_unwrapped = m_unwrapped || !kept;
    m_stack.append(Open{element.tag, kept, childBase});
    m_openP += element.tag == GUMBO_TAG_P;
    m_openA += element.tag == GUMBO_TAG_A;
    return true;
}

bool MarkupScanner::endTag()
{
    // m_p is at "</".
    const char *p = m_p + 2;
    char nameBuffer[16];
    qsizetype nameSize = 0;
    while (p < m_end && nameSize < qsizetype(sizeof nameBuffer) && ((lower(*p) >= 'a' && lower(*p) <= 'z')
                                                                     || (*p >= '0' && *p <= '9')))
        nameBuffer[nameSize++] = lower(*p++);
    Element element;
    if (p >= m_end || *p != '>' || !knownElement(QByteArrayView(nameBuffer, nameSize), &element))
        return false;
    // The end tag of an element without content matches nothing open, and is ignored;
    // but </br> is read as <br>.
    if ((element.kind == Void || element.kind == VoidClosesP) && element.tag != GUMBO_TAG_BR) {
        m_p = p + 1;
        return true;
    }
    if (m_stack.isEmpty() || m_stack.last().tag != element.tag)
        return false;
    if (m_stack.last().kept)
        m_writer.endTag(element.tag);
    m_openP -= element.tag == GUMBO_TAG_P;
    m_openA -= element.tag == GUMBO_TAG_A;
    m_stack.removeLast();
    m_p = p + 1;
    return true;
}

bool MarkupScanner::textRun()
{
    const char *run = m_p;
    const std::array<quint8, 256> &classes = byteClasses();
    while (m_p < m_end) {
        const quint8 kind = classes[uchar(*m_p)];
        if (kind == PlainByte)
            ++m_p;
        else if (kind == MarkupByte)
            break;
        else if (!skipCheckedCharacter(m_p, m_end))
            return false;
    }
    m_writer.escapedText(run, m_p - run);
    if (m_p < m_end && *m_p == '>') {
        m_writer.escapedText("&gt;", 4);
        ++m_p;
    } else if (m_p < m_end && *m_p == '&') {
        if (isLiteralAmpersand(m_p, m_end, false)) {
            m_writer.escapedText("&amp;", 5);
            ++m_p;
            return true;
        }
        QVarLengthArray<char, 4> decoded;
        if (!decodeReference(decoded))
            return false;
        m_writer.text(decoded.constData(), decoded.size());
    }
    return true;
}

bool MarkupScanner::run(const QString &base)
{
    while (m_p < m_end) {
        if (*m_p != '<') {
            if (!textRun())
                return false;
            continue;
        }
        const char next = m_p + 1 < m_end ? lower(m_p[1]) : '\0';
        const QString &current = m_stack.isEmpty() ? base : m_stack.last().base;
        if (next >= 'a' && next <= 'z') {
            if (!startTag(current))
                return false;
        } else if (next == '/') {
            if (!endTag())
                return false;
        } else {
            return false;
        }
    }
    return m_stack.isEmpty();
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
    Writer writer(policy.data(), out);
    MarkupScanner scanner(writer, utf8);
    if (shortcut && scanner.run(baseUrl)) {
        *stable = !scanner.unwrapped();
    } else {
        out.clear();
        Writer parsedWriter(policy.data(), out);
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
