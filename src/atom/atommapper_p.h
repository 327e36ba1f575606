#ifndef VARNEL_ATOM_ATOMMAPPER_P_H
#define VARNEL_ATOM_ATOMMAPPER_P_H

// Internal: not exported, not installed.

#include "../core/autotestexport_p.h"
#include "../core/feed.h"
#include "../core/mapper.h"

namespace Varnel {

/** Presents an Atom FeedDocument as an abstract Feed (FeedAtomImpl). */
class VARNEL_AUTOTEST_EXPORT AtomMapper : public Mapper<Feed>
{
public:
    /** A new FeedAtomImpl on @p doc, which must be an Atom::FeedDocument; never null. */
    FeedPtr map(SpecificDocumentPtr doc) const override;
};

} // namespace Varnel

#endif // VARNEL_ATOM_ATOMMAPPER_P_H
