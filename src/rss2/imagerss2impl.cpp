#include "imagerss2impl.h"

namespace Varnel {

ImageRSS2Impl::ImageRSS2Impl(const RSS2::Image &image)
    : m_image(image)
{
}

ImageRSS2Impl::ImageRSS2Impl(const QString &url)
    : m_url(url)
    , m_fromElement(false)
{
}

bool ImageRSS2Impl::isNull() const
{
    return m_fromElement ? m_image.isNull() : m_url.isEmpty();
}

QString ImageRSS2Impl::url() const
{
    return m_fromElement ? m_image.url() : m_url;
}

QString ImageRSS2Impl::title() const
{
    return m_fromElement ? m_image.title() : QString();
}

QString ImageRSS2Impl::link() const
{
    return m_fromElement ? m_image.link() : QString();
}

QString ImageRSS2Impl::description() const
{
    return m_fromElement ? m_image.description() : QString();
}

uint ImageRSS2Impl::width() const
{
    return m_fromElement ? m_image.width() : 0u;
}

uint ImageRSS2Impl::height() const
{
    return m_fromElement ? m_image.height() : 0u;
}

} // namespace Varnel
