#ifndef VARNEL_JSONFEED_JSONFEEDTOOLS_P_H
#define VARNEL_JSONFEED_JSONFEEDTOOLS_P_H

// Internal: not exported, not installed. Readers and dump pieces shared by the JSON Feed
// classes. Every reader takes what the member holds when it has the expected JSON type
// and an empty value otherwise: real feeds put numbers where strings belong and strings
// where arrays belong, and such a member is better read as absent than as garbage.

#include "../core/documentsource.h"
#include "../core/dumphelpers_p.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>

namespace Varnel {
namespace JSONFeed {
namespace impl {

/** The member's string; empty when absent or not a string. */
QString stringMember(const QJsonObject &object, QLatin1String key);

/** The member's string, or the text of its number; empty for anything else. */
QString stringOrNumberMember(const QJsonObject &object, QLatin1String key);

/** The member's number; 0 when absent, not a number or not finite. */
double numberMember(const QJsonObject &object, QLatin1String key);

/** The member's boolean; false when absent or not a boolean. */
bool boolMember(const QJsonObject &object, QLatin1String key);

/** The strings of the member's array, in order; other entries and other types give nothing. */
QStringList stringListMember(const QJsonObject &object, QLatin1String key);

/** The objects of the member's array, in order; other entries and other types give nothing. */
QList<QJsonObject> objectListMember(const QJsonObject &object, QLatin1String key);

/** The member's object; empty when absent or not an object. */
QJsonObject objectMember(const QJsonObject &object, QLatin1String key);

/**
 * The author objects of a feed or item: those of its `authors` array (JSON Feed 1.1) or,
 * when that has none, its `author` object (1.0). Publishers write both for old readers.
 */
QList<QJsonObject> authorObjects(const QJsonObject &object);

/** The text of a JSON number as a feed would mean it: integers without a fraction. */
QString numberText(double value);

/** The members of @p object whose names start with an underscore: the extensions. */
QJsonObject extensionMembers(const QJsonObject &object);

/**
 * Each extension member of @p extensions as a new DOM element of @p document in
 * jsonFeedExtensionNamespace(), keyed by that namespace followed by the element's local
 * name (see docs/guide.md for the shape of the elements).
 */
QMultiMap<QString, QDomElement> extensionElements(QDomDocument &document, const QJsonObject &extensions);

/** True when @p version names JSON Feed 1.0 or 1.1 (http or https, with or without a final slash). */
bool isKnownVersion(const QString &version);

/**
 * The root object of @p source when it is a JSON Feed: a JSON object with a known
 * version. Empty otherwise. The JSON is parsed once per source (and its copies); bytes
 * that do not begin as a JSON object are turned down without being parsed.
 */
QJsonObject readFeedObject(const DocumentSource &source);

/** Appends "label" + value + "#\n" when @p value is not empty. */
using Varnel::impl::appendField;
using Varnel::impl::dumpBegin;
using Varnel::impl::dumpEnd;

/** Appends "label" + the rendered date + "#\n" when @p date is not 0. */
void appendDate(QString &out, const char *label, uint date);

/** Appends "label" + the number's text + "#\n" when @p value is not 0. */
void appendNumber(QString &out, const char *label, double value);

/** Appends "label" + the compact JSON of @p object + "#\n" when it is not empty. */
void appendJson(QString &out, const char *label, const QJsonObject &object);

/** Appends the dump of every object of @p list. */
template<class T>
void appendDumps(QString &out, const QList<T> &list)
{
    for (const T &t : list)
        out += t.debugInfo();
}

/** One T per object of @p objects, in order. */
template<class T>
QList<T> wrapAll(const QList<QJsonObject> &objects)
{
    QList<T> list;
    list.reserve(objects.size());
    for (const QJsonObject &o : objects)
        list.append(T(o));
    return list;
}

} // namespace impl
} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_JSONFEEDTOOLS_P_H
