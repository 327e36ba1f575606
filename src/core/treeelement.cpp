#include "treeelement_p.h"

namespace Varnel {
namespace impl {

const ChannelTypedValues &TreeChannelTyped::values() const
{
    if (!m_values)
        m_values = std::make_unique<ChannelTypedValues>(readChannelTypedValues(m_channel.children()));
    return *m_values;
}

const ItemTypedValues &TreeItemTyped::values() const
{
    if (!m_values) {
        // Filled where they stay, as the DOM's cache does.
        auto values = std::make_unique<ItemTypedValues>();
        // The feed hands every item its channel's values; an item of no feed inherits nothing.
        readItemTypedValues(m_item.children(), m_channel ? m_channel->values().media : MediaDetails(), *values);
        m_values = std::move(values);
    }
    return *m_values;
}

} // namespace impl
} // namespace Varnel
