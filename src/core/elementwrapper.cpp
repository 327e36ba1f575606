#include "elementwrapper.h"
#include "elementwrapper_p.h"

#include "domwriter_p.h"

#include "namespaces.h"

#include <QDomDocument>
#include <QDomElement>
#include <QUrl>

namespace Varnel {

QString impl::elementText(const QDomElement &element)
{
    // QDomElement::text() appends every piece of text to a new string, so even a single
    // piece is copied: feed elements mostly hold just one, and a content:encoded runs to
    // kilobytes.
    const QDomNode child = element.firstChild();
    if (!child.isNull() && child.nextSibling().isNull() && (child.isText() || child.isCDATASection())) {
        QString value = child.nodeValue();
        if (!value.isNull())
            return value;
    }
    return element.text();
}

QString impl::htmlText(const QDomElement &element)
{
    if (element.firstChildElement().isNull())
        return elementText(element);
    QString html;
    writeHtmlChildren(html, element);
    return html;
}

class ElementWrapper::Private
{
public:
    QDomElement element;
    QDomDocument ownerDoc;
    mutable QString xmlBase;
    mutable bool xmlBaseParsed = false;
    mutable QString xmlLang;
    mutable bool xmlLangParsed = false;

    // The element children with their names, in document order, read on the first
    // namespace-aware lookup. A format class asks one element for a dozen or more of its
    // children, and a walk over all child nodes per lookup made up most of the cost of
    // reading a feed. The library itself never changes the DOM it reads, so one walk
    // serves every lookup.
    mutable std::vector<impl::ChildElement> children;
    mutable bool childrenIndexed = false;

    const std::vector<impl::ChildElement> &childIndex() const
    {
        if (!childrenIndexed) {
            childrenIndexed = true;
            for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
                if (n.isElement()) {
                    // Feed items have a dozen or so children: one allocation for them.
                    if (children.empty())
                        children.reserve(16);
                    children.emplace_back(n);
                }
            }
        }
        return children;
    }
};

ElementWrapper::ElementWrapper()
    : d(QSharedPointer<Private>::create())
{
    d->xmlBaseParsed = true;
    d->xmlLangParsed = true;
    d->childrenIndexed = true;
}

ElementWrapper::ElementWrapper(const QDomElement &element)
    : d(QSharedPointer<Private>::create())
{
    d->element = element;
    d->ownerDoc = element.ownerDocument();
}

ElementWrapper::ElementWrapper(const ElementWrapper &other) = default;
ElementWrapper::~ElementWrapper() = default;
ElementWrapper &ElementWrapper::operator=(const ElementWrapper &other) = default;

bool ElementWrapper::operator==(const ElementWrapper &other) const
{
    return d->element == other.d->element;
}

bool ElementWrapper::isNull() const
{
    return d->element.isNull();
}

const QDomElement &ElementWrapper::element() const
{
    return d->element;
}

QString ElementWrapper::xmlBase() const
{
    if (!d->xmlBaseParsed) {
        const QString ns = xmlNamespace();
        const QString baseName = QStringLiteral("base");
        QList<QString> bases;
        QDomNode current = d->element;
        while (!current.isNull() && current.isElement()) {
            const QDomElement e = current.toElement();
            if (e.hasAttributeNS(ns, baseName))
                bases.append(e.attributeNS(ns, baseName));
            current = current.parentNode();
        }
        QString base;
        for (auto it = bases.crbegin(); it != bases.crend(); ++it) {
            const QUrl baseUrl(base, QUrl::TolerantMode);
            const QUrl relative(*it, QUrl::TolerantMode);
            base = baseUrl.resolved(relative).url();
        }
        d->xmlBase = base;
        d->xmlBaseParsed = true;
    }
    return d->xmlBase;
}

QString ElementWrapper::completeURI(const QString &uri) const
{
    // An absolute reference resolves to itself whatever the base: skip building the base.
    const QUrl reference(uri, QUrl::TolerantMode);
    if (!reference.isRelative())
        return reference.isValid() ? reference.url() : uri;
    const QUrl resolved = QUrl(xmlBase(), QUrl::TolerantMode).resolved(reference);
    if (resolved.isValid())
        return resolved.url();
    return uri;
}

QString ElementWrapper::xmlLang() const
{
    if (!d->xmlLangParsed) {
        const QString ns = xmlNamespace();
        const QString langName = QStringLiteral("lang");
        QString lang;
        QDomNode current = d->element;
        while (!current.isNull() && current.isElement()) {
            const QDomElement e = current.toElement();
            if (e.hasAttributeNS(ns, langName)) {
                lang = e.attributeNS(ns, langName);
                break;
            }
            current = current.parentNode();
        }
        d->xmlLang = lang;
        d->xmlLangParsed = true;
    }
    return d->xmlLang;
}

QString ElementWrapper::extractElementText(const QString &tagName) const
{
    const QDomElement el = d->element.namedItem(tagName).toElement();
    if (el.isNull())
        return QString();
    return impl::elementText(el).trimmed();
}

QString ElementWrapper::extractElementTextNS(const QString &namespaceURI, const QString &localName) const
{
    const QDomElement el = firstElementByTagNameNS(namespaceURI, localName);
    if (el.isNull())
        return QString();
    return impl::elementText(el).trimmed();
}

QDomElement ElementWrapper::firstElementByTagNameNS(const QString &namespaceURI, const QString &localName) const
{
    const quint64 key = impl::childNameKey(localName, namespaceURI);
    for (const impl::ChildElement &c : d->childIndex()) {
        if (c.matches(key, localName, namespaceURI))
            return c.element;
    }
    return QDomElement();
}

QList<QDomElement> ElementWrapper::elementsByTagName(const QString &tagName) const
{
    QList<QDomElement> elements;
    for (QDomNode n = d->element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        if (e.tagName() == tagName)
            elements.append(e);
    }
    return elements;
}

QList<QDomElement> ElementWrapper::elementsByTagNameNS(const QString &namespaceURI, const QString &localName) const
{
    QList<QDomElement> elements;
    const quint64 key = impl::childNameKey(localName, namespaceURI);
    for (const impl::ChildElement &c : d->childIndex()) {
        if (c.matches(key, localName, namespaceURI))
            elements.append(c.element);
    }
    return elements;
}

QString ElementWrapper::childNodesAsXML() const
{
    return childNodesAsXML(d->element);
}

QString ElementWrapper::childNodesAsXML(const QDomElement &parent)
{
    if (parent.isNull())
        return QString();

    // The effective base goes into the markup of each direct child element that has none
    // of its own, so that relative links keep their meaning; the caller's DOM stays as it
    // is.
    impl::ExtraAttribute base{xmlNamespace(), QStringLiteral("xml"), QStringLiteral("base"),
                              ElementWrapper(parent).xmlBase()};
    const impl::ExtraAttribute *extra = base.value.isEmpty() ? nullptr : &base;

    QString str;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling())
        impl::writeNode(str, n, 1, extra);
    return str.trimmed();
}

QString ElementWrapper::text() const
{
    return impl::elementText(d->element);
}

QString ElementWrapper::attribute(const QString &name, const QString &defValue) const
{
    return d->element.attribute(name, defValue);
}

QString ElementWrapper::attributeNS(const QString &nsURI, const QString &localName, const QString &defValue) const
{
    return d->element.attributeNS(nsURI, localName, defValue);
}

bool ElementWrapper::hasAttribute(const QString &name) const
{
    return d->element.hasAttribute(name);
}

bool ElementWrapper::hasAttributeNS(const QString &nsURI, const QString &localName) const
{
    return d->element.hasAttributeNS(nsURI, localName);
}

const std::vector<impl::ChildElement> &ElementWrapperChildren::of(const ElementWrapper &wrapper)
{
    return wrapper.d->childIndex();
}

} // namespace Varnel
