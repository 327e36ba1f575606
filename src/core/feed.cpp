/*
 * Supplies the behaviour a feed format inherits unless it overrides it: empty module values and
 * URLs, the document's URL as base, and a text dump built through the virtual accessors, so it
 * shows what the concrete format returns.
 */
#include "feed.h"

#include "dumphelpers_p.h"
#include "specificdocument.h"

namespace Varnel {

Feed::~Feed() = default;

// Formats that cannot carry these namespaces keep the defaults: nothing set.
ItunesFeed Feed::itunes() const
{
    return ItunesFeed();
}

MediaDetails Feed::media() const
{
    return MediaDetails();
}

PodcastFeed Feed::podcast() const
{
    return PodcastFeed();
}

QStringList Feed::hubUrls() const
{
    return QStringList();
}

QString Feed::selfUrl() const
{
    return QString();
}

QString Feed::debugInfo() const
{
    QString info = impl::banner("Feed", true);
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "link: #", link());
    impl::appendField(info, "description: #", description());
    impl::appendField(info, "copyright: #", copyright());
    impl::appendField(info, "language: #", language());

    // The const local keeps the range-for from detaching the list.
    const QList<PersonPtr> authorList = authors();
    for (const PersonPtr &p : authorList)
        info += p->debugInfo();
    const QList<CategoryPtr> categoryList = categories();
    for (const CategoryPtr &c : categoryList)
        info += c->debugInfo();

    // Dereferenced unchecked, relying on image() and icon() never returning a null pointer; an
    // absent image is an object whose isNull() is true.
    const ImagePtr img = image();
    if (!img->isNull())
        info += img->debugInfo();
    const ImagePtr ico = icon();
    if (!ico->isNull())
        info += ico->debugInfo();

    const QList<ItemPtr> itemList = items();
    for (const ItemPtr &item : itemList)
        info += item->debugInfo();

    info += impl::banner("Feed", false);
    return info;
}

QString Feed::baseUrl(Field) const
{
    return specificDocument() ? specificDocument()->documentUrl() : QString();
}

} // namespace Varnel
