/*
 * Reads the attributes of an RSS 2 cloud element afresh on each call. All are returned as text
 * except the port, which is converted to a number with -1 standing for no usable value.
 */
#include "cloud.h"

#include "dumphelpers_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Cloud::Cloud(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Cloud::domain() const
{
    return attribute(QStringLiteral("domain"));
}

int Cloud::port() const
{
    const QString value = attribute(QStringLiteral("port"));
    if (value.isNull())
        return -1;
    bool ok = false;
    // "8080" gives 8080 and "80a" gives -1. The value is not limited to the TCP range, so "70000"
    // gives 70000.
    const int port = value.toInt(&ok, 10);
    return ok ? port : -1;
}

QString Cloud::path() const
{
    return attribute(QStringLiteral("path"));
}

QString Cloud::registerProcedure() const
{
    return attribute(QStringLiteral("registerProcedure"));
}

QString Cloud::protocol() const
{
    return attribute(QStringLiteral("protocol"));
}

QString Cloud::debugInfo() const
{
    QString info = impl::dumpBegin("Cloud");
    impl::appendPresentField(info, "domain: #", domain());
    const int p = port();
    // Leaves the line out for an absent port, for one that is not a number, and for a literal
    // "-1".
    if (p != -1)
        impl::appendNumber(info, "port: #", p);
    impl::appendPresentField(info, "path: #", path());
    impl::appendPresentField(info, "registerProcedure: #", registerProcedure());
    impl::appendPresentField(info, "protocol: #", protocol());
    info += impl::dumpEnd("Cloud");
    return info;
}

} // namespace RSS2
} // namespace Varnel
