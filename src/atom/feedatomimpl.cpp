/*
 * Maps an Atom feed document onto the abstract Feed, written once as a template over the DOM
 * classes and the element-tree classes. Plain fields are forwarded to m_doc, while categories,
 * image and persons turn to module elements only when the Atom ones yield nothing. m_typed is
 * created once from the document, serves itunes(), media() and podcast(), and is shared with the
 * items that items() creates.
 */
#include "feedatomimpl_p.h"

#include "categoryatomimpl_p.h"
#include "constants.h"
#include "feeddocument.h"
#include "imageatomimpl_p.h"
#include "itematomimpl_p.h"
#include "mappinghelpers_p.h"
#include "rules_p.h"

#include "../core/modulefields_p.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

// m_typed is built from *m_doc, so m_doc has to be initialised first, which the member order in
// the class ensures. DomFamily::orEmpty() replaces a null pointer, but TreeFamily::orEmpty()
// returns it unchanged, so a tree document must not be null.
template<typename Family>
FeedAtomImplOf<Family>::FeedAtomImplOf(const typename Family::DocumentPtr &doc)
    : m_doc(Family::orEmpty(doc))
    , m_typed(QSharedPointer<const typename Family::ChannelTyped>::create(*m_doc))
{
}

template<typename Family>
SpecificDocumentPtr FeedAtomImplOf<Family>::specificDocument() const
{
    // DomFamily hands back m_doc itself; TreeFamily has to go through the DOM-backed feed.
    return Family::specificDocument(m_doc);
}

template<typename Family>
QList<ItemPtr> FeedAtomImplOf<Family>::items() const
{
    const auto entries = m_doc->entries();
    QList<ItemPtr> list;
    list.reserve(entries.size());
    for (const auto &entry : entries)
        list.append(ItemPtr(new ItemAtomImplOf<Family>(entry, m_doc->documentUrl(), m_typed)));
    return list;
}

template<typename Family>
QList<CategoryPtr> FeedAtomImplOf<Family>::categories() const
{
    const auto cats = m_doc->categories();
    QList<CategoryPtr> list;
    list.reserve(cats.size());
    for (const auto &cat : cats)
        list.append(CategoryPtr(new CategoryAtomImplOf<Family>(cat)));
    // Module categories replace, never extend: a single Atom category is enough to leave them out.
    if (!list.isEmpty())
        return list;
    return impl::moduleCategories(*m_doc);
}

template<typename Family>
QString FeedAtomImplOf<Family>::title() const
{
    return m_doc->title();
}

template<typename Family>
QString FeedAtomImplOf<Family>::link() const
{
    return Atom::impl::alternateLinkOf(m_doc->elementsByTagNameNS(Atom::atom1Namespace(), QStringLiteral("link")));
}

template<typename Family>
QString FeedAtomImplOf<Family>::description() const
{
    return m_doc->subtitle();
}

template<typename Family>
ImagePtr FeedAtomImplOf<Family>::image() const
{
    const QString logo = m_doc->logo();
    // The returned pointer is never null; with no URL found, the image itself reports isNull().
    return ImagePtr(new ImageAtomImpl(logo.isEmpty() ? impl::moduleImage(*m_doc) : logo));
}

template<typename Family>
ImagePtr FeedAtomImplOf<Family>::icon() const
{
    return ImagePtr(new ImageAtomImpl(m_doc->icon()));
}

template<typename Family>
QList<PersonPtr> FeedAtomImplOf<Family>::authors() const
{
    const QList<PersonPtr> persons = AtomMapping::mapPersons(m_doc->authors(), m_doc->contributors(), m_doc->documentUrl());
    return persons.isEmpty() ? impl::modulePersons(*m_doc, true) : persons;
}

template<typename Family>
QString FeedAtomImplOf<Family>::language() const
{
    return m_doc->xmlLang();
}

template<typename Family>
QString FeedAtomImplOf<Family>::copyright() const
{
    return m_doc->rights();
}

template<typename Family>
QMultiMap<QString, QDomElement> FeedAtomImplOf<Family>::additionalProperties() const
{
    return Family::feedProperties(*m_doc);
}

template<typename Family>
ItunesFeed FeedAtomImplOf<Family>::itunes() const
{
    return m_typed->values().itunes;
}

template<typename Family>
MediaDetails FeedAtomImplOf<Family>::media() const
{
    return m_typed->values().media;
}

template<typename Family>
PodcastFeed FeedAtomImplOf<Family>::podcast() const
{
    return m_typed->values().podcast;
}

template<typename Family>
QString FeedAtomImplOf<Family>::baseUrl(Field field) const
{
    // Indexed by the Field value, so the order must match that enum: 1 picks subtitle.
    static const QString names[] = {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("rights")};
    return impl::childBase(m_doc->element(), Atom::atom1Namespace(), names[field], m_doc->documentUrl());
}

template<typename Family>
QStringList FeedAtomImplOf<Family>::hubUrls() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("hub"));
}

template<typename Family>
QString FeedAtomImplOf<Family>::selfUrl() const
{
    // value(0) gives an empty string when the feed has no such link, where plain indexing would be
    // out of range.
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("self")).value(0);
}

// The member bodies live in this source file, so other files link against these two
// instantiations; a further family needs its own line here.
template class FeedAtomImplOf<Atom::impl::DomFamily>;
template class FeedAtomImplOf<Atom::impl::TreeFamily>;

} // namespace Varnel
