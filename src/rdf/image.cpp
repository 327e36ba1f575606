/*
 * Reads the url, title and link of a channel image from the graph. The getters look up one RSS
 * term each through impl::stringOf(), which turns a null resource into a null string.
 */
#include "image.h"

#include "helpers_p.h"
#include "rssvocab_p.h"

namespace Varnel {
namespace RDF {

Image::Image() = default;

Image::Image(ResourcePtr resource)
    : ResourceWrapper(resource)
{
}

QString Image::url() const
{
    return impl::stringOf(resource(), RSSVocab::self()->url());
}

QString Image::title() const
{
    return impl::stringOf(resource(), RSSVocab::self()->title());
}

QString Image::link() const
{
    return impl::stringOf(resource(), RSSVocab::self()->link());
}

QString Image::debugInfo() const
{
    QString info = impl::dumpBegin("Image");
    // An absent url is still printed, as "url: ##".
    impl::appendLine(info, "url: #", url());
    impl::appendLine(info, "title: #", title());
    impl::appendLine(info, "link: #", link());
    info += impl::dumpEnd("Image");
    return info;
}

} // namespace RDF
} // namespace Varnel
