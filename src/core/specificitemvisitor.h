#ifndef VARNEL_CORE_SPECIFICITEMVISITOR_H
#define VARNEL_CORE_SPECIFICITEMVISITOR_H

#include "varnel_export.h"

namespace Varnel {

class SpecificItem;

namespace RSS2 { class Item; }
namespace RDF { class Item; }
namespace Atom { class Entry; }
namespace JSONFeed { class Item; }

/**
 * Typed access to format-specific items. Override the operations for the kinds you
 * handle and return true from them; the defaults do nothing and return false.
 */
class VARNEL_EXPORT SpecificItemVisitor
{
public:
    virtual ~SpecificItemVisitor();

    /** Returns what @p item's accept() returns for this visitor. */
    virtual bool visit(SpecificItem *item);

    /** Called for RSS 0.9x/2.0 items; returns false by default. */
    virtual bool visitRSS2Item(RSS2::Item *item);

    /** Called for RSS 0.9/1.0 items; returns false by default. */
    virtual bool visitRDFItem(RDF::Item *item);

    /** Called for Atom entries; returns false by default. */
    virtual bool visitAtomEntry(Atom::Entry *item);

    /** Called for JSON Feed items; returns false by default. */
    virtual bool visitJSONFeedItem(JSONFeed::Item *item);
};

} // namespace Varnel

#endif // VARNEL_CORE_SPECIFICITEMVISITOR_H
