/*
 * Adapts an RDF image to the common Image interface by forwarding to a wrapped copy, and answers
 * description, width and height, for which it reads nothing, with an empty string and 0.
 */
#include "imagerdfimpl_p.h"

namespace Varnel {

ImageRDFImpl::ImageRDFImpl(const RDF::Image &image)
    : m_image(image)
{
}

bool ImageRDFImpl::isNull() const
{
    return m_image.isNull();
}

QString ImageRDFImpl::url() const
{
    return m_image.url();
}

QString ImageRDFImpl::title() const
{
    return m_image.title();
}

QString ImageRDFImpl::link() const
{
    return m_image.link();
}

QString ImageRDFImpl::description() const
{
    return QString();
}

uint ImageRDFImpl::width() const
{
    return 0;
}

uint ImageRDFImpl::height() const
{
    return 0;
}

} // namespace Varnel
