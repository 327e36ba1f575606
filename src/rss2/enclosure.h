#ifndef VARNEL_RSS2_ENCLOSURE_H
#define VARNEL_RSS2_ENCLOSURE_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/** A media file attached to an item (the enclosure element). Copies share the element. */
class VARNEL_EXPORT Enclosure : public ElementWrapper
{
public:
    /** Wraps an enclosure element; a null element makes a null enclosure. */
    explicit Enclosure(const QDomElement &element);

    /** The url attribute as written (not resolved); a null string when absent. */
    QString url() const;

    /**
     * The length attribute in bytes; 0 when absent or not a 32-bit integer. A negative
     * number is returned as written.
     */
    int length() const;

    /** The type attribute (MIME type); a null string when absent. */
    QString type() const;

    /** A text dump of the enclosure, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_ENCLOSURE_H
