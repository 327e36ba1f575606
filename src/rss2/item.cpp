#include "item.h"

#include "category.h"
#include "document.h"
#include "dumphelpers_p.h"
#include "enclosure.h"
#include "handlednames_p.h"
#include "plainnames_p.h"
#include "source.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/linkresolver_p.h"
#include "../core/namespaces.h"
#include "../core/specificitemvisitor.h"
#include "../core/tools.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

class Item::Private
{
public:
    QSharedPointer<Document> document;

    // The mapping asks for the date twice per item (published, and again as updated when
    // there is no atom:updated), and parsing an RFC 822 date costs many times what finding
    // its text does: the last text parsed is kept with its result.
    QString dateText;
    DateFormat dateFormat = RFC822;
    uint dateValue = 0;
    bool dateParsed = false;

    uint parse(const QString &text, DateFormat format)
    {
        if (!dateParsed || format != dateFormat || text != dateText) {
            dateValue = parseDate(text, format);
            dateText = text;
            dateFormat = format;
            dateParsed = true;
        }
        return dateValue;
    }
};

namespace impl {

const QList<HandledName> &handledItemNames()
{
    static const QList<HandledName> names = [] {
        return QList<HandledName>{
            {QString(), QStringLiteral("title")},
            {QString(), QStringLiteral("link")},
            {QString(), QStringLiteral("description")},
            {QString(), QStringLiteral("pubDate")},
            {QString(), QStringLiteral("expirationDate")},
            {QString(), QStringLiteral("rating")},
            {QString(), QStringLiteral("source")},
            {QString(), QStringLiteral("guid")},
            {QString(), QStringLiteral("comments")},
            {QString(), QStringLiteral("author")},
            {dublinCoreNamespace(), QStringLiteral("date")},
        };
    }();
    return names;
}

} // namespace impl

Item::Item(const QDomElement &element, const QSharedPointer<Document> &document)
    : ElementWrapper(element)
    , d(QSharedPointer<Private>::create())
{
    d->document = document;
}

Item::Item(const Item &other) = default;
Item::~Item() = default;
Item &Item::operator=(const Item &other) = default;

bool Item::accept(SpecificItemVisitor *visitor)
{
    return visitor->visitRSS2Item(this);
}

QString Item::rawTitle() const
{
    return impl::plainHtmlText(*this, QStringLiteral("title"));
}

QString Item::title() const
{
    if (!d->document)
        return rawTitle();
    bool isCDATA = false;
    bool containsMarkup = false;
    d->document->itemTitleFormat(&isCDATA, &containsMarkup);
    const QString raw = rawTitle();
    return normalize(raw, isCDATA, containsMarkup || stringContainsMarkup(raw));
}

QString Item::link() const
{
    const QDomElement element = impl::plainChild(*this, QStringLiteral("link"));
    if (element.isNull())
        return QString();
    const QString link = Varnel::impl::elementText(element).trimmed();
    if (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")))
        return link;
    if (link.isEmpty())
        return QString();

    // A relative link means what it would on the channel's page (or under the xml:base in
    // scope), resolved the way a browser resolves it.
    const QString base = d->document ? d->document->itemLinkBase() : QString();
    return Varnel::impl::resolveItemLink(link, base, ElementWrapper(element).xmlBase());
}

QString Item::rawDescription() const
{
    return impl::plainHtmlText(*this, QStringLiteral("description"));
}

QString Item::description() const
{
    if (!d->document)
        return rawDescription();
    bool isCDATA = false;
    bool containsMarkup = false;
    d->document->itemDescriptionFormat(&isCDATA, &containsMarkup);
    // The channel's first items decide how its texts are written, but a value that holds
    // markup or an entity reference itself is HTML whatever they say: escaping it again
    // would show its tags and entities as text.
    const QString raw = rawDescription();
    return normalize(raw, isCDATA, containsMarkup || stringContainsMarkup(raw));
}

QString Item::content() const
{
    if (isNull())
        return QString();

    const QDomElement encoded = firstElementByTagNameNS(contentNameSpace(), QStringLiteral("encoded"));
    if (!encoded.isNull())
        return Varnel::impl::htmlText(encoded).trimmed();

    const QString xhtml = xhtmlNamespace();
    const QDomElement body = firstElementByTagNameNS(xhtml, QStringLiteral("body"));
    if (!body.isNull())
        return childNodesAsXML(body).trimmed();
    const QDomElement div = firstElementByTagNameNS(xhtml, QStringLiteral("div"));
    if (!div.isNull())
        return childNodesAsXML(div).trimmed();

    return QString();
}

QString Item::author() const
{
    const QString author = impl::plainText(*this, QStringLiteral("author"));
    if (!author.isNull())
        return author;
    return extractElementTextNS(dublinCoreNamespace(), QStringLiteral("creator"));
}

QString Item::comments() const
{
    return impl::plainText(*this, QStringLiteral("comments"));
}

QString Item::guid() const
{
    return impl::plainText(*this, QStringLiteral("guid"));
}

bool Item::guidIsPermaLink() const
{
    const QDomElement guid = impl::plainChild(*this, QStringLiteral("guid"));
    if (guid.isNull())
        return true;
    // Only the exact value turns it off; anything else a feed writes keeps the default.
    return guid.attribute(QStringLiteral("isPermaLink")) != QLatin1String("false");
}

uint Item::pubDate() const
{
    const QString date = impl::plainText(*this, QStringLiteral("pubDate"));
    if (date.isNull())
        return d->parse(extractElementTextNS(dublinCoreNamespace(), QStringLiteral("date")), ISO8601);
    return d->parse(date, RFC822);
}

namespace {

// The RSS children named @p name, each wrapped as T, in document order; read straight
// from the wrapper's child list rather than through an intermediate element list.
template<typename T>
QList<T> wrappedChildren(const ElementWrapper &parent, const QString &name)
{
    QList<T> list;
    const QString rssNs = impl::rssNamespaceOf(parent);
    const quint64 key = Varnel::impl::childNameKey(name, QStringView());
    for (const Varnel::impl::ChildElement &child : ElementWrapperChildren::of(parent)) {
        if (child.matches(key, name, QStringView()) || (!rssNs.isNull() && impl::isPlain(child, name, rssNs)))
            list.append(T(child.element));
    }
    return list;
}

} // namespace

QList<Category> Item::categories() const
{
    return wrappedChildren<Category>(*this, QStringLiteral("category"));
}

QList<Enclosure> Item::enclosures() const
{
    return wrappedChildren<Enclosure>(*this, QStringLiteral("enclosure"));
}

Source Item::source() const
{
    return Source(impl::plainChild(*this, QStringLiteral("source")));
}

QList<QDomElement> Item::unhandledElements() const
{
    return impl::unhandledChildren(*this, impl::handledItemNames());
}

QString Item::debugInfo() const
{
    QString info = impl::dumpBegin("Item");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "content: #", content());
    impl::appendPresentField(info, "author: #", author());
    impl::appendPresentField(info, "comments: #", comments());
    impl::appendPresentField(info, "pubDate: #", dateTimeToString(pubDate()));
    impl::appendPresentField(info, "guid: #", guid());
    if (guidIsPermaLink())
        info += QLatin1String("guid is PL: #true#\n");

    const Source src = source();
    if (!src.isNull())
        info += src.debugInfo();
    const QList<Category> categoryList = categories();
    for (const Category &c : categoryList)
        info += c.debugInfo();
    const QList<Enclosure> enclosureList = enclosures();
    for (const Enclosure &e : enclosureList)
        info += e.debugInfo();

    info += impl::dumpEnd("Item");
    return info;
}

} // namespace RSS2
} // namespace Varnel
