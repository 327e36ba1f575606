#ifndef VARNEL_JSONFEED_JSONFEEDMAPPER_P_H
#define VARNEL_JSONFEED_JSONFEEDMAPPER_P_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/mapper.h"

namespace Varnel {

/** Presents a JSON Feed Document as an abstract Feed (FeedJSONFeedImpl). */
class JSONFeedMapper : public Mapper<Feed>
{
public:
    /** A new FeedJSONFeedImpl on @p doc, which must be a JSONFeed::Document; never null. */
    FeedPtr map(SpecificDocumentPtr doc) const override;
};

} // namespace Varnel

#endif // VARNEL_JSONFEED_JSONFEEDMAPPER_P_H
