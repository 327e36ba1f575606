/*
 * Builds the fifteen property nodes of the Dublin Core element set once and hands out shared
 * pointers to them. The first self() call runs the private constructor, which joins the namespace
 * URI with each local name; after that the accessors just copy a stored pointer. The terms are
 * meant for graph lookups: named properties are matched there by URI, so a term finds the
 * statements of a graph although it belongs to no model.
 */
#include "dublincorevocab_p.h"
#include "vocabinstance_p.h"

#include "../core/namespaces.h"


namespace Varnel {
namespace RDF {

class DublinCoreVocab::DublinCoreVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr contributor;
    PropertyPtr coverage;
    PropertyPtr creator;
    PropertyPtr date;
    PropertyPtr description;
    PropertyPtr format;
    PropertyPtr identifier;
    PropertyPtr language;
    PropertyPtr publisher;
    PropertyPtr relation;
    PropertyPtr rights;
    PropertyPtr source;
    PropertyPtr subject;
    PropertyPtr title;
    PropertyPtr type;
};

DublinCoreVocab *DublinCoreVocab::self()
{
    // The factory is a lambda inside a member function because only there can it reach the private
    // constructor.
    return impl::VocabInstance<DublinCoreVocab>::get([] { return new DublinCoreVocab; });
}

DublinCoreVocab::DublinCoreVocab()
    : d(new DublinCoreVocabPrivate)
{
    // Has to be set before the terms, as each URI below starts with it; otherwise a term would be
    // the bare local name, such as "title", and match no statement.
    d->namespaceURI = dublinCoreNamespace();
    // Field and local name must stay paired. A misspelt name raises no error; the lookup for it
    // simply finds nothing.
    d->contributor = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("contributor"));
    d->coverage = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("coverage"));
    d->creator = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("creator"));
    d->date = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("date"));
    d->description = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("description"));
    d->format = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("format"));
    d->identifier = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("identifier"));
    d->language = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("language"));
    d->publisher = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("publisher"));
    d->relation = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("relation"));
    d->rights = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("rights"));
    d->source = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("source"));
    d->subject = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("subject"));
    d->title = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("title"));
    d->type = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("type"));
}

DublinCoreVocab::~DublinCoreVocab()
{
    // The raw pointer has one owner, since copying is deleted. A PropertyPtr that a caller still
    // holds keeps its node alive beyond this.
    delete d;
}

PropertyPtr DublinCoreVocab::contributor() const
{
    // The caller shares the node with the rest of the process, so it must not be altered through
    // the returned pointer.
    return d->contributor;
}

PropertyPtr DublinCoreVocab::coverage() const
{
    return d->coverage;
}

PropertyPtr DublinCoreVocab::creator() const
{
    return d->creator;
}

PropertyPtr DublinCoreVocab::date() const
{
    return d->date;
}

PropertyPtr DublinCoreVocab::description() const
{
    return d->description;
}

PropertyPtr DublinCoreVocab::format() const
{
    return d->format;
}

PropertyPtr DublinCoreVocab::identifier() const
{
    return d->identifier;
}

PropertyPtr DublinCoreVocab::language() const
{
    return d->language;
}

PropertyPtr DublinCoreVocab::publisher() const
{
    return d->publisher;
}

PropertyPtr DublinCoreVocab::relation() const
{
    return d->relation;
}

PropertyPtr DublinCoreVocab::rights() const
{
    return d->rights;
}

PropertyPtr DublinCoreVocab::source() const
{
    return d->source;
}

PropertyPtr DublinCoreVocab::subject() const
{
    return d->subject;
}

PropertyPtr DublinCoreVocab::title() const
{
    return d->title;
}

PropertyPtr DublinCoreVocab::type() const
{
    return d->type;
}

} // namespace RDF
} // namespace Varnel
