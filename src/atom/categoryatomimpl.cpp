#include "categoryatomimpl_p.h"

namespace Varnel {

CategoryAtomImpl::CategoryAtomImpl(const Atom::Category &category)
    : m_category(category)
{
}

bool CategoryAtomImpl::isNull() const
{
    return m_category.isNull();
}

QString CategoryAtomImpl::term() const
{
    // Some feeds write the category as text, the way RSS does, and leave term out.
    const QString term = m_category.term();
    if (!term.trimmed().isEmpty())
        return term;
    const QString text = m_category.text().trimmed();
    return text.isEmpty() ? term : text;
}

QString CategoryAtomImpl::scheme() const
{
    return m_category.scheme();
}

QString CategoryAtomImpl::label() const
{
    return m_category.label();
}

} // namespace Varnel
