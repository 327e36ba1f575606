#include "content.h"

#include "atomtools_p.h"
#include "rules_p.h"

#include "../core/elementwrapper_p.h"
#include "../core/tools.h"

#include <QDomElement>
#include <QStringList>

namespace Varnel {
namespace Atom {

class Content::ContentPrivate
{
public:
    Format format = PlainText;
    bool formatIdentified = false;
};

Content::Content()
    : ElementWrapper()
    , d(new ContentPrivate)
{
}

Content::Content(const QDomElement &element)
    : ElementWrapper(element)
    , d(new ContentPrivate)
{
}

Content::Content(const Content &other) = default;
Content::~Content() = default;
Content &Content::operator=(const Content &other) = default;

QString Content::type() const
{
    return attribute(QStringLiteral("type"));
}

QString Content::src() const
{
    return impl::contentSrc(*this);
}

bool Content::isContained() const
{
    return src().isEmpty();
}

Content::Format Content::format() const
{
    if (!d->formatIdentified) {
        d->format = mapTypeToFormat(type(), src());
        d->formatIdentified = true;
    }
    return d->format;
}

bool Content::isPlainText() const
{
    return format() == PlainText;
}

bool Content::isEscapedHTML() const
{
    return format() == EscapedHTML;
}

bool Content::isXML() const
{
    return format() == XML;
}

bool Content::isBinary() const
{
    return format() == Binary;
}

QString Content::asString() const
{
    return impl::contentAsString(*this, format());
}

QByteArray Content::asByteArray() const
{
    if (format() != Binary)
        return QByteArray();
    return QByteArray::fromBase64(text().trimmed().toLatin1());
}

namespace {

// The classification of @p type compared as written; Binary for anything unknown.
Content::Format formatOfType(const QString &type)
{
    if (type == QLatin1String("text/html") || type == QLatin1String("html"))
        return Content::EscapedHTML;
    if (type == QLatin1String("text"))
        return Content::PlainText;
    if (type.startsWith(QLatin1String("text/"), Qt::CaseInsensitive)
        && !type.startsWith(QLatin1String("text/xml"), Qt::CaseInsensitive))
        return Content::PlainText;

    static const QStringList xmlTypes = {
        QStringLiteral("xhtml"),
        QStringLiteral("application/xhtml+xml"),
        QStringLiteral("text/xml"),
        QStringLiteral("application/xml"),
        QStringLiteral("text/xml-external-parsed-entity"),
        QStringLiteral("application/xml-external-parsed-entity"),
        QStringLiteral("application/xml-dtd"),
        QStringLiteral("text/x-dtd"),
    };
    if (xmlTypes.contains(type)
        || type.endsWith(QLatin1String("+xml"), Qt::CaseInsensitive)
        || type.endsWith(QLatin1String("/xml"), Qt::CaseInsensitive))
        return Content::XML;

    return Content::Binary;
}

} // namespace

namespace impl {

Content::Format formatAsWritten(const QString &type, const QString &src)
{
    // A missing type means text, unless the content lives elsewhere: then nothing is
    // known about it and it is treated as opaque data.
    if (type.isNull() && src.isEmpty())
        return Content::PlainText;
    return formatOfType(type);
}

} // namespace impl

Content::Format Content::mapTypeToFormat(const QString &type, const QString &src)
{
    const Format format = impl::formatAsWritten(type, src);
    if (format != Binary)
        return format;

    // Feeds also write the keywords and media types in capitals, with blanks around them
    // or with parameters. Taken as written these would be opaque data and the text of the
    // content would be lost, so they get a second look in their plain form; real media
    // types of other kinds stay binary.
    const QString bare = impl::bareMediaType(type);
    if (bare.isEmpty())
        return src.isEmpty() ? PlainText : Binary;
    return formatOfType(bare);
}

QString Content::debugInfo() const
{
    QString info = impl::dumpBegin("Content");
    impl::appendLine(info, "type: #", type());
    const QString source = src();
    if (!source.isNull())
        impl::appendLine(info, "src: #", source);
    if (format() == Binary)
        impl::appendLine(info, "binary length: #", QString::number(asByteArray().size()));
    else
        impl::appendLine(info, "content: #", asString());
    info += impl::dumpEnd("Content");
    return info;
}

} // namespace Atom
} // namespace Varnel
