#ifndef VARNEL_WRITER_FEEDWRITER_H
#define VARNEL_WRITER_FEEDWRITER_H

#include "writeresult.h"

#include "../core/feed.h"
#include "../core/export.h"

namespace Varnel {

/**
 * Writes a feed of the abstract model (parsed in any format, or made with FeedBuilder) as
 * RSS 2.0, Atom 1.0 or JSON Feed 1.1, so that reading the bytes back gives the same model
 * for every field the format can carry. Everything it cannot carry, and every required
 * element the model lacks, is listed in WriteResult::problems(); nothing is invented
 * unless a fallback is chosen. The same feed and settings give the same bytes.
 */
class VARNEL_EXPORT FeedWriter
{
public:
    /** The formats written. */
    enum Format {
        /** RSS 2.0, dates in RFC 822 form. */
        RSS2,
        /** Atom 1.0, dates in RFC 3339 form. */
        Atom,
        /** JSON Feed 1.1, dates in RFC 3339 form. */
        JSONFeed
    };

    /** Ways to fill a required element the model lacks; none is used unless chosen. */
    enum Fallback {
        /** No fallback: missing required elements are left out and reported. */
        NoFallback = 0,
        /** Atom feed id: the feed's link(). */
        FeedIdFromLink = 0x1,
        /** Atom entry id and JSON Feed item id: the item's link(). */
        ItemIdFromLink = 0x2,
        /**
         * Item ids the reader derived ("hash:" and a digest, when the feed had none) are
         * written as the item's id; without this they count as absent.
         */
        KeepDerivedIds = 0x4,
        /** Atom feed updated: the latest dateUpdated() of the items. */
        UpdatedFromItems = 0x8,
        /** The feed title, required in every format: the feed's link(), escaped. */
        TitleFromLink = 0x10
    };
    /** A combination of Fallback values. */
    Q_DECLARE_FLAGS(Fallbacks, Fallback)

    /** A writer for @p format with no fallbacks. */
    explicit FeedWriter(Format format = RSS2);

    /** The format written. */
    Format format() const { return m_format; }
    /** The fallbacks in use; NoFallback by default. */
    Fallbacks fallbacks() const { return m_fallbacks; }
    /** Chooses the fallbacks used for missing required elements. */
    void setFallbacks(Fallbacks fallbacks) { m_fallbacks = fallbacks; }

    /** Writes @p feed; a result with empty data() when @p feed is null. */
    WriteResult write(const FeedPtr &feed) const;

    /** The format named @p name ("rss2", "atom", "jsonfeed"); @p ok is false for another name. */
    static Format formatFromName(const QString &name, bool *ok = nullptr);

private:
    Format m_format;
    Fallbacks m_fallbacks;
};

} // namespace Varnel

Q_DECLARE_OPERATORS_FOR_FLAGS(Varnel::FeedWriter::Fallbacks)

#endif // VARNEL_WRITER_FEEDWRITER_H
