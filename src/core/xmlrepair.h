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
        LeadingContent = 1,     ///< text, whitespace or a second BOM before the declaration or the root
        TrailingContent,        ///< content after the root element's end tag
        InvalidEncoding,        ///< bytes not valid in the declared encoding, read as windows-1252
        UndeclaredEntity,       ///< an HTML entity XML does not define, replaced by its character
        BareAmpersand,          ///< an '&' that starts no reference, escaped
        BareLessThan,           ///< a '<' that starts no markup, escaped
        ForbiddenCharacter,     ///< a character XML does not allow, removed
        UndeclaredPrefix,       ///< a namespace prefix used without a declaration, declared
        UnclosedElement,        ///< elements still open at the end of input, closed
        MismatchedTag,          ///< an end tag that matches no open element, or closes others first
        UnterminatedSection,    ///< a CDATA section or comment without its end, closed
        MissingAtomNamespace    ///< a feed root without a namespace read as Atom 1.0
    };

    XmlRepair();
    /** A repair of @p kind at @p line (1-based; 0 when not tied to a line) about @p detail. */
    XmlRepair(Kind kind, int line, const QString &detail = QString());

    /** What was repaired. */
    Kind kind() const;
    /** The first line (1-based, in the original bytes) it concerns; 0 for the whole document. */
    int line() const;
    /** The name, character or text concerned, as written ("&nbsp;", "dc", "windows-1252"); may be empty. */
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
