/*
 * Maps an RSS 2 channel to the general Feed interface, written once as a template and instantiated
 * for the DOM family and the tree family. Plain accessors forward to the shared document on each
 * call, while Family supplies the specific document and the additional properties. The itunes,
 * media and podcast values come from one m_typed object, which the constructor creates and items()
 * hands to each item. Categories, image and authors can also come from module elements, and the
 * accessors here decide which source wins.
 */
#include "feedrss2impl_p.h"

#include "categoryrss2impl_p.h"
#include "document.h"
#include "imagerss2impl_p.h"
#include "item.h"
#include "itemrss2impl_p.h"
#include "handlednames_p.h"

#include "category.h"
#include "image.h"

#include "../core/modulefields_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

// The document is dereferenced here to create m_typed, so it must not be null.
template<typename Family>
FeedRSS2ImplOf<Family>::FeedRSS2ImplOf(const typename Family::DocumentPtr &doc)
    : m_doc(doc)
    , m_typed(QSharedPointer<const typename Family::ChannelTyped>::create(*doc))
{
}

template<typename Family>
SpecificDocumentPtr FeedRSS2ImplOf<Family>::specificDocument() const
{
    // The DOM family returns m_doc itself; the tree family asks the feed of its DOM for the
    // document, so there the result is another object than the one wrapped here.
    return Family::specificDocument(m_doc);
}

template<typename Family>
QList<ItemPtr> FeedRSS2ImplOf<Family>::items() const
{
    QList<ItemPtr> list;
    const auto entries = m_doc->items();
    list.reserve(entries.size());
    // Worked out once before the loop, since the feed's language is the same for each item and
    // language() may need two lookups.
    const QString feedLanguage = language();
    for (const auto &entry : entries)
        list.append(QSharedPointer<ItemRSS2ImplOf<Family>>::create(entry, feedLanguage, m_doc->documentUrl(), m_typed));
    return list;
}

template<typename Family>
QList<CategoryPtr> FeedRSS2ImplOf<Family>::categories() const
{
    QList<CategoryPtr> list;
    const auto entries = m_doc->categories();
    list.reserve(entries.size());
    for (const auto &entry : entries)
        list.append(QSharedPointer<CategoryRSS2ImplOf<Family>>::create(entry));
    if (!list.isEmpty())
        return list;
    // Reached only when the channel has no category element of its own: the two sources are never
    // merged.
    return impl::moduleCategories(*m_doc);
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::title() const
{
    return m_doc->title();
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::link() const
{
    return m_doc->link();
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::description() const
{
    return m_doc->description();
}

template<typename Family>
ImagePtr FeedRSS2ImplOf<Family>::image() const
{
    const auto image = m_doc->image();
    // An image element without a URL shows nothing: podcasts name theirs in a module.
    if (image.url().isEmpty()) {
        const QString url = impl::moduleImage(*m_doc);
        if (!url.isEmpty())
            return impl::imageOf(url);
    }
    // Also reached when neither the element nor a module names a URL. The returned pointer is not
    // null even then; callers must ask the image's isNull().
    return ImagePtr(new ImageRSS2ImplOf<Family>(image));
}

template<typename Family>
ImagePtr FeedRSS2ImplOf<Family>::icon() const
{
    // Wraps a default-constructed image, so callers get an object they can query and not a null
    // pointer.
    return ImagePtr(new ImageRSS2ImplOf<Family>(typename Family::Image()));
}

template<typename Family>
QList<PersonPtr> FeedRSS2ImplOf<Family>::authors() const
{
    const auto &channel = m_doc->element();
    // One person from a module is enough to leave managingEditor unread; the lists are not
    // combined.
    QList<PersonPtr> list = impl::modulePersons(*m_doc, true);
    if (!list.isEmpty())
        return impl::withBase(list, impl::childBase(channel, dublinCoreNamespace(), QStringLiteral("creator"),
                                                    m_doc->documentUrl()));
    // Text that yields a null person is not added, so the result is an empty list and not a list
    // holding a null person.
    const PersonPtr editor = personFromString(m_doc->managingEditor());
    if (!editor->isNull())
        list.append(editor);
    return impl::withBase(list, impl::childBase(channel, QString(), QStringLiteral("managingEditor"),
                                                m_doc->documentUrl()));
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::language() const
{
    // The test is for empty, not null, so a language element without text also falls through to
    // xml:lang.
    const QString language = m_doc->language();
    if (!language.isEmpty())
        return language;
    return m_doc->xmlLang();
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::copyright() const
{
    return m_doc->copyright();
}

template<typename Family>
QMultiMap<QString, QDomElement> FeedRSS2ImplOf<Family>::additionalProperties() const
{
    return Family::channelProperties(*m_doc);
}

template<typename Family>
ItunesFeed FeedRSS2ImplOf<Family>::itunes() const
{
    return m_typed->values().itunes;
}

template<typename Family>
MediaDetails FeedRSS2ImplOf<Family>::media() const
{
    return m_typed->values().media;
}

template<typename Family>
PodcastFeed FeedRSS2ImplOf<Family>::podcast() const
{
    return m_typed->values().podcast;
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::baseUrl(Field field) const
{
    const auto &channel = m_doc->element();
    const QString documentUrl = m_doc->documentUrl();
    switch (field) {
    case TitleField:
        return impl::childBase(channel, QString(), QStringLiteral("title"), documentUrl);
    case DescriptionField:
        return impl::childBase(channel, QString(), QStringLiteral("description"), documentUrl);
    case CopyrightField:
        break;
    }
    if (!m_doc->firstElementByTagNameNS(QString(), QStringLiteral("copyright")).isNull())
        return impl::childBase(channel, QString(), QStringLiteral("copyright"), documentUrl);
    return impl::childBase(channel, dublinCoreNamespace(), QStringLiteral("rights"), documentUrl);
}

template<typename Family>
QStringList FeedRSS2ImplOf<Family>::hubUrls() const
{
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("hub"));
}

template<typename Family>
QString FeedRSS2ImplOf<Family>::selfUrl() const
{
    // value(0) gives a null string when the list is empty, where at(0) would be out of range.
    return impl::atomLinkHrefs(*m_doc, QStringLiteral("self")).value(0);
}

// The member definitions are in this source file, so other translation units can link only to the
// families instantiated here. A new family needs its own line.
template class FeedRSS2ImplOf<RSS2::impl::DomFamily>;
template class FeedRSS2ImplOf<RSS2::impl::TreeFamily>;

} // namespace Varnel
