#include "parser.h"

#include "document.h"
#include "feedrss2impl_p.h"
#include "rss2mapper_p.h"
#include "treemodel_p.h"

#include "../core/documentsource.h"
#include "../core/documentsource_p.h"
#include "../core/lazydom_p.h"
#include "../core/xmltree_p.h"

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

QSharedPointer<Feed> Parser::readWithoutDom(const DocumentSource &source, const Mapper<Feed> *mapper) const
{
    // Another mapper makes another feed of the document: it gets the DOM it expects.
    if (!dynamic_cast<const RSS2Mapper *>(mapper))
        return {};
    const std::shared_ptr<const Varnel::impl::XmlTree> tree = Varnel::impl::DocumentSourceTree::tree(source, QLatin1StringView("rss"));
    if (!tree)
        return {};
    // accept() and fromDomDocument() on the tree: an rss element at the top, its channel.
    const Varnel::impl::XmlNode rss = tree->documentElement().ownerDocument().namedItem(u"rss").toElement();
    if (rss.isNull())
        return {};
    const Varnel::impl::XmlElement channel = rss.namedItem(u"channel").toElement();
    // No channel is an invalid document, which the usual way reports.
    if (channel.isNull())
        return {};
    const impl::TreeSourcePtr shared =
        Varnel::impl::shareTree(source, tree, &Varnel::impl::readThroughDomWith<Parser, RSS2Mapper>);
    const auto document = std::make_shared<const impl::TreeDocument>(channel, shared, source.url());
    return FeedPtr(new FeedRSS2ImplOf<impl::TreeFamily>(document));
}

} // namespace RSS2
} // namespace Varnel
