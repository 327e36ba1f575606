/*
 * Holds the value type that feed discovery fills in, names its origins in words and compares
 * candidates field by field.
 */
#include "feedcandidate.h"

namespace Varnel {

FeedCandidate::FeedCandidate(const QUrl &url, const QString &mediaType, const QString &title, Source source)
    : m_url(url)
    , m_mediaType(mediaType)
    , m_title(title)
    , m_source(source)
{
}

QString FeedCandidate::sourceName(Source source)
{
    switch (source) {
    case LinkElement:
        return QStringLiteral("link element");
    case LinkHeader:
        return QStringLiteral("Link header");
    case Anchor:
        return QStringLiteral("anchor");
    }
    // Reached only for a value outside the enumerators, such as a cast 0.
    return QString();
}

// Stricter than the duplicate check in discoverFeedCandidates(), which compares URLs alone.
bool FeedCandidate::operator==(const FeedCandidate &other) const
{
    return m_url == other.m_url && m_mediaType == other.m_mediaType && m_title == other.m_title
        && m_source == other.m_source;
}

} // namespace Varnel
