/*
 * Builds the term content:encoded once, as a Property whose URI is the content namespace followed
 * by "encoded", and hands out that one property on each request.
 */
#include "contentvocab_p.h"
#include "vocabinstance_p.h"

#include "../core/namespaces.h"


namespace Varnel {
namespace RDF {

class ContentVocab::ContentVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr encoded;
};

ContentVocab *ContentVocab::self()
{
    // The lambda stands inside a member function because the constructor is private, so the helper
    // could not create the object itself.
    return impl::VocabInstance<ContentVocab>::get([] { return new ContentVocab; });
}

ContentVocab::ContentVocab()
    : d(new ContentVocabPrivate)
{
    d->namespaceURI = contentNameSpace();
    d->encoded = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("encoded"));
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
