#include "rdfmapper_p.h"

#include "document.h"
#include "feedrdfimpl_p.h"

namespace Varnel {

RDFMapper::~RDFMapper() = default;

FeedPtr RDFMapper::map(SpecificDocumentPtr doc) const
{
    // The collection only hands this mapper documents of the RDF parser.
    return FeedPtr(new FeedRDFImpl(doc.staticCast<RDF::Document>()));
}

} // namespace Varnel
