/*
 * Copies tidy markup from input to HtmlWriter in one pass over the bytes, building no tree. run()
 * hands each piece to textRun(), startTag() or endTag(), which share the cursor m_p, the stack of
 * open elements and the counts of open p and a. Each returns false as soon as the parser might
 * repair, replace or move something, or for syntax not handled here. By then part of the output
 * may be written, so a false result makes that output worthless: the caller must clear it and
 * start again another way.
 */
#include "markupscanner_p.h"

#include <array>
#include <cstring>

namespace Varnel {
namespace impl {

namespace {

// How the scanner treats each byte of text and of attribute values.
enum ByteClass : quint8 {
    PlainByte,   // printable ASCII written as it stands
    MarkupByte,  // "<", "&" and ">"
    CheckedByte  // control characters, and the lead and continuation bytes of the others
};

// The table is built on the first call and only read afterwards, so concurrent calls can share it.
const std::array<quint8, 256> &byteClasses()
{
    static const std::array<quint8, 256> classes = [] {
        std::array<quint8, 256> table;
        // Carriage return, form feed and 0x7f land in CheckedByte, where skipCheckedCharacter()
        // refuses them.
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
    // Checks the bound before reading, so a sequence cut off by the end of the input is refused,
    // not read past.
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
        // For example, e2 82 ac gives 0x2000 | 0x80 | 0x2c = 0x20ac. The test below against 0x800
        // refuses overlong forms, and the others surrogates and non-characters.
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
        // The mask ignores the plane and the lowest bit, so it catches the last two code points of
        // every plane: 0x1fffe and 0x1ffff both give 0xfffe, while 0x1f600 gives 0xf600 and
        // passes.
        if (c < 0x10000 || c > 0x10ffff || (c & 0xfffe) == 0xfffe)
            return false;
        p += 4;
        return true;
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
    // In the value "?a=1&b=2" the run "b" ends at "=", so the ampersand is literal. In text, "&b"
    // is not, and decodeReference() then refuses it. "&#" is never literal: the run after it is
    // empty and stops at "#".
    const char *p = at + 1;
    if (p >= end || (!isAsciiAlphanumeric(*p) && *p != '#'))
        return true;
    if (!attribute)
        return false;
    while (p < end && isAsciiAlphanumeric(*p))
        ++p;
    return p < end && *p == '=';
}

// Carriage return and form feed are left out, so a tag holding one between attributes goes to the
// parser.
bool isTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Expects a character already passed through lower(): an upper-case letter is refused as it
// stands. The colon lets xml:base through; startTag() excludes it from element names.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

} // namespace

// Looks up the tag and the kind that decides which nesting checks startTag() makes. On false,
// *element is left unset. An element missing from the list, such as table or iframe, sends the
// whole input to the parser, so adding one here means its parsing rules must be covered in
// startTag() and endTag().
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
    // A name gumbo does not know gives GUMBO_TAG_UNKNOWN, which is not in the list and so stays
    // Unknown.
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
    // The view runs to the end of the input, not of an attribute value, so startTag() checks for
    // itself that the reference ended within the quotes.
    const QByteArrayView rest(m_p + 1, m_end - m_p - 1);
    if (rest.startsWith('#')) {
        qsizetype i = 1;
        const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        uint value = 0;
        // Seven digits keep the value within 28 bits, so it cannot overflow. With an eighth digit
        // the loop stops on a digit instead of ";", and the reference is refused.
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
        // Values from 0x80 to 0x9f are refused because the parser maps many of them to other
        // characters. Nothing from 0xfffe up passes, which is why three bytes of UTF-8 are enough
        // below.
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
            // For example, 0x20ac becomes e2 82 ac.
            utf8[size++] = char(0xe0 | (value >> 12));
            utf8[size++] = char(0x80 | ((value >> 6) & 0x3f));
            utf8[size++] = char(0x80 | (value & 0x3f));
        }
        into.append(utf8, size);
        m_p += 1 + i + 1;
        return true;
    }
    // The names include their semicolon and match by case, so "&amp" without one and "&AMP;" are
    // left to the parser.
    for (const auto &entity : named) {
        if (rest.startsWith(entity.name)) {
            into.append(entity.utf8, qsizetype(std::strlen(entity.utf8)));
            m_p += 1 + qsizetype(std::strlen(entity.name));
            return true;
        }
    }
    return false;
}

// Reads and checks the whole tag before it writes anything or changes the stack, then records the
// element so that endTag() can match it.
bool MarkupScanner::startTag(const QString &base)
{
    // m_p is at "<" followed by a letter.
    const char *p = m_p + 1;
    // The longest names in knownElement() have ten letters, so a name cut at sixteen cannot match
    // by mistake.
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
        // An attribute needs a blank before it and a letter first. This also refuses a blank
        // before "=", since the next round then starts at the "=".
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
                // Angle brackets in a quoted value are ordinary characters to the parser; the
                // writer escapes them.
                references = references || *p == '&';
                ++p;
            }
            if (p >= m_end)
                return false;
            if (references) {
                QByteArray decoded;
                // decodeReference() works on m_p, so the cursor is lent to the value and put back
                // on every way out.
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
                // Attributes hold only views, so m_values keeps the decoded bytes alive until the
                // writer has read them.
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
    // The parser ignores the slash in <div/> and leaves the div open, so only void elements may
    // have one here.
    if (selfClosing && !isVoidElement)
        return false;
    // GUMBO_TAG_LAST equals no element's tag, so an li, dt or dd outside any element is refused
    // below.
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
        // An open p at any depth counts: in <p>a<p>b the second tag would make the parser close
        // the first p.
        if (m_openP > 0)
            return false;
        break;
    case Heading:
        // The parser closes a heading only when it is the direct parent of the new one, hence the
        // test on the current element alone.
        if (m_openP > 0 || (current >= GUMBO_TAG_H1 && current <= GUMBO_TAG_H6))
            return false;
        break;
    case Pre:
        // The parser drops a line feed right after <pre>, and a reference could decode to one.
        if (m_openP > 0 || (p < m_end && (*p == '\n' || *p == '&')))
            return false;
        break;
    case ListItem:
        // In <ul><li>a<li>b the current element is the first li, which the parser would close, so
        // the second is refused.
        if (current != GUMBO_TAG_UL && current != GUMBO_TAG_OL)
            return false;
        break;
    case DefItem:
        if (current != GUMBO_TAG_DL)
            return false;
        break;
    }
    // Nothing is refused from here on, so the cursor can move.
    m_p = p;

    const QString childBase = HtmlWriter::childBase(attributes, base);
    const bool kept = !(element.tag == GUMBO_TAG_IMG && !m_writer.policy().images)
        && m_writer.startTag(element.tag, attributes, childBase);
    // A void element that was left out has no content to unwrap, so it does not count as
    // unwrapped.
    if (isVoidElement)
        return true;
    m_unwrapped = m_unwrapped || !kept;
    // Pushed even when not kept: its end tag must still match, and its base still applies to its
    // content.
    m_stack.append(Open{element.tag, kept, childBase});
    m_openP += element.tag == GUMBO_TAG_P;
    m_openA += element.tag == GUMBO_TAG_A;
    return true;
}

// Accepts only the end tag of the innermost open element, with ">" right after the name.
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
    // Misnested tags such as <b><i></b> stop here, and so does </br>, because br is never pushed.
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

// Writes one run of ordinary text and at most one ">" or "&" after it, leaving "<" to run(). "a >
// b" takes two calls: "a " with "&gt;", then " b".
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
        // The character may itself be markup, so it goes through the escaping text(): "&lt;"
        // decodes to "<" and is written as "&lt;" again.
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
        // This may refer into m_stack, which startTag() grows; startTag() must finish with its
        // base before it appends.
        const QString &current = m_stack.isEmpty() ? base : m_stack.last().base;
        if (next >= 'a' && next <= 'z') {
            if (!startTag(current))
                return false;
        } else if (next == '/') {
            if (!endTag())
                return false;
        } else {
            // Comments, doctypes and a "<" that opens no tag go to the parser.
            return false;
        }
    }
    // Elements still open at the end, as in <p>a, have had no end tag written, so the output
    // cannot be used.
    return m_stack.isEmpty();
}

} // namespace impl
} // namespace Varnel
