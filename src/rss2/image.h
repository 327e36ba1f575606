#ifndef VARNEL_RSS2_IMAGE_H
#define VARNEL_RSS2_IMAGE_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/** The channel's image (logo). Copies share the element. */
class VARNEL_EXPORT Image : public ElementWrapper
{
public:
    /** A null image. */
    Image();

    /** Wraps an image element; a null element makes a null image. */
    explicit Image(const QDomElement &element);

    /** The text of the url child (the image file); a null string when absent. */
    QString url() const;

    /** The text of the title child (alternative text); a null string when absent. */
    QString title() const;

    /** The text of the link child (where the image links to); a null string when absent. */
    QString link() const;

    /** The text of the description child, not normalised; a null string when absent. */
    QString description() const;

    /** The width child in pixels; 88 when absent or not an unsigned number. */
    uint width() const;

    /** The height child in pixels; 31 when absent or not an unsigned number. */
    uint height() const;

    /** A text dump of the image, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_IMAGE_H
