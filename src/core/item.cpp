/*
 * Supplies the behaviour a feed format inherits when it does not override it: unset module values,
 * an empty base URL and a text dump. The dump reads everything through the virtual accessors, so
 * it shows what the concrete format computes, with persons, categories and enclosures nested
 * between the opening and closing banners.
 */
#include "item.h"

#include "datetools.h"
#include "dumphelpers_p.h"

namespace Varnel {

Item::~Item() = default;

// Formats that cannot carry these namespaces keep the defaults: nothing set.
ItunesItem Item::itunes() const
{
    return ItunesItem();
}

MediaItem Item::media() const
{
    return MediaItem();
}

PodcastItem Item::podcast() const
{
    return PodcastItem();
}

QString Item::debugInfo() const
{
    QString info = impl::banner("Item", true);
    impl::appendField(info, "id: #", id());
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "link: #", link());
    impl::appendField(info, "description: #", description());
    impl::appendField(info, "content: #", content());
    impl::appendField(info, "datePublished: #", dateTimeToString(datePublished()));
    impl::appendField(info, "dateUpdated: #", dateTimeToString(dateUpdated()));
    impl::appendField(info, "language: #", language());

    // Held in a const local so that the range-based for does not detach the shared list.
    const QList<PersonPtr> authorList = authors();
    for (const PersonPtr &p : authorList)
        info += p->debugInfo();
    const QList<CategoryPtr> categoryList = categories();
    for (const CategoryPtr &c : categoryList)
        info += c->debugInfo();
    const QList<EnclosurePtr> enclosureList = enclosures();
    for (const EnclosurePtr &e : enclosureList)
        info += e->debugInfo();

    // Only -1 means not set; a count of 0 is a real value and is printed.
    const int count = commentsCount();
    if (count != -1)
        info += QLatin1String("commentsCount: #") + QString::number(count) + QLatin1String("#\n");
    impl::appendField(info, "commentsLink: #", commentsLink());
    impl::appendField(info, "commentsFeed: #", commentsFeed());
    impl::appendField(info, "commentPostUri: #", commentPostUri());

    info += impl::banner("Item", false);
    return info;
}

QString Item::baseUrl(Field) const
{
    return QString();
}

} // namespace Varnel
