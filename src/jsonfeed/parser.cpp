#include "parser.h"

#include "document.h"
#include "jsonfeedtools_p.h"

#include "../core/documentsource.h"

#include <QJsonObject>

namespace Varnel {
namespace JSONFeed {

Parser::Parser() = default;

Parser::~Parser() = default;

// accept() and parse() both read the JSON, parsed once and kept with the source.
bool Parser::accept(const DocumentSource &source) const
{
    return !impl::readFeedObject(source).isEmpty();
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    return SpecificDocumentPtr(new Document(impl::readFeedObject(source)));
}

QString Parser::format() const
{
    return QStringLiteral("jsonfeed");
}

} // namespace JSONFeed
} // namespace Varnel
