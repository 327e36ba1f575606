/*
 * Gives a DOM element a wrapper for reading its text, attributes, child elements, base URI and
 * language. Each wrapper holds a shared record, and nearly every query is handed to that record or
 * to its QDomElement. The lookup rules come from templates that the record inherits for
 * QDomElement; the free text functions likewise run one template for both DOM and XmlElement
 * nodes.
 */
#include "elementwrapper.h"
#include "elementwrapper_p.h"

#include "domwriter_p.h"
#include "wrapperrules_p.h"
#include "xmltree_p.h"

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
    return elementTextOf(element);
}

QString impl::elementText(const XmlElement &element)
{
    return elementTextOf(element);
}

QString impl::htmlText(const QDomElement &element)
{
    return htmlTextOf(element);
}

QString impl::htmlText(const XmlElement &element)
{
    return htmlTextOf(element);
}

class ElementWrapper::Private : public impl::WrapperData<QDomElement>
{
public:
    // Qt nodes do not keep their parents alive, so this handle holds the document and leaves the
    // element's ancestors reachable for as long as the record exists.
    QDomDocument ownerDoc;
};

// The element and the document handle both stay null, so isNull() is true.
ElementWrapper::ElementWrapper()
    : d(QSharedPointer<Private>::create())
{
    d->markEmpty();
}

ElementWrapper::ElementWrapper(const QDomElement &element)
    : d(QSharedPointer<Private>::create())
{
    d->element = element;
    d->ownerDoc = element.ownerDocument();
}

// Copying copies only the shared pointer, so all copies use one record.
ElementWrapper::ElementWrapper(const ElementWrapper &other) = default;
ElementWrapper::~ElementWrapper() = default;
ElementWrapper &ElementWrapper::operator=(const ElementWrapper &other) = default;

bool ElementWrapper::operator==(const ElementWrapper &other) const
{
    // QDomNode equality is identity: two separate elements with the same markup differ, while two
    // null wrappers are equal.
    return d->element == other.d->element;
}

bool ElementWrapper::isNull() const
{
    return d->element.isNull();
}

// The reference points into the shared record, so it must not outlive the last wrapper that shares
// it.
const QDomElement &ElementWrapper::element() const
{
    return d->element;
}

QString ElementWrapper::xmlBase() const
{
    return d->base();
}

QString ElementWrapper::completeURI(const QString &uri) const
{
    return d->completeURI(uri);
}

QString ElementWrapper::xmlLang() const
{
    return d->lang();
}

QString ElementWrapper::extractElementText(const QString &tagName) const
{
    return d->textOfNamed(tagName);
}

QString ElementWrapper::extractElementTextNS(const QString &namespaceURI, const QString &localName) const
{
    return d->textOfNS(namespaceURI, localName);
}

QDomElement ElementWrapper::firstElementByTagNameNS(const QString &namespaceURI, const QString &localName) const
{
    return d->firstByTagNameNS(namespaceURI, localName);
}

QList<QDomElement> ElementWrapper::elementsByTagName(const QString &tagName) const
{
    return d->byTagName(tagName);
}

QList<QDomElement> ElementWrapper::elementsByTagNameNS(const QString &namespaceURI, const QString &localName) const
{
    return d->byTagNameNS(namespaceURI, localName);
}

QString ElementWrapper::childNodesAsXML() const
{
    return childNodesAsXML(d->element);
}

QString ElementWrapper::childNodesAsXML(const QDomElement &parent)
{
    // A temporary wrapper works out the base URI of the parent; a null parent gets a null base
    // instead.
    return impl::childNodesAsXMLOf(parent, parent.isNull() ? QString() : ElementWrapper(parent).xmlBase());
}

QString ElementWrapper::text() const
{
    return impl::elementText(d->element);
}

QString ElementWrapper::attribute(const QString &name, const QString &defValue) const
{
    // The default is returned only when the attribute is absent: for title="" the result is empty,
    // not defValue.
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

// The list belongs to the wrapper's record, so keep a wrapper or a copy of it while using the
// reference.
const std::vector<impl::ChildElement> &ElementWrapperChildren::of(const ElementWrapper &wrapper)
{
    return wrapper.d->childIndex();
}

} // namespace Varnel
