/*
 * Sorts items by kind through double dispatch: visit() passes the visitor to the item's accept(),
 * and operations not overridden fall back to false here.
 */
#include "specificitemvisitor.h"
#include "specificitem.h"

namespace Varnel {

SpecificItemVisitor::~SpecificItemVisitor() = default;

bool SpecificItemVisitor::visit(SpecificItem *item)
{
    // A null item gives false, like an unhandled kind.
    return item ? item->accept(this) : false;
}

bool SpecificItemVisitor::visitRSS2Item(RSS2::Item *)
{
    return false;
}

bool SpecificItemVisitor::visitRDFItem(RDF::Item *)
{
    return false;
}

bool SpecificItemVisitor::visitAtomEntry(Atom::Entry *)
{
    return false;
}

bool SpecificItemVisitor::visitJSONFeedItem(JSONFeed::Item *)
{
    return false;
}

} // namespace Varnel
