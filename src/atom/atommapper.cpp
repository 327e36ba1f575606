/*
 * Wraps a parsed Atom document in a new FeedAtomImpl behind the abstract Feed.
 */
#include "atommapper.h"

#include "feedatomimpl.h"
#include "feeddocument.h"

namespace Varnel {

FeedPtr AtomMapper::map(SpecificDocumentPtr doc) const
{
    return FeedPtr(new FeedAtomImpl(doc.dynamicCast<Atom::FeedDocument>()));
}

} // namespace Varnel
