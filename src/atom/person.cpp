/*
 * Reads a person's fields from the wrapped element at each call, keeping no copies, so debugInfo()
 * searches the children again for every line it writes.
 */
#include "person.h"

#include "atomtools_p.h"
#include "rules_p.h"
#include "constants.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

Person::Person()
    : ElementWrapper()
{
}

Person::Person(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Person::name() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("name"));
}

QString Person::uri() const
{
    // The shared rule is instantiated with Person itself, so extractElementTextNS() and
    // completeURI() must stay callable on it under those names.
    return impl::personUri(*this);
}

QString Person::email() const
{
    return extractElementTextNS(atom1Namespace(), QStringLiteral("email"));
}

QString Person::debugInfo() const
{
    QString info = impl::dumpBegin("Person");
    impl::appendLine(info, "name: #", name());
    impl::appendLine(info, "email: #", email());
    impl::appendLine(info, "uri: #", uri());
    info += impl::dumpEnd("Person");
    return info;
}

} // namespace Atom
} // namespace Varnel
