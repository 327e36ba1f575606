#ifndef VARNEL_ATOM_CATEGORYATOMIMPL_P_H
#define VARNEL_ATOM_CATEGORYATOMIMPL_P_H

// Internal: not exported, not installed.

#include "category.h"

#include "../core/category.h"

namespace Varnel {

/** The abstract Category on an Atom category element. */
class CategoryAtomImpl : public Category
{
public:
    /** Presents @p category. */
    explicit CategoryAtomImpl(const Atom::Category &category);

    /** True when the category wraps no element. */
    bool isNull() const override;
    /** The term attribute. */
    QString term() const override;
    /** The scheme attribute, as written. */
    QString scheme() const override;
    /** The label attribute. */
    QString label() const override;

private:
    Atom::Category m_category;
};

} // namespace Varnel

#endif // VARNEL_ATOM_CATEGORYATOMIMPL_P_H
