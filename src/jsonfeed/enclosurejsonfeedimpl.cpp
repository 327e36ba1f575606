/*
 * Answers the enclosure interface from a JSON Feed attachment held by value; strings pass straight
 * through, while the two numbers are narrowed from double to integer types.
 */
#include "enclosurejsonfeedimpl_p.h"

#include <limits>

namespace Varnel {

EnclosureJSONFeedImpl::EnclosureJSONFeedImpl(const JSONFeed::Attachment &attachment)
    : m_attachment(attachment)
{
}

bool EnclosureJSONFeedImpl::isNull() const
{
    return m_attachment.isNull();
}

QString EnclosureJSONFeedImpl::url() const
{
    return m_attachment.url();
}

QString EnclosureJSONFeedImpl::title() const
{
    return m_attachment.title();
}

QString EnclosureJSONFeedImpl::type() const
{
    return m_attachment.mimeType();
}

int EnclosureJSONFeedImpl::length() const
{
    // A size that does not fit is unknown rather than wrapped into a wrong one.
    const double size = m_attachment.sizeInBytes();
    // The range check must precede the cast, since converting an out-of-range double to int is
    // undefined behaviour; 3000000000 bytes therefore gives 0.
    if (size < 0 || size > double(std::numeric_limits<int>::max()))
        return 0;
    // The cast drops any fraction: 1234.9 becomes 1234.
    return int(size);
}

uint EnclosureJSONFeedImpl::duration() const
{
    const double seconds = m_attachment.durationInSeconds();
    if (seconds < 0 || seconds > double(std::numeric_limits<uint>::max()))
        return 0;
    return uint(seconds);
}

} // namespace Varnel
