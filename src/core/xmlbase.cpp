#include "xmlbase_p.h"

#include "namespaces.h"
#include "personimpl.h"

#include <QList>
#include <QUrl>

namespace Varnel {
namespace impl {

QString baseInScope(const QDomElement &element, const QString &documentUrl)
{
    // ElementWrapper::xmlBase() starts from nothing; here the document's URL is where a
    // relative xml:base at the root starts from, and each value is resolved against it in
    // turn, so that "../" at the top still climbs out of the document's folder.
    QList<QString> bases;
    for (QDomNode node = element; node.isElement(); node = node.parentNode()) {
        const QDomElement e = node.toElement();
        if (e.hasAttributeNS(xmlNamespace(), QStringLiteral("base")))
            bases.prepend(e.attributeNS(xmlNamespace(), QStringLiteral("base")));
    }
    if (bases.isEmpty())
        return documentUrl;
    QUrl base(documentUrl, QUrl::TolerantMode);
    for (const QString &value : std::as_const(bases))
        base = base.resolved(QUrl(value.trimmed(), QUrl::TolerantMode));
    return base.toString(QUrl::FullyEncoded);
}

QString childBase(const QDomElement &parent, const QString &namespaceURI, const QString &localName,
                  const QString &documentUrl)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == localName && child.namespaceURI() == namespaceURI)
            return baseInScope(child, documentUrl);
    }
    return baseInScope(parent, documentUrl);
}

QList<PersonPtr> withBase(const QList<PersonPtr> &persons, const QString &base)
{
    if (base.isEmpty())
        return persons;
    QList<PersonPtr> list;
    list.reserve(persons.size());
    for (const PersonPtr &p : persons)
        list.append(p->isNull() ? p : PersonPtr(new PersonImpl(p->name(), p->uri(), p->email(), base)));
    return list;
}

} // namespace impl
} // namespace Varnel
