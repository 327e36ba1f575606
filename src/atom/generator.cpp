/*
 * Reads the fields of a generator element from the DOM at each call. Only uri() is resolved
 * against xml:base; name and version come back as written.
 */
#include "generator.h"

#include "atomtools_p.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

Generator::Generator()
    : ElementWrapper()
{
}

Generator::Generator(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Generator::name() const
{
    return text();
}

QString Generator::uri() const
{
    return completeURI(attribute(QStringLiteral("uri")));
}

QString Generator::version() const
{
    return attribute(QStringLiteral("version"));
}

QString Generator::debugInfo() const
{
    QString info = impl::dumpBegin("Generator");
    // Unset fields are skipped, but the banners are written even for a null generator, so
    // FeedDocument tests isNull() before asking for this dump.
    impl::appendNonEmpty(info, "name: #", name());
    impl::appendNonEmpty(info, "uri: #", uri());
    impl::appendNonEmpty(info, "version: #", version());
    info += impl::dumpEnd("Generator");
    return info;
}

} // namespace Atom
} // namespace Varnel
