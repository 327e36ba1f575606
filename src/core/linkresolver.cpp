#include "linkresolver_p.h"

namespace Varnel {

QUrl impl::resolveLink(const QString &link, const QUrl &base)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (!url.isRelative())
        return url;
    return base.resolved(url);
}

QString impl::resolveItemLink(const QString &link, const QString &base, const QString &xmlBase)
{
    if (link.isEmpty() || !QUrl(link, QUrl::TolerantMode).isRelative())
        return link;
    QUrl baseUrl(base, QUrl::TolerantMode);
    if (!xmlBase.isEmpty())
        baseUrl = resolveLink(xmlBase, baseUrl);
    // Without an absolute base a relative link cannot be completed: it stays as the feed
    // wrote it rather than becoming something the feed did not say.
    if (baseUrl.isRelative() || !baseUrl.isValid())
        return link;
    const QUrl resolved = resolveLink(link, baseUrl);
    if (!resolved.isValid())
        return link;
    // Percent-encoded spaces stay encoded: a link with a blank in it is no longer one.
    return resolved.toString(QUrl::EncodeSpaces);
}

} // namespace Varnel
