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
    if (categories.size() < 2)
        return categories;
    QList<CategoryPtr> list;
    list.reserve(categories.size());
    // Most items have a handful of categories: each is compared with the ones kept before
    // it, its values read once. Long lists go through a set, so that a hostile feed with
    // many thousands stays linear.
    constexpr qsizetype FewCategories = 32;
    if (categories.size() <= FewCategories) {
        struct Values
        {
            QString term;
            QString scheme;
            QString label;
            bool operator==(const Values &other) const
            {
                return term == other.term && scheme == other.scheme && label == other.label;
            }
        };
        QList<Values> kept;
        kept.reserve(categories.size());
        for (const CategoryPtr &category : categories) {
            Values values{category->term(), category->scheme(), category->label()};
            if (kept.contains(values))
                continue;
            kept.append(std::move(values));
            list.append(category);
        }
    } else {
        QSet<QString> seen;
        for (const CategoryPtr &category : categories) {
            // The three values joined with a separator no XML text can hold.
            const QString key = category->term() + QChar(0) + category->scheme() + QChar(0) + category->label();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            list.append(category);
        }
    }
    return list.size() == categories.size() ? categories : list;
}

} // namespace Varnel
