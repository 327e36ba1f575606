#ifndef VARNEL_CORE_ELEMENTWRAPPER_H
#define VARNEL_CORE_ELEMENTWRAPPER_H

#include "varnel_export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomElement;

namespace Varnel {

/**
 * A cheap, shared handle on one DOM element with the child lookups, xml:base and
 * xml:lang inheritance and URI completion that the format classes build on.
 *
 * Copies share the element and the lazily computed base, language and list of child
 * elements. The namespace-aware child lookups see the children the element had at the
 * first such lookup; children added or removed through the DOM later are seen by a new
 * wrapper. A null wrapper answers every query with an empty string, a null element, an
 * empty list or false.
 * The shared caches are not synchronised: a wrapper and its copies belong to one thread
 * at a time.
 */
class VARNEL_EXPORT ElementWrapper
{
public:
    /** A null wrapper. */
    ElementWrapper();
    /** Wraps @p element and keeps its owner document alive. */
    ElementWrapper(const QDomElement &element);
    /** Shares the other wrapper's element and caches. */
    ElementWrapper(const ElementWrapper &other);
    /** Drops this handle's reference; the DOM lives while any handle refers into it. */
    virtual ~ElementWrapper();
    /** Shares the other wrapper's element and caches. */
    ElementWrapper &operator=(const ElementWrapper &other);

    /** True when both wrap the same DOM node; two null wrappers are equal. */
    bool operator==(const ElementWrapper &other) const;

    /** True when the wrapped element is null. */
    bool isNull() const;

    /** The wrapped element (a null element for a null wrapper). */
    const QDomElement &element() const;

    /**
     * The effective xml:base of the element: every xml:base from the outermost ancestor
     * down to the element, each resolved against the previous. Empty when none is set.
     */
    QString xmlBase() const;

    /**
     * @p uri resolved against xmlBase(); @p uri unchanged when the result is not a valid
     * URL. An absolute URI ignores the base.
     */
    QString completeURI(const QString &uri) const;

    /** The xml:lang of the element or of its nearest ancestor that has one; empty if none. */
    QString xmlLang() const;

    /**
     * Trimmed text of the first direct child whose local name is @p tagName, in any
     * namespace; a null string when there is none.
     */
    QString extractElementText(const QString &tagName) const;

    /**
     * Trimmed text of the first direct child with @p namespaceURI and @p localName; a
     * null string when there is none. An empty namespace matches elements in no namespace.
     */
    QString extractElementTextNS(const QString &namespaceURI, const QString &localName) const;

    /** The first direct child with @p namespaceURI and @p localName; a null element if none. */
    QDomElement firstElementByTagNameNS(const QString &namespaceURI, const QString &localName) const;

    /** All direct child elements whose local name is @p tagName, in document order. */
    QList<QDomElement> elementsByTagName(const QString &tagName) const;

    /** All direct child elements with @p namespaceURI and @p localName, in document order. */
    QList<QDomElement> elementsByTagNameNS(const QString &namespaceURI, const QString &localName) const;

    /** childNodesAsXML(element()). */
    QString childNodesAsXML() const;

    /**
     * The child nodes of @p parent serialised as markup, trimmed; empty for a null
     * element. Each element's attributes are written in a fixed order, so the markup is
     * the same in every process. Direct element children without an xml:base of their
     * own carry the parent's effective base in the markup (the DOM is left unchanged) so
     * that relative links keep their meaning.
     */
    static QString childNodesAsXML(const QDomElement &parent);

    /** The element's text (all text below it), untrimmed. */
    QString text() const;

    /** The attribute @p name, or @p defValue when it is absent. */
    QString attribute(const QString &name, const QString &defValue = QString()) const;

    /** The attribute with @p nsURI and @p localName, or @p defValue when it is absent. */
    QString attributeNS(const QString &nsURI, const QString &localName,
                        const QString &defValue = QString()) const;

    /** True when the element has the attribute @p name. */
    bool hasAttribute(const QString &name) const;

    /** True when the element has the attribute with @p nsURI and @p localName. */
    bool hasAttributeNS(const QString &nsURI, const QString &localName) const;

private:
    friend class ElementWrapperChildren;
    class Private;
    QSharedPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_CORE_ELEMENTWRAPPER_H
