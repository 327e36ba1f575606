/*
 * Holds the two bodies the parser interface supplies itself, with Feed's definition included.
 */
#include "abstractparser.h"

#include "feed.h"

namespace Varnel {

AbstractParser::~AbstractParser() = default;

QSharedPointer<Feed> AbstractParser::readWithoutDom(const DocumentSource &, const Mapper<Feed> *) const
{
    return {};
}

} // namespace Varnel
