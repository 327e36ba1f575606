#ifndef VARNEL_LOADER_FEEDCANDIDATE_H
#define VARNEL_LOADER_FEEDCANDIDATE_H

#include "../core/global.h"

#include <QString>
#include <QUrl>

namespace Varnel {

/**
 * One feed a web page (or the HTTP answer that brought it) announces: its URL, media type
 * and title, and where it was found. Loader::feedCandidates() lists them ranked, best
 * first. A default-constructed candidate isNull().
 */
class VARNEL_EXPORT FeedCandidate
{
public:
    /** Where a candidate was found. */
    enum Source {
        LinkElement = 1, ///< a link element of the page (rel alternate or feed)
        LinkHeader = 2,  ///< an HTTP Link header with rel alternate
        Anchor = 3       ///< an anchor on the page to a feed-like file on the page's host
    };

    /** A null candidate: empty URL. */
    FeedCandidate() = default;
    /** A candidate for @p url, of @p mediaType (may be empty), titled @p title (may be empty). */
    FeedCandidate(const QUrl &url, const QString &mediaType, const QString &title, Source source);

    /** True when the URL is empty. */
    bool isNull() const { return m_url.isEmpty(); }
    /** The feed's URL, resolved against the page (and its base element). */
    QUrl url() const { return m_url; }
    /** The media type the page gives ("application/atom+xml"), lower case; empty when none. */
    QString mediaType() const { return m_mediaType; }
    /** The title the page gives the link; empty when none. */
    QString title() const { return m_title; }
    /** Where the candidate was found. */
    Source source() const { return m_source; }
    /** "link element", "Link header" or "anchor". */
    static QString sourceName(Source source);

    /** Same URL, type, title and source. */
    bool operator==(const FeedCandidate &other) const;
    /** Not operator==. */
    bool operator!=(const FeedCandidate &other) const { return !(*this == other); }

private:
    QUrl m_url;
    QString m_mediaType;
    QString m_title;
    Source m_source = LinkElement;
};

} // namespace Varnel

#endif // VARNEL_LOADER_FEEDCANDIDATE_H
