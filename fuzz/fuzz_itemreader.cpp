// Reads arbitrary bytes item by item and holds the answers against parse(). When parse()
// gives a feed: from a device that can seek, every item and NoError; from one that cannot,
// the first of parse()'s items, all of them with NoError or with NotXml (a fault met
// after items were handed out cannot be read again there); with a limit, exactly the first
// items. When parse() gives no feed, the reader ends with its error code (or NotXml, on the
// device that cannot seek, once items are out): the items it handed out before it met the
// fault are all it gives. One exception: bytes that are not UTF-8, met after items were
// handed out, can make parse() read the whole document as windows-1252; the items handed
// out before keep their UTF-8 reading, so then only their number is held against parse()'s.
// The devices hand out a few bytes per read, a number taken from
// the input's size, so that every place in a document is at some point where the reader
// runs out of bytes and asks for more.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/xmlrepair.h>
#include <varnel/stream/itemreader.h>

#include "quietmessages.h"

using namespace Varnel;

namespace {

// Bytes handed out at most @p step at a time, from a device that can seek or not.
class Trickle : public QIODevice
{
public:
    Trickle(const QByteArray &bytes, qint64 step, bool sequential)
        : m_bytes(bytes)
        , m_step(step)
        , m_sequential(sequential)
    {
    }
    bool isSequential() const override { return m_sequential; }
    qint64 size() const override { return m_sequential ? 0 : m_bytes.size(); }
    bool seek(qint64 pos) override
    {
        if (m_sequential || !QIODevice::seek(pos))
            return false;
        m_offset = pos;
        return true;
    }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(qMin(maxSize, m_step), qint64(m_bytes.size()) - m_offset);
        std::memcpy(data, m_bytes.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    bool m_sequential;
    qint64 m_offset = 0;
};

const QString Url = QStringLiteral("http://example.org/feed.xml");

QStringList readItems(const QByteArray &bytes, qint64 step, bool sequential, int maximum, ErrorCode *error)
{
    Trickle device(bytes, step, sequential);
    device.open(QIODevice::ReadOnly);
    ItemReader reader(&device, Url);
    reader.setMaximumItems(maximum);
    QStringList items;
    while (const ItemPtr item = reader.next())
        items.append(item->debugInfo());
    if (reader.next() || reader.itemsRead() != items.size())
        std::abort();
    *error = reader.error();
    return items;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    VarnelFuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ParseOutcome outcome;
    const FeedPtr feed = parse(DocumentSource(bytes, Url), QString(), &outcome);
    QStringList expected;
    if (feed) {
        const QList<ItemPtr> items = feed->items();
        for (const ItemPtr &item : items)
            expected.append(item->debugInfo());
    }
    const qint64 step = 1 + qint64(size % 97);

    bool redecoded = false;
    const QList<XmlRepair> repairs = outcome.repairs();
    for (const XmlRepair &repair : repairs)
        redecoded = redecoded || repair.kind() == XmlRepair::InvalidEncoding;

    ErrorCode error = NoError;
    const QStringList all = readItems(bytes, step, false, 0, &error);
    if (error != outcome.error() || (feed && all.size() != expected.size()) || (feed && !redecoded && all != expected))
        std::abort();

    const QStringList once = readItems(bytes, step, true, 0, &error);
    const bool cutShort = error == NotXml && !once.isEmpty();
    if (feed) {
        if (!redecoded && once != expected.mid(0, once.size()))
            std::abort();
        if (!(once.size() == expected.size() && error == NoError) && !(cutShort && once.size() <= expected.size()))
            std::abort();
    } else if (error != outcome.error() && !cutShort) {
        std::abort();
    }

    if (feed && !redecoded && expected.size() > 1) {
        const int half = int(expected.size() / 2);
        if (readItems(bytes, step, false, half, &error) != expected.mid(0, half) || error != NoError)
            std::abort();
    }
    return 0;
}
