#include "rdfvocab.h"

#include <QCoreApplication>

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

namespace {

RDFVocab *s_instance = nullptr;

void deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

} // namespace

RDFVocab *RDFVocab::self()
{
    if (!s_instance) {
        s_instance = new RDFVocab;
        qAddPostRoutine(deleteInstance);
    }
    return s_instance;
}

RDFVocab::RDFVocab()
    : d(new RDFVocabPrivate)
{
    d->namespaceURI = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    d->type = PropertyPtr(new Property(d->namespaceURI + QLatin1String("type")));
    d->li = PropertyPtr(new Property(d->namespaceURI + QLatin1String("li")));
    d->seq = ResourcePtr(new Resource(d->namespaceURI + QLatin1String("Seq")));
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
