/*
 * Presents a bare URL string as an image that is null exactly when the URL is empty; texts are
 * empty and sizes 0 because only the URL is stored.
 */
#include "imageatomimpl_p.h"

namespace Varnel {

ImageAtomImpl::ImageAtomImpl(const QString &url)
    : m_url(url)
{
}

bool ImageAtomImpl::isNull() const
{
    return m_url.isEmpty();
}

QString ImageAtomImpl::url() const
{
    return m_url;
}

QString ImageAtomImpl::title() const
{
    return QString();
}

QString ImageAtomImpl::link() const
{
    return QString();
}

QString ImageAtomImpl::description() const
{
    return QString();
}

uint ImageAtomImpl::width() const
{
    return 0;
}

uint ImageAtomImpl::height() const
{
    return 0;
}

} // namespace Varnel
