#include "families_p.h"

namespace Varnel {
namespace RSS2 {
namespace impl {

const Varnel::impl::ChannelTypedValues &TreeChannelTyped::values() const
{
    if (!m_values)
        m_values = std::make_unique<Varnel::impl::ChannelTypedValues>(
            Varnel::impl::readChannelTypedValues(m_channel.children()));
    return *m_values;
}

const Varnel::impl::ItemTypedValues &TreeItemTyped::values() const
{
    if (!m_values) {
        // Filled where they stay, as the DOM's cache does.
        auto values = std::make_unique<Varnel::impl::ItemTypedValues>();
        // The feed hands every item its channel's values; an item of no feed inherits nothing.
        Varnel::impl::readItemTypedValues(m_item.children(), m_channel ? m_channel->values().media : MediaDetails(),
                                          *values);
        m_values = std::move(values);
    }
    return *m_values;
}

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
