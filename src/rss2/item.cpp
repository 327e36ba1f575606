/*
 * Reads an RSS 2 item from its DOM element. Most accessors pass the item to a shared rule function
 * in impl, some together with the owning document; the repeated children are wrapped as Category
 * or Enclosure objects on each call. The document pointer and the date memo sit in a Private
 * object that copies of an item share. A separate list of handled names decides which children
 * unhandledElements() leaves out.
 */
#include "item.h"

#include "category.h"
#include "document.h"
#include "dumphelpers_p.h"
#include "enclosure.h"
#include "handlednames_p.h"
#include "plainnames_p.h"
#include "rules_p.h"
#include "source.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/linkresolver_p.h"
#include "../core/namespaces.h"
#include "../core/specificitemvisitor.h"
#include "../core/tools.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

// Copying an Item copies only the pointer to this object, so a change made through one copy is
// seen by the others.
class Item::Private
{
public:
    // Keeps the document alive as long as an item refers to it. It may be null, which link()
    // allows for.
    QSharedPointer<Document> document;
    // Handed to itemPubDate() on each pubDate() call; copies of an item use the same memo.
    impl::DateMemo date;
};

namespace impl {

// A name added here disappears from unhandledElements() and from the item's additional properties,
// so add one only together with an accessor that reads it.
const QList<HandledName> &handledItemNames()
{
    // Built on the first call and kept, so the returned reference stays valid; the language makes
    // this initialisation thread-safe.
    static const QList<HandledName> names = [] {
        return QList<HandledName>{
            {QString(), QStringLiteral("title")},
            {QString(), QStringLiteral("link")},
            {QString(), QStringLiteral("description")},
            {QString(), QStringLiteral("pubDate")},
            {QString(), QStringLiteral("expirationDate")},
            {QString(), QStringLiteral("rating")},
            {QString(), QStringLiteral("source")},
            {QString(), QStringLiteral("guid")},
            {QString(), QStringLiteral("comments")},
            {QString(), QStringLiteral("author")},
            {dublinCoreNamespace(), QStringLiteral("date")},
        };
    }();
    return names;
}

} // namespace impl

Item::Item(const QDomElement &element, const QSharedPointer<Document> &document)
    : ElementWrapper(element)
    , d(QSharedPointer<Private>::create())
{
    d->document = document;
}

Item::Item(const Item &other) = default;
Item::~Item() = default;
Item &Item::operator=(const Item &other) = default;

bool Item::accept(SpecificItemVisitor *visitor)
{
    // The visitor is dereferenced unchecked and must not be null; its result is passed back to the
    // caller.
    return visitor->visitRSS2Item(this);
}

QString Item::rawTitle() const
{
    return impl::itemRawTitle(*this);
}

QString Item::title() const
{
    // The rule function gets a raw pointer, which is null for an item without a document; d keeps
    // the document alive during the call.
    return impl::itemTitle(*this, d->document.data());
}

QString Item::link() const
{
    const Document *document = d->document.data();
    // The base is passed as a function, so itemLinkBase() runs only if itemLink() asks for it.
    // Without a document the base is a null string.
    return impl::itemLink(*this, [document] { return document ? document->itemLinkBase() : QString(); });
}

QString Item::rawDescription() const
{
    return impl::itemRawDescription(*this);
}

QString Item::description() const
{
    return impl::itemDescription(*this, d->document.data());
}

QString Item::content() const
{
    return impl::itemContent(*this);
}

QString Item::author() const
{
    const QString author = impl::plainText(*this, QStringLiteral("author"));
    // The test is for null, not empty: an author text that is empty but not null is returned as it
    // is and stops the fallback to dc:creator.
    if (!author.isNull())
        return author;
    return extractElementTextNS(dublinCoreNamespace(), QStringLiteral("creator"));
}

QString Item::comments() const
{
    return impl::itemComments(*this);
}

QString Item::guid() const
{
    return impl::itemGuid(*this);
}

bool Item::guidIsPermaLink() const
{
    return impl::itemGuidIsPermaLink(*this);
}

uint Item::pubDate() const
{
    return impl::itemPubDate(*this, d->date);
}

namespace {

// Builds a T from each child that itemChildren() returns, in the order given; T needs a
// constructor taking a QDomElement.
template<typename T>
QList<T> wrappedChildren(const ElementWrapper &parent, const QString &name)
{
    QList<T> list;
    // The conversion is spelled out because Enclosure's constructor is explicit, so append(e)
    // would not compile.
    for (const QDomElement &e : impl::itemChildren(parent, name))
        list.append(T(e));
    return list;
}

} // namespace

QList<Category> Item::categories() const
{
    return wrappedChildren<Category>(*this, QStringLiteral("category"));
}

QList<Enclosure> Item::enclosures() const
{
    return wrappedChildren<Enclosure>(*this, QStringLiteral("enclosure"));
}

Source Item::source() const
{
    // Returns an object even when the item has no source child, so callers must test isNull() as
    // debugInfo() does.
    return Source(impl::plainChild(*this, QStringLiteral("source")));
}

QList<QDomElement> Item::unhandledElements() const
{
    return impl::unhandledChildren(*this, impl::handledItemNames());
}

QString Item::debugInfo() const
{
    QString info = impl::dumpBegin("Item");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "content: #", content());
    impl::appendPresentField(info, "author: #", author());
    impl::appendPresentField(info, "comments: #", comments());
    impl::appendPresentField(info, "pubDate: #", dateTimeToString(pubDate()));
    impl::appendPresentField(info, "guid: #", guid());
    if (guidIsPermaLink())
        info += QLatin1String("guid is PL: #true#\n");

    const Source src = source();
    if (!src.isNull())
        info += src.debugInfo();
    // Held in a const local so that the range-for does not detach the implicitly shared list.
    const QList<Category> categoryList = categories();
    for (const Category &c : categoryList)
        info += c.debugInfo();
    const QList<Enclosure> enclosureList = enclosures();
    for (const Enclosure &e : enclosureList)
        info += e.debugInfo();

    info += impl::dumpEnd("Item");
    return info;
}

} // namespace RSS2
} // namespace Varnel
