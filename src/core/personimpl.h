#ifndef VARNEL_CORE_PERSONIMPL_H
#define VARNEL_CORE_PERSONIMPL_H

#include "person.h"
#include "varnel_export.h"

#include <QString>

namespace Varnel {

/** A plain person value. */
class VARNEL_EXPORT PersonImpl : public Person
{
public:
    /** A null person with empty strings. */
    PersonImpl();

    /** A non-null person, even when all three strings are empty. */
    PersonImpl(const QString &name, const QString &uri, const QString &email);
    /** As above, with the base URL that baseUrl() returns. */
    PersonImpl(const QString &name, const QString &uri, const QString &email, const QString &baseUrl);

    bool isNull() const override;
    QString name() const override;
    QString uri() const override;
    QString email() const override;
    QString baseUrl() const override;

private:
    bool m_null;
    QString m_name;
    QString m_uri;
    QString m_email;
    QString m_baseUrl;
};

} // namespace Varnel

#endif // VARNEL_CORE_PERSONIMPL_H
