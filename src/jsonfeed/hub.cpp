/*
 * Gives typed read access to one JSON hub object. As with the other wrappers, the object is stored
 * as it came and each accessor searches it again through the shared impl helpers.
 */
#include "hub.h"

#include "jsonfeedtools_p.h"

namespace Varnel {
namespace JSONFeed {

Hub::Hub() = default;

Hub::Hub(const QJsonObject &object)
    : m_object(object)
{
}

bool Hub::isNull() const
{
    return m_object.isEmpty();
}

QString Hub::type() const
{
    return impl::stringMember(m_object, QLatin1String("type"));
}

QString Hub::url() const
{
    return impl::stringMember(m_object, QLatin1String("url"));
}

QJsonObject Hub::extensions() const
{
    return impl::extensionMembers(m_object);
}

QJsonObject Hub::object() const
{
    return m_object;
}

QString Hub::debugInfo() const
{
    // Built from the accessors, so a member of the wrong type appears as absent here too.
    QString info = impl::dumpBegin("Hub");
    impl::appendField(info, "type: #", type());
    impl::appendField(info, "url: #", url());
    impl::appendJson(info, "extensions: #", extensions());
    info += impl::dumpEnd("Hub");
    return info;
}

} // namespace JSONFeed
} // namespace Varnel
