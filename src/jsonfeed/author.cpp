/*
 * Gives typed read access to one JSON author object. The constructor only stores the object; each
 * accessor looks its member up again through the shared impl helpers, so nothing is cached and
 * nothing can go stale.
 */
#include "author.h"

#include "jsonfeedtools_p.h"

namespace Varnel {
namespace JSONFeed {

Author::Author() = default;

Author::Author(const QJsonObject &object)
    : m_object(object)
{
}

bool Author::isNull() const
{
    return m_object.isEmpty();
}

QString Author::name() const
{
    return impl::stringMember(m_object, QLatin1String("name"));
}

QString Author::url() const
{
    return impl::stringMember(m_object, QLatin1String("url"));
}

QString Author::avatar() const
{
    return impl::stringMember(m_object, QLatin1String("avatar"));
}

QJsonObject Author::extensions() const
{
    return impl::extensionMembers(m_object);
}

QJsonObject Author::object() const
{
    return m_object;
}

QString Author::debugInfo() const
{
    // Fields are read through the public accessors, so the dump shows what callers get, not the
    // raw JSON.
    QString info = impl::dumpBegin("Author");
    impl::appendField(info, "name: #", name());
    impl::appendField(info, "url: #", url());
    impl::appendField(info, "avatar: #", avatar());
    impl::appendJson(info, "extensions: #", extensions());
    info += impl::dumpEnd("Author");
    return info;
}

} // namespace JSONFeed
} // namespace Varnel
