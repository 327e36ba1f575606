/*
 * Builds the RSS 0.9 terms once, on the first self(), and serves them from one private record.
 * Alongside the term objects, the constructor fills two lists of URI strings, one for properties
 * and one for classes, so a caller can test whether a URI belongs to this vocabulary without going
 * through the terms one by one. The accessors only read what the constructor stored.
 */
#include "rss09vocab.h"
#include "vocabinstance_p.h"


namespace Varnel {
namespace RDF {

class RSS09Vocab::RSS09VocabPrivate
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
    ResourcePtr item;
    ResourcePtr channel;
    // URIs of the seven property terms above, in the order the constructor makes them.
    QStringList properties;
    // URIs of item and channel, the two terms made as plain resources; image and textinput count
    // as properties here.
    QStringList classes;
};

RSS09Vocab *RSS09Vocab::self()
{
    return impl::VocabInstance<RSS09Vocab>::get([] { return new RSS09Vocab; });
}

RSS09Vocab::RSS09Vocab()
    : d(new RSS09VocabPrivate)
{
    // Has to be set before the first term, because each URI is this string plus a local name; with
    // it still empty, title would become just "title".
    d->namespaceURI = QStringLiteral("http://my.netscape.com/rdf/simple/0.9/");
    d->title = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("title"));
    // The URI is read back from the term, so list and term cannot differ. A new term needs its own
    // append as well, or properties() will not report it.
    d->properties.append(d->title->uri());
    d->link = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("link"));
    d->properties.append(d->link->uri());
    d->description = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("description"));
    d->properties.append(d->description->uri());
    d->name = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("name"));
    d->properties.append(d->name->uri());
    d->url = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("url"));
    d->properties.append(d->url->uri());
    d->image = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("image"));
    d->properties.append(d->image->uri());
    d->textinput = impl::makeTerm<Property>(d->namespaceURI + QLatin1String("textinput"));
    d->properties.append(d->textinput->uri());
    d->item = impl::makeTerm<Resource>(d->namespaceURI + QLatin1String("item"));
    // Class terms go into the other list, which keeps classes() and properties() disjoint.
    d->classes.append(d->item->uri());
    d->channel = impl::makeTerm<Resource>(d->namespaceURI + QLatin1String("channel"));
    d->classes.append(d->channel->uri());
}

RSS09Vocab::~RSS09Vocab()
{
    delete d;
}

// Returns a reference into the private record, so it is valid only while this instance exists; a
// caller that may outlive it needs a copy.
const QString &RSS09Vocab::namespaceURI() const
{
    return d->namespaceURI;
}

PropertyPtr RSS09Vocab::title() const
{
    return d->title;
}

PropertyPtr RSS09Vocab::link() const
{
    return d->link;
}

PropertyPtr RSS09Vocab::description() const
{
    return d->description;
}

PropertyPtr RSS09Vocab::name() const
{
    return d->name;
}

PropertyPtr RSS09Vocab::url() const
{
    return d->url;
}

PropertyPtr RSS09Vocab::image() const
{
    return d->image;
}

PropertyPtr RSS09Vocab::textinput() const
{
    return d->textinput;
}

ResourcePtr RSS09Vocab::item() const
{
    return d->item;
}

ResourcePtr RSS09Vocab::channel() const
{
    return d->channel;
}

// Returned by value: changing the result leaves the stored list as it was, and Qt's implicit
// sharing keeps the copy cheap.
QStringList RSS09Vocab::classes() const
{
    return d->classes;
}

QStringList RSS09Vocab::properties() const
{
    return d->properties;
}

} // namespace RDF
} // namespace Varnel
