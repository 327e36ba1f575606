#include "families_p.h"

namespace Varnel {
namespace RSS2 {
namespace impl {

SpecificDocumentPtr TreeFamily::specificDocument(const DocumentPtr &document)
{
    return document->source()->dom->withFeed([](const Feed &feed) { return feed.specificDocument(); });
}

// The properties are DOM elements, so they come from the DOM of the same bytes; most
// channels and items have none, and the tree tells so without that DOM being built.
QMultiMap<QString, QDomElement> TreeFamily::channelProperties(const Document &document)
{
    if (!hasUnhandledChildren(document, handledChannelNames()))
        return {};
    return document.source()->dom->withFeed([](const Feed &feed) { return feed.additionalProperties(); });
}

SpecificItemPtr TreeFamily::specificItem(const Item &item)
{
    return item.source()->dom->withItem(item.index(), [](const Varnel::Item &i) { return i.specificItem(); });
}

QMultiMap<QString, QDomElement> TreeFamily::itemProperties(const Item &item)
{
    if (!hasUnhandledChildren(item, handledItemNames()))
        return {};
    return item.source()->dom->withItem(item.index(), [](const Varnel::Item &i) { return i.additionalProperties(); });
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel
