#include "itematomimpl_p.h"

#include "atomtools_p.h"
#include "categoryatomimpl_p.h"
#include "constants.h"
#include "enclosureatomimpl_p.h"
#include "mappinghelpers_p.h"

#include "../core/md5_p.h"
#include "../core/modulefields_p.h"
#include "../core/category_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

ItemAtomImpl::ItemAtomImpl(const Atom::Entry &entry, const QString &documentUrl)
    : ItemAtomImpl(entry, QSharedPointer<const impl::TypedChannelCache>(), documentUrl)
{
}

ItemAtomImpl::ItemAtomImpl(const Atom::Entry &entry, const QSharedPointer<const impl::TypedChannelCache> &feed,
                           const QString &documentUrl)
    : m_entry(entry)
    , m_typed(entry, feed)
    , m_documentUrl(documentUrl)
{
}

SpecificItemPtr ItemAtomImpl::specificItem() const
{
    return SpecificItemPtr(new Atom::Entry(m_entry));
}

QString ItemAtomImpl::title() const
{
    return m_entry.title();
}

QString ItemAtomImpl::link() const
{
    return AtomMapping::alternateLink(m_entry.elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link")));
}

QString ItemAtomImpl::description() const
{
    const QString summary = m_entry.summary();
    if (!summary.isEmpty())
        return summary;
    // Video sites describe their entries in Media RSS only.
    const QString description = impl::moduleDescription(m_entry);
    return description.isEmpty() ? summary : normalize(description);
}

QString ItemAtomImpl::content() const
{
    const Atom::Content c = m_entry.content();
    if (c.isNull())
        return QString();
    return c.asString();
}

uint ItemAtomImpl::datePublished() const
{
    const uint published = m_entry.published();
    if (published != 0)
        return published;
    const uint updated = m_entry.updated();
    return updated != 0 ? updated : impl::dcTermsPublished(m_entry);
}

uint ItemAtomImpl::dateUpdated() const
{
    const uint updated = m_entry.updated();
    if (updated != 0)
        return updated;
    const uint published = m_entry.published();
    return published != 0 ? published : impl::dcTermsUpdated(m_entry);
}

QString ItemAtomImpl::id() const
{
    const QString entryId = m_entry.id();
    if (!entryId.isEmpty())
        return entryId;
    // Without an id the entry is known by its texts, so the same entry gets the same id
    // on every fetch of the feed.
    return QStringLiteral("hash:%1").arg(md5HexDigest(title() + description() + link() + content()));
}

QList<PersonPtr> ItemAtomImpl::authors() const
{
    const QList<PersonPtr> persons = AtomMapping::mapPersons(m_entry.authors(), m_entry.contributors(), m_documentUrl);
    return persons.isEmpty() ? impl::modulePersons(m_entry, false) : persons;
}

QString ItemAtomImpl::language() const
{
    return m_entry.xmlLang();
}

QList<EnclosurePtr> ItemAtomImpl::enclosures() const
{
    const QList<QDomElement> links = m_entry.elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link"));
    QList<EnclosurePtr> list;
    for (const QDomElement &link : links) {
        if (Atom::impl::linkRelation(link) == QLatin1String("enclosure"))
            list.append(EnclosurePtr(new EnclosureAtomImpl(Atom::Link(link))));
    }
    if (!list.isEmpty())
        return list;
    return impl::mediaEnclosures(m_entry);
}

QList<CategoryPtr> ItemAtomImpl::categories() const
{
    const QList<Atom::Category> cats = m_entry.categories();
    QList<CategoryPtr> list;
    list.reserve(cats.size());
    for (const Atom::Category &cat : cats)
        list.append(CategoryPtr(new CategoryAtomImpl(cat)));
    if (!list.isEmpty())
        return impl::distinctCategories(list);
    return impl::distinctCategories(impl::moduleCategories(m_entry));
}

int ItemAtomImpl::commentsCount() const
{
    bool ok = false;
    const int count = m_entry.extractElementTextNS(slashNamespace(), QStringLiteral("comments")).toInt(&ok, 10);
    return ok ? count : -1;
}

QString ItemAtomImpl::commentsLink() const
{
    return QString();
}

QString ItemAtomImpl::commentsFeed() const
{
    return m_entry.extractElementTextNS(commentApiNamespace(), QStringLiteral("commentRss"));
}

QString ItemAtomImpl::commentPostUri() const
{
    return m_entry.extractElementTextNS(commentApiNamespace(), QStringLiteral("comment"));
}

QMultiMap<QString, QDomElement> ItemAtomImpl::additionalProperties() const
{
    return AtomMapping::propertiesFromElements(m_entry.unhandledElements());
}

ItunesItem ItemAtomImpl::itunes() const
{
    return m_typed.values().itunes;
}

MediaItem ItemAtomImpl::media() const
{
    return m_typed.values().media;
}

PodcastItem ItemAtomImpl::podcast() const
{
    return m_typed.values().podcast;
}

QString ItemAtomImpl::baseUrl(Field field) const
{
    static const QString names[] = {QStringLiteral("title"), QStringLiteral("summary"), QStringLiteral("content")};
    return impl::childBase(m_entry.element(), Atom::atom1Namespace(), names[field], m_documentUrl);
}

} // namespace Varnel
