#ifndef VARNEL_CORE_SPECIFICITEM_H
#define VARNEL_CORE_SPECIFICITEM_H

#include "varnel_export.h"

#include <QSharedPointer>

namespace Varnel {

class SpecificItemVisitor;
class SpecificItem;

/** Shared pointer to a format-specific item. */
typedef QSharedPointer<SpecificItem> SpecificItemPtr;

/**
 * An item in one format's own model (RSS2::Item, RDF::Item, Atom::Entry,
 * JSONFeed::Item). Reach the concrete type with a SpecificItemVisitor.
 */
class VARNEL_EXPORT SpecificItem
{
public:
    virtual ~SpecificItem();

    /** Calls the visitor operation for this item's kind and returns its result. */
    virtual bool accept(SpecificItemVisitor *visitor) = 0;
};

} // namespace Varnel

#endif // VARNEL_CORE_SPECIFICITEM_H
