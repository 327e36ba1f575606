#ifndef VARNEL_RDF_RDFMAPPER_P_H
#define VARNEL_RDF_RDFMAPPER_P_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/mapper.h"

namespace Varnel {

/** Presents RDF::Document objects as Feed objects (FeedRDFImpl). */
class RDFMapper : public Mapper<Feed>
{
public:
    ~RDFMapper() override;

    /** A FeedRDFImpl on @p doc, which must be an RDF::Document; never null. */
    FeedPtr map(SpecificDocumentPtr doc) const override;
};

} // namespace Varnel

#endif // VARNEL_RDF_RDFMAPPER_P_H
