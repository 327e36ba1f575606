#ifndef VARNEL_RSS2_CATEGORYRSS2IMPL_H
#define VARNEL_RSS2_CATEGORYRSS2IMPL_H

// Internal: not exported, not installed.

#include "category.h"

#include "../core/category.h"

namespace Varnel {

/**
 * A Category on an RSS 2 category element (term from the text, scheme from domain), or
 * on a term and scheme read from an extension module.
 */
class CategoryRSS2Impl : public Category
{
public:
    /** Wraps @p category. */
    explicit CategoryRSS2Impl(const RSS2::Category &category);
    /** A category that is not null, with @p term and @p scheme. */
    CategoryRSS2Impl(const QString &term, const QString &scheme);

    bool isNull() const override;
    QString term() const override;
    QString scheme() const override;
    /** Always a null string: RSS 2 categories have no label. */
    QString label() const override;

private:
    RSS2::Category m_category;
    QString m_term;
    QString m_scheme;
    bool m_fromElement = true;
};

} // namespace Varnel

#endif // VARNEL_RSS2_CATEGORYRSS2IMPL_H
