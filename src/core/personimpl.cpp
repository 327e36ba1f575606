/*
 * Holds the values given at construction and hands them back unchanged through the getters.
 */
#include "personimpl.h"

namespace Varnel {

// Compares equal to a person built from three empty strings; only isNull() tells them apart.
PersonImpl::PersonImpl()
    : m_null(true)
{
}

// m_baseUrl stays empty here, the same result as Person::baseUrl().
PersonImpl::PersonImpl(const QString &name, const QString &uri, const QString &email)
    : m_null(false)
    , m_name(name)
    , m_uri(uri)
    , m_email(email)
{
}

PersonImpl::PersonImpl(const QString &name, const QString &uri, const QString &email, const QString &baseUrl)
    : m_null(false)
    , m_name(name)
    , m_uri(uri)
    , m_email(email)
    , m_baseUrl(baseUrl)
{
}

bool PersonImpl::isNull() const
{
    return m_null;
}

QString PersonImpl::name() const
{
    return m_name;
}

QString PersonImpl::uri() const
{
    return m_uri;
}

QString PersonImpl::email() const
{
    return m_email;
}

QString PersonImpl::baseUrl() const
{
    return m_baseUrl;
}

} // namespace Varnel
