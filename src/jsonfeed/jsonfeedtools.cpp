/*
 * Reads typed members out of JSON objects, turns extension members into DOM elements, recognises a
 * JSON Feed by its version and writes lines for text dumps. The readers do not convert between
 * types, except that stringOrNumberMember() also takes a number. Extension data passes from
 * extensionMembers(), which selects by name, to extensionElements(), where memberElement() makes
 * the nodes and fill() walks nested values with describe(). No state is kept here: the caller
 * supplies the DOM document that owns the new nodes.
 */
#include "jsonfeedtools_p.h"

#include "../core/jsonfeedversion_p.h"

#include "constants.h"

#include "../core/datetools.h"
#include "../core/documentsource_p.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <vector>

namespace Varnel {
namespace JSONFeed {
namespace impl {

QString stringMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Integers up to 2^53 are exact in a double; write them without exponent or fraction.
    if (std::floor(value) == value && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    // Fractions and large values get the fewest digits that read back as the same double: 0.1
    // gives "0.1" and 1e20 gives "1e+20".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

// The text of a JSON number member. A large integer is kept as an integer by the JSON
// reader; read it exactly.
QString numberValueText(const QJsonValue &value)
{
    // toInteger() returns the default 0 for a number with a fraction, so 0 means either a true
    // zero or no integer. numberText() settles both cases: 1.5 gives "1.5" and 0 gives "0", while
    // 9007199254740993 never passes through a double and keeps its last digit.
    const qint64 integer = value.toInteger(0);
    return integer != 0 ? QString::number(integer) : numberText(value.toDouble());
}

} // namespace

QString stringOrNumberMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    // isDouble() is also true for numbers stored as integers, so an id written as 42 arrives here
    // and gives "42".
    if (value.isDouble())
        return numberValueText(value);
    return QString();
}

double numberMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    return std::isfinite(d) ? d : 0;
}

bool boolMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    // There is no truthiness: the string "true" and the number 1 both read as false.
    return value.isBool() && value.toBool();
}

QStringList stringListMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    QStringList list;
    if (!value.isArray())
        return list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    // Skipped entries leave no gap: ["a", 1, "b"] gives "a" and "b", so a position in the list
    // need not match the position in the array.
    for (const QJsonValue &entry : array) {
        if (entry.isString())
            list.append(entry.toString());
    }
    return list;
}

QList<QJsonObject> objectListMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    QList<QJsonObject> list;
    if (!value.isArray())
        return list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue &entry : array) {
        if (entry.isObject())
            list.append(entry.toObject());
    }
    return list;
}

QJsonObject objectMember(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isObject() ? value.toObject() : QJsonObject();
}

QList<QJsonObject> authorObjects(const QJsonObject &object)
{
    QList<QJsonObject> list = objectListMember(object, QLatin1String("authors"));
    // The test is on the objects found, not on the presence of the member: an authors array
    // holding only strings still falls back to author.
    if (list.isEmpty()) {
        const QJsonObject author = objectMember(object, QLatin1String("author"));
        if (!author.isEmpty())
            list.append(author);
    }
    return list;
}

QJsonObject extensionMembers(const QJsonObject &object)
{
    QJsonObject extensions;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().startsWith(QLatin1Char('_')))
            extensions.insert(it.key(), it.value());
    }
    return extensions;
}

namespace {

bool isNameStart(QChar c)
{
    // A character outside the basic plane is seen as two surrogates, neither of which is a letter,
    // so a name containing one is not used as an element name.
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining;
}

// A JSON member name that can be an element's local name as it stands.
bool isElementName(const QString &name)
{
    if (name.isEmpty() || !isNameStart(name.at(0)))
        return false;
    for (const QChar c : name) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

QDomElement memberElement(QDomDocument &doc, const QString &name)
{
    // A colon fails this test too, which matters because createElementNS() would split the name
    // into a prefix and a local name.
    if (isElementName(name))
        return doc.createElementNS(jsonFeedExtensionNamespace(), name);
    // Names such as "cover art" or "2x" cannot be element names; the name is kept whole.
    QDomElement element = doc.createElementNS(jsonFeedExtensionNamespace(), QStringLiteral("member"));
    element.setAttribute(QStringLiteral("name"), name);
    return element;
}

// Sets the type attribute and, for a scalar, the text of @p element; true for an object
// or an array, whose entries become child elements.
bool describe(QDomDocument &doc, QDomElement &element, const QJsonValue &value)
{
    QString type;
    QString text;
    switch (value.type()) {
    case QJsonValue::Object:
        element.setAttribute(QStringLiteral("type"), QStringLiteral("object"));
        return true;
    case QJsonValue::Array:
        element.setAttribute(QStringLiteral("type"), QStringLiteral("array"));
        return true;
    case QJsonValue::String:
        type = QStringLiteral("string");
        text = value.toString();
        break;
    case QJsonValue::Double:
        type = QStringLiteral("number");
        text = numberValueText(value);
        break;
    case QJsonValue::Bool:
        type = QStringLiteral("boolean");
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        type = QStringLiteral("null");
        break;
    }
    element.setAttribute(QStringLiteral("type"), type);
    // An empty string gets no text node, so only the type attribute tells it from null.
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(text));
    return false;
}

// Fills @p root with the members or entries of @p value, depth first. An explicit stack
// rather than recursion: the depth is whatever the feed nests.
void fill(QDomDocument &doc, QDomElement root, const QJsonValue &value)
{
    // One open object or array: its element, its JSON value and the index of the entry to visit
    // next.
    struct Frame
    {
        QDomElement element;
        QJsonValue value;
        qsizetype next;
    };
    std::vector<Frame> stack;
    // A scalar is complete after describe(), so the stack stays empty and the loop is skipped.
    if (describe(doc, root, value))
        stack.push_back({root, value, 0});
    while (!stack.empty()) {
        // Copies are taken and the index advanced before anything is pushed, because push_back()
        // may move the frames and leave a reference dangling. For {"a":[1,2],"b":3} the array's
        // frame goes on top, so both its items are added before the object resumes at index 1 with
        // b.
        QDomElement parent = stack.back().element;
        const QJsonValue container = stack.back().value;
        const qsizetype index = stack.back().next++;
        QString name;
        QJsonValue child;
        if (container.isObject()) {
            const QJsonObject object = container.toObject();
            if (index >= object.size()) {
                stack.pop_back();
                continue;
            }
            const auto it = object.constBegin() + index;
            name = it.key();
            child = it.value();
        } else {
            const QJsonArray array = container.toArray();
            if (index >= array.size()) {
                stack.pop_back();
                continue;
            }
            name = QStringLiteral("item");
            child = array.at(index);
        }
        QDomElement element = memberElement(doc, name);
        // QDomElement is a handle to a shared node, so appending to this copy changes the real
        // tree, and the element pushed below can still be filled after it is attached.
        parent.appendChild(element);
        if (describe(doc, element, child))
            stack.push_back({element, child, 0});
    }
}

} // namespace

QMultiMap<QString, QDomElement> extensionElements(QDomDocument &doc, const QJsonObject &extensions)
{
    QMultiMap<QString, QDomElement> properties;
    for (auto it = extensions.constBegin(); it != extensions.constEnd(); ++it) {
        QDomElement element = memberElement(doc, it.key());
        fill(doc, element, it.value());
        // Names unfit for an element share the local name "member" and thus one key: "_cover art"
        // and "_a b" become two entries, told apart by their name attribute. The elements are not
        // attached to the document's tree.
        properties.insert(element.namespaceURI() + element.localName(), element);
    }
    return properties;
}

bool isKnownVersion(const QString &version)
{
    return Varnel::impl::isJsonFeedVersion(version);
}

QJsonObject readFeedObject(const DocumentSource &source)
{
    const QJsonObject root = Varnel::impl::DocumentSourceJson::object(source);
    // A missing or non-string version reads as empty text and goes through the same version check,
    // so callers need only test the result for emptiness.
    if (root.isEmpty() || !isKnownVersion(stringMember(root, QLatin1String("version"))))
        return QJsonObject();
    return root;
}

void appendDate(QString &out, const char *label, uint date)
{
    // 0 is how the date readers report a missing date, so it is left out and not printed as the
    // epoch.
    if (date != 0)
        appendField(out, label, dateTimeToString(date));
}

void appendNumber(QString &out, const char *label, double value)
{
    if (value != 0)
        appendField(out, label, numberText(value));
}

void appendJson(QString &out, const char *label, const QJsonObject &object)
{
    if (!object.isEmpty())
        appendField(out, label, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

} // namespace impl
} // namespace JSONFeed
} // namespace Varnel
