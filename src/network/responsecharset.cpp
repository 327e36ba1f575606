/*
 * Rewrites an XML response body as UTF-8 when its Content-Type names a charset that can be
 * applied. toUtf8() checks isXmlMediaType(), then passes what charsetParameter() finds to the
 * charset lookup and the transcoder; if the type is not XML or transcoding fails, the body comes
 * back unchanged.
 */
#include "responsecharset_p.h"

#include "charset_p.h"
#include "decoding_p.h"

namespace Varnel {
namespace ResponseCharset {

bool isXmlMediaType(const QByteArray &contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/xml" || type == "text/xml" || type.endsWith("+xml");
}

QByteArray charsetParameter(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type itself; the first charset parameter found wins.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts.at(i).trimmed();
        const qsizetype eq = parameter.indexOf('=');
        if (eq < 0 || parameter.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(eq + 1).trimmed();
        // A lone quote is both start and end, so the size test leaves it alone.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return QByteArray();
}

QByteArray toUtf8(const QByteArray &body, const QByteArray &contentType, bool *transcoded)
{
    if (transcoded)
        *transcoded = false;
    if (!isXmlMediaType(contentType))
        return body;
    const impl::Charset charset = impl::charsetForLabel(charsetParameter(contentType));
    QByteArray utf8;
    if (!impl::transcodeToUtf8(body, charset, &utf8))
        return body;
    if (transcoded)
        *transcoded = true;
    return utf8;
}

} // namespace ResponseCharset
} // namespace Varnel
