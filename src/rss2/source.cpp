/*
 * Reads an RSS 2 source element on demand: the name from its text, the address from its url
 * attribute. The dump calls the same two accessors, so it shows what callers get.
 */
#include "source.h"

#include "dumphelpers_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Source::Source(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Source::source() const
{
    return text();
}

QString Source::url() const
{
    return attribute(QStringLiteral("url"));
}

QString Source::debugInfo() const
{
    QString info = impl::dumpBegin("Source");
    impl::appendPresentField(info, "source: #", source());
    impl::appendPresentField(info, "url: #", url());
    info += impl::dumpEnd("Source");
    return info;
}

} // namespace RSS2
} // namespace Varnel
