/*
 * Reads one Atom entry from its DOM element: accessors look up the matching Atom 1.0 children on
 * every call and wrap or convert them, so this class caches nothing it reads. The one value it
 * keeps beside the element is the list of feed authors, which FeedDocument::entries() sets after
 * construction and authors() falls back on. Children outside the handled set come out through
 * unhandledElements().
 */
#include "entry.h"

#include "atomtools_p.h"
#include "rules_p.h"
#include "constants.h"

#include "../core/datetools.h"
#include "../core/specificitemvisitor.h"

namespace Varnel {
namespace Atom {


Entry::Entry()
    : ElementWrapper()
{
}

Entry::Entry(const QDomElement &element)
    : ElementWrapper(element)
{
}

Entry::~Entry() = default;

void Entry::setFeedAuthors(const QList<Person> &feedAuthors)
{
    m_feedAuthors = feedAuthors;
}

QList<Person> Entry::authors() const
{
    // The source is passed as a lambda, so it is looked up only if entryAuthorsOf() calls for it.
    // With no author in the entry, A in its source and B in m_feedAuthors, the result is A; B is
    // returned only when the source has none either.
    return impl::entryAuthorsOf(
        impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("author"))),
        [this] { return source().authors(); }, m_feedAuthors);
}

QList<Person> Entry::contributors() const
{
    return impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("contributor")));
}

QList<Category> Entry::categories() const
{
    return impl::wrapAll<Category>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("category")));
}

Source Entry::source() const
{
    return Source(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("source")));
}

QString Entry::id() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("id"));
}

QString Entry::title() const
{
    return impl::atomTextOf(*this, QStringLiteral("title"));
}

QString Entry::summary() const
{
    return impl::atomTextOf(*this, QStringLiteral("summary"));
}

QString Entry::rights() const
{
    return extractAtomText(*this, QStringLiteral("rights"));
}

uint Entry::published() const
{
    return impl::atomDate(*this, QStringLiteral("published"));
}

uint Entry::updated() const
{
    return impl::atomDate(*this, QStringLiteral("updated"));
}

Content Entry::content() const
{
    return Content(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("content")));
}

QList<Link> Entry::links() const
{
    return impl::wrapAll<Link>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("link")));
}

QList<QDomElement> Entry::unhandledElements() const
{
    // TreeFamily::entryProperties() tests against the same set to decide whether it needs the DOM,
    // so a name added there drops out of the additional properties of both families.
    return impl::unhandledChildren(element(), impl::handledEntryElements());
}

bool Entry::accept(SpecificItemVisitor *visitor)
{
    return visitor ? visitor->visitAtomEntry(this) : false;
}

QString Entry::debugInfo() const
{
    QString info = impl::dumpBegin("Entry");
    impl::appendNonEmpty(info, "title: #", title());
    impl::appendNonEmpty(info, "summary: #", summary());
    impl::appendNonEmpty(info, "id: #", id());
    // Held in a local so that the null test and the dump share one lookup.
    const Content cont = content();
    if (!cont.isNull())
        info += cont.debugInfo();
    impl::appendNonEmpty(info, "rights: #", rights());
    impl::appendDate(info, "updated: #", updated());
    impl::appendDate(info, "published: #", published());
    impl::appendDumps(info, links());
    impl::appendDumps(info, categories());
    info += impl::dumpBegin("Authors");
    impl::appendDumps(info, authors());
    info += impl::dumpBegin("Contributors");
    impl::appendDumps(info, contributors());
    const Source src = source();
    if (!src.isNull())
        info += src.debugInfo();
    info += impl::dumpEnd("Entry");
    return info;
}

} // namespace Atom
} // namespace Varnel
