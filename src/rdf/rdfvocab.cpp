#include "rdfvocab_p.h"
#include "vocabinstance_p.h"


namespace Varnel {
namespace RDF {

class RDFVocab::RDFVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr type;
    PropertyPtr li;
    ResourcePtr seq;
};

RDFVocab *RDFVocab::self()
{
    // The constructor is private; the lambda may call it because it is written inside a member
    // function.
    return impl::VocabInstance<RDFVocab>::get([] { return new RDFVocab; });
}

RDFVocab::RDFVocab()
    : d(new RDFVocabPrivate)
{
    // Has to be set first, since each term below appends its local name to it.
    d->namespaceURI = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    d->type = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("type"));
    d->li = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("li"));
    d->seq = impl::makeTerm<Resource>(d->namespaceURI + QLatin1String("Seq"));
}

RDFVocab::~RDFVocab()
{
    delete d;
}

QString RDFVocab::namespaceURI() const
{
    return d->namespaceURI;
}

PropertyPtr RDFVocab::type() const
{
    return d->type;
}

PropertyPtr RDFVocab::li() const
{
    return d->li;
}

ResourcePtr RDFVocab::seq() const
{
    return d->seq;
}

} // namespace RDF
} // namespace Varnel
