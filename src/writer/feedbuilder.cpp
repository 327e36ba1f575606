/*
 * Collects a feed's values in a shared data object and turns them into a Feed on request. Setters
 * replace a value and the add methods append to a list; all go through the shared pointer, which
 * detaches first if another builder shares the data. build() hands the values to the built model,
 * which copies them, so one builder can be changed and built again.
 */
#include "feedbuilder.h"

#include "builtmodel_p.h"

namespace Varnel {

FeedBuilder::FeedBuilder()
    : d(new FeedBuilderData)
{
}

// Defaulted here and not in the header, where FeedBuilderData is only declared and the shared
// pointer could not copy or delete it.
FeedBuilder::FeedBuilder(const FeedBuilder &other) = default;
FeedBuilder &FeedBuilder::operator=(const FeedBuilder &other) = default;
FeedBuilder::~FeedBuilder() = default;

FeedBuilder &FeedBuilder::setTitle(const QString &html) { d->title = html; return *this; }
FeedBuilder &FeedBuilder::setLink(const QString &url) { d->link = url; return *this; }
FeedBuilder &FeedBuilder::setDescription(const QString &html) { d->description = html; return *this; }
FeedBuilder &FeedBuilder::setLanguage(const QString &language) { d->language = language; return *this; }
FeedBuilder &FeedBuilder::setCopyright(const QString &html) { d->copyright = html; return *this; }
FeedBuilder &FeedBuilder::setIcon(const QString &url) { d->iconUrl = url; return *this; }

FeedBuilder &FeedBuilder::setSelfUrl(const QString &url) { d->selfUrl = url; return *this; }
FeedBuilder &FeedBuilder::setItunes(const ItunesFeed &values) { d->itunes = values; return *this; }
FeedBuilder &FeedBuilder::setMedia(const MediaDetails &values) { d->media = values; return *this; }
FeedBuilder &FeedBuilder::setPodcast(const PodcastFeed &values) { d->podcast = values; return *this; }

FeedBuilder &FeedBuilder::setHubUrls(const QStringList &urls)
{
    // The readers skip hubs without a URL; so does the built feed.
    d->hubUrls.clear();
    for (const QString &url : urls) {
        if (!url.isEmpty())
            d->hubUrls.append(url);
    }
    return *this;
}

FeedBuilder &FeedBuilder::setImage(const QString &url, const QString &title, const QString &link,
                                   const QString &description, uint width, uint height)
{
    // Replaces the whole image, so arguments left at their defaults clear earlier values.
    d->image = BuiltImage{url, title, link, description, width, height};
    return *this;
}

FeedBuilder &FeedBuilder::addAuthor(const QString &name, const QString &uri, const QString &email)
{
    d->authors.append(BuiltPerson{name, uri, email});
    return *this;
}

FeedBuilder &FeedBuilder::addCategory(const QString &term, const QString &scheme, const QString &label)
{
    // A category without a term is skipped silently.
    if (!term.isEmpty())
        d->categories.append(BuiltCategory{term, scheme, label});
    return *this;
}

FeedBuilder &FeedBuilder::addItem(const ItemBuilder &item)
{
    // The cast copies just the values and leaves out the sharing count of ItemBuilderData.
    d->items.append(static_cast<const ItemValues &>(*item.d));
    return *this;
}

FeedPtr FeedBuilder::build() const
{
    return impl::builtFeed(*d);
}

} // namespace Varnel
