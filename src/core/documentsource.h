#ifndef VARNEL_CORE_DOCUMENTSOURCE_H
#define VARNEL_CORE_DOCUMENTSOURCE_H

#include "varnel_export.h"

#include "xmlrepair.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomDocument;

namespace Varnel {

namespace impl {
class DocumentSourceJson;
class DocumentSourceTree;
}

/**
 * The bytes of one feed document together with the URL they came from.
 *
 * The DOM and the content hash are computed on first request and cached; copies share
 * the cache, so a source and all its copies belong to one thread at a time. Different
 * sources may be used on different threads at once.
 *
 * Bytes that are not well-formed XML but look like a feed (their first element is rss,
 * RDF, feed or channel) are repaired once and parsed again, unless the source is Strict;
 * repairs() lists what was done.
 */
class VARNEL_EXPORT DocumentSource
{
public:
    /** How bytes that are not well-formed XML are treated. */
    enum Mode {
        Lenient,    ///< a feed that is not well-formed XML is repaired and read (the default)
        Strict      ///< bytes that are not well-formed XML are never repaired: NotXml
    };

    /** An empty source: no bytes, no URL, a null DOM and hash 0. */
    DocumentSource();

    /** Keeps (shared) copies of @p source and @p url; nothing is parsed or hashed yet. */
    DocumentSource(const QByteArray &source, const QString &url);

    /** As above, parsing in @p mode. */
    DocumentSource(const QByteArray &source, const QString &url, Mode mode);

    /** Shares the other source's bytes and caches. */
    DocumentSource(const DocumentSource &other);
    /** Drops this handle's reference to the shared bytes and caches. */
    ~DocumentSource();
    /** Shares the other source's bytes and caches. */
    DocumentSource &operator=(const DocumentSource &other);

    /** The bytes, unchanged (an implicitly shared copy). */
    QByteArray asByteArray() const;

    /** The number of bytes. */
    int size() const;

    /**
     * djb2 hash of the bytes up to the first zero byte; 0 for empty bytes.
     * Computed once and cached.
     */
    unsigned int hash() const;

    /** The URL given at construction; may be empty. */
    QString url() const;

    /**
     * The document parsed with namespace processing, parsed on first call and cached.
     * A null QDomDocument when the bytes are not well-formed XML (and could not be
     * repaired, see repairs()), or nest elements deeper than 4096 levels; the failure is
     * logged once as a warning. Bytes that begin as JSON does ('{' or '[') are not parsed
     * as XML at all and log nothing. The returned handle shares the cached node tree.
     */
    QDomDocument asDomDocument() const;

    /** The mode given at construction; Lenient by default. */
    Mode mode() const;

    /**
     * What was changed in bytes that were not well-formed XML before they could be read;
     * empty when the bytes parsed as they are (or were not repaired). Parses on first call.
     */
    QList<XmlRepair> repairs() const;

    /**
     * The XML parser's message when asDomDocument() is null, for example
     * "Opening and ending tag mismatch."; empty when the bytes parsed. Parses on first call.
     * For a repaired document that still failed, the error of the bytes as given.
     */
    QString errorMessage() const;
    /** Line (1-based) of that error; 0 when the bytes parsed or there is no position. */
    int errorLine() const;
    /** Column (1-based) of that error; 0 when the bytes parsed or there is no position. */
    int errorColumn() const;

    /**
     * Makes parse() read this source (and every copy that shares it) through the DOM,
     * as the format classes see it, when @p throughDom is true. By default a feed whose
     * format the library reads straight from the XML tokens (RSS 0.9x/2.0 and Atom 1.0 so far) is read
     * that way: the same feed, field for field, at a fraction of the time and memory; its
     * specificDocument(), specific items and additionalProperties() then read the DOM
     * from the same bytes on first use. Documents that need repairs, have a document type
     * declaration or are not well-formed are always read through the DOM. Set it before
     * the first parse.
     */
    void setReadThroughDom(bool throughDom);

    /** True when setReadThroughDom(true) was called; false by default. */
    bool readsThroughDom() const;

private:
    friend class impl::DocumentSourceJson;
    friend class impl::DocumentSourceTree;
    class Private;
    QSharedPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_CORE_DOCUMENTSOURCE_H
