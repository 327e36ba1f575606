#ifndef VARNEL_RSS2_IMAGERSS2IMPL_P_H
#define VARNEL_RSS2_IMAGERSS2IMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/image.h"

namespace Varnel {

/** An Image computed on each call from an RSS 2 image of either family. */
template<typename Family>
class ImageRSS2ImplOf : public Image
{
public:
    explicit ImageRSS2ImplOf(const typename Family::Image &image) : m_image(image) {}

    bool isNull() const override { return m_image.isNull(); }
    QString url() const override { return m_image.url(); }
    QString title() const override { return m_image.title(); }
    QString link() const override { return m_image.link(); }
    QString description() const override { return m_image.description(); }
    uint width() const override { return m_image.width(); }
    uint height() const override { return m_image.height(); }

private:
    typename Family::Image m_image;
};

/** The image of a DOM-backed RSS 2 document. */
using ImageRSS2Impl = ImageRSS2ImplOf<RSS2::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_RSS2_IMAGERSS2IMPL_P_H
