#ifndef VARNEL_RSS2_CATEGORYRSS2IMPL_P_H
#define VARNEL_RSS2_CATEGORYRSS2IMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/category.h"

namespace Varnel {

/** A Category computed on each call from an RSS 2 category of either family. */
template<typename Family>
class CategoryRSS2ImplOf : public Category
{
public:
    explicit CategoryRSS2ImplOf(const typename Family::Category &category) : m_category(category) {}

    bool isNull() const override { return m_category.isNull(); }
    /** The category's text, whitespace simplified. */
    QString term() const override { return m_category.category(); }
    /** The domain attribute. */
    QString scheme() const override { return m_category.domain(); }
    /** Always empty: RSS 2 has no label. */
    QString label() const override { return QString(); }

private:
    typename Family::Category m_category;
};

/** The category of a DOM-backed RSS 2 document. */
using CategoryRSS2Impl = CategoryRSS2ImplOf<RSS2::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_RSS2_CATEGORYRSS2IMPL_P_H
