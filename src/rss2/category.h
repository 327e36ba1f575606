#ifndef VARNEL_RSS2_CATEGORY_H
#define VARNEL_RSS2_CATEGORY_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/**
 * A channel or item category: the element text names the category, the optional domain
 * attribute the taxonomy it belongs to. Copies share the element.
 */
class VARNEL_EXPORT Category : public ElementWrapper
{
public:
    /** Wraps a category element; a null element makes a null category. */
    explicit Category(const QDomElement &element);

    /** The element text with whitespace simplified; empty when the element is null. */
    QString category() const;

    /** The domain attribute (the taxonomy); a null string when absent. */
    QString domain() const;

    /** A text dump of the category, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_CATEGORY_H
