/*
 * Reads an Atom feed element from the DOM, with accessors searching its Atom 1.0 children afresh
 * on every call and returning new wrappers or converted values. The class adds no stored field to
 * the wrapped element, so a caller that needs a value repeatedly should keep it. entries() ties
 * the feed to its entries by copying the feed's authors into each one, and unhandledElements()
 * yields the children from which DomFamily builds the additional properties.
 */
#include "feeddocument.h"

#include "atomtools_p.h"
#include "rules_p.h"
#include "constants.h"

#include "../core/datetools.h"
#include "../core/documentvisitor.h"

namespace Varnel {
namespace Atom {


FeedDocument::FeedDocument()
    : SpecificDocument()
    , ElementWrapper()
{
}

FeedDocument::FeedDocument(const QDomElement &element)
    : SpecificDocument()
    , ElementWrapper(element)
{
}

FeedDocument::~FeedDocument() = default;

bool FeedDocument::accept(DocumentVisitor *visitor)
{
    // A null visitor is tolerated and gives false, which a caller cannot tell from a visit that
    // returned false.
    return visitor ? visitor->visitAtomFeedDocument(this) : false;
}

bool FeedDocument::isValid() const
{
    return !isNull();
}

QList<Person> FeedDocument::authors() const
{
    return impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("author")));
}

QList<Person> FeedDocument::contributors() const
{
    return impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("contributor")));
}

QList<Category> FeedDocument::categories() const
{
    return impl::wrapAll<Category>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("category")));
}

Generator FeedDocument::generator() const
{
    return Generator(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("generator")));
}

QString FeedDocument::icon() const
{
    return impl::feedIcon(*this);
}

QString FeedDocument::logo() const
{
    return impl::feedLogo(*this);
}

QString FeedDocument::id() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("id"));
}

QString FeedDocument::title() const
{
    return impl::atomTextOf(*this, QStringLiteral("title"));
}

QString FeedDocument::subtitle() const
{
    return impl::atomTextOf(*this, QStringLiteral("subtitle"));
}

QString FeedDocument::rights() const
{
    return impl::atomTextOf(*this, QStringLiteral("rights"));
}

uint FeedDocument::updated() const
{
    return impl::atomDate(*this, QStringLiteral("updated"));
}

QList<Link> FeedDocument::links() const
{
    return impl::wrapAll<Link>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("link")));
}

QList<Entry> FeedDocument::entries() const
{
    const QList<QDomElement> elements = elementsByTagNameNS(atom1Namespace(), QStringLiteral("entry"));
    // Read once before the loop because authors() searches the DOM on every call; for 50 entries
    // that is one search in place of 50.
    const QList<Person> feedAuthors = authors();
    QList<Entry> list;
    list.reserve(elements.size());
    for (const QDomElement &e : elements) {
        Entry entry(e);
        // A new Entry has no feed authors, so without this call an entry with none of its own and
        // none in its source would return an empty list. It has to come before append(), which
        // stores a copy.
        entry.setFeedAuthors(feedAuthors);
        list.append(entry);
    }
    return list;
}

QList<QDomElement> FeedDocument::unhandledElements() const
{
    // TreeFamily::feedProperties() tests against the same set, so both families agree on which
    // children count as unhandled.
    return impl::unhandledChildren(element(), impl::handledFeedElements());
}

QString FeedDocument::debugInfo() const
{
    QString info = impl::dumpBegin("FeedDocument");
    impl::appendNonEmpty(info, "title: #", title());
    impl::appendNonEmpty(info, "subtitle: #", subtitle());
    impl::appendNonEmpty(info, "id: #", id());
    impl::appendNonEmpty(info, "rights: #", rights());
    impl::appendNonEmpty(info, "icon: #", icon());
    impl::appendNonEmpty(info, "logo: #", logo());
    const Generator gen = generator();
    if (!gen.isNull())
        info += gen.debugInfo();
    impl::appendDate(info, "updated: #", updated());
    impl::appendDumps(info, links());
    impl::appendDumps(info, categories());
    info += impl::dumpBegin("Authors");
    impl::appendDumps(info, authors());
    info += impl::dumpBegin("Contributors");
    impl::appendDumps(info, contributors());
    impl::appendDumps(info, entries());
    info += impl::dumpEnd("FeedDocument");
    return info;
}

} // namespace Atom
} // namespace Varnel
