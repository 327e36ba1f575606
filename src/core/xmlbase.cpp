/*
 * Resolves the base URL that applies at an element or at one of its children, and stamps a base
 * onto persons. The public overloads for the two element types forward to shared templates, so
 * both trees follow one rule. Nothing is cached: each call climbs the ancestors again.
 */
#include "xmlbase_p.h"

#include "namespaces.h"
#include "personimpl.h"
#include "xmltree_p.h"

#include <QList>
#include <QUrl>

namespace Varnel {
namespace impl {

namespace {

template<typename E>
QString baseInScopeOf(const E &element, const QString &documentUrl)
{
    // ElementWrapper::xmlBase() starts from nothing; here the document's URL is where a
    // relative xml:base at the root starts from, and each value is resolved against it in
    // turn, so that "../" at the top still climbs out of the document's folder.
    QList<QString> bases;
    // Climbs until the parent is no element, which ends the loop at the document node; a null
    // element never enters it. Prepending puts the outermost value first, the order the resolving
    // below depends on.
    for (auto node = element; node.isElement(); node = node.parentNode().toElement()) {
        const E &e = node;
        if (e.hasAttributeNS(xmlNamespace(), QStringLiteral("base")))
            bases.prepend(e.attributeNS(xmlNamespace(), QStringLiteral("base")));
    }
    if (bases.isEmpty())
        return documentUrl;
    // With the document at /a/feed.xml, a root value "../b/" gives /b/, and an inner "c/" then
    // gives /b/c/.
    QUrl base(documentUrl, QUrl::TolerantMode);
    for (const QString &value : std::as_const(bases))
        base = base.resolved(QUrl(value.trimmed(), QUrl::TolerantMode));
    return base.toString(QUrl::FullyEncoded);
}

template<typename E>
QString childBaseOf(const E &parent, const QString &namespaceURI, const QString &localName, const QString &documentUrl)
{
    // The first match decides, even if it has no xml:base of its own, since its ancestors' values
    // still count.
    for (E child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == localName && child.namespaceURI() == namespaceURI)
            return baseInScopeOf(child, documentUrl);
    }
    return baseInScopeOf(parent, documentUrl);
}

} // namespace

QString baseInScope(const QDomElement &element, const QString &documentUrl)
{
    return baseInScopeOf(element, documentUrl);
}

QString baseInScope(const XmlElement &element, const QString &documentUrl)
{
    return baseInScopeOf(element, documentUrl);
}

QString childBase(const QDomElement &parent, const QString &namespaceURI, const QString &localName,
                  const QString &documentUrl)
{
    return childBaseOf(parent, namespaceURI, localName, documentUrl);
}

QString childBase(const XmlElement &parent, const QString &namespaceURI, const QString &localName,
                  const QString &documentUrl)
{
    return childBaseOf(parent, namespaceURI, localName, documentUrl);
}

QList<PersonPtr> withBase(const QList<PersonPtr> &persons, const QString &base)
{
    if (base.isEmpty())
        return persons;
    QList<PersonPtr> list;
    list.reserve(persons.size());
    // Pointers must not be null, as isNull() is called on the person. Others are rebuilt from
    // name, URI and email, leaving the caller's objects unchanged.
    for (const PersonPtr &p : persons)
        list.append(p->isNull() ? p : PersonPtr(new PersonImpl(p->name(), p->uri(), p->email(), base)));
    return list;
}

} // namespace impl
} // namespace Varnel
