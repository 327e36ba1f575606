#include "gumbofragment_p.h"

#include <QString>

#include <array>

namespace Varnel {
namespace impl {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The tag whose name starts at @p p, moving @p p past the name.
GumboTag readTagName(const char *&p, const char *end)
{
    char name[16];
    unsigned size = 0;
    bool tooLong = false;
    for (; p < end && (isAsciiLetter(*p) || (*p >= '0' && *p <= '9')); ++p) {
        if (size < sizeof name)
            name[size++] = char(*p | 0x20);
        else
            tooLong = true;
    }
    return tooLong ? GUMBO_TAG_UNKNOWN : gumbo_tagn_enum(name, size);
}

// Elements that a start tag of their own kind closes, when one is open: a run of them
// without end tags is a row of siblings, not a nesting.
bool closesItsKind(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_LI: case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_TR:
    case GUMBO_TAG_TD: case GUMBO_TAG_TH: case GUMBO_TAG_OPTION:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isVoidElement(GumboTag tag)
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

bool GumboFragment::mayNestTooDeep(const QByteArray &utf8)
{
    // Every start tag of an element with content opens one more level, unless it closes an
    // open one of its kind; an end tag closes one only when an element of its name is open,
    // so that stray end tags cannot hide a nesting. Tags inside comments or attribute values
    // count too: the estimate errs on the deep side.
    std::array<int, GUMBO_TAG_LAST + 1> open{};
    int depth = 0;
    const char *p = utf8.constData();
    const char *end = p + utf8.size();
    while (p < end) {
        if (*p++ != '<' || p >= end)
            continue;
        const bool endTag = *p == '/';
        if (endTag)
            ++p;
        if (p >= end || !isAsciiLetter(*p))
            continue;
        const GumboTag tag = readTagName(p, end);
        if (endTag) {
            if (open[tag] > 0) {
                --open[tag];
                --depth;
            }
        } else if (!isVoidElement(tag) && !(closesItsKind(tag) && open[tag] > 0)) {
            ++open[tag];
            if (++depth > MaximumDepth)
                return true;
        }
    }
    return false;
}

QString GumboFragment::textOutsideTags(const QByteArray &utf8)
{
    QByteArray text;
    text.reserve(utf8.size());
    const char *p = utf8.constData();
    const char *end = p + utf8.size();
    while (p < end) {
        const bool tag = *p == '<' && p + 1 < end
            && (isAsciiLetter(p[1]) || p[1] == '/' || p[1] == '!' || p[1] == '?');
        if (!tag) {
            text += *p++;
            continue;
        }
        while (p < end && *p != '>')
            ++p;
        if (p < end)
            ++p;
        text += ' ';
    }
    return QString::fromUtf8(text);
}

} // namespace impl
} // namespace Varnel
