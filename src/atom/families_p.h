#ifndef VARNEL_ATOM_FAMILIES_P_H
#define VARNEL_ATOM_FAMILIES_P_H

// Internal: the two sets of Atom classes the mapping (FeedAtomImpl and its items,
// categories and enclosures) is written over: the public DOM-backed classes, and their
// counterparts over the streaming read's element tree, whose specific objects and
// additional properties come from the DOM read on first use. Not installed.

#include "category.h"
#include "content.h"
#include "entry.h"
#include "feeddocument.h"
#include "link.h"
#include "person.h"
#include "treemodel_p.h"

#include "../core/specificdocument.h"
#include "../core/specificitem.h"
#include "../core/typedreaders_p.h"

#include <QDomElement>
#include <QMultiMap>
#include <QSharedPointer>

#include <memory>

namespace Varnel {
namespace Atom {
namespace impl {

/** The public classes over the DOM. */
struct DomFamily
{
    using Document = Atom::FeedDocument;
    using Entry = Atom::Entry;
    using Category = Atom::Category;
    using Link = Atom::Link;
    using DocumentPtr = QSharedPointer<Atom::FeedDocument>;
    using ChannelTyped = Varnel::impl::TypedChannelCache;
    using ItemTyped = Varnel::impl::TypedItemCache;

    /** @p document, or an empty, invalid document in place of a null pointer. */
    static DocumentPtr orEmpty(const DocumentPtr &document)
    {
        return document ? document : DocumentPtr(new Atom::FeedDocument);
    }
    static SpecificDocumentPtr specificDocument(const DocumentPtr &document) { return document; }
    static QMultiMap<QString, QDomElement> feedProperties(const Document &document);
    static SpecificItemPtr specificItem(const Entry &entry) { return SpecificItemPtr(new Atom::Entry(entry)); }
    /** The link @p link of @p entry. */
    static Link linkOf(const Entry &, const QDomElement &link) { return Link(link); }
    static QMultiMap<QString, QDomElement> entryProperties(const Entry &entry);
};

/** The classes over the element tree. */
struct TreeFamily
{
    using Document = TreeFeedDocument;
    using Entry = TreeEntry;
    using Category = TreeCategory;
    using Link = TreeLink;
    using DocumentPtr = std::shared_ptr<const TreeFeedDocument>;
    using ChannelTyped = Varnel::impl::TreeChannelTyped;
    using ItemTyped = Varnel::impl::TreeItemTyped;

    static DocumentPtr orEmpty(const DocumentPtr &document) { return document; }
    static SpecificDocumentPtr specificDocument(const DocumentPtr &document);
    static QMultiMap<QString, QDomElement> feedProperties(const Document &document);
    static SpecificItemPtr specificItem(const Entry &entry);
    static QMultiMap<QString, QDomElement> entryProperties(const Entry &entry);
    static Link linkOf(const Entry &entry, const Varnel::impl::XmlElement &link) { return Link(link, entry.source()); }
};

} // namespace impl
} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_FAMILIES_P_H
