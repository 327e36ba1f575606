#ifndef VARNEL_CORE_SPECIFICDOCUMENT_H
#define VARNEL_CORE_SPECIFICDOCUMENT_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class DocumentVisitor;
class SpecificDocument;

/** Shared pointer to a format-specific document. */
typedef QSharedPointer<SpecificDocument> SpecificDocumentPtr;

/**
 * A document in one format's own model (RSS2::Document, RDF::Document,
 * Atom::FeedDocument, Atom::EntryDocument, JSONFeed::Document). Reach the concrete type
 * with a DocumentVisitor.
 */
class VARNEL_EXPORT SpecificDocument
{
public:
    virtual ~SpecificDocument();

    /** Calls the visitor operation for this document's kind and returns its result. */
    virtual bool accept(DocumentVisitor *visitor) = 0;

    /** False when the input lacked what the format requires (for RSS 2: a channel). */
    virtual bool isValid() const = 0;

    /** A text dump of the document, for diagnostics. */
    virtual QString debugInfo() const = 0;

    /**
     * The URL of the document this was read from: the DocumentSource's url() (for a
     * loaded feed, the URL that answered, after redirects); empty when not known.
     */
    QString documentUrl() const;
    /** Sets documentUrl(); parse() sets it on every document it maps. */
    void setDocumentUrl(const QString &url);

private:
    QString m_documentUrl;
};

} // namespace Varnel

#endif // VARNEL_CORE_SPECIFICDOCUMENT_H
