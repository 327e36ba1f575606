/*
 * Builds the default dump and equality on the virtual getters alone, so both work for any
 * subclass.
 */
#include "person.h"

#include "dumphelpers_p.h"

namespace Varnel {

Person::~Person() = default;

QString Person::debugInfo() const
{
    QString info = impl::banner("Person", true);
    impl::appendField(info, "name: #", name());
    impl::appendField(info, "uri: #", uri());
    impl::appendField(info, "email: #", email());
    info += impl::banner("Person", false);
    return info;
}

bool Person::operator==(const Person &other) const
{
    // baseUrl() is left out as well, so equal persons may resolve relative URLs differently.
    return name() == other.name() && email() == other.email() && uri() == other.uri();
}

QString Person::baseUrl() const
{
    return QString();
}

} // namespace Varnel
