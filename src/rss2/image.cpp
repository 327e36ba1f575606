/*
 * Reads the channel's image from the children of the wrapped element. Each accessor looks up its
 * child when called, the texts through plainText() and the dimensions through imageDimension(), so
 * the class keeps no values of its own.
 */
#include "image.h"

#include "dumphelpers_p.h"
#include "plainnames_p.h"
#include "rules_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Image::Image()
    : ElementWrapper()
{
}

Image::Image(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Image::url() const
{
    return impl::plainText(*this, QStringLiteral("url"));
}

QString Image::title() const
{
    return impl::plainText(*this, QStringLiteral("title"));
}

QString Image::link() const
{
    return impl::plainText(*this, QStringLiteral("link"));
}

QString Image::description() const
{
    return impl::plainText(*this, QStringLiteral("description"));
}

uint Image::width() const
{
    // A null image has no width child either, so it reports the default and not 0; use isNull() to
    // tell it apart.
    return impl::imageDimension(*this, QStringLiteral("width"), impl::DefaultImageWidth);
}

uint Image::height() const
{
    return impl::imageDimension(*this, QStringLiteral("height"), impl::DefaultImageHeight);
}

QString Image::debugInfo() const
{
    QString info = impl::dumpBegin("Image");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "url: #", url());
    // The dimensions have a value even without their elements, so they go through appendNumber()
    // and not appendPresentField().
    impl::appendNumber(info, "width: #", width());
    impl::appendNumber(info, "height: #", height());
    info += impl::dumpEnd("Image");
    return info;
}

} // namespace RSS2
} // namespace Varnel
