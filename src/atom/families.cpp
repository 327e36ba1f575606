#include "families_p.h"

#include "mappinghelpers_p.h"

#include "../core/feed.h"
#include "../core/item.h"

namespace Varnel {
namespace Atom {
namespace impl {

QMultiMap<QString, QDomElement> DomFamily::feedProperties(const Document &document)
{
    return AtomMapping::propertiesFromElements(document.unhandledElements());
}

QMultiMap<QString, QDomElement> DomFamily::entryProperties(const Entry &entry)
{
    return AtomMapping::propertiesFromElements(entry.unhandledElements());
}

SpecificDocumentPtr TreeFamily::specificDocument(const DocumentPtr &document)
{
    return document->source()->dom->withFeed([](const Feed &feed) { return feed.specificDocument(); });
}

// The properties are DOM elements, so they come from the DOM of the same bytes; most
// feeds and entries have none, and the tree tells so without that DOM being built.
QMultiMap<QString, QDomElement> TreeFamily::feedProperties(const Document &document)
{
    if (!anyUnhandled(document.children(), handledFeedElements()))
        return {};
    return document.source()->dom->withFeed([](const Feed &feed) { return feed.additionalProperties(); });
}

SpecificItemPtr TreeFamily::specificItem(const Entry &entry)
{
    return entry.source()->dom->withItem(entry.index(), [](const Varnel::Item &i) { return i.specificItem(); });
}

QMultiMap<QString, QDomElement> TreeFamily::entryProperties(const Entry &entry)
{
    if (!anyUnhandled(entry.children(), handledEntryElements()))
        return {};
    return entry.source()->dom->withItem(entry.index(), [](const Varnel::Item &i) { return i.additionalProperties(); });
}

} // namespace impl
} // namespace Atom
} // namespace Varnel
