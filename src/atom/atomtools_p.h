#ifndef VARNEL_ATOM_ATOMTOOLS_P_H
#define VARNEL_ATOM_ATOMTOOLS_P_H

// Internal: not exported, not installed. Helpers shared by the Atom format classes.

#include "content.h"

#include "../core/dumphelpers_p.h"

#include <QDomElement>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace Varnel {

class ElementWrapper;

namespace Atom {

/**
 * The text construct that is @p parent's first Atom 1.0 child named @p localName, as
 * HTML: "text" escaped, "html" as written, "xhtml" serialised. The type is compared in
 * any case and trimmed, text/plain, text/html and application/xhtml+xml stand for the
 * three keywords, and any other type is read as text. Empty when the child is absent.
 */
QString extractAtomText(const ElementWrapper &parent, const QString &localName);

namespace impl {

/** A (namespace URI, local name) pair naming a child element a class interprets. */
typedef QPair<QString, QString> HandledPair;

/**
 * @p type as media types are compared: without parameters, trimmed and in lower case
 * ("Text/HTML; charset=utf-8" gives "text/html").
 */
QString bareMediaType(const QString &type);

/**
 * The classification Content::mapTypeToFormat() makes of @p type compared as written,
 * before it gives a type in another case or with blanks a second look.
 */
Content::Format formatAsWritten(const QString &type, const QString &src);

/** The rel attribute of a link element; "alternate" when it is absent. */
QString linkRelation(const QDomElement &link);

using Varnel::impl::dumpBegin;
using Varnel::impl::dumpEnd;

/** Appends "label" + value + "#\n", also when @p value is empty. */
void appendLine(QString &out, const char *label, const QString &value);

/** Appends "label" + value + "#\n" when @p value is not empty. */
void appendNonEmpty(QString &out, const char *label, const QString &value);

/** Appends "label" + the rendered date + "#\n" when @p date is not 0. */
void appendDate(QString &out, const char *label, uint date);

/** The children of a feed element the feed document reads itself. */
const QList<HandledPair> &handledFeedElements();

/** The children of an entry element the entry reads itself. */
const QList<HandledPair> &handledEntryElements();

/** True when one of the indexed @p children has no pair in @p handled. */
template<typename Child>
bool anyUnhandled(const std::vector<Child> &children, const QList<HandledPair> &handled)
{
    for (const Child &child : children) {
        bool known = false;
        for (const HandledPair &pair : handled) {
            if (pair.second == child.localName && pair.first == child.namespaceURI) {
                known = true;
                break;
            }
        }
        if (!known)
            return true;
    }
    return false;
}

/** The direct child elements of @p parent whose pair is not in @p handled, in order. */
QList<QDomElement> unhandledChildren(const QDomElement &parent, const QList<HandledPair> &handled);

/** One T per element of @p elements, in order. */
template<class T>
QList<T> wrapAll(const QList<QDomElement> &elements)
{
    QList<T> list;
    list.reserve(elements.size());
    for (const QDomElement &e : elements)
        list.append(T(e));
    return list;
}

/** Appends the dump of every object of @p list. */
template<class T>
void appendDumps(QString &out, const QList<T> &list)
{
    for (const T &t : list)
        out += t.debugInfo();
}

} // namespace impl
} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_ATOMTOOLS_P_H
