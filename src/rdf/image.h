#ifndef VARNEL_RDF_IMAGE_H
#define VARNEL_RDF_IMAGE_H

#include "resourcewrapper.h"
#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace RDF {

/** The image of an RSS 1.0 channel. Copies share the resource. */
class VARNEL_EXPORT Image : public ResourceWrapper
{
public:
    /** A null image. */
    Image();

    /** The image described by @p resource. */
    explicit Image(ResourcePtr resource);

    /** The text of rss:url, unchanged; a null string when absent. */
    QString url() const;

    /** The text of rss:title, unchanged; a null string when absent. */
    QString title() const;

    /** The text of rss:link, unchanged; a null string when absent. */
    QString link() const;

    /** A text dump of the image, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_IMAGE_H
