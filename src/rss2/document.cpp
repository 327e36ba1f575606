/*
 * Gives access to an RSS 2 channel by looking up its child elements anew on each call.
 * fromDomDocument() finds the channel element, and the getters apply the impl rules to it or wrap
 * children in Category, Cloud, Image, TextInput and Item objects. The one state kept beside the
 * element is the format record behind m_formatCache, which copies of a document share. items()
 * gives its items such a copy, so they work with the same record.
 */
#include "document.h"

#include "category.h"
#include "cloud.h"
#include "dumphelpers_p.h"
#include "plainnames_p.h"
#include "rules_p.h"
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

// The channel's item format, shared with the streaming read's document.
struct Document::ItemFormatCache : impl::ChannelFormat
{
};

namespace impl {

const QList<HandledName> &handledChannelNames()
{
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe. The
    // static list is what allows a reference to be returned.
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

Document Document::fromDomDocument(const QDomDocument &document)
{
    // No check is needed between the steps: namedItem() on a null node gives another null node,
    // and toElement() turns that into a null element. A document without rss or without channel
    // therefore ends as one whose isValid() is false.
    const QDomElement channel = document.namedItem(QStringLiteral("rss"))
                                    .namedItem(QStringLiteral("channel"))
                                    .toElement();
    return Document(channel);
}

// Each document made from an element starts a new format record, even when another document
// already wraps the same element. Only copying shares a record.
Document::Document(const QDomElement &element)
    : ElementWrapper(element)
    , m_formatCache(new ItemFormatCache)
{
}

// Copying duplicates the pointer to the format record and not the record itself, so what is worked
// out through one copy serves the others.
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
    return impl::channelTitle(*this);
}

QString Document::link() const
{
    return impl::channelLink(*this);
}

QString Document::description() const
{
    return impl::channelDescription(*this);
}

QString Document::language() const
{
    return impl::channelLanguage(*this);
}

QString Document::copyright() const
{
    return impl::channelCopyright(*this);
}

QString Document::managingEditor() const
{
    return impl::channelManagingEditor(*this);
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
    // Tests for null and not for empty, so that a pubDate element without text still counts as
    // present. The two sources also differ in format: dc:date is parsed as ISO 8601, pubDate as
    // RFC 822.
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
    // The older spelling is looked up only when the first is missing, so textInput wins in a
    // channel that has both.
    if (input.isNull())
        input = TextInput(impl::plainChild(*this, QStringLiteral("textinput")));
    return input;
}

QList<Item> Document::items() const
{
    QList<Item> list;
    const QList<QDomElement> elements = impl::plainChildren(*this, QStringLiteral("item"));
    // The items get a heap copy because this object may live on the stack and be gone before they
    // are. The copy shares the channel element and the format record, and the shared pointer keeps
    // it alive as long as an item holds it.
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
    // Title and description have separate entries in the record, so settling one says nothing
    // about the other. This const method can pass its entry on for writing because constness does
    // not reach through the shared pointer.
    impl::readItemFormat(element(), QStringLiteral("title"), m_formatCache->title, isCDATA, containsMarkup);
}

void Document::itemDescriptionFormat(bool *isCDATA, bool *containsMarkup) const
{
    impl::readItemFormat(element(), QStringLiteral("description"), m_formatCache->description, isCDATA,
                         containsMarkup);
}

QString Document::itemLinkBase() const
{
    return impl::itemLinkBaseOf(*this, *m_formatCache);
}

// Writes the channel's own fields first, then the complete dumps of its parts, nested between the
// begin and end lines of the document. The text follows this fixed order, not the order of the
// elements in the feed.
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
    // The date is printed as converted, not as the feed wrote it, and may come from dc:date.
    impl::appendPresentField(info, "pubDate: #", dateTimeToString(pubDate()));
    impl::appendPresentField(info, "lastBuildDate: #", dateTimeToString(lastBuildDate()));

    const TextInput input = textInput();
    // A null part is skipped here because its own dump may still write begin and end lines, as
    // that of Cloud does.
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
    // items() builds a new list on each call, so it is called once and kept. Being const, the list
    // is not detached by the range-for loop.
    const QList<Item> itemList = items();
    for (const Item &item : itemList)
        info += item.debugInfo();

    info += impl::dumpEnd("Document");
    return info;
}

} // namespace RSS2
} // namespace Varnel
