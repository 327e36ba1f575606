/*
 * Reads an RSS 2 category by passing the wrapped element to impl::categoryTerm() and
 * impl::categoryDomain() on each call, with nothing cached here.
 */
#include "category.h"

#include "dumphelpers_p.h"
#include "rules_p.h"

#include "../core/tools_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Category::Category(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Category::category() const
{
    return impl::categoryTerm(*this);
}

QString Category::domain() const
{
    return impl::categoryDomain(*this);
}

QString Category::debugInfo() const
{
    QString info = impl::dumpBegin("Category");
    impl::appendPresentField(info, "category: #", category());
    // A missing domain is a null string and gets no line, whereas an empty one prints "domain:
    // ##".
    impl::appendPresentField(info, "domain: #", domain());
    info += impl::dumpEnd("Category");
    return info;
}

} // namespace RSS2
} // namespace Varnel
