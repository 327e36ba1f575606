#include "category.h"
#include "category_p.h"

#include "dumphelpers_p.h"

#include <QSet>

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

QList<CategoryPtr> impl::distinctCategories(const QList<CategoryPtr> &categories)
{
    // Most items have a handful of categories and no repeats: nothing to copy then.
    if (categories.size() < 2)
        return categories;
    QList<CategoryPtr> list;
    QSet<QString> seen;
    for (const CategoryPtr &category : categories) {
        // The three values joined with a separator no XML text can hold.
        const QString key = category->term() + QChar(0) + category->scheme() + QChar(0) + category->label();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        list.append(category);
    }
    return list.size() == categories.size() ? categories : list;
}

} // namespace Varnel
