#include "image.h"

#include "dumphelpers_p.h"
#include "plainnames_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

namespace {

// The defaults RSS 2 gives an image without explicit size.
const uint DefaultWidth = 88;
const uint DefaultHeight = 31;

uint readDimension(const ElementWrapper &image, const QString &name, uint defaultValue)
{
    const QString value = impl::plainText(image, name);
    if (value.isNull())
        return defaultValue;
    bool ok = false;
    const uint number = value.toUInt(&ok, 10);
    return ok ? number : defaultValue;
}

} // namespace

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
    return readDimension(*this, QStringLiteral("width"), DefaultWidth);
}

uint Image::height() const
{
    return readDimension(*this, QStringLiteral("height"), DefaultHeight);
}

QString Image::debugInfo() const
{
    QString info = impl::dumpBegin("Image");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "url: #", url());
    impl::appendNumber(info, "width: #", width());
    impl::appendNumber(info, "height: #", height());
    info += impl::dumpEnd("Image");
    return info;
}

} // namespace RSS2
} // namespace Varnel
