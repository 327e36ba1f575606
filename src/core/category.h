#ifndef VARNEL_CORE_CATEGORY_H
#define VARNEL_CORE_CATEGORY_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Category;

/** Shared pointer to a category; never null when handed out by the library. */
typedef QSharedPointer<Category> CategoryPtr;

/** A category (tag) of a feed or item. */
class VARNEL_EXPORT Category
{
public:
    virtual ~Category();

    /** True for an absent category. */
    virtual bool isNull() const = 0;

    /** The category itself (RSS: the element text; Atom: term; RDF: dc:subject). */
    virtual QString term() const = 0;

    /** The categorisation scheme (RSS: domain; Atom: scheme); empty when not set. */
    virtual QString scheme() const = 0;

    /** A human-readable label (Atom only); empty when not set. */
    virtual QString label() const = 0;

    /** A text dump of the category, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_CATEGORY_H
