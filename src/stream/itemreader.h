#ifndef VARNEL_STREAM_ITEMREADER_H
#define VARNEL_STREAM_ITEMREADER_H

#include "../core/export.h"

#include "../core/feed.h"
#include "../core/global.h"
#include "../core/item.h"

#include <QString>

class QIODevice;

namespace Varnel {

/**
 * Reads a feed from a device one item at a time: the feed's own fields first, then each
 * item as it is asked for, reading no further into the device than that item. Memory
 * stays near the size of the largest item, not of the feed, and reading stops wherever
 * the caller stops asking (after the first N items, or at the first item it already has).
 *
 * RSS 0.9x/2.0 and Atom feeds are read this way; each item is the same as parse() gives
 * for that item of the whole document. Anything else (RSS 1.0, JSON Feed, bytes that are
 * not well-formed XML and need repair, a document with a DTD, one that declares an encoding
 * other than UTF-8, UTF-16 or UTF-32) is read whole with parse() instead, and its items are then handed out
 * from the whole feed: the answers are the same, but memory follows the feed. A fault met
 * only after items were handed out sends the reader back to the start of the device when
 * it can seek (the items already given are not given again); on a device that cannot,
 * reading ends there with NotXml. When the document turns out to be one that parse()
 * cannot read at all, the reader ends with parse()'s error, and the items it handed out
 * before it came to the fault are the only ones it gives. And where bytes that are not
 * UTF-8, met after items were handed out, make parse() read the whole document as
 * windows-1252, the items handed out before keep their UTF-8 reading.
 *
 * An RSS 2 channel tells how it writes its item texts in its first ten items, so those
 * are read ahead before the first item is handed out.
 *
 * A reader belongs to one thread; the device must stay open while it reads.
 */
class VARNEL_EXPORT ItemReader
{
public:
    /**
     * A reader of @p device, which it does not own; @p url is the document's URL, as for a
     * DocumentSource. Nothing is read until feed() or next().
     */
    ItemReader(QIODevice *device, const QString &url);
    /** Reads nothing more. */
    ~ItemReader();

    ItemReader(const ItemReader &) = delete;
    ItemReader &operator=(const ItemReader &) = delete;

    /**
     * The feed's own fields, read on the first call: everything before its first item (for
     * a feed read whole, the whole feed). Its items() is empty when the items are streamed.
     * A null FeedPtr when the document is no feed; error() then tells why.
     */
    FeedPtr feed();

    /**
     * The next item, or a null ItemPtr at the end of the feed, after maximumItems() items,
     * or on an error (see error()). Reads the feed's own fields first if feed() was not
     * called.
     */
    ItemPtr next();

    /** Stops after @p count items (next() then returns null and reads on no further); 0 or less: no limit. */
    void setMaximumItems(int count);

    /** The limit set with setMaximumItems(); 0 when there is none. */
    int maximumItems() const;

    /** The number of items next() has returned. */
    int itemsRead() const;

    /** True when the items come one at a time from the device, false when the feed was read whole. */
    bool isStreaming() const;

    /** NoError, or why feed() or next() returned null early: the codes of parse(). */
    ErrorCode error() const;

    /** A description of error(); empty when there is none. */
    QString errorMessage() const;

private:
    class Private;
    Private *const d;
};

} // namespace Varnel

#endif // VARNEL_STREAM_ITEMREADER_H
