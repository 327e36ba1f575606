/*
 * Gives typed access to an Atom category. Each accessor asks the wrapped element anew, so no value
 * is kept here, and the dump is built from those same accessors.
 */
#include "category.h"

#include "atomtools_p.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

Category::Category()
    : ElementWrapper()
{
}

Category::Category(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Category::term() const
{
    return attribute(QStringLiteral("term"));
}

QString Category::scheme() const
{
    return attribute(QStringLiteral("scheme"));
}

QString Category::label() const
{
    return attribute(QStringLiteral("label"));
}

QString Category::debugInfo() const
{
    QString info = impl::dumpBegin("Category");
    // Written even when empty, so a category without a term shows "term: ##".
    impl::appendLine(info, "term: #", term());
    impl::appendNonEmpty(info, "scheme: #", scheme());
    impl::appendNonEmpty(info, "label: #", label());
    info += impl::dumpEnd("Category");
    return info;
}

} // namespace Atom
} // namespace Varnel
