#ifndef VARNEL_CORE_LAZYDOM_P_H
#define VARNEL_CORE_LAZYDOM_P_H

// Internal: the DOM-backed feed behind a feed read without the DOM, for what only the DOM
// can give (the specific document and items, the elements of additionalProperties(), the
// typed extension values). Not installed.

#include "documentsource.h"
#include "feed.h"
#include "item.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <utility>

namespace Varnel {
namespace impl {

/**
 * The same bytes read again the usual way, through the DOM, on first use. Shared by a
 * feed read without the DOM and by all its items, which may call it from any thread:
 * the read and every use of the DOM-backed feed run under the record's lock. The DOM
 * feed's items are those of the streaming read in the same order.
 */
class LazyDomFeed
{
public:
    /** Reads @p source through the DOM into a feed; null when the bytes give none. */
    using Reader = FeedPtr (*)(const DocumentSource &source);

    /** A record for the bytes, URL and mode of @p source, read with @p read when first asked. */
    LazyDomFeed(const DocumentSource &source, Reader read)
        : m_bytes(source.asByteArray())
        , m_url(source.url())
        , m_mode(source.mode())
        , m_reader(read)
    {
    }

    /** @p use applied to the DOM-backed feed; a default result when there is none. */
    template<typename Use>
    auto withFeed(Use use) const -> decltype(use(std::declval<const Feed &>()))
    {
        QMutexLocker locker(&m_mutex);
        ensureRead();
        if (!m_feed)
            return {};
        return use(std::as_const(*m_feed));
    }

    /** @p use applied to the DOM-backed feed's item @p index; a default result when there is none. */
    template<typename Use>
    auto withItem(qsizetype index, Use use) const -> decltype(use(std::declval<const Item &>()))
    {
        QMutexLocker locker(&m_mutex);
        ensureRead();
        if (index < 0 || index >= m_items.size())
            return {};
        return use(std::as_const(*m_items.at(index)));
    }

private:
    void ensureRead() const
    {
        if (m_done)
            return;
        m_done = true;
        // A source of its own: the application's source (and its copies) may be in use on
        // another thread.
        m_feed = m_reader(DocumentSource(m_bytes, m_url, m_mode));
        if (m_feed)
            m_items = m_feed->items();
    }

    const QByteArray m_bytes;
    const QString m_url;
    const DocumentSource::Mode m_mode;
    const Reader m_reader;
    mutable QMutex m_mutex;
    mutable bool m_done = false;
    mutable FeedPtr m_feed;
    mutable QList<ItemPtr> m_items;
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_LAZYDOM_P_H
