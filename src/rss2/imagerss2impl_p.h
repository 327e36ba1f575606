#ifndef VARNEL_RSS2_IMAGERSS2IMPL_P_H
#define VARNEL_RSS2_IMAGERSS2IMPL_P_H

// Internal: not exported, not installed.

#include "image.h"

#include "../core/image.h"

namespace Varnel {

/**
 * An Image on an RSS 2 image element. Like the element class it reports 88 x 31 when no
 * size is given, even for a null image.
 */
class ImageRSS2Impl : public Image
{
public:
    /** Wraps @p image, which may be null. */
    explicit ImageRSS2Impl(const RSS2::Image &image);

    bool isNull() const override;
    QString url() const override;
    QString title() const override;
    QString link() const override;
    QString description() const override;
    uint width() const override;
    uint height() const override;

private:
    RSS2::Image m_image;
};

} // namespace Varnel

#endif // VARNEL_RSS2_IMAGERSS2IMPL_P_H
