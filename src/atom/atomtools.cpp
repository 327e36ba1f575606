/*
 * Classifies Atom type strings, builds the lines of text dumps and picks out child elements that a
 * caller's list does not name. textTypeOf() falls back on bareMediaType() for types not written
 * exactly as a keyword, while extractAtomText() and linkRelation() pass straight on to
 * atomTextOf() and linkRelationOf(). The two handled lists are the only state kept between calls:
 * each is built on first use and is constant afterwards.
 */
#include "atomtools_p.h"
#include "rules_p.h"

#include "constants.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"

namespace Varnel {
namespace Atom {

QString extractAtomText(const ElementWrapper &parent, const QString &localName)
{
    return impl::atomTextOf(parent, localName);
}

namespace impl {

// Atom names three types. Feeds also write them in capitals or with blanks, or give the
// media types they stand for; any other type is read as text, so that the words reach
// the reader escaped rather than not at all.
TextType textTypeOf(const QString &type)
{
    // The exact keywords are tried first, so the usual spellings return without building a
    // trimmed, lower-case copy.
    if (type == QLatin1String("text"))
        return TextType::Text;
    if (type == QLatin1String("html"))
        return TextType::Html;
    if (type == QLatin1String("xhtml"))
        return TextType::Xhtml;
    // For example " Text/HTML; charset=utf-8" becomes "text/html" here and is read as Html.
    const QString bare = bareMediaType(type);
    if (bare == QLatin1String("html") || bare == QLatin1String("text/html"))
        return TextType::Html;
    if (bare == QLatin1String("xhtml") || bare == QLatin1String("application/xhtml+xml"))
        return TextType::Xhtml;
    // An absent type, "text/plain" and a capitalised "TEXT" also end here.
    return TextType::Text;
}


QString bareMediaType(const QString &type)
{
    // Cutting at the first semicolon comes before trimming, so blanks left in front of it go too:
    // "text/html ; a=b" gives "text/html".
    const qsizetype parameters = type.indexOf(QLatin1Char(';'));
    const QString bare = parameters < 0 ? type : type.left(parameters);
    return bare.trimmed().toLower();
}

QString linkRelation(const QDomElement &link)
{
    return linkRelationOf(link);
}

void appendLine(QString &out, const char *label, const QString &value)
{
    // Callers end the label with an opening #, so "type: #" and "html" give "type: #html#", and an
    // empty value shows as "##".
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
    // 0 stands for no date, so the epoch itself is not listed either.
    if (date != 0)
        appendLine(out, label, dateTimeToString(date));
}

const QList<HandledPair> &handledFeedElements()
{
    static const QList<HandledPair> handled = [] {
        const QString ns = atom1Namespace();
        QList<HandledPair> list;
        // An element read by the feed document must be named here, or unhandledChildren() also
        // reports it as unknown.
        for (const char *name : {"author", "contributor", "category", "generator", "icon", "logo",
                                 "id", "rights", "title", "subtitle", "updated", "link", "entry"})
            list.append(HandledPair(ns, QString::fromLatin1(name)));
        return list;
    }();
    return handled;
}

const QList<HandledPair> &handledEntryElements()
{
    static const QList<HandledPair> handled = [] {
        const QString ns = atom1Namespace();
        QList<HandledPair> list;
        for (const char *name : {"author", "contributor", "category", "id", "link", "rights",
                                 "source", "published", "updated", "summary", "title", "content"})
            list.append(HandledPair(ns, QString::fromLatin1(name)));
        return list;
    }();
    return handled;
}

QList<QDomElement> unhandledChildren(const QDomElement &parent, const QList<HandledPair> &handled)
{
    QList<QDomElement> result;
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        // The pairs hold the Atom 1.0 URI, so the element's namespace goes through
        // knownNamespace() before it is compared.
        const QString ns = knownNamespace(e.namespaceURI());
        const QString name = e.localName();
        bool known = false;
        for (const HandledPair &pair : handled) {
            if (pair.second == name && pair.first == ns) {
                known = true;
                break;
            }
        }
        // Repeated elements are each kept, in document order.
        if (!known)
            result.append(e);
    }
    return result;
}

} // namespace impl
} // namespace Atom
} // namespace Varnel
