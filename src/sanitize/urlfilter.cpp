#include "urlfilter_p.h"

#include <QStringList>
#include <QUrl>

namespace Varnel {
namespace impl {

namespace {

bool isAsciiAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The scheme as a browser finds it: letters, digits, "+", "-" and "." after a first
// letter, up to a colon. Anything else before the colon makes the value a relative
// reference, which is harmless.
QString schemeOf(const QString &url)
{
    if (url.isEmpty() || !isAsciiAlpha(url.at(0)))
        return QString();
    for (qsizetype i = 1; i < url.size(); ++i) {
        const QChar c = url.at(i);
        if (c == u':')
            return url.left(i).toLower();
        if (!isAsciiAlpha(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return QString();
    }
    return QString();
}

bool isHttp(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Browsers drop tabs and line breaks anywhere in a URL and C0 controls and blanks at
// its ends; a control character left inside has no place in a URL worth keeping.
QString cleaned(const QString &value, bool *ok)
{
    QString url;
    url.reserve(value.size());
    for (const QChar c : value) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            url.append(c);
    }
    qsizetype begin = 0;
    qsizetype end = url.size();
    while (begin < end && url.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && url.at(end - 1).unicode() <= 0x20)
        --end;
    url = url.mid(begin, end - begin);
    *ok = !url.isEmpty();
    for (const QChar c : std::as_const(url)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            *ok = false;
    }
    return url;
}

bool isRasterDataImage(const QString &url)
{
    static const char *const types[] = {"png", "gif", "jpeg", "jpg", "webp", "bmp", "avif"};
    const QString prefix = QStringLiteral("data:image/");
    if (!url.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    for (const char *type : types) {
        const QLatin1String name(type);
        if (url.mid(prefix.size(), name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            const qsizetype after = prefix.size() + name.size();
            if (after < url.size() && (url.at(after) == u';' || url.at(after) == u','))
                return true;
        }
    }
    return false;
}

} // namespace

QString filterUrl(const QString &value, const QString &base, bool allowDataImage)
{
    bool ok = false;
    const QString url = cleaned(value, &ok);
    if (!ok)
        return QString();
    const QString scheme = schemeOf(url);
    if (!scheme.isEmpty()) {
        if (isHttp(scheme) || scheme == QLatin1String("mailto"))
            return url;
        if (scheme == QLatin1String("data") && allowDataImage && isRasterDataImage(url))
            return url;
        return QString();
    }
    if (!isHttp(schemeOf(base)))
        return url;
    const QUrl resolved = QUrl(base, QUrl::TolerantMode).resolved(QUrl(url, QUrl::TolerantMode));
    const QString absolute = resolved.toString(QUrl::FullyEncoded);
    if (!resolved.isValid() || !isHttp(schemeOf(absolute)))
        return url;
    return absolute;
}

QString filterSrcset(const QString &value, const QString &base, bool allowDataImage)
{
    // A candidate is a URL (a run without blanks; trailing commas end it) and optional
    // descriptors up to the next comma.
    QStringList candidates;
    qsizetype i = 0;
    const qsizetype n = value.size();
    while (i < n) {
        while (i < n && (value.at(i).isSpace() || value.at(i) == u','))
            ++i;
        if (i >= n)
            break;
        qsizetype start = i;
        while (i < n && !value.at(i).isSpace())
            ++i;
        QString url = value.mid(start, i - start);
        QString descriptor;
        if (url.endsWith(u',')) {
            while (url.endsWith(u','))
                url.chop(1);
        } else {
            start = i;
            while (i < n && value.at(i) != u',')
                ++i;
            descriptor = value.mid(start, i - start).simplified();
        }
        const QString kept = filterUrl(url, base, allowDataImage);
        if (kept.isNull())
            continue;
        bool plain = true;
        for (const QChar c : std::as_const(descriptor)) {
            if (!(c.isLetterOrNumber() || c == u'.' || c == u' ' || c == u'-' || c == u'+'))
                plain = false;
        }
        candidates << (plain && !descriptor.isEmpty() ? kept + u' ' + descriptor : kept);
    }
    if (candidates.isEmpty())
        return QString();
    return candidates.join(QStringLiteral(", "));
}

QString nestedBase(const QString &base, const QString &value)
{
    // Only an absolute one: the library writes the chain of xml:base values from the
    // document's root onto serialised XHTML children, relative when the feed's are, and
    // the field's base already holds that chain resolved against the document's URL.
    bool ok = false;
    const QString url = cleaned(value, &ok);
    return ok && isHttp(schemeOf(url)) ? url : base;
}

QString httpHost(const QString &url)
{
    if (!isHttp(schemeOf(url)))
        return QString();
    return QUrl(url, QUrl::TolerantMode).host().toLower();
}

} // namespace impl
} // namespace Varnel
