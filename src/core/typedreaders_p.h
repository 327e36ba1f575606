#ifndef VARNEL_CORE_TYPEDREADERS_P_H
#define VARNEL_CORE_TYPEDREADERS_P_H

// Internal: the readers that turn the iTunes, Media RSS and Podcasting 2.0 children of a
// channel (or Atom feed) and of an item (or entry) into their typed values, and the cache
// that lets a feed and its items read them once. Not installed.

#include "elementwrapper.h"
#include "elementwrapper_p.h"
#include "itunes.h"
#include "mediarss.h"
#include "podcast.h"
#include "treewrapper_p.h"
#include "xmltree_p.h"

#include <QDomElement>
#include <QSharedPointer>

#include <memory>
#include <type_traits>
#include <utility>

namespace Varnel {
namespace impl {

/** The extension namespaces that have typed values. */
enum class TypedNamespace { Other, Itunes, Media, Podcast };

/** Which typed namespace @p uri names, taking the spellings feeds use for each. */
TypedNamespace typedNamespaceOf(const QString &uri);

/** typedNamespaceOf() for a @p uri already in the library's spelling (see knownNamespace()). */
TypedNamespace typedNamespaceOfKnown(const QString &uri);

/** The typed values of one channel. */
struct ChannelTypedValues
{
    ItunesFeed itunes;
    MediaDetails media;
    PodcastFeed podcast;
};

/** The typed values of one item. */
struct ItemTypedValues
{
    ItunesItem itunes;
    MediaItem media;
    PodcastItem podcast;
};

/** The typed values of a channel's @p children, in one pass over them. */
ChannelTypedValues readChannelTypedValues(const std::vector<ChildElement> &children);
/** The same over the element tree. */
ChannelTypedValues readChannelTypedValues(const std::vector<TreeWrapper::Child> &children);

/**
 * Reads the typed values of an item's @p children into @p values, which are empty, in one
 * pass over them; @p channelMedia is what the media contents inherit last.
 */
void readItemTypedValues(const std::vector<ChildElement> &children, const MediaDetails &channelMedia,
                         ItemTypedValues &values);
/** The same over the element tree. */
void readItemTypedValues(const std::vector<TreeWrapper::Child> &children, const MediaDetails &channelMedia,
                         ItemTypedValues &values);

// The readers of single elements, for a QDomElement or an XmlElement (instantiated for
// both where they are defined).

/** Adds @p child, an itunes: element of a channel, to @p values. */
template<typename Element>
void readItunesChannelChild(const Element &child, const QString &name, ItunesFeed &values);

/** Adds @p child, an itunes: element of an item, to @p values. */
template<typename Element>
void readItunesItemChild(const Element &child, const QString &name, ItunesItem &values);

/**
 * Adds @p child, a media: element, to @p details when it is one of the elements every
 * level may hold, else to @p contents or @p groups (when given) when it is a media:content
 * or media:group.
 */
template<typename Element>
void readMediaChild(const Element &child, const QString &name, MediaDetails &details, QList<MediaContent> *contents,
                    QList<MediaGroup> *groups);

/** Fills the effective details of every content of @p item, the channel's coming last. */
void applyMediaInheritance(MediaItem &item, const MediaDetails &channel);

/** Adds @p child, a podcast: element of a channel, to @p values. */
template<typename Element>
void readPodcastChannelChild(const Element &child, const QString &name, PodcastFeed &values);

/** Adds @p child, a podcast: element of an item, to @p values. */
template<typename Element>
void readPodcastItemChild(const Element &child, const QString &name, PodcastItem &values);

/** The attributes of one element as the typed readers take them: trimmed, URLs resolved. */
template<typename Element>
class BasicAttributeList
{
public:
    /** The attributes of @p element, which must outlive the list. */
    explicit BasicAttributeList(const Element &element) : m_element(element) {}

    /** The value of the attribute @p name, trimmed; empty when absent. */
    QString text(const QString &name) const
    {
        // Counted on the first lookup: many elements are read for their text alone, and
        // taking the attribute map costs a handle and its reference count.
        if (m_unfound < 0)
            m_unfound = attributeCount();
        if (m_unfound == 0)
            return QString();
        QString value = m_element.attribute(name);
        // An attribute written empty may read as a null string too; then it is not
        // counted, which only means the remaining lookups all ask the element.
        if (!value.isNull())
            --m_unfound;
        // Nearly every attribute is written without surrounding blanks: the string then
        // is the element's own, not a trimmed copy.
        if (value.isEmpty() || (!value.at(0).isSpace() && !value.at(value.size() - 1).isSpace()))
            return value;
        return value.trimmed();
    }

    /** The value of the attribute @p name resolved as a URL (see resolvedUrl()). */
    QString url(const QString &name) const;

    /** text(), or @p fallback when the attribute is absent or blank. */
    QString textOr(const QString &name, const QString &fallback) const
    {
        QString value = text(name);
        if (value.isEmpty())
            return fallback;
        return value;
    }

private:
    int attributeCount() const
    {
        if constexpr (std::is_same_v<Element, QDomElement>)
            return m_element.attributes().length();
        else
            return m_element.attributeCount();
    }

    // A reference: a handle of its own would cost two atomic reference counts for
    // every element read.
    const Element &m_element;
    // The attributes not yet found. The readers ask for every attribute a tag defines,
    // most of them absent, and each lookup costs a hash of the name: once all that are
    // there have been found, the rest are known to be absent.
    mutable int m_unfound = -1;
};

/** The attributes of a DOM element. */
using AttributeList = BasicAttributeList<QDomElement>;

/** True when @p url starts with a scheme: an absolute URI, which stays as written. */
bool hasUrlScheme(const QString &url);

/** The text of @p element, trimmed; empty for a null element. */
template<typename Element>
QString trimmedText(const Element &element)
{
    return elementText(element).trimmed();
}

/** The attribute @p name of @p element, trimmed; empty when absent. */
template<typename Element>
QString trimmedAttribute(const Element &element, const QString &name)
{
    return element.attribute(name).trimmed();
}

/** @p url resolved against the xml:base in scope at @p element; empty stays empty. */
template<typename Element>
QString resolvedUrl(const Element &element, QString url)
{
    // An absolute URI stays as written: QUrl would fold the case of a host, and some
    // schemes (ipfs, magnet) carry case-sensitive names there. Taken by value: the
    // readers hand in the attribute they just read, and an absolute URL, nearly every
    // one, is then passed on without a copy.
    if (url.isEmpty() || hasUrlScheme(url))
        return url;
    return WrapperOf<Element>(element).completeURI(url);
}

template<typename Element>
QString BasicAttributeList<Element>::url(const QString &name) const
{
    return resolvedUrl(m_element, text(name));
}

/** The child elements of @p parent in @p ns with local name @p localName, in order. */
template<typename Element>
QList<Element> typedChildren(const Element &parent, TypedNamespace ns, const QString &localName)
{
    QList<Element> list;
    for (Element child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == localName && typedNamespaceOf(child.namespaceURI()) == ns)
            list.append(child);
    }
    return list;
}

/**
 * Appends @p value to the list that @p get and @p set reach in @p values. The list is
 * taken out first so that appending does not copy it: a feed may repeat an element many
 * times.
 */
template<typename Values, typename T>
void appendTo(Values &values, const QList<T> (Values::*get)() const, void (Values::*set)(QList<T>), T value)
{
    QList<T> list = (values.*get)();
    (values.*set)(QList<T>());
    list.append(std::move(value));
    (values.*set)(std::move(list));
}

/**
 * The channel's typed values, read when first asked for and then kept. The feed hands the
 * same one to all its items. Like the rest of a feed, for one thread at a time.
 */
class TypedChannelCache
{
public:
    /** A cache for @p channel. */
    explicit TypedChannelCache(const ElementWrapper &channel) : m_channel(channel) {}

    /** The values, read on the first call. */
    const ChannelTypedValues &values() const;

private:
    // A wrapper, so that the readers walk the child index it shares with the format's
    // own wrapper instead of the DOM once more.
    ElementWrapper m_channel;
    // On the heap, made by the first call: an item that is never asked carries a pointer,
    // not a kilobyte of empty values.
    mutable std::unique_ptr<ChannelTypedValues> m_values;
};

/** An item's typed values, read when first asked for and then kept, like the channel's. */
class TypedItemCache
{
public:
    /**
     * A cache for @p item whose media inherit from @p channel; without one, the item's
     * parent element is read as the channel.
     */
    TypedItemCache(const ElementWrapper &item, const QSharedPointer<const TypedChannelCache> &channel);

    /**
     * The same for a bare @p item element (RSS 1.0 keeps no wrapper); a null element,
     * the common case there, costs no wrapper of its own.
     */
    TypedItemCache(const QDomElement &item, const QSharedPointer<const TypedChannelCache> &channel);

    /** The values, read on the first call. */
    const ItemTypedValues &values() const;

private:
    ElementWrapper m_item;
    mutable QSharedPointer<const TypedChannelCache> m_channel;
    mutable std::unique_ptr<ItemTypedValues> m_values;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_TYPEDREADERS_P_H
