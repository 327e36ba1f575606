#ifndef VARNEL_LOADER_FEEDDISCOVERY_P_H
#define VARNEL_LOADER_FEEDDISCOVERY_P_H

// Internal: feed discovery in HTML pages. Not installed; exported only for its tests.

#include "../core/autotestexport_p.h"

#include "feedcandidate.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QStringView>
#include <QUrl>

class QRegularExpression;

namespace Varnel {

/**
 * Looks for the feed link of an HTML page: a `link` element with rel "alternate" (or
 * "service.feed") typed application/rss+xml, else one typed as another feed format,
 * else an untyped alternate, else one of another type, else an anchor to a .rdf, .rss or
 * .xml file on the page's own host. @p data is read as Latin-1 up to its first zero byte;
 * a relative link is resolved as a browser does, against the page's base element when it
 * has one, else against @p pageUrl. Links that would
 * leave a page fetched over http(s) for anything but http(s), and javascript:, vbscript:
 * and data: links on any page, are passed over for the next candidate. Returns an empty
 * QUrl when nothing acceptable was found. Internal to the library.
 */
VARNEL_AUTOTEST_EXPORT QUrl discoverFeedUrl(const QByteArray &data, const QUrl &pageUrl);

/**
 * Every feed the page announces, ranked and each URL once: the discoverFeedUrl() link
 * first, then the link elements with rel "alternate" or "feed" and a feed type, in page
 * order, then the entries of the HTTP @p linkHeader with rel "alternate" and a feed type,
 * then the anchors discoverFeedUrl() would take. Relative links resolve against the
 * page's base element, else @p pageUrl; unsafe links are passed over as there.
 */
VARNEL_AUTOTEST_EXPORT QList<FeedCandidate> discoverFeedCandidates(const QByteArray &data, const QUrl &pageUrl,
                                                          const QByteArray &linkHeader = QByteArray());

namespace FeedDiscovery {

/** The link expressions in the order they are tried; Anchor is the fallback. */
enum Expression { LinkRssType, LinkRssTypeLaterHref, LinkAnyType, Anchor };

/** The compiled expression (created once, on first use). */
VARNEL_AUTOTEST_EXPORT const QRegularExpression &expression(Expression which);

/**
 * What @p which finds in one tag of simplified Latin-1 text: for the link expressions
 * the capture of the first match (at most one string), for Anchor the captures of all
 * matches in order. The same as matching the expression on @p tag directly, but in time
 * linear in the tag's length (plus one anchored match per result).
 */
VARNEL_AUTOTEST_EXPORT QStringList matchesInTag(Expression which, QStringView tag);

} // namespace FeedDiscovery

} // namespace Varnel

#endif // VARNEL_LOADER_FEEDDISCOVERY_P_H
