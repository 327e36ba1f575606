/*
 * Wraps one URL as an image: that URL alone decides whether the image is null, and the remaining
 * accessors return constants because no other data is held.
 */
#include "imagejsonfeedimpl_p.h"

namespace Varnel {

ImageJSONFeedImpl::ImageJSONFeedImpl(const QString &url)
    : m_url(url)
{
}

bool ImageJSONFeedImpl::isNull() const
{
    return m_url.isEmpty();
}

QString ImageJSONFeedImpl::url() const
{
    return m_url;
}

QString ImageJSONFeedImpl::title() const
{
    return QString();
}

QString ImageJSONFeedImpl::link() const
{
    return QString();
}

QString ImageJSONFeedImpl::description() const
{
    return QString();
}

uint ImageJSONFeedImpl::width() const
{
    return 0;
}

uint ImageJSONFeedImpl::height() const
{
    return 0;
}

} // namespace Varnel
