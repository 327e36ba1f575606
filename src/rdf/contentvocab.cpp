#include "contentvocab.h"

#include "../core/namespaces.h"

#include <QCoreApplication>

namespace Varnel {
namespace RDF {

class ContentVocab::ContentVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr encoded;
};

namespace {

ContentVocab *s_instance = nullptr;

void deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

} // namespace

ContentVocab *ContentVocab::self()
{
    if (!s_instance) {
        s_instance = new ContentVocab;
        qAddPostRoutine(deleteInstance);
    }
    return s_instance;
}

ContentVocab::ContentVocab()
    : d(new ContentVocabPrivate)
{
    d->namespaceURI = contentNameSpace();
    d->encoded = PropertyPtr(new Property(d->namespaceURI + QLatin1String("encoded")));
}

ContentVocab::~ContentVocab()
{
    delete d;
}

PropertyPtr ContentVocab::encoded() const
{
    return d->encoded;
}

} // namespace RDF
} // namespace Varnel
