#include "categoryatomimpl.h"

namespace Varnel {

CategoryAtomImpl::CategoryAtomImpl(const Atom::Category &category)
    : m_category(category)
{
}

CategoryAtomImpl::CategoryAtomImpl(const QString &term, const QString &scheme)
    : m_term(term)
    , m_scheme(scheme)
    , m_fromElement(false)
{
}

bool CategoryAtomImpl::isNull() const
{
    return m_fromElement && m_category.isNull();
}

QString CategoryAtomImpl::term() const
{
    return m_fromElement ? m_category.term() : m_term;
}

QString CategoryAtomImpl::scheme() const
{
    return m_fromElement ? m_category.scheme() : m_scheme;
}

QString CategoryAtomImpl::label() const
{
    return m_fromElement ? m_category.label() : QString();
}

} // namespace Varnel
