#include "atomtools_p.h"

#include "constants.h"

#include "../core/datetools.h"
#include "../core/elementwrapper.h"
#include "../core/tools.h"

namespace Varnel {
namespace Atom {

QString extractAtomText(const ElementWrapper &parent, const QString &localName)
{
    const QDomElement el = parent.firstElementByTagNameNS(atom1Namespace(), localName);
    // The XML parser leaves entities inside CDATA alone, so a text construct that opens
    // with CDATA may still carry them; only then are they resolved before escaping.
    const bool isCDATA = el.firstChild().isCDATASection();
    const QString type = el.attribute(QStringLiteral("type"), QStringLiteral("text"));

    if (type == QLatin1String("xhtml"))
        return ElementWrapper::childNodesAsXML(el).trimmed();
    if (type == QLatin1String("text")) {
        QString str = el.isNull() ? QString() : el.text().trimmed();
        if (isCDATA)
            str = resolveEntities(str);
        return escapeSpecialCharacters(str);
    }
    if (type == QLatin1String("html"))
        return el.isNull() ? QString() : el.text().trimmed();
    return QString();
}

namespace impl {

QString linkRelation(const QDomElement &link)
{
    return link.attribute(QStringLiteral("rel"), QStringLiteral("alternate"));
}

QString dumpBegin(const char *className)
{
    return QLatin1String("### ") + QLatin1String(className) + QLatin1String(": ")
        + QString(19, QLatin1Char('#')) + QLatin1Char('\n');
}

QString dumpEnd(const char *className)
{
    return QLatin1String("### ") + QLatin1String(className) + QLatin1String(" end ")
        + QString(16, QLatin1Char('#')) + QLatin1Char('\n');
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
        const QString ns = e.namespaceURI();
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
