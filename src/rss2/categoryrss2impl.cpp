/*
 * Adapts an RSS 2 category to the general Category interface by forwarding to the one it holds;
 * only label() has no source.
 */
#include "categoryrss2impl_p.h"

namespace Varnel {

CategoryRSS2Impl::CategoryRSS2Impl(const RSS2::Category &category)
    : m_category(category)
{
}

bool CategoryRSS2Impl::isNull() const
{
    return m_category.isNull();
}

QString CategoryRSS2Impl::term() const
{
    return m_category.category();
}

QString CategoryRSS2Impl::scheme() const
{
    return m_category.domain();
}

QString CategoryRSS2Impl::label() const
{
    return QString();
}

} // namespace Varnel
