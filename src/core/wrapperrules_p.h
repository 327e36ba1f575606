#ifndef VARNEL_CORE_WRAPPERRULES_P_H
#define VARNEL_CORE_WRAPPERRULES_P_H

// Internal: what an element wrapper works out about its element (the xml:base and
// xml:lang in scope, URI completion, the index of its children, their texts and markup),
// written once over the element type, so that the DOM's wrapper (ElementWrapper) and the
// element tree's (TreeWrapper) give the same answers by the same code. Not installed.

#include "domwriter_p.h"
#include "elementwrapper_p.h"
#include "namespaces.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <type_traits>
#include <vector>

namespace Varnel {
namespace impl {

/** The node type of element type @p Element (QDomNode for QDomElement). */
template<typename Element>
using NodeOf = std::decay_t<decltype(std::declval<Element>().firstChild())>;

/** QDomElement::text() of @p element; one text or CDATA child is returned as it is. */
template<typename Element>
QString elementTextOf(const Element &element)
{
    const NodeOf<Element> child = element.firstChild();
    if (!child.isNull() && child.nextSibling().isNull() && (child.isText() || child.isCDATASection())) {
        QString value = child.nodeValue();
        if (!value.isNull())
            return value;
    }
    return element.text();
}

/** htmlText() over either element type. */
template<typename Element>
QString htmlTextOf(const Element &element)
{
    if (element.firstChildElement().isNull())
        return elementTextOf(element);
    QString html;
    writeHtmlChildren(html, element);
    return html;
}

/** Every xml:base from the outermost ancestor down to @p element, each resolved against the last. */
template<typename Element>
QString xmlBaseOf(const Element &element)
{
    const QString ns = xmlNamespace();
    const QString baseName = QStringLiteral("base");
    QList<QString> bases;
    NodeOf<Element> current = element;
    while (!current.isNull() && current.isElement()) {
        const Element e = current.toElement();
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
    return base;
}

/** The xml:lang of @p element or of its nearest ancestor that has one; empty if none. */
template<typename Element>
QString xmlLangOf(const Element &element)
{
    const QString ns = xmlNamespace();
    const QString langName = QStringLiteral("lang");
    NodeOf<Element> current = element;
    while (!current.isNull() && current.isElement()) {
        const Element e = current.toElement();
        if (e.hasAttributeNS(ns, langName))
            return e.attributeNS(ns, langName);
        current = current.parentNode();
    }
    return QString();
}

/** ElementWrapper::childNodesAsXML() of @p parent, whose effective base is @p base. */
template<typename Element>
QString childNodesAsXMLOf(const Element &parent, const QString &base)
{
    if (parent.isNull())
        return QString();

    // The effective base goes into the markup of each direct child element that has none
    // of its own, so that relative links keep their meaning; the caller's DOM stays as it
    // is.
    const ExtraAttribute extraBase{xmlNamespace(), QStringLiteral("xml"), QStringLiteral("base"), base};
    const ExtraAttribute *extra = base.isEmpty() ? nullptr : &extraBase;

    QString str;
    for (NodeOf<Element> n = parent.firstChild(); !n.isNull(); n = n.nextSibling())
        writeNode(str, n, 1, extra);
    return str.trimmed();
}

/**
 * An element and the facts a wrapper computes about it on first use: its base, its
 * language and the index of its child elements. The library never changes the document
 * it reads, so one walk serves every lookup. Not synchronised.
 */
template<typename Element>
struct WrapperData
{
    using Child = BasicChildElement<Element>;

    Element element;
    mutable QString xmlBase;
    mutable bool xmlBaseParsed = false;
    mutable QString xmlLang;
    mutable bool xmlLangParsed = false;
    mutable std::vector<Child> children;
    mutable bool childrenIndexed = false;

    /** A record with nothing left to compute, for a null wrapper. */
    void markEmpty()
    {
        xmlBaseParsed = true;
        xmlLangParsed = true;
        childrenIndexed = true;
    }

    const QString &base() const
    {
        if (!xmlBaseParsed) {
            xmlBase = xmlBaseOf(element);
            xmlBaseParsed = true;
        }
        return xmlBase;
    }

    const QString &lang() const
    {
        if (!xmlLangParsed) {
            xmlLang = xmlLangOf(element);
            xmlLangParsed = true;
        }
        return xmlLang;
    }

    // A format class asks one element for a dozen or more of its children, and a walk
    // over all child nodes per lookup made up most of the cost of reading a feed.
    const std::vector<Child> &childIndex() const
    {
        if (!childrenIndexed) {
            childrenIndexed = true;
            for (NodeOf<Element> n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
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

    QString completeURI(const QString &uri) const
    {
        // An absolute reference resolves to itself whatever the base: skip building the base.
        const QUrl reference(uri, QUrl::TolerantMode);
        if (!reference.isRelative())
            return reference.isValid() ? reference.url() : uri;
        const QUrl resolved = QUrl(base(), QUrl::TolerantMode).resolved(reference);
        if (resolved.isValid())
            return resolved.url();
        return uri;
    }

    Element firstByTagNameNS(const QString &namespaceURI, const QString &localName) const
    {
        const quint64 key = childNameKey(localName, namespaceURI);
        for (const Child &c : childIndex()) {
            if (c.matches(key, localName, namespaceURI))
                return c.element;
        }
        return Element();
    }

    QList<Element> byTagNameNS(const QString &namespaceURI, const QString &localName) const
    {
        QList<Element> elements;
        const quint64 key = childNameKey(localName, namespaceURI);
        for (const Child &c : childIndex()) {
            if (c.matches(key, localName, namespaceURI))
                elements.append(c.element);
        }
        return elements;
    }

    QList<Element> byTagName(const QString &tagName) const
    {
        QList<Element> elements;
        for (NodeOf<Element> n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (!n.isElement())
                continue;
            const Element e = n.toElement();
            if (e.tagName() == tagName)
                elements.append(e);
        }
        return elements;
    }

    QString textOfNamed(const QString &tagName) const
    {
        const Element el = element.namedItem(tagName).toElement();
        if (el.isNull())
            return QString();
        return elementTextOf(el).trimmed();
    }

    QString textOfNS(const QString &namespaceURI, const QString &localName) const
    {
        const Element el = firstByTagNameNS(namespaceURI, localName);
        if (el.isNull())
            return QString();
        return elementTextOf(el).trimmed();
    }
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_WRAPPERRULES_P_H
