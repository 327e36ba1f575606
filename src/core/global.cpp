#include "global.h"

#include "documentsource.h"
#include "feed.h"
#include "parseoutcome.h"
#include "parsercollection.h"

// parserCollection() is defined at the library's top level, where the formats are
// known; the core only hands calls on to it.

namespace Varnel {

FeedPtr parse(const DocumentSource &src, const QString &formatHint)
{
    return parse(src, formatHint, nullptr);
}

FeedPtr parse(const DocumentSource &src, const QString &formatHint, ParseOutcome *outcome)
{
    ParserCollection<Feed> *collection = parserCollection();
    if (!collection) {
        if (outcome)
            outcome->setError(NoParserAccepted, QStringLiteral("no parser collection: the application object is gone"));
        return FeedPtr();
    }
    return collection->parse(src, formatHint, outcome);
}

} // namespace Varnel
