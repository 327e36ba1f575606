#ifndef VARNEL_RSS2_CATEGORYRSS2IMPL_P_H
#define VARNEL_RSS2_CATEGORYRSS2IMPL_P_H

// Internal: not exported, not installed.

#include "category.h"

#include "../core/category.h"

namespace Varnel {

/** A Category on an RSS 2 category element: term from the text, scheme from domain. */
class CategoryRSS2Impl : public Category
{
public:
    /** Wraps @p category. */
    explicit CategoryRSS2Impl(const RSS2::Category &category);

    bool isNull() const override;
    QString term() const override;
    QString scheme() const override;
    /** Always a null string: RSS 2 categories have no label. */
    QString label() const override;

private:
    RSS2::Category m_category;
};

} // namespace Varnel

#endif // VARNEL_RSS2_CATEGORYRSS2IMPL_P_H
