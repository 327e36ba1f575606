#ifndef VARNEL_RSS2_RULES_P_H
#define VARNEL_RSS2_RULES_P_H

// Internal: how the RSS 2 classes read their values, written once over the wrapper type,
// so that the DOM-backed public classes (Document, Item, Category, Enclosure, Image) and
// their counterparts over the streaming read's element tree (treemodel_p.h) share every
// rule. W is ElementWrapper or TreeWrapper (or a class derived from one); an item's
// document D is anything with itemTitleFormat() and itemDescriptionFormat(). Not
// installed.

#include "plainnames_p.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/linkresolver_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/tools_p.h"
#include "../core/treewrapper_p.h"

#include <QList>
#include <QString>

namespace Varnel {
namespace RSS2 {
namespace impl {

// ---- the channel ---------------------------------------------------------------------

/** How a channel's items write one of their texts, worked out once from the first items. */
struct FormatProbe
{
    bool probed = false;
    bool isCDATA = false;
    bool containsMarkup = false;
};

/**
 * How the feed writes its item titles and descriptions. Feeds are consistent about this
 * within themselves but not with each other, so it is worked out once per document from
 * its first items and then applied to all of them. Every relative item link is resolved
 * against the channel link; reading it once keeps a channel without a link (or with the
 * link after its items) from costing a walk over all channel children per item.
 */
struct ChannelFormat
{
    FormatProbe title;
    FormatProbe description;
    QString itemLinkBase;
    bool itemLinkBaseRead = false;
};

template<typename W>
QString channelTitle(const W &channel)
{
    return plainText(channel, QStringLiteral("title"));
}

template<typename W>
QString channelLink(const W &channel)
{
    return plainText(channel, QStringLiteral("link"));
}

template<typename W>
QString channelDescription(const W &channel)
{
    return normalize(plainHtmlText(channel, QStringLiteral("description")));
}

template<typename W>
QString channelLanguage(const W &channel)
{
    const QString lang = plainText(channel, QStringLiteral("language"));
    if (!lang.isNull())
        return lang;
    return channel.extractElementTextNS(dublinCoreNamespace(), QStringLiteral("language"));
}

template<typename W>
QString channelCopyright(const W &channel)
{
    const QString rights = plainText(channel, QStringLiteral("copyright"));
    if (!rights.isNull())
        return rights;
    return channel.extractElementTextNS(dublinCoreNamespace(), QStringLiteral("rights"));
}

template<typename W>
QString channelManagingEditor(const W &channel)
{
    return plainText(channel, QStringLiteral("managingEditor"));
}

// Works out how the item child @p childName (title or description) is written, from the
// channel's first items. Returns false when there are no items.
template<typename E>
bool probeItemFormat(const E &channel, const QString &childName, bool &isCDATA, bool &containsMarkup)
{
    using Wrapper = Varnel::impl::WrapperOf<E>;
    const QString itemName = QStringLiteral("item");
    const QString rssNs = rssNamespaceOf(Wrapper(channel));
    QString joined;
    int count = 0;
    for (auto n = channel.firstChild(); !n.isNull() && count < MaxProbedItems; n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const E e = n.toElement();
        if (e.localName() != itemName)
            continue;
        const QString ns = knownNamespace(e.namespaceURI());
        if (!ns.isEmpty() && ns != rssNs)
            continue;
        const Wrapper item(e);
        if (count == 0)
            isCDATA = plainChild(item, childName).firstChild().isCDATASection();
        joined += plainText(item, childName);
        ++count;
    }
    if (count == 0)
        return false;
    containsMarkup = stringContainsMarkup(joined);
    return true;
}

// Probes on first use, then reports the cached flags. A probe that finds no items leaves
// the caller's values as they are.
template<typename E>
void readItemFormat(const E &channel, const QString &childName, FormatProbe &probe, bool *isCDATA,
                    bool *containsMarkup)
{
    if (!probe.probed) {
        probe.probed = true;
        if (!probeItemFormat(channel, childName, probe.isCDATA, probe.containsMarkup))
            return;
    }
    if (isCDATA)
        *isCDATA = probe.isCDATA;
    if (containsMarkup)
        *containsMarkup = probe.containsMarkup;
}

template<typename W>
QString itemLinkBaseOf(const W &channel, ChannelFormat &format)
{
    if (!format.itemLinkBaseRead) {
        format.itemLinkBase = channelLink(channel);
        format.itemLinkBaseRead = true;
    }
    return format.itemLinkBase;
}

// ---- an item -------------------------------------------------------------------------

/**
 * The last date text an item parsed, with its result. The mapping asks for the date
 * twice per item (published, and again as updated when there is no atom:updated), and
 * parsing an RFC 822 date costs many times what finding its text does.
 */
struct DateMemo
{
    QString text;
    DateFormat format = RFC822;
    uint value = 0;
    bool parsed = false;

    uint parse(const QString &date, DateFormat dateFormat)
    {
        if (!parsed || dateFormat != format || date != text) {
            value = parseDate(date, dateFormat);
            text = date;
            format = dateFormat;
            parsed = true;
        }
        return value;
    }
};

template<typename W>
QString itemRawTitle(const W &item)
{
    return plainHtmlText(item, QStringLiteral("title"));
}

/**
 * @p raw (an item's title or description) as HTML, read the way @p document's
 * @p format says the channel writes that text; @p raw as it is without a document.
 */
template<typename D>
QString normalizedItemText(const QString &raw, const D *document, void (D::*format)(bool *, bool *) const)
{
    if (!document)
        return raw;
    bool isCDATA = false;
    bool containsMarkup = false;
    (document->*format)(&isCDATA, &containsMarkup);
    // The channel's first items decide how its texts are written, but a value that holds
    // markup or an entity reference itself is HTML whatever they say: escaping it again
    // would show its tags and entities as text.
    return normalize(raw, isCDATA, containsMarkup || stringContainsMarkup(raw));
}

template<typename W, typename D>
QString itemTitle(const W &item, const D *document)
{
    return normalizedItemText(itemRawTitle(item), document, &D::itemTitleFormat);
}

/** The item's link; @p linkBase gives the channel link, asked only for a relative link. */
template<typename W, typename LinkBase>
QString itemLink(const W &item, const LinkBase &linkBase)
{
    const auto element = plainChild(item, QStringLiteral("link"));
    if (element.isNull())
        return QString();
    const QString link = Varnel::impl::elementText(element).trimmed();
    if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")))
        return link;
    if (link.isEmpty())
        return QString();

    // A relative link means what it would on the channel's page (or under the xml:base in
    // scope), resolved the way a browser resolves it.
    using Element = std::decay_t<decltype(element)>;
    return Varnel::impl::resolveItemLink(link, linkBase(), Varnel::impl::WrapperOf<Element>(element).xmlBase());
}

template<typename W>
QString itemRawDescription(const W &item)
{
    return plainHtmlText(item, QStringLiteral("description"));
}

template<typename W, typename D>
QString itemDescription(const W &item, const D *document)
{
    return normalizedItemText(itemRawDescription(item), document, &D::itemDescriptionFormat);
}

template<typename W>
QString itemContent(const W &item)
{
    if (item.isNull())
        return QString();

    const auto encoded = item.firstElementByTagNameNS(contentNameSpace(), QStringLiteral("encoded"));
    if (!encoded.isNull())
        return Varnel::impl::htmlText(encoded).trimmed();

    const QString xhtml = xhtmlNamespace();
    const auto body = item.firstElementByTagNameNS(xhtml, QStringLiteral("body"));
    if (!body.isNull())
        return W::childNodesAsXML(body).trimmed();
    const auto div = item.firstElementByTagNameNS(xhtml, QStringLiteral("div"));
    if (!div.isNull())
        return W::childNodesAsXML(div).trimmed();

    return QString();
}

template<typename W>
QString itemComments(const W &item)
{
    return plainText(item, QStringLiteral("comments"));
}

template<typename W>
QString itemGuid(const W &item)
{
    return plainText(item, QStringLiteral("guid"));
}

template<typename W>
bool itemGuidIsPermaLink(const W &item)
{
    const auto guid = plainChild(item, QStringLiteral("guid"));
    if (guid.isNull())
        return true;
    // Only the exact value turns it off; anything else a feed writes keeps the default.
    return guid.attribute(QStringLiteral("isPermaLink")) != QLatin1String("false");
}

template<typename W>
uint itemPubDate(const W &item, DateMemo &memo)
{
    const QString date = plainText(item, QStringLiteral("pubDate"));
    if (date.isNull())
        return memo.parse(item.extractElementTextNS(dublinCoreNamespace(), QStringLiteral("date")), ISO8601);
    return memo.parse(date, RFC822);
}

/**
 * The RSS children named @p name, in document order, read straight from the wrapper's
 * child list rather than through an intermediate element list.
 */
template<typename W>
QList<Varnel::impl::ElementOf<W>> itemChildren(const W &parent, const QString &name)
{
    QList<Varnel::impl::ElementOf<W>> list;
    const QString rssNs = rssNamespaceOf(parent);
    const quint64 key = Varnel::impl::childNameKey(name, QStringView());
    for (const auto &child : Varnel::impl::childrenOf(parent)) {
        if (child.matches(key, name, QStringView()) || (!rssNs.isNull() && isPlain(child, name, rssNs)))
            list.append(child.element);
    }
    return list;
}

// ---- category, enclosure, image ------------------------------------------------------

template<typename W>
QString categoryTerm(const W &category)
{
    return Varnel::impl::simplified(category.text());
}

template<typename W>
QString categoryDomain(const W &category)
{
    return category.attribute(QStringLiteral("domain"));
}

template<typename W>
int enclosureLength(const W &enclosure)
{
    const QString value = enclosure.attribute(QStringLiteral("length"));
    if (value.isNull())
        return 0;
    bool ok = false;
    const int length = value.toInt(&ok, 10);
    return ok ? length : 0;
}

/** The defaults RSS 2 gives an image without explicit size. */
constexpr uint DefaultImageWidth = 88;
constexpr uint DefaultImageHeight = 31;

template<typename W>
uint imageDimension(const W &image, const QString &name, uint defaultValue)
{
    const QString value = plainText(image, name);
    if (value.isNull())
        return defaultValue;
    bool ok = false;
    const uint number = value.toUInt(&ok, 10);
    return ok ? number : defaultValue;
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_RULES_P_H
