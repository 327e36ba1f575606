#include "feedatomimpl_p.h"

#include "categoryatomimpl_p.h"
#include "constants.h"
#include "feeddocument.h"
#include "imageatomimpl_p.h"
#include "itematomimpl_p.h"
#include "mappinghelpers_p.h"

#include "../core/modulefields_p.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

FeedAtomImpl::FeedAtomImpl(QSharedPointer<Atom::FeedDocument> doc)
    : m_doc(doc ? doc : QSharedPointer<Atom::FeedDocument>(new Atom::FeedDocument))
    , m_typed(QSharedPointer<const impl::TypedChannelCache>::create(static_cast<const ElementWrapper &>(*m_doc)))
{
}

SpecificDocumentPtr FeedAtomImpl::specificDocument() const
{
    return m_doc;
}

QList<ItemPtr> FeedAtomImpl::items() const
{
    const QList<Atom::Entry> entries = m_doc->entries();
    QList<ItemPtr> list;
    list.reserve(entries.size());
    for (const Atom::Entry &entry : entries)
        list.append(ItemPtr(new ItemAtomImpl(entry, m_typed, m_doc->documentUrl())));
    return list;
}

QList<CategoryPtr> FeedAtomImpl::categories() const
{
    const QList<Atom::Category> cats = m_doc->categories();
    QList<CategoryPtr> list;
    list.reserve(cats.size());
    for (const Atom::Category &cat : cats)
        list.append(CategoryPtr(new CategoryAtomImpl(cat)));
    if (!list.isEmpty())
        return list;
    return impl::moduleCategories(*m_doc);
}

QString FeedAtomImpl::title() const
{
    return m_doc->title();
}

QString FeedAtomImpl::link() const
{
    return AtomMapping::alternateLink(m_doc->elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link")));
}

QString FeedAtomImpl::description() const
{
    return m_doc->subtitle();
}

ImagePtr FeedAtomImpl::image() const
{
    const QString logo = m_doc->logo();
    return ImagePtr(new ImageAtomImpl(logo.isEmpty() ? impl::moduleImage(*m_doc) : logo));
}

ImagePtr FeedAtomImpl::icon() const
{
    return ImagePtr(new ImageAtomImpl(m_doc->icon()));
}

QList<PersonPtr> FeedAtomImpl::authors() const
{
    const QList<PersonPtr> persons = AtomMapping::mapPersons(m_doc->authors(), m_doc->contributors(), m_doc->documentUrl());
    return persons.isEmpty() ? impl::modulePersons(*m_doc, true) : persons;
}

QString FeedAtomImpl::language() const
{
    return m_doc->xmlLang();
}

QString FeedAtomImpl::copyright() const
{
    return m_doc->rights();
}

QMultiMap<QString, QDomElement> FeedAtomImpl::additionalProperties() const
{
    return AtomMapping::propertiesFromElements(m_doc->unhandledElements());
}

ItunesFeed FeedAtomImpl::itunes() const
{
    return m_typed->values().itunes;
}

MediaDetails FeedAtomImpl::media() const
{
    return m_typed->values().media;
}

PodcastFeed FeedAtomImpl::podcast() const
{
    return m_typed->values().podcast;
}

QString FeedAtomImpl::baseUrl(Field field) const
{
    static const QString names[] = {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("rights")};
    return impl::childBase(m_doc->element(), Atom::atom1Namespace(), names[field], m_doc->documentUrl());
}

QStringList FeedAtomImpl::hubUrls() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("hub"));
}

QString FeedAtomImpl::selfUrl() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("self")).value(0);
}

} // namespace Varnel
