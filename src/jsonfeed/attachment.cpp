/*
 * Wraps one JSON object and reads it on demand: construction checks and converts nothing, and the
 * getters go back to m_object on every call.
 */
#include "attachment.h"

#include "jsonfeedtools_p.h"

namespace Varnel {
namespace JSONFeed {

Attachment::Attachment() = default;

Attachment::Attachment(const QJsonObject &object)
    : m_object(object)
{
}

bool Attachment::isNull() const
{
    // Tests for members, not for usable ones: a default-constructed attachment and one built from
    // {} are both null, while {"x": 1} is not, though it has no url.
    return m_object.isEmpty();
}

QString Attachment::url() const
{
    return impl::stringMember(m_object, QLatin1String("url"));
}

QString Attachment::mimeType() const
{
    return impl::stringMember(m_object, QLatin1String("mime_type"));
}

QString Attachment::title() const
{
    return impl::stringMember(m_object, QLatin1String("title"));
}

double Attachment::sizeInBytes() const
{
    return impl::numberMember(m_object, QLatin1String("size_in_bytes"));
}

double Attachment::durationInSeconds() const
{
    return impl::numberMember(m_object, QLatin1String("duration_in_seconds"));
}

QJsonObject Attachment::extensions() const
{
    return impl::extensionMembers(m_object);
}

QJsonObject Attachment::object() const
{
    // Holds members that no getter here reads, too; the copy is implicitly shared, so changing it
    // leaves this attachment as it was.
    return m_object;
}

QString Attachment::debugInfo() const
{
    QString info = impl::dumpBegin("Attachment");
    // Values come through the getters, so the dump shows what callers get, not the raw JSON.
    impl::appendField(info, "url: #", url());
    impl::appendField(info, "mimeType: #", mimeType());
    impl::appendField(info, "title: #", title());
    impl::appendNumber(info, "sizeInBytes: #", sizeInBytes());
    impl::appendNumber(info, "durationInSeconds: #", durationInSeconds());
    impl::appendJson(info, "extensions: #", extensions());
    info += impl::dumpEnd("Attachment");
    return info;
}

} // namespace JSONFeed
} // namespace Varnel
