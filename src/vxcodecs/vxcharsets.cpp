#include "vxcharsets_p.h"

#include "entitytable_p.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;
// First value past the last code point. Numeric references saturate here, so thousands
// of digits cost linear time and cannot overflow.
constexpr char32_t codePointLimit = 0x110000;

// What one '&' turned out to start. When resolved, end is just past the ';' and units
// hold the characters; otherwise end is where scanning stopped. Nothing in
// [amp + 1, end) is an '&', so the caller may resume the search at end.
struct Reference
{
    bool resolved = false;
    qsizetype end = 0;
    QChar units[2];
    qsizetype unitCount = 0;
};

bool isAsciiAlnum(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int digitValue(char16_t c, bool hex)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (!hex)
        return -1;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

char16_t unitAt(QStringView name, qsizetype i)
{
    return name[i].unicode();
}

char16_t unitAt(QByteArrayView name, qsizetype i)
{
    return static_cast<unsigned char>(name[i]);
}

// Three-way comparison of a name in the text with a table entry, in byte order.
template <typename View>
int compareName(View name, const VxEntities::EntityEntry &entry)
{
    const char *entryName = VxEntities::entityNames + entry.nameOffset;
    const qsizetype common = std::min<qsizetype>(name.size(), entry.nameLength);
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = unitAt(name, i);
        const char16_t b = static_cast<unsigned char>(entryName[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (name.size() == entry.nameLength)
        return 0;
    return name.size() < entry.nameLength ? -1 : 1;
}

template <typename View>
const VxEntities::EntityEntry *findEntity(View name)
{
    const auto *begin = std::begin(VxEntities::entityTable);
    const auto *end = std::end(VxEntities::entityTable);
    const auto *it = std::lower_bound(begin, end, name,
            [](const VxEntities::EntityEntry &entry, View key) {
                return compareName(key, entry) > 0;
            });
    if (it == end || compareName(name, *it) != 0)
        return nullptr;
    return it;
}

Reference scanNumeric(QStringView text, qsizetype amp)
{
    Reference ref;
    const qsizetype size = text.size();
    qsizetype pos = amp + 2; // past "&#"
    const bool hex = pos < size && (text[pos] == u'x' || text[pos] == u'X');
    if (hex)
        ++pos;
    const char32_t base = hex ? 16 : 10;

    const qsizetype digitsStart = pos;
    char32_t value = 0;
    for (; pos < size; ++pos) {
        const int digit = digitValue(text[pos].unicode(), hex);
        if (digit < 0)
            break;
        value = std::min<char32_t>(value * base + char32_t(digit), codePointLimit);
    }
    ref.end = pos;
    if (pos == digitsStart || pos == size || text[pos] != u';')
        return ref;

    ref.resolved = true;
    ref.end = pos + 1;
    // Browsers substitute rather than drop references to characters a string cannot hold.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value >= codePointLimit) {
        ref.units[0] = QChar(replacementCharacter);
        ref.unitCount = 1;
    } else if (QChar::requiresSurrogates(value)) {
        ref.units[0] = QChar(QChar::highSurrogate(value));
        ref.units[1] = QChar(QChar::lowSurrogate(value));
        ref.unitCount = 2;
    } else {
        ref.units[0] = QChar(char16_t(value));
        ref.unitCount = 1;
    }
    return ref;
}

Reference scanNamed(QStringView text, qsizetype amp)
{
    Reference ref;
    const qsizetype size = text.size();
    const qsizetype nameStart = amp + 1;
    qsizetype pos = nameStart;
    // One character past the longest name is enough to know that no entry can match.
    while (pos < size && pos - nameStart <= VxEntities::maxEntityNameLength
           && isAsciiAlnum(text[pos].unicode()))
        ++pos;
    ref.end = pos;
    const qsizetype nameLength = pos - nameStart;
    if (nameLength == 0 || nameLength > VxEntities::maxEntityNameLength || pos == size
        || text[pos] != u';')
        return ref;

    const VxEntities::EntityEntry *entry = findEntity(text.mid(nameStart, nameLength));
    if (!entry)
        return ref;
    ref.resolved = true;
    ref.end = pos + 1;
    ref.unitCount = entry->valueLength;
    for (qsizetype i = 0; i < ref.unitCount; ++i)
        ref.units[i] = QChar(entry->value[i]);
    return ref;
}

Reference scanReference(QStringView text, qsizetype amp)
{
    if (amp + 1 < text.size() && text[amp + 1] == u'#')
        return scanNumeric(text, amp);
    return scanNamed(text, amp);
}

} // namespace

QString VxCharsets::resolveEntities(const QString &text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;

    const QStringView view(text);
    QString result;
    bool replaced = false;
    qsizetype copied = 0;
    while (amp >= 0) {
        const Reference ref = scanReference(view, amp);
        if (ref.resolved) {
            if (!replaced) {
                // Every reference is at least as long as its characters, so the result
                // never outgrows the input.
                result.reserve(text.size());
                replaced = true;
            }
            result.append(view.mid(copied, amp - copied));
            result.append(ref.units, ref.unitCount);
            copied = ref.end;
        }
        amp = text.indexOf(u'&', ref.end);
    }
    if (!replaced)
        return text;
    result.append(view.mid(copied));
    return result;
}

int VxCharsets::namedReference(QByteArrayView name, char16_t units[2])
{
    if (name.isEmpty() || name.size() > VxEntities::maxEntityNameLength)
        return 0;
    const VxEntities::EntityEntry *entry = findEntity(name);
    if (!entry)
        return 0;
    for (int i = 0; i < entry->valueLength; ++i)
        units[i] = entry->value[i];
    return entry->valueLength;
}
