/*
 * Turns HTML into plain text by walking gumbo's tree in document order and feeding text and breaks
 * to a TextBuilder. The walk keeps its own stack of frames, each with the index of the next child
 * to visit, so deep nesting does not use up the call stack. Input whose tags may nest too deep is
 * not parsed but stripped of its tags by a plain scan. Both ways end in result().
 */
#include "htmlsanitizer.h"

#include "gumbofragment_p.h"
#include "htmlpolicy_p.h"

#include <QList>

namespace Varnel {

namespace {

bool isBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_UL: case GUMBO_TAG_OL:
    case GUMBO_TAG_LI: case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR: case GUMBO_TAG_CAPTION: case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_PRE:
    case GUMBO_TAG_HR: case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER: case GUMBO_TAG_ADDRESS: case GUMBO_TAG_MAIN:
    case GUMBO_TAG_NAV: case GUMBO_TAG_FIGURE: case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_SUMMARY: case GUMBO_TAG_FORM: case GUMBO_TAG_FIELDSET: case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_CENTER: case GUMBO_TAG_HGROUP: case GUMBO_TAG_LISTING: case GUMBO_TAG_DIR:
    case GUMBO_TAG_MENU: case GUMBO_TAG_BODY: case GUMBO_TAG_HTML:
        return true;
    default:
        return false;
    }
}

// Collects text with runs of whitespace as one blank, and line breaks that never pile up.
class TextBuilder
{
public:
    void text(const QString &chunk)
    {
        for (const QChar c : chunk) {
            if (c.isSpace()) {
                // Only noted here and written before the next visible character, so blanks at the
                // end vanish and a run that crosses two chunks still gives one.
                m_space = true;
                continue;
            }
            // Drops the control characters; tab and newline never get here, being whitespace.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0))
                continue;
            if (m_space && !m_out.isEmpty() && !m_out.endsWith(u'\n'))
                m_out += u' ';
            m_space = false;
            m_out += c;
        }
    }
    void lineBreak()
    {
        // A blank still pending is forgotten, so no line ends in one.
        m_space = false;
        if (!m_out.isEmpty() && !m_out.endsWith(u'\n'))
            m_out += u'\n';
    }
    QString result()
    {
        while (m_out.endsWith(u'\n'))
            m_out.chop(1);
        // Only these can begin a tag; "a < b" and "<3" stay as they are.
        for (qsizetype i = 0; i + 1 < m_out.size(); ++i) {
            // The replacement is the fullwidth less-than sign, one character for one, so the size
            // the loop runs to stays right.
            const QChar next = m_out.at(i + 1);
            if (m_out.at(i) == u'<'
                && ((next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z') || next == u'/'
                    || next == u'!' || next == u'?'))
                m_out[i] = QChar(0xff1c);
        }
        return m_out;
    }

private:
    QString m_out;
    bool m_space = false;
};

struct Frame
{
    const GumboNode *node;
    unsigned next;
};

} // namespace

QString HtmlSanitizer::toPlainText(const QString &html)
{
    // Must outlive the fragment, whose tree points into these bytes; being declared first, it is
    // destroyed last.
    const QByteArray utf8 = html.toUtf8();
    TextBuilder builder;
    if (impl::GumboFragment::mayNestTooDeep(utf8)) {
        builder.text(impl::GumboFragment::textOutsideTags(utf8));
        return builder.result();
    }
    const impl::GumboFragment fragment(utf8);
    QList<Frame> stack;
    stack.append(Frame{fragment.root(), 0});
    while (!stack.isEmpty()) {
        // The append below may move the frames and leave this reference dangling, so the child
        // index is advanced before it and top is fetched anew each round.
        Frame &top = stack.last();
        const GumboVector &children = top.node->v.element.children;
        if (top.next >= children.length) {
            // Breaks at the end of a block as well as at its start, yet two paragraphs a and b are
            // one break apart: the second call finds the break already there.
            if (isBlock(top.node->v.element.tag))
                builder.lineBreak();
            stack.removeLast();
            continue;
        }
        const auto *node = static_cast<const GumboNode *>(children.data[top.next++]);
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            builder.text(QString::fromUtf8(node->v.text.text));
            continue;
        }
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement &element = node->v.element;
        // Skipping the element here leaves its whole subtree unvisited, so the text of a script
        // never reaches the builder.
        if (element.tag_namespace != GUMBO_NAMESPACE_HTML || impl::isDroppedWithContent(element.tag))
            continue;
        if (element.tag == GUMBO_TAG_BR) {
            builder.lineBreak();
            continue;
        }
        // Keeps neighbouring cells apart: cells 1 and 2 of a row give "1 2", while a cell that
        // begins a line gets no blank.
        if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH)
            builder.text(QStringLiteral(" "));
        if (isBlock(element.tag))
            builder.lineBreak();
        stack.append(Frame{node, 0});
    }
    return builder.result();
}

} // namespace Varnel
