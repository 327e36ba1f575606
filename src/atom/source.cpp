/*
 * Gives typed access to the feed metadata kept inside an entry. Each call queries the wrapped
 * element again: repeated children become lists of wrappers, single ones become text, a date or a
 * Generator. Lookups use atom1Namespace(), so elements in another namespace are not found.
 * debugInfo() is built from these same accessors.
 */
#include "source.h"

#include "atomtools_p.h"
#include "constants.h"

#include "../core/datetools.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

Source::Source()
    : ElementWrapper()
{
}

Source::Source(const QDomElement &element)
    : ElementWrapper(element)
{
}

QList<Person> Source::authors() const
{
    return impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("author")));
}

QList<Person> Source::contributors() const
{
    return impl::wrapAll<Person>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("contributor")));
}

QList<Category> Source::categories() const
{
    return impl::wrapAll<Category>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("category")));
}

Generator Source::generator() const
{
    return Generator(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("generator")));
}

QString Source::icon() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("icon"));
}

QString Source::logo() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("logo"));
}

QString Source::id() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("id"));
}

QString Source::title() const
{
    // Title, subtitle and rights are text constructs delivered as HTML, hence extractAtomText
    // instead of the plain text lookup that id, icon and logo use.
    return extractAtomText(*this, QStringLiteral("title"));
}

QString Source::subtitle() const
{
    return extractAtomText(*this, QStringLiteral("subtitle"));
}

QString Source::rights() const
{
    return extractAtomText(*this, QStringLiteral("rights"));
}

uint Source::updated() const
{
    // The hint makes parseDate try the ISO reading first and the RFC one only if that gives 0.
    // "2004-05-12T10:30:00Z" yields 1084357800; a bare "2004-05-12" is pinned to noon UTC,
    // 1084363200.
    return parseDate(extractElementTextNS(atom1Namespace(), QStringLiteral("updated")), ISO8601);
}

QList<Link> Source::links() const
{
    return impl::wrapAll<Link>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("link")));
}

QString Source::debugInfo() const
{
    QString info = impl::dumpBegin("Source");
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
    // Both lists hold Person objects, whose dumps look alike; these headings are what tells
    // authors from contributors.
    info += impl::dumpBegin("Authors");
    impl::appendDumps(info, authors());
    info += impl::dumpBegin("Contributors");
    impl::appendDumps(info, contributors());
    info += impl::dumpEnd("Source");
    return info;
}

} // namespace Atom
} // namespace Varnel
