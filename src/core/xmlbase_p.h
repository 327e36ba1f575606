#ifndef VARNEL_CORE_XMLBASE_P_H
#define VARNEL_CORE_XMLBASE_P_H

// Internal: the base URL of a field, for the mappings' baseUrl() overrides.

#include "person.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace Varnel {
namespace impl {

class XmlNode;
using XmlElement = XmlNode;

/**
 * The base in force at @p element: every xml:base from the outermost ancestor down to
 * the element resolved in turn, starting from @p documentUrl. @p documentUrl when no
 * xml:base is in scope (also for a null element); empty when neither is known.
 */
QString baseInScope(const QDomElement &element, const QString &documentUrl);
/** The same over the element tree. */
QString baseInScope(const XmlElement &element, const QString &documentUrl);

/**
 * baseInScope() of @p parent's first direct child named @p localName in @p namespaceURI
 * (an empty namespace meaning none), else of @p parent itself.
 */
QString childBase(const QDomElement &parent, const QString &namespaceURI, const QString &localName,
                  const QString &documentUrl);
/** The same over the element tree. */
QString childBase(const XmlElement &parent, const QString &namespaceURI, const QString &localName,
                  const QString &documentUrl);

/** @p persons, each given @p base as its baseUrl(); null persons stay as they are. */
QList<PersonPtr> withBase(const QList<PersonPtr> &persons, const QString &base);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_XMLBASE_P_H
