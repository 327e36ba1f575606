#ifndef VARNEL_CORE_TREEELEMENT_P_H
#define VARNEL_CORE_TREEELEMENT_P_H

// Internal: what the format classes over the streaming read's element tree share: the
// tree and the DOM read behind it, an element that keeps both alive, and the typed
// extension values read from the tree by the DOM's readers. Not installed.

#include "documentsource.h"
#include "documentsource_p.h"
#include "lazydom_p.h"
#include "specificdocument.h"
#include "treewrapper_p.h"
#include "typedreaders_p.h"
#include "xmltree_p.h"

#include <QList>
#include <QSharedPointer>

#include <memory>

namespace Varnel {
namespace impl {

/** What every object on one tree shares: the tree itself and the DOM read behind it. */
struct TreeSource
{
    std::shared_ptr<const XmlTree> tree;
    std::shared_ptr<const LazyDomFeed> dom;
};

using TreeSourcePtr = std::shared_ptr<const TreeSource>;

/** The feed the collection gives for @p source through the DOM, with the library's parser @p P and mapper @p M. */
template<typename P, typename M>
FeedPtr readThroughDomWith(const DocumentSource &source)
{
    const SpecificDocumentPtr doc = P().parse(source);
    if (!doc || !doc->isValid())
        return FeedPtr();
    doc->setDocumentUrl(source.url());
    return M().map(doc);
}

/**
 * What the objects on @p tree, the tree of @p source, share, with the DOM @p read gives
 * behind it; the source gives its tree up, which the feed now holds.
 */
inline TreeSourcePtr shareTree(const DocumentSource &source, const std::shared_ptr<const XmlTree> &tree,
                               LazyDomFeed::Reader read)
{
    auto shared = std::make_shared<TreeSource>();
    shared->tree = tree;
    shared->dom = std::make_shared<const LazyDomFeed>(source, read);
    DocumentSourceTree::release(source);
    return shared;
}

/** An element of the tree, keeping the tree alive. */
class TreeElement : public TreeWrapper
{
public:
    TreeElement() = default;
    TreeElement(const XmlElement &element, const TreeSourcePtr &source)
        : TreeWrapper(element)
        , m_source(source)
    {
    }
    const TreeSourcePtr &source() const { return m_source; }

private:
    TreeSourcePtr m_source;
};

/** One T per element of @p elements, each on @p source's tree. */
template<typename T>
QList<T> wrapAllOn(const QList<XmlElement> &elements, const TreeSourcePtr &source)
{
    QList<T> list;
    list.reserve(elements.size());
    for (const XmlElement &e : elements)
        list.append(T(e, source));
    return list;
}

/** A channel's (or feed's) typed values, read from the tree by the DOM's readers when first asked for. */
class TreeChannelTyped
{
public:
    explicit TreeChannelTyped(const TreeElement &channel) : m_channel(channel) {}
    const ChannelTypedValues &values() const;

private:
    TreeElement m_channel;
    mutable std::unique_ptr<ChannelTypedValues> m_values;
};

/** An item's typed values, read the same way, its media inheriting the channel's. */
class TreeItemTyped
{
public:
    TreeItemTyped(const TreeElement &item, const QSharedPointer<const TreeChannelTyped> &channel)
        : m_item(item)
        , m_channel(channel)
    {
    }
    const ItemTypedValues &values() const;

private:
    TreeElement m_item;
    QSharedPointer<const TreeChannelTyped> m_channel;
    mutable std::unique_ptr<ItemTypedValues> m_values;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_TREEELEMENT_P_H
