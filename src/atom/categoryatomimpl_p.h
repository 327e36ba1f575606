#ifndef VARNEL_ATOM_CATEGORYATOMIMPL_P_H
#define VARNEL_ATOM_CATEGORYATOMIMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"
#include "rules_p.h"

#include "../core/category.h"

namespace Varnel {

/** The abstract Category on an Atom category element. */
template<typename Family>
class CategoryAtomImplOf : public Category
{
public:
    /** Presents @p category. */
    explicit CategoryAtomImplOf(const typename Family::Category &category) : m_category(category) {}

    /** True when the category wraps no element. */
    bool isNull() const override { return m_category.isNull(); }
    /** The term attribute; else the category's text. */
    QString term() const override { return Atom::impl::categoryTermOf(m_category); }
    /** The scheme attribute, as written. */
    QString scheme() const override { return m_category.scheme(); }
    /** The label attribute. */
    QString label() const override { return m_category.label(); }

private:
    typename Family::Category m_category;
};

/** The category of a DOM-backed Atom document. */
using CategoryAtomImpl = CategoryAtomImplOf<Atom::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_ATOM_CATEGORYATOMIMPL_P_H
