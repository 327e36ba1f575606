/*
 * Sorts the extension children of a channel or an item by namespace and passes each to the reader
 * for its vocabulary, so one pass over the children fills all the typed values. The templates
 * doing this serve both the DOM child index and the element tree, whose entries offer the same
 * three members. On top sit two lazy caches that run the pass on the first values() call and keep
 * the result. An item's cache asks its channel's cache before reading, because the item's media
 * contents inherit the channel's media details.
 */
#include "typedreaders_p.h"

#include "elementwrapper_p.h"

#include "elementwrapper.h"
#include "namespaces.h"


namespace Varnel {
namespace impl {

namespace {

// Kept as ready strings so that classifying a child only compares, without calling the three
// functions each time.
struct TypedNamespaceNames
{
    QString itunes = itunesNamespace();
    QString media = mediaNamespace();
    QString podcast = podcastNamespace();
};

const TypedNamespaceNames &names()
{
    // A function-local static is built on the first call, and C++ guarantees that this happens
    // once even when threads race for it.
    static const TypedNamespaceNames instance;
    return instance;
}

} // namespace

bool hasUrlScheme(const QString &url)
{
    // The empty test has to come first, since at(0) needs a character. A scheme starts with an
    // ASCII letter, so "//host/a" and "1a:b" end here.
    if (url.isEmpty() || !url.at(0).isLetter() || url.at(0).unicode() > 127)
        return false;
    for (QChar c : url) {
        if (c == QLatin1Char(':'))
            return true;
        // isLetterOrNumber() also accepts letters outside ASCII, hence the bound of 128 beside it.
        const bool schemeChar = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!schemeChar)
            return false;
    }
    // A name such as "feed.xml" gets here: all its characters fit a scheme, but no colon ends one.
    return false;
}

namespace {

// One wrapper of no element for all who have none: a null wrapper is never changed, so
// sharing it across feeds and threads is safe.
const ElementWrapper &nullWrapper()
{
    static const ElementWrapper wrapper;
    return wrapper;
}

} // namespace

TypedNamespace typedNamespaceOfKnown(const QString &uri)
{
    // The child index holds every namespace in the library's own spelling, so the other
    // spellings need no table here; the size tells most others apart without a compare.
    const TypedNamespaceNames &n = names();
    if (uri.size() == n.itunes.size() && uri == n.itunes)
        return TypedNamespace::Itunes;
    if (uri.size() == n.media.size() && uri == n.media)
        return TypedNamespace::Media;
    if (uri.size() == n.podcast.size() && uri == n.podcast)
        return TypedNamespace::Podcast;
    return TypedNamespace::Other;
}

TypedNamespace typedNamespaceOf(const QString &uri)
{
    if (uri.isEmpty())
        return TypedNamespace::Other;
    // The usual spellings first: they need no table, and this runs for every child of
    // every item.
    const TypedNamespace usual = typedNamespaceOfKnown(uri);
    if (usual != TypedNamespace::Other)
        return usual;
    // The second attempt runs on the library's spelling of the URI; what still matches none of the
    // three is Other.
    return typedNamespaceOfKnown(knownNamespace(uri));
}

namespace {

template<typename Child>
ChannelTypedValues channelTypedValuesOf(const std::vector<Child> &children)
{
    ChannelTypedValues values;
    for (const Child &entry : children) {
        const auto &child = entry.element;
        switch (typedNamespaceOfKnown(entry.namespaceURI)) {
        case TypedNamespace::Itunes:
            readItunesChannelChild(child, entry.localName, values.itunes);
            break;
        case TypedNamespace::Media:
            // A channel's contents and groups belong to no item: only its shared elements count.
            readMediaChild(child, entry.localName, values.media, nullptr, nullptr);
            break;
        case TypedNamespace::Podcast:
            readPodcastChannelChild(child, entry.localName, values.podcast);
            break;
        case TypedNamespace::Other:
            break;
        }
    }
    return values;
}

template<typename Child>
void itemTypedValuesOf(const std::vector<Child> &children, const MediaDetails &channelMedia, ItemTypedValues &values)
{
    // Gathered in locals during the walk and handed to the item in one go, instead of updating its
    // lists for each child.
    QList<MediaContent> contents;
    QList<MediaGroup> groups;
    MediaDetails details;
    for (const Child &entry : children) {
        const auto &child = entry.element;
        switch (typedNamespaceOfKnown(entry.namespaceURI)) {
        case TypedNamespace::Itunes:
            readItunesItemChild(child, entry.localName, values.itunes);
            break;
        case TypedNamespace::Media:
            readMediaChild(child, entry.localName, details, &contents, &groups);
            break;
        case TypedNamespace::Podcast:
            readPodcastItemChild(child, entry.localName, values.podcast);
            break;
        case TypedNamespace::Other:
            break;
        }
    }
    values.media.setContents(std::move(contents));
    values.media.setGroups(std::move(groups));
    values.media.setDetails(std::move(details));
    // Has to follow the three setters, as it works on what they stored. Running after the whole
    // walk also lets a shared element count when it stands behind the contents in the document.
    applyMediaInheritance(values.media, channelMedia);
}

} // namespace

ChannelTypedValues readChannelTypedValues(const std::vector<ChildElement> &children)
{
    return channelTypedValuesOf(children);
}

ChannelTypedValues readChannelTypedValues(const std::vector<TreeWrapper::Child> &children)
{
    return channelTypedValuesOf(children);
}

void readItemTypedValues(const std::vector<ChildElement> &children, const MediaDetails &channelMedia,
                         ItemTypedValues &values)
{
    itemTypedValuesOf(children, channelMedia, values);
}

void readItemTypedValues(const std::vector<TreeWrapper::Child> &children, const MediaDetails &channelMedia,
                         ItemTypedValues &values)
{
    itemTypedValuesOf(children, channelMedia, values);
}

const ChannelTypedValues &TypedChannelCache::values() const
{
    // A null pointer means not read yet. Once set it is never replaced, so the returned reference
    // holds as long as the cache does.
    if (!m_values)
        m_values = std::make_unique<ChannelTypedValues>(readChannelTypedValues(ElementWrapperChildren::of(m_channel)));
    return *m_values;
}

TypedItemCache::TypedItemCache(const ElementWrapper &item, const QSharedPointer<const TypedChannelCache> &channel)
    : m_item(item)
    , m_channel(channel)
{
}

TypedItemCache::TypedItemCache(const QDomElement &item, const QSharedPointer<const TypedChannelCache> &channel)
    : m_item(item.isNull() ? nullWrapper() : ElementWrapper(item))
    , m_channel(channel)
{
}

const ItemTypedValues &TypedItemCache::values() const
{
    if (!m_values) {
        if (!m_channel)
            m_channel = QSharedPointer<const TypedChannelCache>::create(
                ElementWrapper(m_item.element().parentNode().toElement()));
        // Filled where they stay: the values of an item run to over a kilobyte.
        auto values = std::make_unique<ItemTypedValues>();
        // Asking for the channel's media triggers the channel's own read if nobody has done so
        // yet, even for an item without media children.
        readItemTypedValues(ElementWrapperChildren::of(m_item), m_channel->values().media, *values);
        // Stored only after the read is complete, so an exception on the way leaves the cache
        // unfilled and the next call starts again from empty values.
        m_values = std::move(values);
    }
    return *m_values;
}

} // namespace impl
} // namespace Varnel
