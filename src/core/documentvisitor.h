#ifndef VARNEL_CORE_DOCUMENTVISITOR_H
#define VARNEL_CORE_DOCUMENTVISITOR_H

#include "varnel_export.h"

namespace Varnel {

class SpecificDocument;

namespace RSS2 { class Document; }
namespace RDF { class Document; }
namespace Atom { class FeedDocument; class EntryDocument; }
namespace JSONFeed { class Document; }

/**
 * Typed access to format-specific documents. Override the operations for the kinds you
 * handle and return true from them; the defaults do nothing and return false.
 */
class VARNEL_EXPORT DocumentVisitor
{
public:
    virtual ~DocumentVisitor();

    /** Returns what @p document's accept() returns for this visitor. */
    virtual bool visit(SpecificDocument *document);

    /** Called for RSS 0.9x/2.0 documents; returns false by default. */
    virtual bool visitRSS2Document(RSS2::Document *document);

    /** Called for RSS 0.9/1.0 documents; returns false by default. */
    virtual bool visitRDFDocument(RDF::Document *document);

    /** Called for Atom feed documents; returns false by default. */
    virtual bool visitAtomFeedDocument(Atom::FeedDocument *document);

    /** Called for stand-alone Atom entry documents; returns false by default. */
    virtual bool visitAtomEntryDocument(Atom::EntryDocument *document);

    /** Called for JSON Feed 1.0 and 1.1 documents; returns false by default. */
    virtual bool visitJSONFeedDocument(JSONFeed::Document *document);
};

} // namespace Varnel

#endif // VARNEL_CORE_DOCUMENTVISITOR_H
