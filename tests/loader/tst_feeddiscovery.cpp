/*
 * Runs feed discovery over small HTML pages and compares the address or the ranked candidates it
 * returns with those in a table. The tables cover link elements, the Link header and plain
 * anchors, together with how relative addresses resolve and which schemes are refused. A further
 * table feeds large pages built to make matching slow. The last test works one level lower: it
 * compares matchesInTag() with the bare regular expressions on random tags. The random generator
 * has a fixed seed, so every run sees the same tags.
 */
#include "feeddiscovery_p.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace Varnel;

// Every slot named with _data fills the table for the slot of the same name without it. The last
// test has no table because it builds its own input.
class TstFeedDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discover_data();
    void discover();
    void candidates_data();
    void candidates();
    void hostilePages_data();
    void hostilePages();
    void tagMatchingEqualsExpressions();
};

// Rows are grouped by rule: link elements, resolving of addresses, refused schemes, ranking by
// type, and the anchor fallback.
void TstFeedDiscovery::discover_data()
{
    // The page has to be a QByteArray in each row, since Qt Test stores a plain string literal as
    // a QString. An empty expected value means that no feed is found.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("pageUrl");
    QTest::addColumn<QString>("expected");

    const QString blog = QStringLiteral("http://example.com/blog/index.html");
    // Puts the given markup inside the head. Rows that add an anchor append it after the closing
    // html tag, so they also show that an anchor is found wherever it stands.
    auto head = [](const QByteArray &inner) {
        return "<html><head><title>Blog</title>" + inner + "</head><body><p>Text</p></body></html>";
    };

    // The link elements.
    QTest::newRow("rss link, absolute href")
        << head("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"News\" "
                "href=\"http://feeds.example.org/news.rss\">")
        << blog << "http://feeds.example.org/news.rss";
    // Tag names, attribute names and the rel value match in any case. The leading slash drops the
    // page's folders /a/b/.
    QTest::newRow("upper-case link, root-relative href")
        << head("<LINK REL=\"ALTERNATE\" TYPE=\"application/rss+xml\" HREF=\"/rss/all.xml\">")
        << "http://example.com/a/b/page.html" << "http://example.com/rss/all.xml";
    QTest::newRow("atom type")
        << head("<link rel=\"alternate\" type=\"application/atom+xml\" href=\"http://example.com/atom\">")
        << blog << "http://example.com/atom";
    QTest::newRow("service.feed")
        << head("<link rel=\"service.feed\" type=\"application/atom+xml\" href=\"http://example.com/sf\">")
        << blog << "http://example.com/sf";
    // Order matters to the matching: href has to follow rel, so this link is not found although
    // all its attributes are there.
    QTest::newRow("href before rel")
        << head("<link href=\"http://example.com/feed\" rel=\"alternate\" type=\"application/rss+xml\">")
        << blog << QString();
    // RSS is tried before Atom over the whole page, so the type decides here and not the position.
    QTest::newRow("rss link preferred over earlier atom link")
        << head("<link rel=\"alternate\" type=\"application/atom+xml\" href=\"http://example.com/atom\">"
                "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"http://example.com/rss\">")
        << blog << "http://example.com/rss";
    QTest::newRow("attributes across line breaks")
        << head("<link\n\trel=\"alternate\"\r\n   type=\"application/rss+xml\"\n href=\"http://example.com/nl\" />")
        << blog << "http://example.com/nl";
    // A ">" inside quotes does not end the tag. If it did, the tag would be cut off before its
    // href and nothing would be found.
    QTest::newRow("quoted > before href")
        << head("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Tech > Blog\" href=\"/tb\">")
        << blog << "http://example.com/tb";
    // An array and sizeof keep the zero byte, where a conversion from a plain pointer would stop
    // at it. The 1 taken off is the literal's own terminator.
    static const char afterZero[] = "<html>\0<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/x\">";
    QTest::newRow("bytes after a zero byte are not read")
        << QByteArray(afterZero, sizeof afterZero - 1) << blog << QString();
    // Same bytes but for a space in place of the zero, which shows that the zero alone hides the
    // link in the row above.
    QTest::newRow("the same without the zero byte")
        << QByteArray(afterZero, sizeof afterZero - 1).replace('\0', ' ') << blog << "http://example.com/x";
    QTest::newRow("nothing to find") << head("<link rel=\"stylesheet\" href=\"/s.css\">") << blog << QString();
    QTest::newRow("empty page") << QByteArray() << blog << QString();

    // Relative links resolve as in a browser.
    const QByteArray rssLink = "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"%1\">";
    // Fills the href into the template with a plain text replacement, so percent signs or markup
    // in it get no special treatment.
    auto linkTo = [&](const char *href) { return head(QByteArray(rssLink).replace("%1", href)); };
    QTest::newRow("relative to the page's folder") << linkTo("feed.rss") << blog << "http://example.com/blog/feed.rss";
    // The page's folder is /blog/2024/, and ".." steps up to /blog/, so the result is
    // /blog/feeds/all.rss.
    QTest::newRow("dot segments") << linkTo("../feeds/all.rss") << "http://example.com/blog/2024/post.html"
                                  << "http://example.com/blog/feeds/all.rss";
    QTest::newRow("root-relative drops query and fragment")
        << linkTo("/feed") << "http://example.com/blog/index.html?page=2#top" << "http://example.com/feed";
    QTest::newRow("relative keeps port") << linkTo("feed") << "http://example.com:8080/blog/"
                                         << "http://example.com:8080/blog/feed";
    // Only the scheme comes from the page; the host and the path are the link's own.
    QTest::newRow("network-path takes the page's scheme")
        << linkTo("//cdn.example.net/feed") << "https://example.com/" << "https://cdn.example.net/feed";
    // The base is itself relative: /archive/ resolves against the page first, and feed.rss then
    // resolves against that.
    QTest::newRow("base element")
        << head("<base href=\"/archive/\">") + linkTo("feed.rss") << blog << "http://example.com/archive/feed.rss";
    // With the base refused, the link resolves against the page's own address and so stays on the
    // web.
    QTest::newRow("base element to a file on a web page is ignored")
        << head("<base href=\"file:///etc/\">") + linkTo("passwd") << blog << "http://example.com/blog/passwd";
    // The name must match as a whole; "basefont" merely begins with "base".
    QTest::newRow("basefont is no base element")
        << head("<basefont href=\"/archive/\">") + linkTo("feed.rss") << blog << "http://example.com/blog/feed.rss";
    // The query stays, unlike in the root-relative row, because an empty reference takes over the
    // page's query as well.
    QTest::newRow("empty href is the page itself")
        << linkTo("") << "http://example.com/blog/index.html?page=2" << "http://example.com/blog/index.html?page=2";

    // A page on the web never leads to a local file or a script: such links are passed
    // over for the next acceptable one.
    QTest::newRow("file link on a web page")
        << linkTo("file:///etc/passwd") << blog << QString();
    // A refused link does not end the search: the next link of the same kind is still looked at.
    QTest::newRow("javascript link, then a feed link")
        << linkTo("javascript:alert(1)") + linkTo("/feed.rss") << blog << "http://example.com/feed.rss";
    QTest::newRow("data link on a web page")
        << linkTo("data:application/rss+xml;base64,PHJzcz48L3Jzcz4=") << "https://example.com/" << QString();
    // The scheme is compared without regard to case. The only RSS link is refused here, so the
    // search also has to move on to the Atom links.
    QTest::newRow("upper-case FILE scheme on a secure page, then an atom link")
        << head("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"FILE:///etc/passwd\">"
                "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"/atom\">")
        << "https://example.com/" << "https://example.com/atom";
    // With every link element refused, the search goes on to the anchors.
    QTest::newRow("unsafe link, then an anchor")
        << linkTo("file:///etc/passwd") + "<A HREF=\"http://example.com/a.xml\">a</A>" << blog
        << "http://example.com/a.xml";
    // On a web page this scheme is refused too, even though it names neither a local file nor a
    // script.
    QTest::newRow("other scheme on a web page")
        << linkTo("ftp://example.com/feed.rss") << blog << QString();
    // A local page may lead to a local file, so whether the file scheme is accepted depends on the
    // page. The script link in the next row is refused even there.
    QTest::newRow("local page may link a local feed")
        << linkTo("feed.rss") << "file:///srv/www/index.html" << "file:///srv/www/feed.rss";
    QTest::newRow("local page, javascript link")
        << linkTo("javascript:alert(1)") << "file:///srv/www/index.html" << QString();

    // A link typed as a feed wins over an alternate without a type (a translation of the
    // page, say), wherever it stands.
    const QByteArray translation = "<link rel=\"alternate\" hreflang=\"de\" href=\"http://example.com/de/\">";
    // The list includes a type with a parameter and one in capitals, so types must be compared
    // without either.
    for (const char *type : {"application/atom+xml", "application/rdf+xml", "application/feed+json",
                             "application/xml", "text/xml", "application/atom+xml; charset=utf-8",
                             "APPLICATION/ATOM+XML"}) {
        // The type becomes part of the row name, which keeps the names unique and shows which type
        // failed.
        QTest::addRow("typed %s after a translation", type)
            << head(translation + "<link rel=\"alternate\" type=\"" + type + "\" href=\"/typed\">") << blog
            << "http://example.com/typed";
    }
    QTest::newRow("a translation alone is still offered")
        << head(translation) << blog << "http://example.com/de/";
    // A link that says it is a page ranks below one that says nothing, even when it comes first.
    QTest::newRow("untyped alternate before one typed as a page")
        << head("<link rel=\"alternate\" type=\"text/html\" href=\"/page\">"
                "<link rel=\"alternate\" href=\"/untyped\">")
        << blog << "http://example.com/untyped";
    // JSON Feeds: application/feed+json is a feed type; plain application/json (which many
    // pages use for API links too) is offered only when nothing better is there.
    QTest::newRow("application/json alternate alone")
        << head("<link rel=\"alternate\" type=\"application/json\" href=\"/feed.json\">") << blog
        << "http://example.com/feed.json";
    // The order in the page would favour the API link; the more exact type has to outweigh it.
    QTest::newRow("feed+json wins over an earlier application/json")
        << head("<link rel=\"alternate\" type=\"application/json\" href=\"/wp-json/posts/7\">"
                "<link rel=\"alternate\" type=\"application/feed+json\" href=\"/feed.json\">")
        << blog << "http://example.com/feed.json";
    // Text inside the title that looks like a type must not be read as one. Both links then count
    // as untyped, and the earlier one, the translation, wins.
    QTest::newRow("feed type in the title does not count")
        << head(translation + "<link rel=\"alternate\" title=\"type=application/atom+xml\" href=\"/t\">")
        << blog << "http://example.com/de/";

    // The anchor fallback.
    QTest::newRow("capital anchor on the page's host")
        << head("") + "<A HREF=\"http://example.com/feeds/news.xml\">News</A>" << blog
        << "http://example.com/feeds/news.xml";
    // The anchor says http but the result is https: the scheme is taken from the page.
    QTest::newRow("anchor completed with the page's scheme")
        << head("") + "<A HREF=\"http://example.com/f.rdf\">RDF</A>" << "https://example.com/"
        << "https://example.com/f.rdf";
    // The fallback matches capital tags only, so this anchor is not found although its address
    // would do.
    QTest::newRow("lower-case anchor")
        << head("") + "<a href=\"http://example.com/feeds/news.xml\">News</a>" << blog << QString();
    QTest::newRow("anchor on another host")
        << head("") + "<A HREF=\"http://other.example.org/news.xml\">News</A>" << blog << QString();
    QTest::newRow("relative anchor has no host")
        << head("") + "<A HREF=\"/news.rss\">News</A>" << blog << QString();
    QTest::newRow("anchor not to a feed file")
        << head("") + "<A HREF=\"http://example.com/news.html\">News</A>" << blog << QString();
    // The first anchor is skipped for its host, and of the two that remain the earlier one wins.
    QTest::newRow("first anchor on the page's host")
        << head("") + "<A HREF=\"http://other.example.org/a.xml\">a</A> <A HREF=\"http://example.com/b.rss\">b</A>"
                      " <A HREF=\"http://example.com/c.xml\">c</A>"
        << blog << "http://example.com/b.rss";
    // The anchor stands first in the page, yet anchors are used only when no link element gives a
    // result.
    QTest::newRow("link element wins over anchor")
        << "<A HREF=\"http://example.com/a.xml\">a</A>" + linkTo("/l") << blog << "http://example.com/l";
}

// Turns the found address into text, so that a failure prints both addresses readably.
void TstFeedDiscovery::discover()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, pageUrl);
    QFETCH(QString, expected);

    const QUrl found = discoverFeedUrl(page, QUrl(pageUrl));
    QCOMPARE(found.toString(), expected);
    // A miss has to be an empty URL, because that is how callers recognise it; a find must not be
    // one.
    QCOMPARE(found.isEmpty(), expected.isEmpty());
}

// Here the whole ranked list is checked, including the type, the title and the source of each
// entry.
void TstFeedDiscovery::candidates_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("linkHeader");
    // An empty field still gets its separating space. A candidate without a title therefore shows
    // two spaces in a row, and one without type and title shows three.
    QTest::addColumn<QStringList>("expected"); // "url type title source", one per candidate, ranked

    auto head = [](const QByteArray &inner) {
        return "<html><head><title>Blog</title>" + inner + "</head><body><p>Text</p></body></html>";
    };
    // These three links differ in what they test: a root-relative address, an escaped "&amp;" in a
    // title that must come out as "&", and a rel with two words and no title.
    const QByteArray rss = "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Posts\" href=\"/posts.rss\">";
    const QByteArray atom = "<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Comments &amp; replies\" href=\"comments.atom\">";
    const QByteArray json = "<link rel=\"feed alternate\" type=\"application/feed+json\" href=\"https://example.com/feed.json\">";

    // The page has Atom, RSS and JSON in that order. RSS moves to the front as the chosen one, and
    // the other two keep their order.
    QTest::newRow("every link element, the chosen one first")
        << head(atom + rss + json) << QByteArray()
        << QStringList{"http://example.com/posts.rss application/rss+xml Posts link element",
                       "http://example.com/blog/comments.atom application/atom+xml Comments & replies link element",
                       "https://example.com/feed.json application/feed+json  link element"};
    QTest::newRow("rel feed")
        << head("<link rel=\"feed\" type=\"application/atom+xml\" href=\"/f.atom\">") << QByteArray()
        << QStringList{"http://example.com/f.atom application/atom+xml  link element"};
    // The icon link has a feed type but the wrong rel, so the type alone does not make a
    // candidate.
    QTest::newRow("not a feed type, not alternate")
        << head("<link rel=\"alternate\" hreflang=\"fr\" href=\"/fr/\"><link rel=\"stylesheet\" type=\"text/css\" href=\"/s.css\">"
                "<link rel=\"icon\" type=\"application/rss+xml\" href=\"/x.rss\">")
        << QByteArray()
        // The heuristics take an untyped alternate as a last resort; it stays first.
        << QStringList{"http://example.com/fr/   link element"};
    QTest::newRow("base element")
        << head("<base href=\"https://cdn.example.com/site/\">" + atom) << QByteArray()
        << QStringList{"https://cdn.example.com/site/comments.atom application/atom+xml Comments & replies link element"};
    QTest::newRow("base element with a script URL is ignored")
        << head("<base href=\"javascript:alert(1)//\">" + atom) << QByteArray()
        << QStringList{"http://example.com/blog/comments.atom application/atom+xml Comments & replies link element"};
    // The comma inside the quoted title must not split the header. The stylesheet is dropped, and
    // /posts.rss appears once, with the title and source of the page's link, because the page
    // already gave that address.
    QTest::newRow("Link header after the page's links")
        << head(rss)
        << QByteArray("</styles.css>; rel=stylesheet, <https://example.com/all.atom>; rel=\"alternate\"; "
                      "type=\"application/atom+xml\"; title=\"All, in one\", </posts.rss>; rel=alternate; type=application/rss+xml")
        << QStringList{"http://example.com/posts.rss application/rss+xml Posts link element",
                       "https://example.com/all.atom application/atom+xml All, in one Link header"};
    // Addresses in the header resolve against the page as well: feed.json becomes /blog/feed.json.
    QTest::newRow("Link header alone")
        << head("") << QByteArray("<feed.json>; rel=\"alternate\"; type=\"application/feed+json\"")
        << QStringList{"http://example.com/blog/feed.json application/feed+json  Link header"};
    QTest::newRow("Link header to a file refused")
        << head("") << QByteArray("<file:///etc/passwd>; rel=alternate; type=application/rss+xml") << QStringList();
    // Unlike the single result, the list keeps every fitting anchor in page order. The other host
    // and the .html address drop out.
    QTest::newRow("anchors last, own host only")
        << QByteArray("<html><body><A HREF=\"http://example.com/news.rss\">RSS</A><A HREF=\"http://other.example.org/x.rss\">x</A>"
                      "<A HREF=\"http://example.com/page.html\">p</A><A HREF=\"http://example.com/more.xml\">m</A></body></html>")
        << QByteArray() << QStringList{"http://example.com/news.rss   anchor", "http://example.com/more.xml   anchor"};
    QTest::newRow("javascript link passed over")
        << head("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"javascript:alert(1)\">" + rss) << QByteArray()
        << QStringList{"http://example.com/posts.rss application/rss+xml Posts link element"};
    QTest::newRow("nothing") << head("") << QByteArray() << QStringList();
}

void TstFeedDiscovery::candidates()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, linkHeader);
    QFETCH(QStringList, expected);

    // Every row is resolved against this one address, so the expected values in the table depend
    // on it.
    const QUrl pageUrl(QStringLiteral("http://example.com/blog/index.html"));
    const QList<FeedCandidate> found = discoverFeedCandidates(page, pageUrl, linkHeader);
    QStringList got;
    // Joins the fields in the order that the table's strings use.
    for (const FeedCandidate &c : found)
        got.append(QStringList{c.url().toString(), c.mediaType(), c.title(), FeedCandidate::sourceName(c.source())}.join(u' '));
    QCOMPARE(got, expected);
    // The single link discovery gives, when it gives one, is the first candidate.
    const QUrl single = discoverFeedUrl(page, pageUrl);
    // A miss is allowed here because discoverFeedUrl() is not given the Link header: a feed named
    // only there is a candidate but no single result. value(0) yields an empty candidate for an
    // empty list, so a mismatch fails the comparison and does not crash.
    if (!single.isEmpty())
        QCOMPARE(found.value(0).url(), single);
}

// These pages make simple backtracking expensive. A row passes on its result alone; slow matching
// shows as a long run.
void TstFeedDiscovery::hostilePages_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("expected");

    // The page of fragments is 1 MB; the others hold a quarter of that, which is enough
    // to keep the unguarded expressions busy for seconds.
    const int size = 1 << 20;
    // Repeats the fragment until the page holds at least 262144 bytes. The last fragment is added
    // whole, so the page may be slightly longer. The size in here hides the larger one outside.
    auto fill = [](const QByteArray &fragment) {
        const int size = 1 << 18;
        QByteArray page;
        page.reserve(size + fragment.size());
        while (page.size() < size)
            page += fragment;
        return page;
    };
    const QByteArray realLink = "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/real\">";

    // Each fragment makes the expressions scan far ahead from every start and fail.
    QByteArray fragments;
    // Each fragment is 21 bytes long, so 20000 of them make 420000 bytes; spaces fill the rest up
    // to 1048576. No tag is ever closed.
    for (int i = 0; i < 20000; ++i)
        fragments += "<link rel=\"alternate\"";
    fragments += QByteArray(size - fragments.size(), ' ');
    QTest::newRow("link fragments without type or href") << fragments << QString();
    // The real link comes last, so it is found only if the search gives up on all the fragments
    // and still reaches the end.
    QTest::newRow("link fragments, then a real link") << fragments + realLink << "http://example.com/real";

    const QByteArray longRun(2000, 'x');
    // The type matches every time and the search for href then runs on, but the page has neither
    // an href nor a ">" to stop at.
    QTest::newRow("type, then a long run without href")
        << fill("<link rel=alternate type=\"application/rss+xml\"" + longRun) << QString();
    // Replacing each of the 500 spaces gives 500 places per fragment where an href seems to start,
    // and each fails for want of an equals sign.
    QTest::newRow("type, then hrefs without '='")
        << fill("<link rel=alternate type=\"application/rss+xml\"" + QByteArray(500, ' ').replace(" ", "HREF"))
        << QString();
    // The inner fill is cut to 2000 bytes, which gives about 142 rel attributes after each tag
    // start, each a possible place to begin a match.
    QTest::newRow("many rels in one tag") << fill("<link " + fill("rel=alternate ").left(2000)) << QString();
    // Each fragment has a single quote mark, so a quoted value runs on into the next fragment, and
    // no ">" ever ends a tag.
    QTest::newRow("unterminated quotes") << fill("<a title=\"" + longRun) << QString();
    // About 87000 tag starts of three bytes each. The real link after them must still be found.
    QTest::newRow("anchors without href") << fill("<A ") + realLink << "http://example.com/real";
    // Here every link matches in full and is then refused for its scheme, about 3500 times, before
    // the good one is reached.
    QTest::newRow("unsafe links, then a real link")
        << fill("<link rel=\"alternate\" type=\"application/rss+xml\" href=\"file:///etc/passwd\">") + realLink
        << "http://example.com/real";

    // An ordinary 5 MB page with no feed link at all.
    QByteArray ordinary = "<html><head><title>t</title><link rel=\"stylesheet\" href=\"/s.css\"></head><body>";
    // Shows that the guards cost little on normal markup too: the many lower-case anchors are
    // complete tags and none leads to a feed.
    while (ordinary.size() < 5 * size)
        ordinary += "<p class=\"x\">Some text with <a href=\"/page.html\">a link</a> and <b>markup</b>.</p>\n";
    QTest::newRow("ordinary 5 MB page without a feed link") << ordinary + "</body></html>" << QString();
}

void TstFeedDiscovery::hostilePages()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, expected);

    QCOMPARE(discoverFeedUrl(page, QUrl(QStringLiteral("http://example.com/"))).toString(), expected);
}

// The guarded matching must find exactly what the expressions find on their own. Tags
// are built from the pieces the expressions care about, most of them by mutating a real
// link element, so that every expression matches often and fails in many ways.
void TstFeedDiscovery::tagMatchingEqualsExpressions()
{
    // Besides whole words in several spellings, the list holds near misses such as "altern" and
    // "HRE", which make an expression start to match and then fail.
    const QStringList pieces = {
        "rel", "REL", "Rel", "=", "= ", "\"", "'", " ", "  ", "alternate", "ALTERNATE", "altern",
        "service.feed", "SERVICE-FEED", "servicefeed", "type", "TYPE", "\"application/rss+xml\"",
        "application/rss+xml", "href", "HREF", "Href", "HRE", ">", "<", "s", "S", "a", "A", "x",
        "/", "-", "<A ", "<a ", "H", "feed.rss", "http://h/f.xml", "=\"\"", "'x'"};
    // Split at the points where a change matters, so that a mutation can drop a quote, double an
    // equals sign or put something between a name and its value.
    const QStringList realTag = {
        "<link ", "rel", "=", "\"", "alternate", "\"", " ", "type", "=", "\"application/rss+xml\"",
        " ", "title=\"t\"", " ", "href", "=", "\"", "/f.rss", "\"", ">"};

    // The fixed seed gives the same tags on every run, so a failure can be repeated.
    QRandomGenerator random(20240512);
    // Counts, for each expression, the tags on which it matched by itself; the check at the end
    // needs these numbers.
    int matched[4] = {0, 0, 0, 0};
    for (int round = 0; round < 20000; ++round) {
        QStringList parts;
        // Odd rounds start from the real tag, even rounds from 1 to 25 random pieces, as
        // bounded(25) gives 0 to 24.
        if (round % 2) {
            parts = realTag;
        } else {
            for (int i = 1 + random.bounded(25); i > 0; --i)
                parts << pieces[random.bounded(int(pieces.size()))];
        }
        // Makes 0 to 5 changes; with none, an odd round tests the real tag as it is.
        for (int m = random.bounded(6); m > 0; --m) {
            // The position may be one past the end. That is right for inserting, but removing and
            // doubling need a piece there and so check first.
            const int at = random.bounded(int(parts.size()) + 1);
            switch (random.bounded(3)) {
            case 0:
                parts.insert(at, pieces[random.bounded(int(pieces.size()))]);
                break;
            case 1:
                if (at < parts.size())
                    parts.removeAt(at);
                break;
            default:
                if (at < parts.size())
                    parts.insert(at, parts[at]);
            }
        }
        const QString tag = parts.join(QString());

        for (int k = 0; k < 4; ++k) {
            // Relies on the enumerators having the values 0 to 3.
            const auto which = FeedDiscovery::Expression(k);
            const QRegularExpression &re = FeedDiscovery::expression(which);
            QStringList direct;
            // For anchors all matches in the text count, for the other expressions only the first.
            // The direct result has to be gathered the same way as matchesInTag() does it, or the
            // lists would differ.
            if (which == FeedDiscovery::Anchor) {
                QRegularExpressionMatchIterator it = re.globalMatch(tag);
                while (it.hasNext())
                    direct << it.next().captured(1);
            } else if (const QRegularExpressionMatch m = re.match(tag); m.hasMatch()) {
                direct << m.captured(1);
            }
            // Counts the plain expression's matches and not the guarded ones, so an error in the
            // guards cannot distort the count.
            if (!direct.isEmpty())
                ++matched[k];
            const QStringList guarded = FeedDiscovery::matchesInTag(which, tag);
            // Compares whole lists, so a missing, an extra or a reordered match fails. The message
            // has the tag itself, from which the case can be rebuilt.
            if (guarded != direct)
                QFAIL(qPrintable(QStringLiteral("expression %1 on [%2]: [%3] instead of [%4]")
                                     .arg(k + 1).arg(tag, guarded.join(u'|'), direct.join(u'|'))));
        }
    }
    // The table must exercise every expression.
    for (int k = 0; k < 4; ++k)
        QVERIFY2(matched[k] > 100, qPrintable(QString::number(k + 1)));
}

// Discovery works on bytes and addresses alone, so the test needs no GUI application.
QTEST_GUILESS_MAIN(TstFeedDiscovery)

#include "tst_feeddiscovery.moc"
