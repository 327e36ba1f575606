#ifndef VARNEL_ATOM_IMAGEATOMIMPL_P_H
#define VARNEL_ATOM_IMAGEATOMIMPL_P_H

// Internal: not exported, not installed.

#include "../core/image.h"

#include <QString>

namespace Varnel {

/**
 * The abstract Image on a URL: an Atom logo or icon, or the itunes:image or media:thumbnail
 * standing in for a missing logo. Atom gives images no other fields.
 */
class ImageAtomImpl : public Image
{
public:
    /** An image on @p url; null when @p url is empty. */
    explicit ImageAtomImpl(const QString &url);

    /** True when the URL is empty. */
    bool isNull() const override;
    /** The URL. */
    QString url() const override;
    /** Always empty. */
    QString title() const override;
    /** Always empty. */
    QString link() const override;
    /** Always empty. */
    QString description() const override;
    /** Always 0. */
    uint width() const override;
    /** Always 0. */
    uint height() const override;

private:
    QString m_url;
};

} // namespace Varnel

#endif // VARNEL_ATOM_IMAGEATOMIMPL_P_H
