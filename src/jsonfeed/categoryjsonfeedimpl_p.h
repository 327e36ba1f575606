#ifndef VARNEL_JSONFEED_CATEGORYJSONFEEDIMPL_P_H
#define VARNEL_JSONFEED_CATEGORYJSONFEEDIMPL_P_H

// Internal: not exported, not installed.

#include "../core/category.h"

#include <QString>

namespace Varnel {

/** The abstract Category on one of a JSON Feed item's tags. */
class CategoryJSONFeedImpl : public Category
{
public:
    /** A category with @p tag as its term. */
    explicit CategoryJSONFeedImpl(const QString &tag);

    /** True when the tag is empty. */
    bool isNull() const override;
    /** The tag. */
    QString term() const override;
    /** Always empty: tags have no scheme. */
    QString scheme() const override;
    /** Always empty. */
    QString label() const override;

private:
    QString m_tag;
};

} // namespace Varnel

#endif // VARNEL_JSONFEED_CATEGORYJSONFEEDIMPL_P_H
