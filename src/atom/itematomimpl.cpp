/*
 * Answers the questions of the abstract Item from one Atom entry, for the two families
 * instantiated at the end. Texts, dates, links and persons are read from m_entry on each call,
 * while itunes(), media() and podcast() take their parts from the values m_typed holds. Where an
 * extension module can stand in for an Atom element, the module is asked only after Atom gives
 * nothing, so one result never mixes the two. For an entry without an id, id() is computed from
 * four of the other accessors.
 */
#include "itematomimpl_p.h"

#include "atomtools_p.h"
#include "categoryatomimpl_p.h"
#include "constants.h"
#include "enclosureatomimpl_p.h"
#include "mappinghelpers_p.h"
#include "rules_p.h"

#include "../core/md5_p.h"
#include "../core/modulefields_p.h"
#include "../core/category_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

template<typename Family>
ItemAtomImplOf<Family>::ItemAtomImplOf(const typename Family::Entry &entry, const QString &documentUrl,
                                       const QSharedPointer<const typename Family::ChannelTyped> &feed)
    : m_entry(entry)
    , m_documentUrl(documentUrl)
    , m_typed(entry, feed)
{
}

template<typename Family>
SpecificItemPtr ItemAtomImplOf<Family>::specificItem() const
{
    return Family::specificItem(m_entry);
}

template<typename Family>
QString ItemAtomImplOf<Family>::title() const
{
    return m_entry.title();
}

template<typename Family>
QString ItemAtomImplOf<Family>::link() const
{
    return Atom::impl::alternateLinkOf(m_entry.elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link")));
}

// Only the module text passes through normalize(); the entry's own summary is returned as it is.
template<typename Family>
QString ItemAtomImplOf<Family>::description() const
{
    const QString summary = m_entry.summary();
    if (!summary.isEmpty())
        return summary;
    // Video sites describe their entries in Media RSS only.
    const QString description = impl::moduleDescription(m_entry);
    return description.isEmpty() ? summary : normalize(description);
}

template<typename Family>
QString ItemAtomImplOf<Family>::content() const
{
    const auto c = m_entry.content();
    if (c.isNull())
        return QString();
    return c.asString();
}

// Zero means "no date" at each step. With published 0 and updated 1700000000 the result is
// 1700000000, and dcterms is read only when both are 0.
template<typename Family>
uint ItemAtomImplOf<Family>::datePublished() const
{
    const uint published = m_entry.published();
    if (published != 0)
        return published;
    const uint updated = m_entry.updated();
    return updated != 0 ? updated : impl::dcTermsPublished(m_entry);
}

template<typename Family>
uint ItemAtomImplOf<Family>::dateUpdated() const
{
    const uint updated = m_entry.updated();
    if (updated != 0)
        return updated;
    const uint published = m_entry.published();
    return published != 0 ? published : impl::dcTermsUpdated(m_entry);
}

// The hash covers the results of this class's accessors, fallbacks included, joined without
// separators: title "A", description "B", an empty link and content "C" hash as "ABC". Changing
// that order, or what any of the four returns, changes the id of entries that have none of their
// own.
template<typename Family>
QString ItemAtomImplOf<Family>::id() const
{
    const QString entryId = m_entry.id();
    if (!entryId.isEmpty())
        return entryId;
    // Without an id the entry is known by its texts, so the same entry gets the same id
    // on every fetch of the feed.
    return QStringLiteral("hash:%1").arg(md5HexDigest(title() + description() + link() + content()));
}

template<typename Family>
QList<PersonPtr> ItemAtomImplOf<Family>::authors() const
{
    const QList<PersonPtr> persons = AtomMapping::mapPersons(m_entry.authors(), m_entry.contributors(), m_documentUrl);
    // A contributor alone makes the list non-empty and so keeps the module persons out.
    return persons.isEmpty() ? impl::modulePersons(m_entry, false) : persons;
}

template<typename Family>
QString ItemAtomImplOf<Family>::language() const
{
    return m_entry.xmlLang();
}

template<typename Family>
QList<EnclosurePtr> ItemAtomImplOf<Family>::enclosures() const
{
    const auto links = m_entry.elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link"));
    QList<EnclosurePtr> list;
    for (const auto &link : links) {
        // The relation is tested on the bare element, so the family's link object is built only
        // for a match.
        if (Atom::impl::linkRelationOf(link) == QLatin1String("enclosure"))
            list.append(EnclosurePtr(new EnclosureAtomImplOf<Family>(Family::linkOf(m_entry, link))));
    }
    if (!list.isEmpty())
        return list;
    return impl::mediaEnclosures(m_entry);
}

template<typename Family>
QList<CategoryPtr> ItemAtomImplOf<Family>::categories() const
{
    // One Atom category is enough to keep the module categories out. Duplicates are dropped from
    // whichever list is used.
    const auto cats = m_entry.categories();
    QList<CategoryPtr> list;
    list.reserve(cats.size());
    for (const auto &cat : cats)
        list.append(CategoryPtr(new CategoryAtomImplOf<Family>(cat)));
    if (!list.isEmpty())
        return impl::distinctCategories(list);
    return impl::distinctCategories(impl::moduleCategories(m_entry));
}

template<typename Family>
int ItemAtomImplOf<Family>::commentsCount() const
{
    bool ok = false;
    // A missing element reads as an empty string, which toInt() rejects just as it does "many" or
    // a number beyond int; "12" gives 12, and "0" stays a real count apart from -1.
    const int count = m_entry.extractElementTextNS(slashNamespace(), QStringLiteral("comments")).toInt(&ok, 10);
    return ok ? count : -1;
}

template<typename Family>
QString ItemAtomImplOf<Family>::commentsLink() const
{
    return QString();
}

template<typename Family>
QString ItemAtomImplOf<Family>::commentsFeed() const
{
    return m_entry.extractElementTextNS(commentApiNamespace(), QStringLiteral("commentRss"));
}

template<typename Family>
QString ItemAtomImplOf<Family>::commentPostUri() const
{
    return m_entry.extractElementTextNS(commentApiNamespace(), QStringLiteral("comment"));
}

template<typename Family>
QMultiMap<QString, QDomElement> ItemAtomImplOf<Family>::additionalProperties() const
{
    return Family::entryProperties(m_entry);
}

template<typename Family>
ItunesItem ItemAtomImplOf<Family>::itunes() const
{
    return m_typed.values().itunes;
}

template<typename Family>
MediaItem ItemAtomImplOf<Family>::media() const
{
    return m_typed.values().media;
}

template<typename Family>
PodcastItem ItemAtomImplOf<Family>::podcast() const
{
    return m_typed.values().podcast;
}

template<typename Family>
QString ItemAtomImplOf<Family>::baseUrl(Field field) const
{
    // Indexed by the value of @p field, so the order must match the enumerators of Field, and a
    // new enumerator needs its element name here.
    static const QString names[] = {QStringLiteral("title"), QStringLiteral("summary"), QStringLiteral("content")};
    return impl::childBase(m_entry.element(), Atom::atom1Namespace(), names[field], m_documentUrl);
}

// The member bodies are in this source file, so other files can link only to the families
// instantiated here; another family needs its own line.
template class ItemAtomImplOf<Atom::impl::DomFamily>;
template class ItemAtomImplOf<Atom::impl::TreeFamily>;

} // namespace Varnel
