#include "itemrss2impl_p.h"

#include "categoryrss2impl_p.h"
#include "enclosurerss2impl_p.h"
#include "handlednames_p.h"
#include "plainnames_p.h"

#include "category.h"
#include "enclosure.h"

#include "../core/category_p.h"
#include "../core/datetools.h"
#include "../core/md5_p.h"
#include "../core/modulefields_p.h"
#include "../core/namespaces.h"
#include "../core/personimpl.h"
#include "../core/tools.h"
#include "../core/xmlbase_p.h"

namespace Varnel {

template<typename Family>
ItemRSS2ImplOf<Family>::ItemRSS2ImplOf(const typename Family::Item &item, const QString &feedLanguage,
                                       const QString &documentUrl,
                                       const QSharedPointer<const typename Family::ChannelTyped> &channel)
    : m_item(item)
    , m_feedLanguage(feedLanguage)
    , m_documentUrl(documentUrl)
    , m_typed(item, channel)
{
}

template<typename Family>
SpecificItemPtr ItemRSS2ImplOf<Family>::specificItem() const
{
    return Family::specificItem(m_item);
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::title() const
{
    return m_item.title();
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::link() const
{
    const QString link = m_item.link();
    if (!link.isEmpty())
        return link;
    if (m_item.guidIsPermaLink())
        return m_item.guid();
    return QString();
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::description() const
{
    const QString description = m_item.description();
    if (!description.isEmpty())
        return description;
    const QString summary = impl::moduleDescription(m_item);
    if (summary.isEmpty())
        return description;
    return normalize(summary);
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::content() const
{
    return m_item.content();
}

template<typename Family>
uint ItemRSS2ImplOf<Family>::datePublished() const
{
    const uint published = m_item.pubDate();
    if (published != 0)
        return published;
    return impl::dcTermsPublished(m_item);
}

template<typename Family>
uint ItemRSS2ImplOf<Family>::dateUpdated() const
{
    // RSS 2 feeds borrow atom:updated for the modification time RSS itself lacks.
    const QString updated = m_item.extractElementTextNS(atomNamespace(), QStringLiteral("updated"));
    if (!updated.isEmpty())
        return parseDate(updated, ISO8601);
    // The publication date stood in for a missing update date before the Dublin Core
    // terms were read, and keeps doing so.
    const uint published = m_item.pubDate();
    if (published != 0)
        return published;
    return impl::dcTermsUpdated(m_item);
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::id() const
{
    const QString guid = m_item.guid();
    if (!guid.isEmpty())
        return guid;
    // Readers store this id to recognise items they have seen, so its input must stay
    // exactly these four texts in this order.
    const QString key = title() + description() + link() + content();
    return QStringLiteral("hash:%1").arg(md5HexDigest(key));
}

template<typename Family>
QList<PersonPtr> ItemRSS2ImplOf<Family>::authors() const
{
    // Author elements speak for the item, each one person, and so do atom:author and
    // atom:contributor as in an Atom entry; without any that names someone every
    // dc:creator is an author, and failing those itunes:author.
    QList<PersonPtr> list;
    // Each person knows the base of its name: the xml:base in scope of the element it was
    // written in.
    const auto append = [&list](const auto &e, const QString &base) {
        const PersonPtr person = impl::personOfElement(e);
        if (!person->isNull())
            list.append(impl::withBase({person}, base));
    };
    for (const auto &e : RSS2::impl::plainChildren(m_item, QStringLiteral("author")))
        append(e, impl::baseInScope(e, m_documentUrl));
    const QString atom = atomNamespace();
    for (const auto &e : m_item.elementsByTagNameNS(atom, QStringLiteral("author")))
        append(e, impl::childBase(e, atom, QStringLiteral("name"), m_documentUrl));
    for (const auto &e : m_item.elementsByTagNameNS(atom, QStringLiteral("contributor")))
        append(e, impl::childBase(e, atom, QStringLiteral("name"), m_documentUrl));
    if (list.isEmpty()) {
        // The names come from dc:creator first.
        return impl::withBase(impl::modulePersons(m_item, false),
                              impl::childBase(m_item.element(), dublinCoreNamespace(), QStringLiteral("creator"),
                                              m_documentUrl));
    }

    // Podcast feeds often give the address in author and the name in itunes:author: one
    // person, not an address without a name.
    if (list.size() == 1 && list.first()->name().isEmpty() && !list.first()->email().isEmpty()) {
        const QString name = personFromString(
            m_item.extractElementTextNS(itunesNamespace(), QStringLiteral("author")))->name();
        if (!name.isEmpty())
            list.first() = PersonPtr(new PersonImpl(name, list.first()->uri(), list.first()->email(),
                                                    list.first()->baseUrl()));
    }
    return list;
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::language() const
{
    // RSS 2 has no item language of its own; dc:language may stand on an item, and an
    // item without one is written in the channel's language.
    const QString own = m_item.extractElementTextNS(dublinCoreNamespace(), QStringLiteral("language"));
    return own.isEmpty() ? m_feedLanguage : own;
}

template<typename Family>
QList<EnclosurePtr> ItemRSS2ImplOf<Family>::enclosures() const
{
    QList<EnclosurePtr> list;
    const auto entries = m_item.enclosures();
    list.reserve(entries.size());
    for (const auto &entry : entries)
        list.append(QSharedPointer<EnclosureRSS2ImplOf<Family>>::create(m_item, entry));
    if (!list.isEmpty())
        return list;
    // Without a duration of its own, media content plays as long as the item says.
    return impl::mediaEnclosures(m_item, [this] { return EnclosureRSS2ImplOf<Family>::itunesDuration(m_item); });
}

template<typename Family>
QList<CategoryPtr> ItemRSS2ImplOf<Family>::categories() const
{
    QList<CategoryPtr> list;
    const auto entries = m_item.categories();
    list.reserve(entries.size());
    for (const auto &entry : entries)
        list.append(QSharedPointer<CategoryRSS2ImplOf<Family>>::create(entry));
    if (!list.isEmpty())
        return impl::distinctCategories(list);
    return impl::distinctCategories(impl::moduleCategories(m_item));
}

template<typename Family>
int ItemRSS2ImplOf<Family>::commentsCount() const
{
    const QString text = m_item.extractElementTextNS(slashNamespace(), QStringLiteral("comments"));
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    return ok ? count : -1;
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::commentsLink() const
{
    return m_item.comments();
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::commentsFeed() const
{
    // Both spellings of the element are found in the wild.
    const QString ns = commentApiNamespace();
    const QString feed = m_item.extractElementTextNS(ns, QStringLiteral("commentRss"));
    if (!feed.isNull())
        return feed;
    return m_item.extractElementTextNS(ns, QStringLiteral("commentRSS"));
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::commentPostUri() const
{
    return m_item.extractElementTextNS(commentApiNamespace(), QStringLiteral("comment"));
}

template<typename Family>
QMultiMap<QString, QDomElement> ItemRSS2ImplOf<Family>::additionalProperties() const
{
    return Family::itemProperties(m_item);
}

template<typename Family>
ItunesItem ItemRSS2ImplOf<Family>::itunes() const
{
    return m_typed.values().itunes;
}

template<typename Family>
MediaItem ItemRSS2ImplOf<Family>::media() const
{
    return m_typed.values().media;
}

template<typename Family>
PodcastItem ItemRSS2ImplOf<Family>::podcast() const
{
    return m_typed.values().podcast;
}

template<typename Family>
QString ItemRSS2ImplOf<Family>::baseUrl(Field field) const
{
    const auto &item = m_item.element();
    switch (field) {
    case TitleField:
        return impl::childBase(item, QString(), QStringLiteral("title"), m_documentUrl);
    case DescriptionField:
        return impl::childBase(item, QString(), QStringLiteral("description"), m_documentUrl);
    case ContentField:
        break;
    }
    // The same order content() reads them in.
    if (!m_item.firstElementByTagNameNS(contentNameSpace(), QStringLiteral("encoded")).isNull())
        return impl::childBase(item, contentNameSpace(), QStringLiteral("encoded"), m_documentUrl);
    if (!m_item.firstElementByTagNameNS(xhtmlNamespace(), QStringLiteral("body")).isNull())
        return impl::childBase(item, xhtmlNamespace(), QStringLiteral("body"), m_documentUrl);
    return impl::childBase(item, xhtmlNamespace(), QStringLiteral("div"), m_documentUrl);
}

template class ItemRSS2ImplOf<RSS2::impl::DomFamily>;
template class ItemRSS2ImplOf<RSS2::impl::TreeFamily>;

} // namespace Varnel
