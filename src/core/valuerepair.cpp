#include "valuerepair_p.h"

#include <vxcharsets.h>

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>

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
void repairValue(QString &value, int line, QList<XmlRepair> &records)
{
    if (!hasNonAscii(value))
        return;
    QString detail;
    const QString decoded = decodedTwiceEncoded(value, &detail);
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

QString decodedTwiceEncoded(const QString &value, QString *detail)
{
    const QChar *units = value.constData();
    const qsizetype size = value.size();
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
    return QString::fromUtf8(value.toLatin1());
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

QList<XmlRepair> repairTextValues(QDomDocument &doc)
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
            repairValue(value, node.lineNumber(), records);
            if (records.size() != before)
                node.setNodeValue(value);
        } else if (node.isElement() && node.hasAttributes()) {
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.length(); ++i) {
                QDomNode attribute = attributes.item(i);
                QString value = attribute.nodeValue();
                const qsizetype before = records.size();
                repairValue(value, node.lineNumber(), records);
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
