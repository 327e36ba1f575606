/*
 * Collects the values of one item and turns them into an Item on build(). The values live in one
 * shared data object: copies of a builder share it until one of them calls a setter, which
 * detaches its own copy. Setters replace a value, while the add calls append in call order.
 */
#include "itembuilder.h"

#include "builtmodel_p.h"

namespace Varnel {

ItemBuilder::ItemBuilder()
    : d(new ItemBuilderData)
{
}

// The copy operations and the destructor are defaulted here because they need ItemBuilderData to
// be a complete type, which the header only declares.
ItemBuilder::ItemBuilder(const ItemBuilder &other) = default;
ItemBuilder &ItemBuilder::operator=(const ItemBuilder &other) = default;
ItemBuilder::~ItemBuilder() = default;

ItemBuilder &ItemBuilder::setTitle(const QString &html) { d->title = html; return *this; }
ItemBuilder &ItemBuilder::setLink(const QString &url) { d->link = url; return *this; }
ItemBuilder &ItemBuilder::setDescription(const QString &html) { d->description = html; return *this; }
ItemBuilder &ItemBuilder::setContent(const QString &html) { d->content = html; return *this; }
ItemBuilder &ItemBuilder::setDatePublished(uint time) { d->datePublished = time; return *this; }
ItemBuilder &ItemBuilder::setDateUpdated(uint time) { d->dateUpdated = time; return *this; }
ItemBuilder &ItemBuilder::setId(const QString &id) { d->id = id; return *this; }
ItemBuilder &ItemBuilder::setLanguage(const QString &language) { d->language = language; return *this; }
// Every negative count becomes -1, the value for none; 0 stays a real count.
ItemBuilder &ItemBuilder::setCommentsCount(int count) { d->commentsCount = count < 0 ? -1 : count; return *this; }
ItemBuilder &ItemBuilder::setCommentsLink(const QString &url) { d->commentsLink = url; return *this; }
ItemBuilder &ItemBuilder::setCommentsFeed(const QString &url) { d->commentsFeed = url; return *this; }
ItemBuilder &ItemBuilder::setCommentPostUri(const QString &uri) { d->commentPostUri = uri; return *this; }

ItemBuilder &ItemBuilder::setItunes(const ItunesItem &values) { d->itunes = values; return *this; }
ItemBuilder &ItemBuilder::setMedia(const MediaItem &values) { d->media = values; return *this; }
ItemBuilder &ItemBuilder::setPodcast(const PodcastItem &values) { d->podcast = values; return *this; }

ItemBuilder &ItemBuilder::addAuthor(const QString &name, const QString &uri, const QString &email)
{
    d->authors.append(BuiltPerson{name, uri, email});
    return *this;
}

ItemBuilder &ItemBuilder::addCategory(const QString &term, const QString &scheme, const QString &label)
{
    // A category without a term is skipped silently, and the chain goes on.
    if (!term.isEmpty())
        d->categories.append(BuiltCategory{term, scheme, label});
    return *this;
}

ItemBuilder &ItemBuilder::addEnclosure(const QString &url, const QString &type, int length, const QString &title,
                                       uint duration)
{
    // A negative size becomes 0, which stands for unknown.
    d->enclosures.append(BuiltEnclosure{url, type, length < 0 ? 0 : length, title, duration});
    return *this;
}

ItemPtr ItemBuilder::build() const
{
    // d is const here, so reading it does not detach, and the builder can be changed and built
    // again.
    return impl::builtItem(*d);
}

} // namespace Varnel
