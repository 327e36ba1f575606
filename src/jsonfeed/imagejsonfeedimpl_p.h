#ifndef VARNEL_JSONFEED_IMAGEJSONFEEDIMPL_P_H
#define VARNEL_JSONFEED_IMAGEJSONFEEDIMPL_P_H

// Internal: not exported, not installed.

#include "../core/image.h"

#include <QString>

namespace Varnel {

/** The abstract Image on a JSON Feed icon or favicon URL; JSON Feed gives no other fields. */
class ImageJSONFeedImpl : public Image
{
public:
    /** An image on @p url; null when @p url is empty. */
    explicit ImageJSONFeedImpl(const QString &url);

    /** True when the URL is empty. */
    bool isNull() const override;
    /** The icon or favicon URL. */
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

#endif // VARNEL_JSONFEED_IMAGEJSONFEEDIMPL_P_H
