#ifndef VARNEL_RDF_CATEGORYRDFIMPL_H
#define VARNEL_RDF_CATEGORYRDFIMPL_H

// Internal: not exported, not installed.

#include "../core/category.h"

#include <QString>

namespace Varnel {

/** A Category on the text of a dc:subject of an RSS 1.0 channel or item. */
class CategoryRDFImpl : public Category
{
public:
    /** A category that is not null, with @p term. */
    explicit CategoryRDFImpl(const QString &term);

    /** Always false. */
    bool isNull() const override;
    /** The dc:subject text, whitespace simplified. */
    QString term() const override;
    /** Always empty: dc:subject names no scheme. */
    QString scheme() const override;
    /** Always empty. */
    QString label() const override;

    /** One category per non-empty text of @p subjects, in order. */
    static QList<CategoryPtr> fromSubjects(const QStringList &subjects);

private:
    QString m_term;
};

} // namespace Varnel

#endif // VARNEL_RDF_CATEGORYRDFIMPL_H
