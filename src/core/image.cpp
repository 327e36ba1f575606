/*
 * Writes an image's fields as text between two banners, reading them through the virtual
 * accessors.
 */
#include "image.h"

#include "dumphelpers_p.h"

namespace Varnel {

Image::~Image() = default;

QString Image::debugInfo() const
{
    QString info = impl::banner("Image", true);
    impl::appendField(info, "url: #", url());
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "link: #", link());
    impl::appendField(info, "description: #", description());
    // Zero stands for not set, so it prints no line; an RSS 2 image without a height reports 31
    // and prints "height: #31#".
    const uint h = height();
    if (h > 0)
        info += QLatin1String("height: #") + QString::number(h) + QLatin1String("#\n");
    const uint w = width();
    if (w > 0)
        info += QLatin1String("width: #") + QString::number(w) + QLatin1String("#\n");
    info += impl::banner("Image", false);
    return info;
}

} // namespace Varnel
