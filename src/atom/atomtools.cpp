#include "atomtools_p.h"

#include "constants.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"

namespace Varnel {
namespace Atom {

namespace {

enum class TextType { Text, Html, Xhtml };

// Atom names three types. Feeds also write them in capitals or with blanks, or give the
// media types they stand for; any other type is read as text, so that the words reach
// the reader escaped rather than not at all.
TextType textType(const QString &type)
{
    if (type == QLatin1String("text"))
        return TextType::Text;
    if (type == QLatin1String("html"))
        return TextType::Html;
    if (type == QLatin1String("xhtml"))
        return TextType::Xhtml;
    const QString bare = impl::bareMediaType(type);
    if (bare == QLatin1String("html") || bare == QLatin1String("text/html"))
        return TextType::Html;
    if (bare == QLatin1String("xhtml") || bare == QLatin1String("application/xhtml+xml"))
        return TextType::Xhtml;
    return TextType::Text;
}

} // namespace

QString extractAtomText(const ElementWrapper &parent, const QString &localName)
{
    const QDomElement el = parent.firstElementByTagNameNS(atom1Namespace(), localName);
    // The XML parser leaves entities inside CDATA alone, so a text construct that opens
    // with CDATA may still carry them; only then are they resolved before escaping.
    const bool isCDATA = el.firstChild().isCDATASection();

    switch (textType(el.attribute(QStringLiteral("type"), QStringLiteral("text")))) {
    case TextType::Xhtml:
        return ElementWrapper::childNodesAsXML(el).trimmed();
    case TextType::Html:
        return el.isNull() ? QString() : Varnel::impl::htmlText(el).trimmed();
    case TextType::Text:
        break;
    }
    QString str = el.isNull() ? QString() : el.text().trimmed();
    if (isCDATA)
        str = resolveEntities(str);
    return escapeSpecialCharacters(str);
}

namespace impl {

QString bareMediaType(const QString &type)
{
    const qsizetype parameters = type.indexOf(QLatin1Char(';'));
    const QString bare = parameters < 0 ? type : type.left(parameters);
    return bare.trimmed().toLower();
}

QString linkRelation(const QDomElement &link)
{
    return link.attribute(QStringLiteral("rel"), QStringLiteral("alternate"));
}

void appendLine(QString &out, const char *label, const QString &value)
{
    out += QLatin1String(label);
    out += value;
    out += QLatin1String("#\n");
}

void appendNonEmpty(QString &out, const char *label, const QString &value)
{
    if (!value.isEmpty())
        appendLine(out, label, value);
}

void appendDate(QString &out, const char *label, uint date)
{
    if (date != 0)
        appendLine(out, label, dateTimeToString(date));
}

QList<QDomElement> unhandledChildren(const QDomElement &parent, const QList<HandledPair> &handled)
{
    QList<QDomElement> result;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        const QString ns = knownNamespace(e.namespaceURI());
        const QString name = e.localName();
        bool known = false;
        for (const HandledPair &pair : handled) {
            if (pair.second == name && pair.first == ns) {
                known = true;
                break;
            }
        }
        if (!known)
            result.append(e);
    }
    return result;
}

} // namespace impl
} // namespace Atom
} // namespace Varnel
