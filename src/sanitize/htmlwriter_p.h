#ifndef VARNEL_SANITIZE_HTMLWRITER_P_H
#define VARNEL_SANITIZE_HTMLWRITER_P_H

// Internal: writes the elements, attributes and text a policy keeps, for the tree gumbo
// builds and for the tags MarkupScanner walks alike.

#include "htmlpolicy_p.h"

#include <gumbo.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

namespace Varnel {
namespace impl {

/** An attribute as a parser hands it over: the name lower-cased, the value with its character references decoded. */
struct Attribute
{
    QByteArrayView name;
    QByteArrayView value;
};
using Attributes = QVarLengthArray<Attribute, 8>;

/** The attribute named @p name, or null. */
const Attribute *findAttribute(const Attributes &attributes, QByteArrayView name);

/** Writes what the policy keeps of a tree, node by node, whichever way the tree is found. */
class HtmlWriter
{
public:
    HtmlWriter(const HtmlPolicy::Private &policy, QByteArray &out)
        : m_policy(policy)
        , m_out(out)
    {
    }

    const HtmlPolicy::Private &policy() const { return m_policy; }

    /** Writes @p size bytes of UTF-8 text, escaped. */
    void text(const char *text, qsizetype size);

    /** Writes text already escaped, or holding nothing to escape. */
    void escapedText(const char *text, qsizetype size)
    {
        if (size == 0)
            return;
        lineFeedAfterPre(text);
        m_out.append(text, size);
    }

    /** The base for the content of an element inside @p base: its xml:base when that is an absolute URL. */
    static QString childBase(const Attributes &attributes, const QString &base);

    /**
     * Writes the start tag of an element the policy keeps (with @p base being the base of
     * its content); false when it is left out. The end tag is the caller's.
     */
    bool startTag(GumboTag tag, const Attributes &attributes, const QString &base);
    /** Writes the end tag of @p tag. */
    void endTag(GumboTag tag)
    {
        m_out += "</";
        m_out += gumbo_normalized_tagname(tag);
        m_out += '>';
    }
    /** Writes an iframe whose src is on an allowed host, sandboxed; false when it is left out. */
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

} // namespace impl
} // namespace Varnel

#endif // VARNEL_SANITIZE_HTMLWRITER_P_H
