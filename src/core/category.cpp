/*
 * Builds the diagnostic dump from the pure virtual accessors, so a format's subclass gets one
 * without writing its own.
 */
#include "category.h"

#include "dumphelpers_p.h"

namespace Varnel {

Category::~Category() = default;

QString Category::debugInfo() const
{
    QString info = impl::banner("Category", true);
    impl::appendField(info, "term: #", term());
    impl::appendField(info, "scheme: #", scheme());
    impl::appendField(info, "label: #", label());
    info += impl::banner("Category", false);
    return info;
}

} // namespace Varnel
