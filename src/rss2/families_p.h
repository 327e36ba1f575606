#ifndef VARNEL_RSS2_FAMILIES_P_H
#define VARNEL_RSS2_FAMILIES_P_H

// Internal: the two sets of RSS 2 classes the mapping (FeedRSS2Impl and its items,
// categories, enclosures and images) is written over: the public DOM-backed classes, and
// their counterparts over the streaming read's element tree, whose specific objects and
// additional properties come from the DOM read on first use.
// The typed values are read from the tree by the same readers. Not installed.

#include "category.h"
#include "document.h"
#include "enclosure.h"
#include "handlednames_p.h"
#include "image.h"
#include "item.h"
#include "treemodel_p.h"

#include "../core/typedreaders_p.h"

#include <QMultiMap>
#include <QSharedPointer>


namespace Varnel {
namespace RSS2 {
namespace impl {

/** The public classes over the DOM. */
struct DomFamily
{
    using Document = RSS2::Document;
    using Item = RSS2::Item;
    using Category = RSS2::Category;
    using Enclosure = RSS2::Enclosure;
    using Image = RSS2::Image;
    using DocumentPtr = QSharedPointer<RSS2::Document>;
    using ChannelTyped = Varnel::impl::TypedChannelCache;
    using ItemTyped = Varnel::impl::TypedItemCache;

    static SpecificDocumentPtr specificDocument(const DocumentPtr &document) { return document; }
    static QMultiMap<QString, QDomElement> channelProperties(const Document &document)
    {
        return unhandledProperties(document, handledChannelNames());
    }
    static SpecificItemPtr specificItem(const Item &item) { return QSharedPointer<RSS2::Item>::create(item); }
    static QMultiMap<QString, QDomElement> itemProperties(const Item &item)
    {
        return unhandledProperties(item, handledItemNames());
    }
};

/** The classes over the element tree. */
struct TreeFamily
{
    using Document = TreeDocument;
    using Item = TreeItem;
    using Category = TreeCategory;
    using Enclosure = TreeEnclosure;
    using Image = TreeImage;
    using DocumentPtr = std::shared_ptr<const TreeDocument>;
    using ChannelTyped = Varnel::impl::TreeChannelTyped;
    using ItemTyped = Varnel::impl::TreeItemTyped;

    static SpecificDocumentPtr specificDocument(const DocumentPtr &document);
    static QMultiMap<QString, QDomElement> channelProperties(const Document &document);
    static SpecificItemPtr specificItem(const Item &item);
    static QMultiMap<QString, QDomElement> itemProperties(const Item &item);
};

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_FAMILIES_P_H
