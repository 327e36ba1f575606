/*
 * Builds and owns the RDF properties of the syndication module that the update schedule is looked
 * up with. self() hands creation to VocabInstance, the private constructor makes the three terms,
 * and the getters return the same shared pointers each time.
 */
#include "varnelvocab_p.h"
#include "vocabinstance_p.h"


namespace Varnel {
namespace RDF {

class VarnelVocab::VarnelVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr updatePeriod;
    PropertyPtr updateFrequency;
    PropertyPtr updateBase;
};

VarnelVocab *VarnelVocab::self()
{
    // The constructor is private, so the lambda that calls it has to be written inside a member
    // function.
    return impl::VocabInstance<VarnelVocab>::get([] { return new VarnelVocab; });
}

VarnelVocab::VarnelVocab()
    : d(new VarnelVocabPrivate)
{
    // Must be set before the terms, which are built from it. It ends in a slash, so the local
    // names are appended directly.
    d->namespaceURI = QStringLiteral("http://purl.org/rss/1.0/modules/syndication/");
    d->updatePeriod = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("updatePeriod"));
    d->updateFrequency = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("updateFrequency"));
    d->updateBase = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("updateBase"));
}

VarnelVocab::~VarnelVocab()
{
    delete d;
}

PropertyPtr VarnelVocab::updatePeriod() const
{
    return d->updatePeriod;
}

PropertyPtr VarnelVocab::updateFrequency() const
{
    return d->updateFrequency;
}

PropertyPtr VarnelVocab::updateBase() const
{
    return d->updateBase;
}

} // namespace RDF
} // namespace Varnel
