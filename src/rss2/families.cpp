#include "families_p.h"

namespace Varnel {
namespace RSS2 {
namespace impl {

const Varnel::impl::ChannelTypedValues &TreeChannelTyped::values() const
{
    if (!m_values) {
        m_values = std::make_unique<Varnel::impl::ChannelTypedValues>(
            m_source->dom->withFeed([](const Feed &feed) {
                return Varnel::impl::ChannelTypedValues{feed.itunes(), feed.media(), feed.podcast()};
            }));
    }
    return *m_values;
}

const Varnel::impl::ItemTypedValues &TreeItemTyped::values() const
{
    if (!m_values) {
        m_values = std::make_unique<Varnel::impl::ItemTypedValues>(
            m_source->dom->withItem(m_index, [](const Varnel::Item &item) {
                return Varnel::impl::ItemTypedValues{item.itunes(), item.media(), item.podcast()};
            }));
    }
    return *m_values;
}

SpecificDocumentPtr TreeFamily::specificDocument(const DocumentPtr &document)
{
    return document->source()->dom->withFeed([](const Feed &feed) { return feed.specificDocument(); });
}

QMultiMap<QString, QDomElement> TreeFamily::channelProperties(const Document &document)
{
    return document.source()->dom->withFeed([](const Feed &feed) { return feed.additionalProperties(); });
}

SpecificItemPtr TreeFamily::specificItem(const Item &item)
{
    return item.source()->dom->withItem(item.index(), [](const Varnel::Item &i) { return i.specificItem(); });
}

QMultiMap<QString, QDomElement> TreeFamily::itemProperties(const Item &item)
{
    return item.source()->dom->withItem(item.index(), [](const Varnel::Item &i) { return i.additionalProperties(); });
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel
