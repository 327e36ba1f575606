#include "typedreaders_p.h"

#include "elementwrapper.h"
#include "namespaces.h"

namespace Varnel {
namespace impl {

namespace {

struct TypedNamespaceNames
{
    QString itunes = itunesNamespace();
    QString media = mediaNamespace();
    QString podcast = podcastNamespace();
};

const TypedNamespaceNames &names()
{
    static const TypedNamespaceNames instance;
    return instance;
}

// An absolute URI stays as written: QUrl would fold the case of a host, and some schemes
// (ipfs, magnet) carry case-sensitive names there.
bool hasScheme(const QString &url)
{
    if (url.isEmpty() || !url.at(0).isLetter() || url.at(0).unicode() > 127)
        return false;
    for (QChar c : url) {
        if (c == QLatin1Char(':'))
            return true;
        const bool schemeChar = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!schemeChar)
            return false;
    }
    return false;
}

} // namespace

TypedNamespace typedNamespaceOf(const QString &uri)
{
    if (uri.isEmpty())
        return TypedNamespace::Other;
    const TypedNamespaceNames &n = names();
    // The usual spellings first: they need no table.
    const QString &known = (uri == n.itunes || uri == n.media || uri == n.podcast) ? uri : knownNamespace(uri);
    if (known == n.itunes)
        return TypedNamespace::Itunes;
    if (known == n.media)
        return TypedNamespace::Media;
    if (known == n.podcast)
        return TypedNamespace::Podcast;
    return TypedNamespace::Other;
}

ChannelTypedValues readChannelTypedValues(const QDomElement &channel)
{
    ChannelTypedValues values;
    for (QDomElement child = channel.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        switch (typedNamespaceOf(child.namespaceURI())) {
        case TypedNamespace::Itunes:
            readItunesChannelChild(child, values.itunes);
            break;
        case TypedNamespace::Media:
            // A channel's contents and groups belong to no item: only its shared elements count.
            readMediaChild(child, values.media, nullptr, nullptr);
            break;
        case TypedNamespace::Podcast:
            readPodcastChannelChild(child, values.podcast);
            break;
        case TypedNamespace::Other:
            break;
        }
    }
    return values;
}

ItemTypedValues readItemTypedValues(const QDomElement &item, const MediaDetails &channelMedia)
{
    ItemTypedValues values;
    QList<MediaContent> contents;
    QList<MediaGroup> groups;
    MediaDetails details;
    for (QDomElement child = item.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        switch (typedNamespaceOf(child.namespaceURI())) {
        case TypedNamespace::Itunes:
            readItunesItemChild(child, values.itunes);
            break;
        case TypedNamespace::Media:
            readMediaChild(child, details, &contents, &groups);
            break;
        case TypedNamespace::Podcast:
            readPodcastItemChild(child, values.podcast);
            break;
        case TypedNamespace::Other:
            break;
        }
    }
    values.media.setContents(contents);
    values.media.setGroups(groups);
    values.media.setDetails(details);
    applyMediaInheritance(values.media, channelMedia);
    return values;
}

QString AttributeList::url(const QString &name) const
{
    return resolvedUrl(m_element, text(name));
}

QString AttributeList::textOr(const QString &name, const QString &fallback) const
{
    const QString value = text(name);
    return value.isEmpty() ? fallback : value;
}

QString trimmedText(const QDomElement &element)
{
    return element.text().trimmed();
}

QString trimmedAttribute(const QDomElement &element, const QString &name)
{
    return element.attribute(name).trimmed();
}

QString resolvedUrl(const QDomElement &element, const QString &url)
{
    if (url.isEmpty() || hasScheme(url))
        return url;
    return ElementWrapper(element).completeURI(url);
}

QList<QDomElement> typedChildren(const QDomElement &parent, TypedNamespace ns, const QString &localName)
{
    QList<QDomElement> list;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == localName && typedNamespaceOf(child.namespaceURI()) == ns)
            list.append(child);
    }
    return list;
}

const ChannelTypedValues &TypedChannelCache::values() const
{
    std::call_once(m_once, [this] {
        m_values = std::make_unique<ChannelTypedValues>(readChannelTypedValues(m_channel));
    });
    return *m_values;
}

TypedItemCache::TypedItemCache(const QDomElement &item, const QSharedPointer<const TypedChannelCache> &channel)
    : m_item(item)
    , m_channel(channel)
{
}

const ItemTypedValues &TypedItemCache::values() const
{
    std::call_once(m_once, [this] {
        if (!m_channel)
            m_channel = QSharedPointer<const TypedChannelCache>::create(m_item.parentNode().toElement());
        m_values = std::make_unique<ItemTypedValues>(readItemTypedValues(m_item, m_channel->values().media));
    });
    return *m_values;
}

} // namespace impl
} // namespace Varnel
