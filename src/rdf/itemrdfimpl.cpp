/*
 * Presents an RSS 0.9/1.0 item through the common Item interface. Values come from the wrapped
 * RDF::Item or, for terms it has no getter for, from impl::stringOf() with a property built from
 * the URI. The feed language and document URL given at construction serve as fallback and base.
 * The parsed dc:date is cached by const getters without a lock, so one object must not be read
 * from two threads at the same time.
 */
#include "itemrdfimpl_p.h"

#include "dublincore.h"
#include "dublincorevocab_p.h"
#include "helpers_p.h"
#include "personsrdf_p.h"
#include "property.h"

#include "../core/category_p.h"
#include "../core/datetools.h"
#include "../core/md5_p.h"
#include "../core/modulefields_p.h"
#include "../core/xmlbase_p.h"
#include "../core/namespaces.h"

#include <initializer_list>

namespace Varnel {

namespace {

// Built on the first call and then returned by reference, which saves joining the strings for each
// item. Being local to the function, it does not depend on the order in which static objects of
// other files are initialised.
const QString &slashCommentsURI()
{
    static const QString uri = slashNamespace() + QLatin1String("comments");
    return uri;
}

const QString &commentRssURI()
{
    static const QString uri = commentApiNamespace() + QLatin1String("commentRss");
    return uri;
}

const QString &commentURI()
{
    static const QString uri = commentApiNamespace() + QLatin1String("comment");
    return uri;
}

// The first of the Dublin Core terms @p names (local names) on @p resource that holds a
// date; 0 when none does.
uint dcTermsDate(const RDF::ResourcePtr &resource, std::initializer_list<const char *> names)
{
    // The order of the names is their priority. A text that does not parse counts as missing: with
    // issued "soon" and created "2004-05-01", the names issued, created give the date of created.
    for (const char *name : names) {
        const RDF::PropertyPtr property(new RDF::Property(dcTermsNamespace() + QLatin1String(name)));
        const uint date = parseDate(RDF::impl::stringOf(resource, property), ISO8601);
        if (date != 0)
            return date;
    }
    return 0;
}

} // namespace

// Passes a null channel cache, so there are no channel values for the media fields to inherit.
ItemRDFImpl::ItemRDFImpl(const RDF::Item &item, const QString &feedLanguage, const QString &documentUrl)
    : ItemRDFImpl(item, QSharedPointer<const impl::TypedChannelCache>(), feedLanguage, documentUrl)
{
}

ItemRDFImpl::ItemRDFImpl(const RDF::Item &item, const QSharedPointer<const impl::TypedChannelCache> &channel,
                         const QString &feedLanguage, const QString &documentUrl)
    : m_item(item)
    , m_feedLanguage(feedLanguage)
    , m_documentUrl(documentUrl)
    , m_typed(RDF::impl::typedSourceOf(item.resource()), channel)
{
}

SpecificItemPtr ItemRDFImpl::specificItem() const
{
    return SpecificItemPtr(new RDF::Item(m_item));
}

QString ItemRDFImpl::title() const
{
    return m_item.title();
}

QString ItemRDFImpl::link() const
{
    return m_item.link();
}

QString ItemRDFImpl::description() const
{
    return m_item.description();
}

QString ItemRDFImpl::content() const
{
    return m_item.encodedContent();
}

uint ItemRDFImpl::dcDate() const
{
    // DublinCore::date() of the item, parsed again only when the text has changed.
    const QString text = RDF::impl::stringOf(m_item.resource(), RDF::DublinCoreVocab::self()->date());
    // The flag forces a parse on the first call, when a missing dc:date already looks equal to the
    // default m_dateText. Qt's != treats null and empty strings as equal, so isNull() is compared
    // separately to tell absent from blank.
    if (!m_dateParsed || text.isNull() != m_dateText.isNull() || text != m_dateText) {
        m_date = parseDate(text, ISO8601);
        m_dateText = text;
        m_dateParsed = true;
    }
    return m_date;
}

uint ItemRDFImpl::datePublished() const
{
    const uint date = dcDate();
    // A valid dc:date serves as both dates. Without it, issued "2004-05-01" and modified
    // "2004-06-01" make the item published in May and, through the other order in dateUpdated(),
    // updated in June.
    return date != 0 ? date : dcTermsDate(m_item.resource(), {"issued", "created", "modified"});
}

uint ItemRDFImpl::dateUpdated() const
{
    const uint date = dcDate();
    return date != 0 ? date : dcTermsDate(m_item.resource(), {"modified", "issued", "created"});
}

QString ItemRDFImpl::id() const
{
    const RDF::ResourcePtr resource = m_item.resource();
    if (!resource->isAnon())
        return resource->uri();
    // The hash covers the normalised title and description, so the id changes when one of the four
    // texts does, and also when the document's verdict on markup alters the normalised form.
    return QLatin1String("hash:") + md5HexDigest(title() + description() + link() + content());
}

QList<PersonPtr> ItemRDFImpl::authors() const
{
    return impl::withBase(impl::personsOf(m_item.dublinCore()), m_documentUrl);
}

QString ItemRDFImpl::language() const
{
    // An item without a dc:language of its own is written in the channel's.
    const QString own = m_item.dublinCore().language();
    // A blank dc:language counts as missing.
    return own.isEmpty() ? m_feedLanguage : own;
}

QList<EnclosurePtr> ItemRDFImpl::enclosures() const
{
    return QList<EnclosurePtr>();
}

QList<CategoryPtr> ItemRDFImpl::categories() const
{
    return impl::distinctCategories(impl::categoriesOfTerms(m_item.dublinCore().subjects()));
}

int ItemRDFImpl::commentsCount() const
{
    // The module properties are matched against the graph by URI, so nodes of no model
    // do; the vocabularies of this library do not cover these modules.
    const RDF::PropertyPtr comments(new RDF::Property(slashCommentsURI()));
    bool ok = false;
    // Base 10 is explicit, so "012" gives 12. A missing term gives a null string, which fails to
    // convert and ends as -1; this keeps "unknown" apart from a real count of 0.
    const int count = RDF::impl::stringOf(m_item.resource(), comments).toInt(&ok, 10);
    return ok ? count : -1;
}

QString ItemRDFImpl::commentsLink() const
{
    return QString();
}

QString ItemRDFImpl::commentsFeed() const
{
    const RDF::PropertyPtr commentRss(new RDF::Property(commentRssURI()));
    return RDF::impl::stringOf(m_item.resource(), commentRss);
}

QString ItemRDFImpl::commentPostUri() const
{
    const RDF::PropertyPtr comment(new RDF::Property(commentURI()));
    return RDF::impl::stringOf(m_item.resource(), comment);
}

QMultiMap<QString, QDomElement> ItemRDFImpl::additionalProperties() const
{
    return QMultiMap<QString, QDomElement>();
}

ItunesItem ItemRDFImpl::itunes() const
{
    return m_typed.values().itunes;
}

MediaItem ItemRDFImpl::media() const
{
    return m_typed.values().media;
}

PodcastItem ItemRDFImpl::podcast() const
{
    return m_typed.values().podcast;
}

QString ItemRDFImpl::baseUrl(Field) const
{
    // The field is ignored: all fields share the same base.
    return m_documentUrl;
}

} // namespace Varnel
