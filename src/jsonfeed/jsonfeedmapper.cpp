/*
 * Casts the document to the JSON Feed kind and wraps it; a failed cast hands over a null pointer,
 * which the feed's constructor accepts.
 */
#include "jsonfeedmapper_p.h"

#include "document.h"
#include "feedjsonfeedimpl_p.h"

namespace Varnel {

FeedPtr JSONFeedMapper::map(SpecificDocumentPtr doc) const
{
    return FeedPtr(new FeedJSONFeedImpl(doc.dynamicCast<JSONFeed::Document>()));
}

} // namespace Varnel
