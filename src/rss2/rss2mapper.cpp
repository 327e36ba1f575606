#include "rss2mapper_p.h"

#include "document.h"
#include "feedrss2impl_p.h"

namespace Varnel {

RSS2Mapper::~RSS2Mapper() = default;

FeedPtr RSS2Mapper::map(SpecificDocumentPtr doc) const
{
    // The collection only hands this mapper documents of the RSS 2 parser.
    return FeedPtr(new FeedRSS2Impl(doc.staticCast<RSS2::Document>()));
}

} // namespace Varnel
