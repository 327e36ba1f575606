/*
 * Presents an RSS 2 image through the general Image interface by passing each call to the wrapped
 * m_image, so the null state and the default dimensions are those of RSS2::Image.
 */
#include "imagerss2impl_p.h"

namespace Varnel {

ImageRSS2Impl::ImageRSS2Impl(const RSS2::Image &image)
    : m_image(image)
{
}

bool ImageRSS2Impl::isNull() const
{
    return m_image.isNull();
}

QString ImageRSS2Impl::url() const
{
    return m_image.url();
}

QString ImageRSS2Impl::title() const
{
    return m_image.title();
}

QString ImageRSS2Impl::link() const
{
    return m_image.link();
}

QString ImageRSS2Impl::description() const
{
    return m_image.description();
}

uint ImageRSS2Impl::width() const
{
    return m_image.width();
}

uint ImageRSS2Impl::height() const
{
    return m_image.height();
}

} // namespace Varnel
