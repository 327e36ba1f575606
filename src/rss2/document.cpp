#include "document.h"

#include "category.h"
#include "cloud.h"
#include "dumphelpers_p.h"
#include "plainnames_p.h"
#include "handlednames_p.h"
#include "image.h"
#include "item.h"
#include "textinput.h"

#include "../core/datetools.h"
#include "../core/documentvisitor.h"
#include "../core/namespaces.h"
#include "../core/tools.h"

#include <QDomDocument>
#include <QDomElement>

namespace Varnel {
namespace RSS2 {

// How the feed writes its item titles and descriptions. Feeds are consistent about this
// within themselves but not with each other, so it is worked out once per document from
// its first items and then applied to all of them.
struct Document::ItemFormatCache
{
    bool descriptionIsCDATA = false;
    bool descriptionContainsMarkup = false;
    bool descriptionProbed = false;
    bool titleIsCDATA = false;
    bool titleContainsMarkup = false;
    bool titleProbed = false;

    // Every relative item link is resolved against the channel link; reading it once keeps a
    // channel without a link (or with the link after its items) from costing a walk over
    // all channel children per item.
    QString itemLinkBase;
    bool itemLinkBaseRead = false;
};

namespace impl {

const QList<HandledName> &handledChannelNames()
{
    static const QList<HandledName> names = [] {
        const QString dc = dublinCoreNamespace();
        return QList<HandledName>{
            {QString(), QStringLiteral("title")},
            {QString(), QStringLiteral("link")},
            {QString(), QStringLiteral("description")},
            {QString(), QStringLiteral("language")},
            {QString(), QStringLiteral("copyright")},
            {QString(), QStringLiteral("managingEditor")},
            {QString(), QStringLiteral("webMaster")},
            {QString(), QStringLiteral("pubDate")},
            {QString(), QStringLiteral("lastBuildDate")},
            {QString(), QStringLiteral("skipDays")},
            {QString(), QStringLiteral("skipHours")},
            {QString(), QStringLiteral("item")},
            {QString(), QStringLiteral("textinput")},
            {QString(), QStringLiteral("textInput")},
            {QString(), QStringLiteral("image")},
            {QString(), QStringLiteral("ttl")},
            {QString(), QStringLiteral("generator")},
            {QString(), QStringLiteral("docs")},
            {QString(), QStringLiteral("cloud")},
            {dc, QStringLiteral("language")},
            {dc, QStringLiteral("rights")},
            {dc, QStringLiteral("date")},
        };
    }();
    return names;
}

} // namespace impl

namespace {

// Enough items to recognise how a feed writes its texts without reading a huge feed.
const int MaxProbedItems = 10;

// Works out how the item child @p childName (title or description) is written, from the
// channel's first items. Returns false when there are no items.
bool probeItemFormat(const QDomElement &channel, const QString &childName, bool &isCDATA,
                     bool &containsMarkup)
{
    const QString itemName = QStringLiteral("item");
    const QString rssNs = impl::rssNamespaceOf(ElementWrapper(channel));
    QString joined;
    int count = 0;
    for (QDomNode n = channel.firstChild(); !n.isNull() && count < MaxProbedItems; n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (e.localName() != itemName)
            continue;
        const QString ns = knownNamespace(e.namespaceURI());
        if (!ns.isEmpty() && ns != rssNs)
            continue;
        const ElementWrapper item(e);
        if (count == 0)
            isCDATA = impl::plainChild(item, childName).firstChild().isCDATASection();
        joined += impl::plainText(item, childName);
        ++count;
    }
    if (count == 0)
        return false;
    containsMarkup = stringContainsMarkup(joined);
    return true;
}

// Probes on first use, then reports the cached flags. A probe that finds no items leaves
// the caller's values as they are.
void readItemFormat(const QDomElement &channel, const QString &childName, bool &probed,
                    bool &cachedIsCDATA, bool &cachedContainsMarkup, bool *isCDATA, bool *containsMarkup)
{
    if (!probed) {
        probed = true;
        if (!probeItemFormat(channel, childName, cachedIsCDATA, cachedContainsMarkup))
            return;
    }
    if (isCDATA)
        *isCDATA = cachedIsCDATA;
    if (containsMarkup)
        *containsMarkup = cachedContainsMarkup;
}

} // namespace

Document Document::fromDomDocument(const QDomDocument &document)
{
    const QDomElement channel = document.namedItem(QStringLiteral("rss"))
                                    .namedItem(QStringLiteral("channel"))
                                    .toElement();
    return Document(channel);
}

Document::Document(const QDomElement &element)
    : ElementWrapper(element)
    , m_formatCache(new ItemFormatCache)
{
}

Document::Document(const Document &other) = default;
Document::~Document() = default;
Document &Document::operator=(const Document &other) = default;

bool Document::accept(DocumentVisitor *visitor)
{
    return visitor->visitRSS2Document(this);
}

bool Document::isValid() const
{
    return !isNull();
}

QString Document::title() const
{
    return impl::plainText(*this, QStringLiteral("title"));
}

QString Document::link() const
{
    return impl::plainText(*this, QStringLiteral("link"));
}

QString Document::description() const
{
    return normalize(impl::plainHtmlText(*this, QStringLiteral("description")));
}

QString Document::language() const
{
    const QString lang = impl::plainText(*this, QStringLiteral("language"));
    if (!lang.isNull())
        return lang;
    return extractElementTextNS(dublinCoreNamespace(), QStringLiteral("language"));
}

QString Document::copyright() const
{
    const QString rights = impl::plainText(*this, QStringLiteral("copyright"));
    if (!rights.isNull())
        return rights;
    return extractElementTextNS(dublinCoreNamespace(), QStringLiteral("rights"));
}

QString Document::managingEditor() const
{
    return impl::plainText(*this, QStringLiteral("managingEditor"));
}

QString Document::webMaster() const
{
    return impl::plainText(*this, QStringLiteral("webMaster"));
}

uint Document::pubDate() const
{
    // dc:date only stands in for a missing pubDate: a broken pubDate is the feed's
    // statement and is not second-guessed.
    const QString date = impl::plainText(*this, QStringLiteral("pubDate"));
    if (date.isNull())
        return parseDate(extractElementTextNS(dublinCoreNamespace(), QStringLiteral("date")), ISO8601);
    return parseDate(date, RFC822);
}

uint Document::lastBuildDate() const
{
    return parseDate(impl::plainText(*this, QStringLiteral("lastBuildDate")), RFC822);
}

QList<Category> Document::categories() const
{
    QList<Category> list;
    const QList<QDomElement> elements = impl::plainChildren(*this, QStringLiteral("category"));
    list.reserve(elements.size());
    for (const QDomElement &e : elements)
        list.append(Category(e));
    return list;
}

Cloud Document::cloud() const
{
    return Cloud(impl::plainChild(*this, QStringLiteral("cloud")));
}

Image Document::image() const
{
    return Image(impl::plainChild(*this, QStringLiteral("image")));
}

TextInput Document::textInput() const
{
    // RSS 0.91 spelled it textinput; both spellings are in use.
    TextInput input(impl::plainChild(*this, QStringLiteral("textInput")));
    if (input.isNull())
        input = TextInput(impl::plainChild(*this, QStringLiteral("textinput")));
    return input;
}

QList<Item> Document::items() const
{
    QList<Item> list;
    const QList<QDomElement> elements = impl::plainChildren(*this, QStringLiteral("item"));
    const QSharedPointer<Document> doc = QSharedPointer<Document>::create(*this);
    list.reserve(elements.size());
    for (const QDomElement &e : elements)
        list.append(Item(e, doc));
    return list;
}

QList<QDomElement> Document::unhandledElements() const
{
    return impl::unhandledChildren(*this, impl::handledChannelNames());
}

void Document::itemTitleFormat(bool *isCDATA, bool *containsMarkup) const
{
    ItemFormatCache &cache = *m_formatCache;
    readItemFormat(element(), QStringLiteral("title"), cache.titleProbed, cache.titleIsCDATA,
                   cache.titleContainsMarkup, isCDATA, containsMarkup);
}

void Document::itemDescriptionFormat(bool *isCDATA, bool *containsMarkup) const
{
    ItemFormatCache &cache = *m_formatCache;
    readItemFormat(element(), QStringLiteral("description"), cache.descriptionProbed,
                   cache.descriptionIsCDATA, cache.descriptionContainsMarkup, isCDATA, containsMarkup);
}

QString Document::itemLinkBase() const
{
    ItemFormatCache &cache = *m_formatCache;
    if (!cache.itemLinkBaseRead) {
        cache.itemLinkBase = link();
        cache.itemLinkBaseRead = true;
    }
    return cache.itemLinkBase;
}

QString Document::debugInfo() const
{
    QString info = impl::dumpBegin("Document");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "language: #", language());
    impl::appendPresentField(info, "copyright: #", copyright());
    impl::appendPresentField(info, "managingEditor: #", managingEditor());
    impl::appendPresentField(info, "webMaster: #", webMaster());
    impl::appendPresentField(info, "pubDate: #", dateTimeToString(pubDate()));
    impl::appendPresentField(info, "lastBuildDate: #", dateTimeToString(lastBuildDate()));

    const TextInput input = textInput();
    if (!input.isNull())
        info += input.debugInfo();
    const Cloud c = cloud();
    if (!c.isNull())
        info += c.debugInfo();
    const Image img = image();
    if (!img.isNull())
        info += img.debugInfo();

    const QList<Category> categoryList = categories();
    for (const Category &cat : categoryList)
        info += cat.debugInfo();
    const QList<Item> itemList = items();
    for (const Item &item : itemList)
        info += item.debugInfo();

    info += impl::dumpEnd("Document");
    return info;
}

} // namespace RSS2
} // namespace Varnel
