/*
 * Holds one tag string and serves it as a category's term, so a category is null exactly when its
 * tag is empty.
 */
#include "categoryjsonfeedimpl_p.h"

namespace Varnel {

CategoryJSONFeedImpl::CategoryJSONFeedImpl(const QString &tag)
    : m_tag(tag)
{
}

bool CategoryJSONFeedImpl::isNull() const
{
    return m_tag.isEmpty();
}

QString CategoryJSONFeedImpl::term() const
{
    return m_tag;
}

QString CategoryJSONFeedImpl::scheme() const
{
    return QString();
}

QString CategoryJSONFeedImpl::label() const
{
    return QString();
}

} // namespace Varnel
