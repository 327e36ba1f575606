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
 * A category (tag) of a feed or item: an RSS 2 or Atom category element, a module's
 * itunes:category, dc:subject or media:category, or a JSON Feed tag.
 */
class VARNEL_EXPORT Category
{
public:
    virtual ~Category();

    /** True for an absent category (for a JSON Feed tag: an empty one). */
    virtual bool isNull() const = 0;

    /**
     * The category itself; empty when not set. RSS 2: the element text, whitespace
     * simplified; Atom: the term attribute; itunes:category: its text attribute;
     * dc:subject and media:category: the text, whitespace simplified; JSON Feed: the tag.
     */
    virtual QString term() const = 0;

    /**
     * The categorisation scheme; empty when not set. RSS 2: domain; Atom and
     * media:category: scheme; others: always empty.
     */
    virtual QString scheme() const = 0;

    /** A human-readable label; empty when not set. Atom: label; others: always empty. */
    virtual QString label() const = 0;

    /** A text dump of the category, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_CATEGORY_H
