/*
 * Hands a document to a visitor: visit() goes through the document's accept(), and a null document
 * yields false, as does each per-format handler that a subclass does not override.
 */
#include "documentvisitor.h"
#include "specificdocument.h"

namespace Varnel {

DocumentVisitor::~DocumentVisitor() = default;

bool DocumentVisitor::visit(SpecificDocument *document)
{
    return document ? document->accept(this) : false;
}

bool DocumentVisitor::visitRSS2Document(RSS2::Document *)
{
    return false;
}

bool DocumentVisitor::visitRDFDocument(RDF::Document *)
{
    return false;
}

bool DocumentVisitor::visitAtomFeedDocument(Atom::FeedDocument *)
{
    return false;
}

bool DocumentVisitor::visitAtomEntryDocument(Atom::EntryDocument *)
{
    return false;
}

bool DocumentVisitor::visitJSONFeedDocument(JSONFeed::Document *)
{
    return false;
}

} // namespace Varnel
