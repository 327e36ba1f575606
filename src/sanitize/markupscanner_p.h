#ifndef VARNEL_SANITIZE_MARKUPSCANNER_P_H
#define VARNEL_SANITIZE_MARKUPSCANNER_P_H

// Internal: the sanitiser's shortcut past the parser.

#include "htmlwriter_p.h"

#include <gumbo.h>

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

namespace Varnel {
namespace impl {

/**
 * A shortcut past the parser for the markup feeds mostly carry: well-nested lower-case or
 * upper-case tags of common elements with quoted attributes, the usual character
 * references and nothing else. For such input the tree the parser builds is the nesting
 * of the tags as written, so walking the tags gives the same output without building the
 * tree. Every construct where the parsing algorithm could build anything else (implied
 * end tags, misnested or stray tags, p or heading closed by a block, a nested a, a line
 * feed after pre, comments, tables, forms, foreign content, unquoted or repeated
 * attributes, a "<" that opens nothing, a character reference other than the common
 * ones, control characters, unclosed elements at the end) makes it give up, and the parser
 * takes the whole input.
 */
class MarkupScanner
{
public:
    MarkupScanner(HtmlWriter &writer, const QByteArray &utf8)
        : m_writer(writer)
        , m_p(utf8.constData())
        , m_end(utf8.constData() + utf8.size())
    {
    }

    /** False when the input needs the parser; what was written is then to be discarded. */
    bool run(const QString &base);
    /** Whether an element with content was left out while its content was written. */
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

    HtmlWriter &m_writer;
    const char *m_p;
    const char *m_end;
    QVarLengthArray<Open, 32> m_stack;
    int m_openP = 0;
    int m_openA = 0;
    bool m_unwrapped = false;
    QVarLengthArray<char, 256> m_names; // the attribute names of a tag, lower-cased
    QVarLengthArray<QByteArray, 4> m_values;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_MARKUPSCANNER_P_H
