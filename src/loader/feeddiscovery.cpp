#include "feeddiscovery_p.h"

#include "../core/linkresolver_p.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace Varnel {

namespace {

// The heuristics below are the long-standing ones and are kept character for character;
// the case-insensitive flag on the first three makes their capitals match any case.
constexpr char linkRssTypePattern[] =
    R"re((?:REL)[^=]*=[^sAa]*(?:service.feed|ALTERNATE)[^sAa]*[\s]*type[^=]*="application/rss\+xml"[^s]*[\s]*[^s]*(?:HREF)[^=]*?=[^A-Z0-9-_~,./$]*([^'\">\s]*))re";
constexpr char linkRssTypeLaterHrefPattern[] =
    R"re((?:REL)[^=]*=[^sAa]*(?:service.feed|ALTERNATE)[^sAa]*[\s]*type[^=]*=\"application/rss\+xml\"[^s][^s](?:[^>]*)[\s]*[^s]*(?:HREF)[^=]*=[^A-Z0-9-_~,./$]*([^'\">\s]*))re";
constexpr char linkAnyTypePattern[] =
    R"re((?:REL)[^=]*=[^sAa]*(?:service.feed|ALTERNATE)[\s]*[^s][^s](?:[^>]*)(?:HREF)[^=]*=[^A-Z0-9-_~,./$]*([^'\">\s]*))re";
constexpr char anchorPattern[] =
    R"re((?:<A )[^H]*(?:HREF)[^=]*=[^A-Z0-9-_~,./]*([^'\">\s]*))re";

static_assert(sizeof(linkRssTypePattern) - 1 == 149, "pattern altered");
static_assert(sizeof(linkRssTypeLaterHrefPattern) - 1 == 162, "pattern altered");
static_assert(sizeof(linkAnyTypePattern) - 1 == 111, "pattern altered");
static_assert(sizeof(anchorPattern) - 1 == 54, "pattern altered");

// A feed link lies within one tag, so the expressions are applied to one tag at a time
// (matched over the whole page they run from every "rel" far ahead, quadratic in the
// page). Tags are cut off at this length, which no real link or anchor element reaches.
constexpr qsizetype maxTagLength = 2048;

struct Expressions
{
    Expressions()
        : all{QRegularExpression(QLatin1String(linkRssTypePattern),
                                 QRegularExpression::CaseInsensitiveOption),
              QRegularExpression(QLatin1String(linkRssTypeLaterHrefPattern),
                                 QRegularExpression::CaseInsensitiveOption),
              QRegularExpression(QLatin1String(linkAnyTypePattern),
                                 QRegularExpression::CaseInsensitiveOption),
              QRegularExpression(QLatin1String(anchorPattern))}
    {
        for (const QRegularExpression &re : all)
            re.optimize();
    }

    QRegularExpression all[4];
};

const Expressions &expressions()
{
    static const Expressions instance;
    return instance;
}

// Within one tag the expressions still backtrack quadratically, or worse, where they
// fail after a long run of characters their classes accept (a hostile page is made of
// such tags). So every start of a link expression is first checked by the scans below,
// which decide in linear time whether the expression matches from there, and the
// expression itself runs only anchored at the first start that does. The checks follow
// the expressions' structure: "rel", the first '=' after it, the alternation at the
// first s or a after that, and so on; each greedy class stops at the first character it
// excludes, which fixes where the next literal must be. Tags are Latin-1 text, where
// caseless matching is ASCII case folding.

bool isS(QChar c)
{
    return c == u's' || c == u'S';
}

bool isSOrA(QChar c)
{
    return c == u's' || c == u'S' || c == u'a' || c == u'A';
}

bool isRegexSpace(QChar c)
{
    return c == u' ' || (c.unicode() >= 9 && c.unicode() <= 13);
}

// @p lower is lower case; letters of the tag compare without regard to case.
bool equalsAt(QStringView tag, qsizetype pos, QLatin1String lower)
{
    if (pos < 0 || pos + lower.size() > tag.size())
        return false;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        char16_t c = tag[pos + i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != lower[i].unicode())
            return false;
    }
    return true;
}

// For each position, where the next character of a kind is (the tag's size if none).
class TagIndex
{
public:
    explicit TagIndex(QStringView tag)
        : m_size(tag.size())
        , m_nextS(m_size + 1, m_size)
        , m_nextSOrA(m_size + 1, m_size)
        , m_nextEquals(m_size + 1, m_size)
        , m_nextGreater(m_size + 1, m_size)
        , m_nextHref(m_size + 1, m_size)
        , m_lastEquals(tag.lastIndexOf(u'='))
    {
        for (qsizetype i = m_size - 1; i >= 0; --i) {
            const QChar c = tag[i];
            m_nextS[i] = isS(c) ? i : m_nextS[i + 1];
            m_nextSOrA[i] = isSOrA(c) ? i : m_nextSOrA[i + 1];
            m_nextEquals[i] = c == u'=' ? i : m_nextEquals[i + 1];
            m_nextGreater[i] = c == u'>' ? i : m_nextGreater[i + 1];
            m_nextHref[i] = equalsAt(tag, i, QLatin1String("href")) ? i : m_nextHref[i + 1];
        }
    }

    qsizetype size() const { return m_size; }
    qsizetype nextS(qsizetype i) const { return m_nextS[clamp(i)]; }
    qsizetype nextSOrA(qsizetype i) const { return m_nextSOrA[clamp(i)]; }
    qsizetype nextEquals(qsizetype i) const { return m_nextEquals[clamp(i)]; }
    qsizetype nextGreater(qsizetype i) const { return m_nextGreater[clamp(i)]; }
    qsizetype nextHref(qsizetype i) const { return m_nextHref[clamp(i)]; }
    // An href at @p h can be followed by "[^=]*=".
    bool equalsAfter(qsizetype h) const { return m_lastEquals >= h + 4; }

private:
    qsizetype clamp(qsizetype i) const { return i < m_size ? i : m_size; }

    qsizetype m_size;
    std::vector<qsizetype> m_nextS;
    std::vector<qsizetype> m_nextSOrA;
    std::vector<qsizetype> m_nextEquals;
    std::vector<qsizetype> m_nextGreater;
    std::vector<qsizetype> m_nextHref;
    qsizetype m_lastEquals;
};

// After the closing quote of the type (at q): "[^s]*[\s]*[^s]*(?:HREF)[^=]*?=...", an
// href before the next s with an '=' after it.
bool rssTypeTailMatches(const TagIndex &ix, qsizetype q)
{
    const qsizetype h = ix.nextHref(q);
    return h < ix.size() && ix.nextS(q) > h && ix.equalsAfter(h);
}

// After the closing quote of the type (at q): "[^s][^s](?:[^>]*)[\s]*[^s]*(?:HREF)[^=]*=...",
// two characters, then an href before the next '>' or, past it, before the next s.
bool rssTypeLaterHrefTailMatches(QStringView tag, const TagIndex &ix, qsizetype q)
{
    if (q + 2 > ix.size() || isS(tag[q]) || isS(tag[q + 1]))
        return false;
    const qsizetype h = ix.nextHref(q + 2);
    if (h >= ix.size() || !ix.equalsAfter(h))
        return false;
    const qsizetype g = ix.nextGreater(q + 2);
    return h < g || ix.nextS(g) > h;
}

// After the alternation (at a): "[\s]*[^s][^s](?:[^>]*)(?:HREF)[^=]*=...".
bool anyTypeTailMatches(QStringView tag, const TagIndex &ix, qsizetype a)
{
    for (qsizetype i = a;; ++i) {
        if (i + 2 <= ix.size() && !isS(tag[i]) && !isS(tag[i + 1])) {
            const qsizetype h = ix.nextHref(i + 2);
            if (h < ix.size() && h < ix.nextGreater(i + 2) && ix.equalsAfter(h))
                return true;
        }
        if (i >= ix.size() || !isRegexSpace(tag[i]))
            return false;
    }
}

// The starts ("rel" positions) from which each link expression matches, in order.
struct LinkStarts
{
    QList<qsizetype> of[3];
};

LinkStarts linkStarts(QStringView tag)
{
    LinkStarts starts;
    const TagIndex ix(tag);

    // Everything after the alternation depends only on where it is, and that position
    // only grows with the start, so one result is kept.
    qsizetype cachedAlternation = -1;
    bool matches[3] = {false, false, false};

    for (qsizetype p = 0; p + 3 <= tag.size(); ++p) {
        if (!equalsAt(tag, p, QLatin1String("rel")))
            continue;
        // "(?:REL)[^=]*=[^sAa]*(?:service.feed|ALTERNATE)"
        const qsizetype e = ix.nextEquals(p + 3);
        if (e >= tag.size())
            break;
        const qsizetype b = ix.nextSOrA(e + 1);
        if (b >= tag.size())
            break;
        if (b != cachedAlternation) {
            cachedAlternation = b;
            qsizetype a = -1;
            if (equalsAt(tag, b, QLatin1String("alternate")))
                a = b + 9;
            else if (equalsAt(tag, b, QLatin1String("service")) && b + 12 <= tag.size()
                     && tag[b + 7] != u'\n' && equalsAt(tag, b + 8, QLatin1String("feed")))
                a = b + 12;

            matches[0] = matches[1] = matches[2] = false;
            if (a >= 0) {
                // "[^sAa]*[\s]*type[^=]*=\"application/rss\+xml\"": a "type" before the
                // next s or a, the first '=' after it, and the quoted type right there.
                const qsizetype typeLimit = ix.nextSOrA(a);
                for (qsizetype t = a; t + 4 <= typeLimit; ++t) {
                    if (!equalsAt(tag, t, QLatin1String("type")))
                        continue;
                    const qsizetype eq = ix.nextEquals(t + 4);
                    if (!equalsAt(tag, eq + 1, QLatin1String("\"application/rss+xml\"")))
                        continue;
                    const qsizetype q = eq + 22;
                    matches[0] = matches[0] || rssTypeTailMatches(ix, q);
                    matches[1] = matches[1] || rssTypeLaterHrefTailMatches(tag, ix, q);
                }
                matches[2] = anyTypeTailMatches(tag, ix, a);
            }
        }
        for (int k = 0; k < 3; ++k) {
            if (matches[k])
                starts.of[k].append(p);
        }
    }
    return starts;
}

// Cuts the text into tags: from a '<' to the next '>' outside a quoted attribute value,
// or up to the next '<', whichever comes first, and at most maxTagLength characters.
// A tag whose quote does not close within that length is read again ignoring quotes up
// to there, so that a stray quote cannot swallow the tags behind it.
QList<QStringView> tagSpans(QStringView text)
{
    QList<QStringView> spans;
    const qsizetype size = text.size();
    qsizetype plainUntil = 0;
    qsizetype start = text.indexOf(u'<');
    while (start >= 0) {
        const bool quoteAware = start >= plainUntil;
        const qsizetype limit = qMin(size, start + maxTagLength);
        QChar quote;
        qsizetype end = -1;
        for (qsizetype j = start + 1; j < limit; ++j) {
            const QChar c = text[j];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'>') {
                end = j + 1;
                break;
            } else if (c == u'<') {
                end = j;
                break;
            } else if (quoteAware && (c == u'"' || c == u'\'')) {
                // Only a quote that opens an attribute value (after '=', perhaps with the
                // one blank simplified text keeps) hides a '>'; not the one in Bob's.
                qsizetype k = j - 1;
                if (text[k] == u' ' && k > start)
                    --k;
                if (text[k] == u'=')
                    quote = c;
            }
        }
        if (end < 0) {
            if (!quote.isNull()) {
                plainUntil = limit;
                continue;
            }
            end = limit;
        }
        spans.append(text.mid(start, end - start));
        start = end < size ? text.indexOf(u'<', end) : -1;
    }
    return spans;
}

bool isAttributeSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Whether the tag has the attribute @p wanted (any case), and its value, as written, in
// @p value. Reads the attributes as a browser does, so a type= inside another attribute's
// quoted value does not count.
bool attributeValue(QStringView tag, QStringView wanted, QString *value)
{
    const qsizetype n = tag.size();
    qsizetype i = 1;
    while (i < n && !isAttributeSpace(tag[i]) && tag[i] != u'>' && tag[i] != u'/')
        ++i;
    while (i < n) {
        while (i < n && (isAttributeSpace(tag[i]) || tag[i] == u'/'))
            ++i;
        if (i >= n || tag[i] == u'>')
            break;
        const qsizetype nameStart = i;
        while (i < n && !isAttributeSpace(tag[i]) && tag[i] != u'=' && tag[i] != u'>' && tag[i] != u'/')
            ++i;
        const QStringView name = tag.mid(nameStart, i - nameStart);
        while (i < n && isAttributeSpace(tag[i]))
            ++i;
        QStringView found;
        if (i < n && tag[i] == u'=') {
            ++i;
            while (i < n && isAttributeSpace(tag[i]))
                ++i;
            if (i < n && (tag[i] == u'"' || tag[i] == u'\'')) {
                const QChar quote = tag[i++];
                const qsizetype valueStart = i;
                while (i < n && tag[i] != quote)
                    ++i;
                found = tag.mid(valueStart, i - valueStart);
                ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !isAttributeSpace(tag[i]) && tag[i] != u'>')
                    ++i;
                found = tag.mid(valueStart, i - valueStart);
            }
        }
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            *value = found.toString();
            return true;
        }
    }
    return false;
}

// A media type as compared: lower case, without parameters.
QString bareMediaType(const QString &type)
{
    const qsizetype semicolon = type.indexOf(u';');
    return (semicolon < 0 ? type : type.left(semicolon)).trimmed().toLower();
}

// Whether the tag has a type attribute, and its value in @p type, lower case and without
// parameters.
bool typeAttribute(QStringView tag, QString *type)
{
    if (!attributeValue(tag, u"type", type))
        return false;
    *type = bareMediaType(*type);
    return true;
}

bool isFeedType(const QString &type)
{
    static const char *const feedTypes[] = {"application/rss+xml", "application/atom+xml",
                                            "application/rdf+xml", "application/feed+json",
                                            "application/xml", "text/xml"};
    for (const char *feedType : feedTypes) {
        if (type == QLatin1String(feedType))
            return true;
    }
    return false;
}

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Whatever a page says, it must not make an application that follows its link read a
// local file or run a script: a page from the web only leads to the web, and no page to
// a script or to inline data.
bool isAcceptable(const QUrl &url, const QUrl &pageUrl)
{
    const QString scheme = url.scheme().toLower();
    if (isWebScheme(scheme))
        return true;
    if (isWebScheme(pageUrl.scheme().toLower()))
        return false;
    return scheme != QLatin1String("javascript") && scheme != QLatin1String("vbscript")
           && scheme != QLatin1String("data");
}

// The capture of the first match of the link expression @p which in @p tag, trying only
// the @p starts found for it; at most one string.
QStringList firstLinkMatch(FeedDiscovery::Expression which, QStringView tag, const LinkStarts &starts)
{
    const QRegularExpression &re = expressions().all[which];
    for (qsizetype p : starts.of[which]) {
        const QRegularExpressionMatch match =
            re.match(tag, p, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (match.hasMatch())
            return {match.captured(1)};
    }
    return {};
}

// The URL relative links of the page resolve against: its first base element's href,
// resolved against @p pageUrl, when that is a URL the page may lead to; else @p pageUrl.
QUrl documentBase(const QList<QStringView> &spans, const QUrl &pageUrl)
{
    for (QStringView span : spans) {
        if (!span.startsWith(u"<base", Qt::CaseInsensitive)
            || (span.size() > 5 && !isAttributeSpace(span[5]) && span[5] != u'>' && span[5] != u'/'))
            continue;
        QString href;
        if (!attributeValue(span, u"href", &href) || href.trimmed().isEmpty())
            return pageUrl;
        const QUrl base = impl::resolveLink(href.trimmed(), pageUrl);
        return base.isValid() && !base.isRelative() && isAcceptable(base, pageUrl) ? base : pageUrl;
    }
    return pageUrl;
}

// Anchors are a weaker signal than link elements: only those to feed-like files on the
// page's own host count.
bool isFeedAnchor(const QString &href, const QString &pageHost)
{
    return (href.endsWith(QLatin1String(".rdf")) || href.endsWith(QLatin1String(".rss"))
            || href.endsWith(QLatin1String(".xml")))
           && QUrl(href, QUrl::TolerantMode).host(QUrl::FullyDecoded) == pageHost;
}

// The first acceptable link, completed against @p base; an empty QUrl when there is none.
// An empty link (an empty attribute value) still counts.
QUrl findLink(const QList<QStringView> &spans, const QUrl &base, const QUrl &pageUrl)
{
    QList<QStringView> relSpans;
    QList<QStringView> anchorSpans;
    for (QStringView span : spans) {
        if (span.contains(u"rel", Qt::CaseInsensitive))
            relSpans.append(span);
        if (span.contains(u"<A "))
            anchorSpans.append(span);
    }

    auto accepted = [&base, &pageUrl](const QString &link, QUrl *url) {
        *url = impl::resolveLink(link, base);
        return isAcceptable(*url, pageUrl);
    };

    // The three link expressions are tried one after another over all tags; where each
    // may match in a tag is found in one scan of it, on the first expression that needs it.
    std::vector<std::optional<LinkStarts>> starts(size_t(relSpans.size()));
    auto matchesInRelSpan = [&](FeedDiscovery::Expression which, qsizetype i) {
        std::optional<LinkStarts> &cached = starts[size_t(i)];
        if (!cached)
            cached = linkStarts(relSpans[i]);
        return firstLinkMatch(which, relSpans[i], *cached);
    };

    QUrl url;
    using FeedDiscovery::Expression;
    for (Expression which : {FeedDiscovery::LinkRssType, FeedDiscovery::LinkRssTypeLaterHref}) {
        for (qsizetype i = 0; i < relSpans.size(); ++i) {
            const QStringList found = matchesInRelSpan(which, i);
            if (!found.isEmpty() && accepted(found.first(), &url))
                return url;
        }
    }

    // Alternates of any type: those typed as a feed first, then those without a type
    // (often a translation of the page), then those typed as something else.
    QStringList untyped;
    QStringList otherTypes;
    for (qsizetype i = 0; i < relSpans.size(); ++i) {
        const QStringList found = matchesInRelSpan(FeedDiscovery::LinkAnyType, i);
        if (found.isEmpty())
            continue;
        const QStringView span = relSpans[i];
        QString type;
        if (!typeAttribute(span, &type))
            untyped.append(found.first());
        else if (!isFeedType(type))
            otherTypes.append(found.first());
        else if (accepted(found.first(), &url))
            return url;
    }
    for (const QStringList *list : {&untyped, &otherTypes}) {
        for (const QString &link : *list) {
            if (accepted(link, &url))
                return url;
        }
    }

    // Anchors last; when none qualifies there is no link.
    const QString pageHost = pageUrl.host(QUrl::FullyDecoded);
    for (QStringView span : std::as_const(anchorSpans)) {
        const QStringList found = FeedDiscovery::matchesInTag(FeedDiscovery::Anchor, span);
        for (const QString &candidate : found) {
            if (isFeedAnchor(candidate, pageHost) && accepted(candidate, &url))
                return url;
        }
    }
    return QUrl();
}

} // namespace

namespace FeedDiscovery {

const QRegularExpression &expression(Expression which)
{
    return expressions().all[which];
}

QStringList matchesInTag(Expression which, QStringView tag)
{
    if (which != Anchor)
        return firstLinkMatch(which, tag, linkStarts(tag));

    const QRegularExpression &re = expression(which);
    QStringList found;

    // "(?:<A )[^H]*(?:HREF)[^=]*=": the href must begin at the first H after "<A ".
    const qsizetype lastEquals = tag.lastIndexOf(u'=');
    qsizetype from = 0;
    qsizetype h = -1;
    qsizetype p;
    while ((p = tag.indexOf(u"<A ", from)) >= 0) {
        if (h < p + 3)
            h = tag.indexOf(u'H', p + 3);
        if (h < 0)
            break;
        if (tag.mid(h).startsWith(u"HREF") && lastEquals >= h + 4) {
            const QRegularExpressionMatch match =
                re.match(tag, p, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                found.append(match.captured(1));
                from = match.capturedEnd(0);
                continue;
            }
        }
        from = p + 1;
    }
    return found;
}

} // namespace FeedDiscovery

QUrl discoverFeedUrl(const QByteArray &data, const QUrl &pageUrl)
{
    const QString text = QString::fromLatin1(data.constData(), qstrnlen(data.constData(), data.size()))
                             .simplified();
    const QList<QStringView> spans = tagSpans(text);
    return findLink(spans, documentBase(spans, pageUrl), pageUrl);
}

namespace {

// Decodes the few entities an attribute value of a real page holds.
QString decodeEntities(QString text)
{
    if (!text.contains(u'&'))
        return text;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

bool hasRelToken(const QString &rel, bool withFeed)
{
    const QStringList tokens = rel.toLower().split(u' ', Qt::SkipEmptyParts);
    return tokens.contains(QLatin1String("alternate")) || tokens.contains(QLatin1String("service.feed"))
           || (withFeed && tokens.contains(QLatin1String("feed")));
}

// The Link header's entries with rel alternate and a feed type, in order:
// <url>; rel="alternate"; type="application/rss+xml"; title="News", ...
QList<FeedCandidate> linkHeaderCandidates(const QByteArray &header, const QUrl &pageUrl)
{
    QList<FeedCandidate> found;
    const QString text = QString::fromUtf8(header);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        const QString target = text.mid(open + 1, close - open - 1).trimmed();
        // Parameters up to the next entry: a comma outside quotes.
        QHash<QString, QString> params;
        i = close + 1;
        while (i < n && text[i] != u',') {
            if (text[i] != u';') {
                ++i;
                continue;
            }
            ++i;
            const qsizetype eq = text.indexOf(u'=', i);
            const qsizetype stop = [&] {
                for (qsizetype j = i; j < n; ++j) {
                    if (text[j] == u';' || text[j] == u',')
                        return j;
                    if (text[j] == u'=')
                        return j;
                }
                return n;
            }();
            if (eq < 0 || eq != stop) {
                params.insert(text.mid(i, stop - i).trimmed().toLower(), QString());
                i = stop;
                continue;
            }
            const QString name = text.mid(i, eq - i).trimmed().toLower();
            i = eq + 1;
            while (i < n && text[i] == u' ')
                ++i;
            QString value;
            if (i < n && text[i] == u'"') {
                ++i;
                while (i < n && text[i] != u'"') {
                    if (text[i] == u'\\' && i + 1 < n)
                        ++i;
                    value += text[i++];
                }
                ++i;
            } else {
                const qsizetype from = i;
                while (i < n && text[i] != u';' && text[i] != u',')
                    ++i;
                value = text.mid(from, i - from).trimmed();
            }
            if (!params.contains(name))
                params.insert(name, value);
        }
        if (i < n)
            ++i; // the comma
        const QString type = bareMediaType(params.value(QStringLiteral("type")));
        if (!hasRelToken(params.value(QStringLiteral("rel")), false) || !isFeedType(type))
            continue;
        const QUrl url = impl::resolveLink(target, pageUrl);
        if (url.isValid() && isAcceptable(url, pageUrl))
            found.append(FeedCandidate(url, type, params.value(QStringLiteral("title")), FeedCandidate::LinkHeader));
    }
    return found;
}

} // namespace

QList<FeedCandidate> discoverFeedCandidates(const QByteArray &data, const QUrl &pageUrl, const QByteArray &linkHeader)
{
    QList<FeedCandidate> candidates;
    auto add = [&candidates](const FeedCandidate &candidate) {
        for (const FeedCandidate &known : std::as_const(candidates)) {
            if (known.url() == candidate.url())
                return;
        }
        candidates.append(candidate);
    };

    // The link elements, read as a browser reads attributes; the text is the page's
    // UTF-8 when it is valid UTF-8, so that titles keep their characters.
    const QByteArray bytes(data.constData(), qstrnlen(data.constData(), data.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text = text.simplified();
    const QList<QStringView> spans = tagSpans(text);
    const QUrl base = documentBase(spans, pageUrl);
    QList<FeedCandidate> links;     // alternates and feeds with a feed type
    QList<FeedCandidate> alternates; // every alternate, to say what the first one is
    for (QStringView span : spans) {
        if (!span.startsWith(u"<link", Qt::CaseInsensitive) || span.size() < 6 || !isAttributeSpace(span[5]))
            continue;
        QString rel;
        QString href;
        if (!attributeValue(span, u"rel", &rel) || !hasRelToken(rel, true) || !attributeValue(span, u"href", &href))
            continue;
        QString type;
        typeAttribute(span, &type);
        QString title;
        attributeValue(span, u"title", &title);
        const QUrl url = impl::resolveLink(href.trimmed(), base);
        if (!url.isValid() || !isAcceptable(url, pageUrl))
            continue;
        const FeedCandidate candidate(url, type, decodeEntities(title).trimmed(), FeedCandidate::LinkElement);
        alternates.append(candidate);
        if (isFeedType(type))
            links.append(candidate);
    }

    // The link the long-standing heuristics choose stays first.
    const QUrl first = discoverFeedUrl(data, pageUrl);
    if (!first.isEmpty()) {
        FeedCandidate known(first, QString(), QString(), FeedCandidate::Anchor);
        for (const FeedCandidate &alternate : std::as_const(alternates)) {
            if (alternate.url() == first) {
                known = alternate;
                break;
            }
        }
        add(known);
    }
    for (const FeedCandidate &link : std::as_const(links))
        add(link);
    for (const FeedCandidate &link : linkHeaderCandidates(linkHeader, pageUrl))
        add(link);

    // Anchors last, on the same terms as the heuristics take them.
    const QString latin1 = QString::fromLatin1(bytes).simplified();
    const QString pageHost = pageUrl.host(QUrl::FullyDecoded);
    for (QStringView span : tagSpans(latin1)) {
        if (!span.contains(u"<A "))
            continue;
        for (const QString &found : FeedDiscovery::matchesInTag(FeedDiscovery::Anchor, span)) {
            const QUrl url = impl::resolveLink(found, base);
            if (isFeedAnchor(found, pageHost) && isAcceptable(url, pageUrl))
                add(FeedCandidate(url, QString(), QString(), FeedCandidate::Anchor));
        }
    }
    return candidates;
}

} // namespace Varnel
