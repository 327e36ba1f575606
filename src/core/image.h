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
 * A feed's image (logo) or icon: the RSS 2 or RSS 1.0 image element, or just a URL (an
 * Atom logo or icon, a JSON Feed icon or favicon, an itunes:image or media:thumbnail),
 * whose other fields are then empty or 0.
 */
class VARNEL_EXPORT Image
{
public:
    virtual ~Image();

    /**
     * True for an absent image: no image element or resource (RSS 2, RSS 1.0), or an
     * empty URL (the others).
     */
    virtual bool isNull() const = 0;

    /**
     * The image's URL; empty when not set. RSS 2 and RSS 1.0: url; Atom: logo or icon;
     * JSON Feed: icon or favicon; modules: itunes:image href or media:thumbnail url.
     */
    virtual QString url() const = 0;

    /**
     * The image's title (alternative text); empty when not set. RSS 2 and RSS 1.0:
     * title; others: always empty.
     */
    virtual QString title() const = 0;

    /**
     * The page the image links to; empty when not set. RSS 2 and RSS 1.0: link; others:
     * always empty.
     */
    virtual QString link() const = 0;

    /** A description of the image; empty when not set. RSS 2: description; others: always empty. */
    virtual QString description() const = 0;

    /**
     * The width in pixels; 0 when not set. RSS 2 image element: width, with its default
     * of 88 (also for a null image); others: always 0.
     */
    virtual uint width() const = 0;

    /**
     * The height in pixels; 0 when not set. RSS 2 image element: height, with its
     * default of 31 (also for a null image); others: always 0.
     */
    virtual uint height() const = 0;

    /** A text dump of the image, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_IMAGE_H
