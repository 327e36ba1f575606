#ifndef VARNEL_RSS2_RSS2MAPPER_P_H
#define VARNEL_RSS2_RSS2MAPPER_P_H

// Internal: not exported, not installed.

#include "../core/feed.h"
#include "../core/mapper.h"

namespace Varnel {

/** Presents RSS2::Document objects as Feed objects (FeedRSS2Impl). */
class RSS2Mapper : public Mapper<Feed>
{
public:
    ~RSS2Mapper() override;

    /** A FeedRSS2Impl on @p doc, which must be an RSS2::Document; never null. */
    FeedPtr map(SpecificDocumentPtr doc) const override;
};

} // namespace Varnel

#endif // VARNEL_RSS2_RSS2MAPPER_P_H
