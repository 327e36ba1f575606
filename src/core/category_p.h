#ifndef VARNEL_CORE_CATEGORY_P_H
#define VARNEL_CORE_CATEGORY_P_H

// Internal: what the mappings do to an item's list of categories before handing it out.
// Not installed.

#include "category.h"

#include <QList>

namespace Varnel {
namespace impl {

/**
 * @p categories in their order with each category whose term, scheme and label all equal
 * those of an earlier one left out.
 */
QList<CategoryPtr> distinctCategories(const QList<CategoryPtr> &categories);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_CATEGORY_P_H
