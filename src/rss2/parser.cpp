/*
 * Claims XML documents that have an rss element directly under the document node and wraps them in
 * a Document. parse() does not repeat that test, so call accept() first to avoid an invalid
 * document.
 */
#include "parser.h"

#include "document.h"

#include "../core/documentsource.h"

#include <QDomDocument>
#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Parser::~Parser() = default;

bool Parser::accept(const DocumentSource &source) const
{
    const QDomDocument doc = source.asDomDocument();
    if (doc.isNull())
        return false;
    return !doc.namedItem(QStringLiteral("rss")).toElement().isNull();
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    return SpecificDocumentPtr(new Document(Document::fromDomDocument(source.asDomDocument())));
}

QString Parser::format() const
{
    return QStringLiteral("rss2");
}

} // namespace RSS2
} // namespace Varnel
