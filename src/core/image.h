#ifndef VARNEL_CORE_IMAGE_H
#define VARNEL_CORE_IMAGE_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Image;

/** Shared pointer to an image; never null when handed out by the library. */
typedef QSharedPointer<Image> ImagePtr;

/**
 * A feed's image (logo) or icon: the RSS 2 or RSS 1.0 image, or the URL of an Atom logo
 * or icon (Atom images have no other fields).
 */
class VARNEL_EXPORT Image
{
public:
    virtual ~Image();

    /** True for an absent image (no image element or resource; for Atom an empty URL). */
    virtual bool isNull() const = 0;

    /** The image's URL; empty when not set. RSS 2 and RSS 1.0: url; Atom: logo or icon. */
    virtual QString url() const = 0;

    /** The image's title (alternative text); empty when not set. RSS 2 and RSS 1.0: title. */
    virtual QString title() const = 0;

    /** The page the image links to; empty when not set. RSS 2 and RSS 1.0: link. */
    virtual QString link() const = 0;

    /** A description of the image; empty when not set. RSS 2: description; others: always empty. */
    virtual QString description() const = 0;

    /**
     * The width in pixels; 0 when not set. RSS 2: width, with its default of 88 (also for
     * a null image); Atom and RSS 1.0: always 0.
     */
    virtual uint width() const = 0;

    /**
     * The height in pixels; 0 when not set. RSS 2: height, with its default of 31 (also
     * for a null image); Atom and RSS 1.0: always 0.
     */
    virtual uint height() const = 0;

    /** A text dump of the image, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_IMAGE_H
