#ifndef VARNEL_CORE_XMLREPAIR_H
#define VARNEL_CORE_XMLREPAIR_H

#include "varnel_export.h"

#include <QList>
#include <QString>

namespace Varnel {

/**
 * One change the library made to a feed that was not well-formed XML so that it could be
 * read (see DocumentSource::repairs()). Values, freely copied.
 */
class VARNEL_EXPORT XmlRepair
{
public:
    /** What was repaired. The numbers are stable; new kinds are only ever appended. */
    enum Kind : int {
        LeadingContent = 1,     ///< text, whitespace, markup or a second BOM before the declaration or the root, removed
        TrailingContent,        ///< content after the root element's end tag, removed
        InvalidEncoding,        ///< bytes not valid in the declared encoding (detail), read as windows-1252
        UndeclaredEntity,       ///< an HTML entity XML does not define (detail "&nbsp;"), replaced by its character
        BareAmpersand,          ///< an '&' that starts no reference, or one to an unknown entity (detail "&foo;"), escaped
        BareLessThan,           ///< a '<' that starts no markup, escaped
        ForbiddenCharacter,     ///< a character XML does not allow (detail "U+0001" or "&#1;"), removed
        UndeclaredPrefix,       ///< a namespace prefix (detail) used without a declaration, declared on the root
        UnclosedElement,        ///< an element (detail "<p>") left open at an enclosing end tag or at the end of input, closed
        MismatchedTag,          ///< an end tag (detail "</b>") that matches no open element, dropped
        UnterminatedSection,    ///< a CDATA section or comment (detail) without its end, closed at the end of input
        MissingAtomNamespace,   ///< a feed root without a namespace, read as Atom (detail "Atom 1.0" or "Atom 0.3")
        EncodingDeclarationIgnored, ///< a declared encoding (detail) unknown or contradicted by the bytes, read as UTF-8
        UndecodableBytes,       ///< bytes not valid in the declared encoding (detail), replaced by U+FFFD
        MalformedAttribute,     ///< an attribute (detail: its name) without quotes, value or a name, or repeated; repaired
        DoubleEncodedUtf8,      ///< a value whose UTF-8 was encoded twice (detail: the first sequence, "Ã©"), decoded once more
        C1ControlCharacter,     ///< a C1 control character in a value (detail "U+0092"), read as its windows-1252 character
        CutItemLeftOut          ///< an item (detail "<item>") cut off by the end of input, without an id of its own, left out
    };
    XmlRepair();
    /** A repair of @p kind at @p line (1-based; 0 when not tied to a line) about @p detail. */
    XmlRepair(Kind kind, int line, const QString &detail = QString());

    /** What was repaired. */
    Kind kind() const;
    /** The first line (1-based, in the original bytes) it concerns; 0 for the whole document. */
    int line() const;
    /** The name, character or encoding concerned ("&nbsp;", "dc", "<p>", "UTF-8"); may be empty. */
    QString detail() const;

    /**
     * A short, stable, human-readable description, for example
     * "undeclared entity &nbsp; (line 12)".
     */
    QString description() const;

    /** The description of @p kind alone, without detail or line ("undeclared entity"). */
    static QString kindDescription(Kind kind);

    /** Same kind, line and detail. */
    bool operator==(const XmlRepair &other) const;
    /** Not operator==. */
    bool operator!=(const XmlRepair &other) const { return !(*this == other); }

private:
    Kind m_kind;
    int m_line;
    QString m_detail;
};

} // namespace Varnel

#endif // VARNEL_CORE_XMLREPAIR_H
