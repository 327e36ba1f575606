#ifndef VARNEL_ATOM_CONTENT_H
#define VARNEL_ATOM_CONTENT_H

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/**
 * The Atom content element of an entry. Copies share the element and the cached
 * classification of the content.
 */
class VARNEL_EXPORT Content : public ElementWrapper
{
public:
    /** How the content is written. */
    enum Format {
        PlainText = 0,   ///< the element's text is plain text
        EscapedHTML = 1, ///< the element's text is HTML markup written as text
        XML = 2,         ///< the element's children are inline XML or XHTML markup
        Binary = 3       ///< Base64 data of another media type, or out-of-line content
    };

    /** A null content: plain text with no text, isContained() true. */
    Content();

    /** Wraps a content @p element. */
    explicit Content(const QDomElement &element);

    /** Shares @p other's element and format cache. */
    Content(const Content &other);
    /** Drops this handle; the element and the cache live while any copy refers to them. */
    ~Content() override;

    /** Shares @p other's element and format cache. */
    Content &operator=(const Content &other);

    /** The type attribute; a null string when absent. */
    QString type() const;

    /**
     * The src attribute resolved against xml:base; a null string when the attribute is
     * absent.
     */
    QString src() const;

    /** True when src() is empty, that is when the content is inline. */
    bool isContained() const;

    /** The classification by mapTypeToFormat(type(), src()), computed once and cached. */
    Format format() const;

    /** format() == PlainText. */
    bool isPlainText() const;

    /** format() == EscapedHTML. */
    bool isEscapedHTML() const;

    /** format() == XML. */
    bool isXML() const;

    /** format() == Binary. */
    bool isBinary() const;

    /**
     * The content as HTML: XML serialised, escaped HTML as written, plain text converted
     * to HTML; empty for binary content.
     */
    QString asString() const;

    /** The Base64-decoded text of binary content; empty for every other format. */
    QByteArray asByteArray() const;

    /**
     * Classifies content by its type and src attributes: html and text/html are escaped
     * HTML, text and other text/ types plain text, XML types and +xml or /xml suffixes XML,
     * anything else (and a missing type with a src) binary. A missing or blank type
     * without src reads as text. A type that names nothing as written but does once
     * trimmed, lower-cased and stripped of parameters (" HTML", "XHTML",
     * "application/xhtml+xml; charset=utf-8") is read in that plain form, so that its text
     * is not taken for opaque data.
     */
    static Format mapTypeToFormat(const QString &type, const QString &src = QString());

    /** A text dump: type, src when set, and the content or the size of the binary data. */
    QString debugInfo() const;

private:
    class ContentPrivate;
    QSharedPointer<ContentPrivate> d;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_CONTENT_H
