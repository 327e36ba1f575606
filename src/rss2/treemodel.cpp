/*
 * Builds the lists of child wrappers for a channel and for an item, handing each child its
 * parent's source.
 */
#include "treemodel_p.h"

namespace Varnel {
namespace RSS2 {
namespace impl {

QList<TreeCategory> TreeDocument::categories() const
{
    return Varnel::impl::wrapAllOn<TreeCategory>(plainChildren(*this, QStringLiteral("category")), source());
}

QList<TreeItem> TreeDocument::items() const
{
    const QList<Varnel::impl::XmlElement> elements = plainChildren(*this, QStringLiteral("item"));
    // One copy of the channel serves the whole list, so the items stay usable after this object is
    // gone; the copy shares m_format with it.
    const auto document = std::make_shared<const TreeDocument>(*this);
    QList<TreeItem> list;
    list.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i)
        list.append(TreeItem(elements.at(i), document, i));
    return list;
}

QList<TreeCategory> TreeItem::categories() const
{
    return Varnel::impl::wrapAllOn<TreeCategory>(itemChildren(*this, QStringLiteral("category")), source());
}

QList<TreeEnclosure> TreeItem::enclosures() const
{
    return Varnel::impl::wrapAllOn<TreeEnclosure>(itemChildren(*this, QStringLiteral("enclosure")), source());
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel
