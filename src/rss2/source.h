#ifndef VARNEL_RSS2_SOURCE_H
#define VARNEL_RSS2_SOURCE_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/** The channel an item was taken from (the item's source element). Copies share the element. */
class VARNEL_EXPORT Source : public ElementWrapper
{
public:
    /** Wraps a source element; a null element makes a null source. */
    explicit Source(const QDomElement &element);

    /** The element text (the source channel's name), untrimmed; empty for a null source. */
    QString source() const;

    /** The url attribute (the source channel's feed); a null string when absent. */
    QString url() const;

    /** A text dump of the source, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_SOURCE_H
