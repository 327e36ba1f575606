#ifndef VARNEL_CORE_DOMWRITER_P_H
#define VARNEL_CORE_DOMWRITER_P_H

// Internal: markup of DOM nodes (and of the same nodes in the element tree), written as QDomNode::save() writes it but with the
// attributes of every element in a fixed order. Qt's DOM keeps attributes in a hash, so
// save() lists them in an order that depends on the process's hash seed, and anything
// derived from the markup, such as an item's "hash:" id, would differ between runs. Not
// installed.

#include "autotestexport_p.h"

#include <QString>

class QDomElement;
class QDomNode;

namespace Varnel {
namespace impl {

class XmlNode;
using XmlElement = XmlNode;

/** One attribute written on the outermost element in addition to those it has. */
struct ExtraAttribute
{
    /** Namespace URI; a null string for an attribute in no namespace. */
    QString namespaceURI;
    /** Prefix; empty for none. */
    QString prefix;
    /** Local name (the whole name for an attribute in no namespace). */
    QString name;
    /** Value, unescaped. */
    QString value;
};

/**
 * Appends @p node and everything below it to @p out exactly as QDomNode::save(stream,
 * @p indent) writes it (indentation, line breaks, escaping, namespace declarations),
 * except that each element's attributes come ordered by namespace URI and then
 * qualified name. When @p extra is given, @p node is an element and it has no attribute
 * with the same namespace and name, @p extra is written among its attributes as if the
 * element had it; the DOM is never changed. Documents, document types, entities,
 * notations and stand-alone attributes are written by Qt as they are.
 */
VARNEL_AUTOTEST_EXPORT void writeNode(QString &out, const QDomNode &node, int indent, const ExtraAttribute *extra = nullptr);
/** The same markup of a node of the element tree. */
VARNEL_AUTOTEST_EXPORT void writeNode(QString &out, const XmlNode &node, int indent, const ExtraAttribute *extra = nullptr);

/**
 * Appends the child nodes of @p container as HTML source: its own text and CDATA as they
 * stand (they hold HTML already), its child elements as compact markup with nothing
 * added between them, and no declaration of the default namespace in scope at @p container
 * on elements in it without a prefix (the feed's namespace is no part of the HTML).
 */
VARNEL_AUTOTEST_EXPORT void writeHtmlChildren(QString &out, const QDomElement &container);
/** The same of an element of the element tree. */
VARNEL_AUTOTEST_EXPORT void writeHtmlChildren(QString &out, const XmlElement &container);

/** writeNode() into a new string. */
VARNEL_AUTOTEST_EXPORT QString nodeMarkup(const QDomNode &node, int indent);
/** writeNode() of a node of the element tree into a new string. */
VARNEL_AUTOTEST_EXPORT QString nodeMarkup(const XmlNode &node, int indent);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_DOMWRITER_P_H
