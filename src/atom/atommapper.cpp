/*
 * Casts the specific document to Atom::FeedDocument and hands it to a new FeedAtomImpl.
 */
#include "atommapper_p.h"

#include "feedatomimpl_p.h"
#include "feeddocument.h"

namespace Varnel {

FeedPtr AtomMapper::map(SpecificDocumentPtr doc) const
{
    return FeedPtr(new FeedAtomImpl(doc.dynamicCast<Atom::FeedDocument>()));
}

} // namespace Varnel
