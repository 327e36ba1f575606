#include "rssvocab_p.h"
#include "vocabinstance_p.h"


namespace Varnel {
namespace RDF {

class RSSVocab::RSSVocabPrivate
{
public:
    QString namespaceURI;
    PropertyPtr title;
    PropertyPtr link;
    PropertyPtr description;
    PropertyPtr name;
    PropertyPtr url;
    PropertyPtr image;
    PropertyPtr textinput;
    PropertyPtr items;
    ResourcePtr channel;
    ResourcePtr item;
};

RSSVocab *RSSVocab::self()
{
    // The lambda is written inside a member, so it may call the private constructor, which
    // VocabInstance could not do itself. It runs under that template's mutex, and only when no
    // instance exists.
    return impl::VocabInstance<RSSVocab>::get([] { return new RSSVocab; });
}

RSSVocab::RSSVocab()
    : d(new RSSVocabPrivate)
{
    // Must be set before the terms, since each URI is this string with the local name put straight
    // after it; the closing slash is the only separator.
    d->namespaceURI = QStringLiteral("http://purl.org/rss/1.0/");
    d->title = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("title"));
    d->link = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("link"));
    d->description = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("description"));
    d->name = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("name"));
    d->url = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("url"));
    d->image = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("image"));
    d->textinput = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("textinput"));
    d->items = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("items"));
    d->channel = impl::makeTerm<Resource>(d->namespaceURI + QLatin1String("channel"));
    d->item = impl::makeTerm<Resource>(d->namespaceURI + QLatin1String("item"));
}

RSSVocab::~RSSVocab()
{
    // Drops only the vocabulary's own references: a term pointer that a caller still holds stays
    // valid.
    delete d;
}

PropertyPtr RSSVocab::title() const
{
    return d->title;
}

PropertyPtr RSSVocab::link() const
{
    return d->link;
}

PropertyPtr RSSVocab::description() const
{
    return d->description;
}

PropertyPtr RSSVocab::name() const
{
    return d->name;
}

PropertyPtr RSSVocab::url() const
{
    return d->url;
}

PropertyPtr RSSVocab::image() const
{
    return d->image;
}

PropertyPtr RSSVocab::textinput() const
{
    return d->textinput;
}

PropertyPtr RSSVocab::items() const
{
    return d->items;
}

ResourcePtr RSSVocab::channel() const
{
    return d->channel;
}

ResourcePtr RSSVocab::item() const
{
    return d->item;
}

} // namespace RDF
} // namespace Varnel
