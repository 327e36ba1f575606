#ifndef VARNEL_CORE_CATEGORY_H
#define VARNEL_CORE_CATEGORY_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Category;

/** Shared pointer to a category; never null when handed out by the library. */
typedef QSharedPointer<Category> CategoryPtr;

/**
 * A category (tag) of a feed or item: RSS 2 category elements and Atom category
 * elements. RSS 1.0 feeds have no categories in this model.
 */
class VARNEL_EXPORT Category
{
public:
    virtual ~Category();

    /** True for an absent category. */
    virtual bool isNull() const = 0;

    /**
     * The category itself; empty when not set. RSS 2: the element text, whitespace
     * simplified; Atom: the term attribute.
     */
    virtual QString term() const = 0;

    /** The categorisation scheme; empty when not set. RSS 2: domain; Atom: scheme. */
    virtual QString scheme() const = 0;

    /** A human-readable label; empty when not set. Atom: label; RSS 2: always empty. */
    virtual QString label() const = 0;

    /** A text dump of the category, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_CATEGORY_H
