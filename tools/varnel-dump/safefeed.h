#ifndef VARNEL_DUMP_SAFEFEED_H
#define VARNEL_DUMP_SAFEFEED_H

#include <varnel/core/feed.h>

/**
 * @p feed as --safe-html prints it: every HTML field (feed title, description and
 * copyright; item title, description and content; person names) sanitised by the default
 * policy with its URLs resolved, everything else as the feed gives it. The dumps and the
 * JSON are then made from it as from any feed.
 */
Varnel::FeedPtr safeFeed(const Varnel::FeedPtr &feed);

#endif // VARNEL_DUMP_SAFEFEED_H
