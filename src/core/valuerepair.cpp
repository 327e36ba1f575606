#include "valuerepair_p.h"

#include "xmltree_p.h"

#include "vxcharsets_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>

#include <cstring>

namespace Varnel {
namespace impl {

namespace {

// The length of the UTF-8 sequence that starts at @p pos in @p units (each one byte
// value), 0 when none starts there: a lead byte, its continuation bytes, no overlong
// form, no surrogate, nothing past U+10FFFF.
int utf8SequenceAt(const QChar *units, qsizetype size, qsizetype pos)
{
    const char16_t lead = units[pos].unicode();
    int length = 0;
    char16_t low = 0x80;
    char16_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > size)
        return 0;
    for (int i = 1; i < length; ++i) {
        const char16_t c = units[pos + i].unicode();
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

bool hasNonAscii(const QString &value)
{
    for (const QChar c : value) {
        if (c.unicode() >= 0x80)
            return true;
    }
    return false;
}

// The repairs of one value, applied to @p value; records them at @p line.
void repairValue(QString &value, int line, bool windows1252, QList<XmlRepair> &records)
{
    if (!hasNonAscii(value))
        return;
    QString detail;
    const QString decoded = decodedTwiceEncoded(value, &detail, windows1252);
    if (!decoded.isNull()) {
        value = decoded;
        records.append(XmlRepair(XmlRepair::DoubleEncodedUtf8, line, detail));
    }
    const QString c1 = withWindows1252ForC1(value, &detail);
    if (!c1.isNull()) {
        value = c1;
        records.append(XmlRepair(XmlRepair::C1ControlCharacter, line, detail));
    }
}

} // namespace

namespace {

// The byte windows-1252 writes @p c with, in 0x80-0x9F, or 0 when it has none there.
uchar windows1252ByteOf(char16_t c)
{
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        if (VxCharsets::fromWindows1252(uchar(byte)) == c)
            return uchar(byte);
    }
    return 0;
}

} // namespace

QString decodedTwiceEncoded(const QString &value, QString *detail, bool windows1252)
{
    // Bytes this library read as windows-1252 are windows-1252's characters in the value
    // ("â€™" for "’"): they stand for their bytes, one for one.
    QString bytes = value;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char16_t c = bytes.at(i).unicode();
        if (c <= 0xFF)
            continue;
        const uchar byte = windows1252 ? windows1252ByteOf(c) : 0;
        if (byte == 0)
            return QString();
        bytes[i] = QChar(byte);
    }
    const QChar *units = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype firstSequence = -1;
    int firstLength = 0;
    for (qsizetype i = 0; i < size;) {
        const char16_t c = units[i].unicode();
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c <= 0xFF ? utf8SequenceAt(units, size, i) : 0;
        if (length == 0)
            return QString();
        if (firstSequence < 0) {
            firstSequence = i;
            firstLength = length;
        }
        i += length;
    }
    if (firstSequence < 0)
        return QString();
    if (detail)
        *detail = value.mid(firstSequence, firstLength);
    return QString::fromUtf8(bytes.toLatin1());
}

QString withWindows1252ForC1(const QString &value, QString *detail)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c < 0x80 || c > 0x9F)
            continue;
        const char16_t replacement = VxCharsets::fromWindows1252(static_cast<unsigned char>(c));
        // The five bytes windows-1252 leaves undefined have no better reading.
        if (replacement == c)
            continue;
        if (result.isNull()) {
            result = value;
            if (detail)
                *detail = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        }
        result[i] = QChar(replacement);
    }
    return result;
}

namespace {

// True when @p bytes may be in a charset other than UTF-8: a UTF-16 or UTF-32 start, or an
// XML declaration naming another encoding. The byte walk below only knows UTF-8.
bool mayBeOtherThanUtf8(QByteArrayView bytes)
{
    if (bytes.size() >= 2 && (uchar(bytes[0]) == 0xFE || uchar(bytes[0]) == 0xFF || bytes[0] == 0 || bytes[1] == 0))
        return true;
    if (!bytes.startsWith("<?xml"))
        return false;
    const qsizetype close = bytes.indexOf("?>");
    const QByteArrayView declaration = bytes.first(close < 0 ? bytes.size() : close);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return false;
    qsizetype quote = at + 8;
    while (quote < declaration.size() && declaration[quote] != '"' && declaration[quote] != '\'')
        ++quote;
    const QByteArrayView rest = declaration.sliced(qMin(quote + 1, declaration.size()));
    const QByteArray name = rest.first(qMin<qsizetype>(5, rest.size())).toByteArray().toLower();
    return !(name.startsWith("utf-8") || name.startsWith("utf8"));
}

} // namespace

bool mayHoldRepairableValues(QByteArrayView bytes)
{
    if (mayBeOtherThanUtf8(bytes))
        return true;
    // Numeric references may stand for any character; the named ones for none of these
    // (the C1 controls have no names, and the Latin-1 letters alone never read as UTF-8).
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        // Eight bytes at a time while they are ASCII without an '&', the common case.
        if (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            const quint64 amp = word ^ 0x2626262626262626ull;
            const quint64 hasAmp = (amp - 0x0101010101010101ull) & ~amp & 0x8080808080808080ull;
            if (((word & 0x8080808080808080ull) | hasAmp) == 0) {
                p += 8;
                continue;
            }
        }
        const uchar b = *p;
        if (b < 0x80) {
            if (b == '&' && end - p >= 2 && p[1] == '#')
                return true;
            ++p;
            continue;
        }
        // U+0080-U+00FF in UTF-8, or bytes that are not UTF-8 at all (another charset,
        // or stray bytes), whose characters are anyone's guess.
        const int length = b >= 0xC4 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (length == 0 || end - p < length)
            return true;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return true;
        }
        p += length;
    }
    return false;
}

bool readAsWindows1252(const QList<XmlRepair> &repairs)
{
    for (const XmlRepair &repair : repairs) {
        if (repair.kind() == XmlRepair::InvalidEncoding)
            return true;
    }
    return false;
}

bool wouldRepairTextValues(const XmlTree &tree)
{
    QList<XmlRepair> records;
    return tree.anyValue([&records](QStringView view) {
        // The value as repairValue() sees it, its characters left where they are.
        QString value = QString::fromRawData(view.data(), view.size());
        repairValue(value, 0, false, records);
        return !records.isEmpty();
    });
}

QList<XmlRepair> repairTextValues(QDomDocument &doc, bool readAsWindows1252)
{
    QList<XmlRepair> records;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return records;
    // Walked without recursion: the document may nest as deep as the parser allows.
    QDomNode node = root;
    for (;;) {
        if (node.isText() || node.isCDATASection()) {
            QString value = node.nodeValue();
            const qsizetype before = records.size();
            repairValue(value, node.lineNumber(), readAsWindows1252, records);
            if (records.size() != before)
                node.setNodeValue(value);
        } else if (node.isElement() && node.hasAttributes()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.length(); ++i) {
                QDomNode attribute = attributes.item(i);
                QString value = attribute.nodeValue();
                const qsizetype before = records.size();
                repairValue(value, node.lineNumber(), readAsWindows1252, records);
                if (records.size() != before)
                    attribute.setNodeValue(value);
            }
        }
        const QDomNode child = node.isElement() ? node.firstChild() : QDomNode();
        if (!child.isNull()) {
            node = child;
            continue;
        }
        while (node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == root)
            break;
        node = node.nextSibling();
    }
    return records;
}

} // namespace impl
} // namespace Varnel
