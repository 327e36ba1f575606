#include "categoryrss2impl.h"

#include <QDomElement>

namespace Varnel {

CategoryRSS2Impl::CategoryRSS2Impl(const RSS2::Category &category)
    : m_category(category)
{
}

CategoryRSS2Impl::CategoryRSS2Impl(const QString &term, const QString &scheme)
    : m_category(QDomElement())
    , m_term(term)
    , m_scheme(scheme)
    , m_fromElement(false)
{
}

bool CategoryRSS2Impl::isNull() const
{
    return m_fromElement && m_category.isNull();
}

QString CategoryRSS2Impl::term() const
{
    return m_fromElement ? m_category.category() : m_term;
}

QString CategoryRSS2Impl::scheme() const
{
    return m_fromElement ? m_category.domain() : m_scheme;
}

QString CategoryRSS2Impl::label() const
{
    return QString();
}

} // namespace Varnel
