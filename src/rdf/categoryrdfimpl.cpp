/*
 * Wraps dc:subject texts as categories that carry only a term; fromSubjects() is where whitespace
 * is cleaned, since the constructor stores its argument as given.
 */
#include "categoryrdfimpl.h"

#include <QStringList>

namespace Varnel {

CategoryRDFImpl::CategoryRDFImpl(const QString &term)
    : m_term(term)
{
}

bool CategoryRDFImpl::isNull() const
{
    return false;
}

QString CategoryRDFImpl::term() const
{
    return m_term;
}

QString CategoryRDFImpl::scheme() const
{
    return QString();
}

QString CategoryRDFImpl::label() const
{
    return QString();
}

QList<CategoryPtr> CategoryRDFImpl::fromSubjects(const QStringList &subjects)
{
    QList<CategoryPtr> list;
    for (const QString &subject : subjects) {
        const QString term = subject.simplified();
        // A subject of nothing but whitespace simplifies to an empty term and yields no category.
        if (!term.isEmpty())
            list.append(CategoryPtr(new CategoryRDFImpl(term)));
    }
    return list;
}

} // namespace Varnel
