#ifndef VARNEL_RDF_IMAGERDFIMPL_P_H
#define VARNEL_RDF_IMAGERDFIMPL_P_H

// Internal: not exported, not installed.

#include "image.h"

#include "../core/image.h"

namespace Varnel {

/** An Image computed on each call from an RSS 1.0 image. */
class ImageRDFImpl : public Varnel::Image
{
public:
    /** Wraps @p image, which may be null. */
    explicit ImageRDFImpl(const RDF::Image &image);

    bool isNull() const override;
    /** rss:url. */
    QString url() const override;
    /** rss:title. */
    QString title() const override;
    /** rss:link. */
    QString link() const override;
    /** Always empty. */
    QString description() const override;
    /** Always 0. */
    uint width() const override;
    /** Always 0. */
    uint height() const override;

private:
    RDF::Image m_image;
};

} // namespace Varnel

#endif // VARNEL_RDF_IMAGERDFIMPL_P_H
