/*
 * Holds what the feed writers share: the choice of the values to write, the reports on values that
 * will not read back as the model has them, and an XML serialiser. The choosing functions take a
 * WriteContext, read the model from it and report a problem to it when a value is missing,
 * replaced or read back differently. XmlOut appends straight to a byte array and keeps a stack of
 * open elements. Namespaces are declared first, since startRoot() writes the declarations into the
 * root tag; then come start(), attributes, content and end(), with finish() last. Extension
 * elements from the source document are collected as DOM nodes and copied out through
 * XmlOut::element().
 */
#include "writertools_p.h"

#include "../core/documentvisitor.h"
#include "../core/elementwrapper.h"
#include "../core/md5_p.h"
#include "../core/modulefields_p.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../rdf/document.h"
#include "../rdf/helpers_p.h"
#include "../rdf/item.h"

#include <QDateTime>
#include <QDomNamedNodeMap>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <vector>

namespace Varnel {
namespace impl {

namespace {

// Finds the source format by double dispatch: the document calls back the method for its own kind.
// A kind without an override here leaves the format at Other.
class SourceVisitor : public DocumentVisitor
{
public:
    bool visitRSS2Document(RSS2::Document *) override { format = SourceFormat::RSS2; return true; }
    bool visitAtomFeedDocument(Atom::FeedDocument *) override { format = SourceFormat::Atom; return true; }
    bool visitJSONFeedDocument(JSONFeed::Document *) override { format = SourceFormat::JSONFeed; return true; }
    SourceFormat format = SourceFormat::Other;
};

bool isXmlChar(char32_t c)
{
    // Callers pass single UTF-16 units and skip well-formed surrogate pairs beforehand, so a value
    // from 0xD800 to 0xDFFF that arrives here has no partner and is refused.
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c < 0xD800)
        return true;
    if (c < 0xE000)
        return false; // a lone surrogate
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

} // namespace

// A feed that has no specific document gives Other as well, because the visitor is then never sent
// out.
SourceFormat sourceFormat(const Feed &feed)
{
    const SpecificDocumentPtr document = feed.specificDocument();
    SourceVisitor visitor;
    if (document)
        document->accept(&visitor);
    return visitor.format;
}

// Compares the persons themselves, not the pointers, and position by position: the same two
// persons in another order count as different. The lists must hold no null pointers.
bool samePersons(const QList<PersonPtr> &a, const QList<PersonPtr> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(*a.at(i) == *b.at(i)))
            return false;
    }
    return true;
}

QString feedTitleToWrite(const WriteContext &context)
{
    const QString title = context.feed.title();
    if (!title.isEmpty())
        return title;
    const QString link = context.feed.link();
    if (context.fallbacks & FeedWriter::TitleFromLink && !link.isEmpty()) {
        context.report(WriteProblem::FallbackUsed, QStringLiteral("title"), -1, QStringLiteral("the link"));
        // The result stands in for a title that may hold markup, so the plain link is escaped:
        // "a?x=1&y=2" is returned as "a?x=1&amp;y=2".
        return link.toHtmlEscaped();
    }
    context.report(WriteProblem::MissingRequired, QStringLiteral("title"), -1);
    return QString();
}

// Reports the set parts of an image that the caller's format has no room for, with the caller's
// reason. A width or height of 0 counts as not set and gives no report.
void reportImageParts(const WriteContext &context, const Image &image, const QString &why)
{
    if (!image.title().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.title"), -1, why);
    if (!image.link().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.link"), -1, why);
    if (!image.description().isEmpty())
        context.report(WriteProblem::Dropped, QStringLiteral("image.description"), -1, why);
    if (image.width() != 0)
        context.report(WriteProblem::Dropped, QStringLiteral("image.width"), -1, why);
    if (image.height() != 0)
        context.report(WriteProblem::Dropped, QStringLiteral("image.height"), -1, why);
}

bool xmlCanHold(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A high surrogate followed by a low one is a single valid character, so both units are
        // stepped over. The bound on i + 1 keeps a high surrogate at the very end from reading
        // past the text; it then fails the test below.
        if (QChar::isHighSurrogate(p[i]) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        if (!isXmlChar(p[i]))
            return false;
    }
    return true;
}

bool isDerivedId(const Item &item, const QString &id)
{
    // A derived id is "hash:" and 32 hexadecimal digits, 5 + 32 = 37 characters. The cheap shape
    // test spares the other ids the hashing of the item's whole content.
    if (!id.startsWith(QLatin1String("hash:")) || id.size() != 37)
        return false;
    // The digest is recomputed from the item's present values, joined in this order. If one of the
    // four no longer is what was hashed, the digests differ and the id counts as the item's own.
    return id.mid(5) == md5HexDigest(item.title() + item.description() + item.link() + item.content());
}

// An empty return means that no id is to be written. An id of the item's own is returned in all
// cases; a derived one only with KeepDerivedIds. Otherwise an optional id is left out, while a
// required one is taken from the link if the fallback allows it, and reported as missing if not.
QString itemIdToWrite(const WriteContext &context, const Item &item, int index, bool required)
{
    const QString id = item.id();
    if (!id.isEmpty() && (context.fallbacks & FeedWriter::KeepDerivedIds || !isDerivedId(item, id)))
        return id;
    if (!required) {
        // A reader gives an item without an id one of its own making.
        if (id.isEmpty())
            context.report(WriteProblem::Changed, QStringLiteral("id"), index, QStringLiteral("the reader derives one"));
        return QString();
    }
    if (context.fallbacks & FeedWriter::ItemIdFromLink && !item.link().isEmpty()) {
        context.report(WriteProblem::FallbackUsed, QStringLiteral("id"), index, QStringLiteral("the link"));
        return item.link();
    }
    context.report(WriteProblem::MissingRequired, QStringLiteral("id"), index,
                   id.isEmpty() ? QString() : QStringLiteral("only a derived id"));
    return QString();
}

namespace {

QString truth(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// An empty value writes no element at all, so the callers can pass on unset values without testing
// them.
void itunesText(XmlOut &out, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        out.textElement(itunesNamespace(), name, value);
}

void itunesImage(XmlOut &out, const QString &href)
{
    if (href.isEmpty())
        return;
    out.start(itunesNamespace(), QStringLiteral("image"));
    out.attribute(QStringLiteral("href"), href);
    out.end();
}

void itunesCategories(XmlOut &out, const QList<ItunesCategory> &categories, int depth)
{
    for (const ItunesCategory &category : categories) {
        out.start(itunesNamespace(), QStringLiteral("category"));
        out.attribute(QStringLiteral("text"), category.text());
        // Limits the recursion: the first call has depth 0 and the call at depth 8 descends no
        // further, so at most nine nested levels are written.
        if (depth < 8)
            itunesCategories(out, category.subcategories(), depth + 1);
        out.end();
    }
}

// Reports a model field that is empty here but will come back filled from an iTunes value. The
// caller works out the condition, so the calls can stand in a plain list.
void standIn(const WriteContext &c, bool readFromItunes, const char *field, int item)
{
    if (readFromItunes)
        c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("read from the iTunes values in this format"));
}

} // namespace

void writeItunesFeed(const WriteContext &c, XmlOut &out, const ItunesFeed &v)
{
    if (v.isNull())
        return;
    const Feed &feed = c.feed;
    // Each condition pairs a set iTunes value with an empty field of the model. A feed with
    // authors of its own gets no report for the iTunes author, since nothing has to stand in for
    // them.
    standIn(c, !v.author().isEmpty() && feed.authors().isEmpty(), "authors", -1);
    standIn(c, !v.categories().isEmpty() && feed.categories().isEmpty(), "categories", -1);
    standIn(c, !v.summary().isEmpty() && feed.description().isEmpty(), "description", -1);
    standIn(c, !v.image().isEmpty() && feed.image()->isNull(), "image", -1);
    itunesText(out, QStringLiteral("author"), v.author());
    if (!v.owner().isNull()) {
        out.start(itunesNamespace(), QStringLiteral("owner"));
        itunesText(out, QStringLiteral("name"), v.owner().name());
        itunesText(out, QStringLiteral("email"), v.owner().email());
        out.end();
    }
    itunesImage(out, v.image());
    itunesCategories(out, v.categories(), 0);
    // The test asks whether a value was set, and the dereference gives the value. An explicit flag
    // set to false is therefore still written, as "false", while an unset one leaves no element;
    // complete and block work alike with "Yes" and "No".
    if (v.isExplicit())
        out.textElement(itunesNamespace(), QStringLiteral("explicit"), truth(*v.isExplicit()));
    itunesText(out, QStringLiteral("type"), v.type());
    if (v.complete())
        out.textElement(itunesNamespace(), QStringLiteral("complete"), yesNo(*v.complete()));
    if (v.block())
        out.textElement(itunesNamespace(), QStringLiteral("block"), yesNo(*v.block()));
    itunesText(out, QStringLiteral("new-feed-url"), v.newFeedUrl());
    itunesText(out, QStringLiteral("title"), v.title());
    itunesText(out, QStringLiteral("subtitle"), v.subtitle());
    itunesText(out, QStringLiteral("summary"), v.summary());
    // An empty keyword list joins to an empty string, which itunesText() skips.
    itunesText(out, QStringLiteral("keywords"), v.keywords().join(QLatin1Char(',')));
}

// The index goes into the problem reports alone and must be the item's position in the feed. With
// withDuration false the iTunes duration is passed over without a report, so the caller has to
// deal with it.
void writeItunesItem(const WriteContext &c, XmlOut &out, const Item &item, const ItunesItem &v, int index,
                     bool withDuration)
{
    if (v.isNull())
        return;
    standIn(c, !v.author().isEmpty() && item.authors().isEmpty(), "authors", index);
    standIn(c, !v.summary().isEmpty() && item.description().isEmpty(), "description", index);
    // Fifteen significant digits keep whole seconds free of an exponent: the default of six would
    // turn 1234567 into 1.23457e+06.
    if (withDuration && v.duration())
        out.textElement(itunesNamespace(), QStringLiteral("duration"), QString::number(*v.duration(), 'g', 15));
    if (v.episode())
        out.textElement(itunesNamespace(), QStringLiteral("episode"), QString::number(*v.episode()));
    if (v.season())
        out.textElement(itunesNamespace(), QStringLiteral("season"), QString::number(*v.season()));
    itunesText(out, QStringLiteral("episodeType"), v.episodeType());
    if (v.isExplicit())
        out.textElement(itunesNamespace(), QStringLiteral("explicit"), truth(*v.isExplicit()));
    itunesImage(out, v.image());
    itunesText(out, QStringLiteral("title"), v.title());
    itunesText(out, QStringLiteral("subtitle"), v.subtitle());
    itunesText(out, QStringLiteral("summary"), v.summary());
    if (v.block())
        out.textElement(itunesNamespace(), QStringLiteral("block"), yesNo(*v.block()));
    itunesText(out, QStringLiteral("author"), v.author());
    itunesText(out, QStringLiteral("keywords"), v.keywords().join(QLatin1Char(',')));
}

// Reports only and leaves the value alone; the caller still writes it with its blanks. The empty
// test has to come first, as front() and back() need at least one character.
void reportUntrimmed(const WriteContext &context, const QString &value, const char *field, int item)
{
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()))
        context.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("read back trimmed"));
}

// Decodes HTML that is nothing but escaped text, and returns true only if escaping the result
// gives the very same HTML again. A '<' means markup and fails at once. So does an '&' that starts
// none of the five entities, such as a bare one or a numeric reference.
bool htmlAsPlainText(const QString &html, QString *plain)
{
    if (html.contains(QLatin1Char('<'))) {
        *plain = QString();
        return false;
    }
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('&')) {
            text += c;
            continue;
        }
        static const struct { const char *entity; char ch; } entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool matched = false;
        for (const auto &e : entities) {
            const QLatin1String name(e.entity);
            if (QStringView(html).mid(i).startsWith(name)) {
                text += QLatin1Char(e.ch);
                // The loop's own increment takes the last step: for "&amp;", five characters long,
                // i moves on by 4 here and by 1 there.
                i += name.size() - 1;
                matched = true;
                break;
            }
        }
        if (!matched) {
            *plain = QString();
            return false;
        }
    }
    *plain = text;
    // The entities decode to one character each, but the escaping need not choose the same
    // spelling, so the strings are compared. When this comparison fails, *plain keeps the decoded
    // text, whereas the earlier failures empty it.
    return escapeSpecialCharacters(text) == html;
}

namespace {

// Atom readers take every URL through QUrl: say so when that changes one.
// The common URL that QUrl gives back as it is: http(s), lower-case ASCII letters, digits
// and the delimiters QUrl leaves alone; no port or user (':' and '@' may move the host),
// percent escapes, dot segments or second '#'.
bool isPlainUrl(const QString &url)
{
    qsizetype start = 0;
    if (url.startsWith(QLatin1String("https://")))
        start = 8;
    else if (url.startsWith(QLatin1String("http://")))
        start = 7;
    else
        return false;
    if (start >= url.size() || !(url.at(start).isLower() || url.at(start).isDigit()) || url.at(start).unicode() > 0x7f)
        return false;
    bool fragment = false;
    for (qsizetype i = start; i < url.size(); ++i) {
        const char16_t ch = url.at(i).unicode();
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
            continue;
        switch (ch) {
        case '-': case '_': case '~': case '?': case '&': case '=': case '+': case ',': case ';':
        case '!': case '$': case '*': case '(': case ')': case '\'':
            continue;
        case '#':
            if (fragment)
                return false;
            fragment = true;
            continue;
        // Since i begins after the scheme's slashes, the character before it exists. A name such
        // as "/.hidden" is refused along with the real dot segments, which costs no more than the
        // full check.
        case '.':
            // "/." and "/.." segments are resolved away.
            if (url.at(i - 1) == QLatin1Char('/'))
                return false;
            continue;
        case '/':
            continue;
        // Upper case, '%', ':', '@' and non-ASCII characters end up here. A false does not mean
        // that the URL changes, only that checkUrl() has to ask QUrl.
        default:
            return false;
        }
    }
    return true;
}

} // namespace

// Runs the URL through QUrl as a reader would and reports it when the text differs. A host in
// capitals, for example, comes back in lower case and is reported. isPlainUrl() is a shortcut past
// the parsing, so it may return true only for a URL that QUrl leaves as it is.
void checkUrl(const WriteContext &c, const QString &url, const char *field, int item)
{
    if (url.isEmpty() || isPlainUrl(url))
        return;
    const QUrl reference(url, QUrl::TolerantMode);
    // Starts as the URL itself, so that one QUrl finds invalid compares equal below and gives no
    // report.
    QString read = url;
    if (!reference.isRelative()) {
        if (reference.isValid())
            read = reference.url();
    } else {
        const QUrl resolved = QUrl(QString(), QUrl::TolerantMode).resolved(reference);
        if (resolved.isValid())
            read = resolved.url();
    }
    if (read != url)
        c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("read back as a normalised URL"));
}

// Tells whether an item's enclosures are just what its Media RSS elements yield, so that writing
// those elements alone would bring them back. It answers false as soon as the source has an
// enclosure element or an Atom enclosure link, or when one enclosure differs. The extension
// elements must still hang in their source document, since the siblings are reached through the
// first one's parent.
bool enclosuresFromMedia(const QList<EnclosurePtr> &enclosures, const QMultiMap<QString, QDomElement> &extensions,
                         bool itunesFillsDurations)
{
    if (enclosures.isEmpty() || extensions.isEmpty())
        return false;
    // The extension elements are the item's children.
    const QDomElement parent = extensions.first().parentNode().toElement();
    if (parent.isNull())
        return false;
    // An item with enclosures of its format's own has them from there, media beside them
    // or not: the common case, looked at first.
    bool media = false;
    bool itunesDuration = false;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.localName();
        const QString uri = e.namespaceURI();
        if (uri.isEmpty()) {
            if (name == QLatin1String("enclosure"))
                return false;
            continue;
        }
        const QString ns = knownNamespace(uri);
        if (ns == atomNamespace() && name == QLatin1String("link")
            && e.attribute(QStringLiteral("rel")).trimmed() == QLatin1String("enclosure"))
            return false;
        media = media || (ns == mediaNamespace() && (name == QLatin1String("content") || name == QLatin1String("group")));
        itunesDuration = itunesDuration || (ns == itunesNamespace() && name == QLatin1String("duration"));
    }
    // Without a media content or group element the enclosures came from somewhere else, and the
    // costlier mediaEnclosures() need not run.
    if (!media)
        return false;
    const QList<EnclosurePtr> fromMedia = mediaEnclosures(ElementWrapper(parent));
    // Equal sizes make it safe to use one index for both lists in the loop below.
    if (fromMedia.size() != enclosures.size())
        return false;
    for (qsizetype i = 0; i < enclosures.size(); ++i) {
        const Enclosure &a = *enclosures.at(i);
        const Enclosure &b = *fromMedia.at(i);
        // The last condition rejects a match even when both sides agree on a duration of 0: with
        // itunesFillsDurations set and an iTunes duration beside the media elements, that 0 would
        // not stay 0 on reading.
        if (a.url() != b.url() || a.type() != b.type() || a.length() != b.length() || a.duration() != b.duration()
            || a.title() != b.title() || (itunesFillsDurations && itunesDuration && b.duration() == 0))
            return false;
    }
    return true;
}

void reportChangedOnce(const WriteContext &c, const QString &field, int item, const QString &why)
{
    // Problems come in item order: those of @p item are the last ones.
    const QList<WriteProblem> problems = c.result.problems();
    // Walks back from the newest problem and stops at the first one of another item, so the cost
    // depends on this item's problems alone. A Dropped report for the same field does not suppress
    // the new one. The list is held in a local because problems() returns by value, and both
    // iterators must come from the same list.
    for (auto p = problems.crbegin(); p != problems.crend() && p->item() == item; ++p) {
        if (p->kind() == WriteProblem::Changed && p->field() == field)
            return;
    }
    c.report(WriteProblem::Changed, field, item, why);
}

// The 'f' format never uses an exponent, and the shortest precision gives just enough digits to
// read back the same double: 0.1 becomes "0.1", not a long row of decimals.
QString shortestDecimal(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Lets the given function write into a scratch document and parses the bytes again, so the caller
// gets as DOM nodes what a reader would see. The written elements are the children of the root
// "values". The namespace is declared before startRoot(), which puts the declaration into the root
// tag.
QDomDocument writtenAlone(const QString &ns, const QString &prefix, const std::function<void(XmlOut &)> &write)
{
    QByteArray bytes;
    XmlOut scratch(&bytes);
    scratch.declare(ns, prefix);
    scratch.startRoot(QString(), QStringLiteral("values"));
    write(scratch);
    scratch.finish();
    QDomDocument document;
    // The second argument turns on namespace processing; without it the nodes would carry no
    // namespace URI or local name to compare.
    document.setContent(bytes, true);
    return document;
}

void writeWebSubLinks(const WriteContext &c, XmlOut &out, const QString &atomNs)
{
    // One path for hub and self links. An empty URL writes nothing, and every problem is reported
    // with item -1, as these links belong to the feed.
    const auto link = [&](const QString &rel, const QString &href, const char *field) {
        if (href.isEmpty())
            return;
        reportUntrimmed(c, href, field, -1);
        checkUrl(c, href, field, -1);
        out.start(atomNs, QStringLiteral("link"));
        out.attribute(QStringLiteral("rel"), rel);
        // attribute() returns false when it had to leave characters out. The link is written all
        // the same, with the shortened URL, so this counts as changed and not as dropped.
        if (!out.attribute(QStringLiteral("href"), href))
            c.report(WriteProblem::Changed, QLatin1String(field), -1, QStringLiteral("characters XML cannot hold"));
        out.end();
    };
    const QStringList hubs = c.feed.hubUrls();
    for (const QString &hub : hubs)
        link(QStringLiteral("hub"), hub, "hubUrls");
    link(QStringLiteral("self"), c.feed.selfUrl(), "selfUrl");
}

// Recognises the links that writeWebSubLinks() makes from the model, so that a caller can tell
// them from other extension elements. Blanks around rel are ignored, and an href of blanks alone
// counts as none.
bool isWebSubLink(const QDomElement &element)
{
    if (element.localName() != QLatin1String("link") || element.namespaceURI() != atomNamespace())
        return false;
    // A link without an href gives the model nothing, and stays an extension element.
    const QString rel = element.attribute(QStringLiteral("rel")).trimmed();
    return (rel == QLatin1String("hub") || rel == QLatin1String("self"))
        && !element.attribute(QStringLiteral("href")).trimmed().isEmpty();
}

// The time is taken in UTC, which makes the fixed offset at the end true. A time of 0 gives "Thu,
// 01 Jan 1970 00:00:00 +0000".
QString rfc822Date(uint time)
{
    // QDateTime's format strings use the C locale's English names.
    return QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC)
        .toString(QStringLiteral("ddd, dd MMM yyyy HH:mm:ss '+0000'"));
}

// The quotes keep T and Z as plain letters instead of format codes. A time of 0 gives
// "1970-01-01T00:00:00Z".
QString rfc3339Date(uint time)
{
    return QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

QString personText(const Person &person)
{
    const QString name = person.name();
    const QString email = person.email();
    // With neither a name nor an email this returns the empty name, so the result is empty only
    // when both are.
    if (email.isEmpty())
        return name;
    if (name.isEmpty())
        return email;
    return name + QLatin1String(" <") + email + QLatin1Char('>');
}

namespace {

bool isPodcastVocabulary(const QString &uri)
{
    const QString ns = knownNamespace(uri);
    return ns == itunesNamespace() || ns == mediaNamespace() || ns == podcastNamespace();
}

QMultiMap<QString, QDomElement> podcastVocabulary(const QMultiMap<QString, QDomElement> &properties)
{
    // A copy with the other keys taken out keeps each key's elements in their order.
    QMultiMap<QString, QDomElement> kept = properties;
    for (const QString &key : properties.uniqueKeys()) {
        // One element can speak for all those under its key, since a key begins with the namespace
        // URI. The loop runs over the keys of properties while kept is changed, so no removal
        // disturbs the iteration.
        if (!isPodcastVocabulary(properties.value(key).namespaceURI()))
            kept.remove(key);
    }
    return kept;
}

// The podcast vocabulary children of an element, keyed as the extension maps are.
QMultiMap<QString, QDomElement> podcastChildren(const QDomElement &element)
{
    QMultiMap<QString, QDomElement> map;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isPodcastVocabulary(e.namespaceURI()))
            map.insert(e.namespaceURI() + e.localName(), e);
    }
    return map;
}

// Picks out the DOM elements behind an RDF document's channel and items. For other documents isRDF
// stays false, which tells extensionsToWrite() to use the model's extension maps instead.
class RDFSources : public DocumentVisitor
{
public:
    bool visitRDFDocument(RDF::Document *document) override
    {
        isRDF = true;
        channel = RDF::impl::typedSourceOf(document->resource());
        for (const RDF::Item &item : document->items())
            items.append(RDF::impl::typedSourceOf(item.resource()));
        return true;
    }
    bool isRDF = false;
    QDomElement channel;
    QList<QDomElement> items;
};

// The fields RSS 2 and Atom fill from podcast elements when the feed gives none, and the
// elements (iTunes or Media RSS) they read them from.
struct StandIn
{
    const char *field;
    // True for an element of the iTunes namespace, false for one of Media RSS.
    bool itunes;
    const char *name;
};

// Enclosures are read so for items alone, the image for the feed alone.
const StandIn standIns[] = {
    {"authors", true, "author"},          {"categories", true, "category"}, {"categories", false, "category"},
    {"description", true, "summary"},     {"description", false, "description"},
    {"enclosures", false, "content"},     {"enclosures", false, "group"},
    {"image", true, "image"},             {"image", false, "thumbnail"},
};

// Reports the fields that the written podcast elements will fill, where the model has
// them empty.
void reportStandIns(const WriteContext &c, const QMultiMap<QString, QDomElement> &elements, int item,
                    const std::function<bool(const char *)> &isEmpty)
{
    // Several elements can fill the same field, and it is reported once: an item with two media
    // content elements and a group gives a single "enclosures" problem.
    QSet<QString> reported;
    for (const QDomElement &e : elements) {
        const QString ns = knownNamespace(e.namespaceURI());
        for (const StandIn &standIn : standIns) {
            // The tests on the field's name must stay ahead of isEmpty(): the callers' functions
            // treat a name they do not list as their last field, so "enclosures" for the feed or
            // "image" for an item must never get there.
            if ((item < 0 && qstrcmp(standIn.field, "enclosures") == 0) || (item >= 0 && qstrcmp(standIn.field, "image") == 0)
                || e.localName() != QLatin1String(standIn.name)
                || ns != (standIn.itunes ? itunesNamespace() : mediaNamespace()) || reported.contains(QLatin1String(standIn.field))
                || !isEmpty(standIn.field))
                continue;
            reported.insert(QLatin1String(standIn.field));
            c.report(WriteProblem::Changed, QLatin1String(standIn.field), item,
                     QStringLiteral("read from the podcast elements in this format"));
        }
    }
}

} // namespace

// Collects the extension elements for the feed and for each item, at the item's own index. From an
// RDF source only the podcast elements are taken, straight from the DOM, and the empty fields they
// will fill are reported. From other sources the model's maps are used: whole if the format stays
// the same, reduced to the podcast vocabulary if not.
ExtensionsToWrite extensionsToWrite(const WriteContext &c, const QList<ItemPtr> &items, bool sameFormat)
{
    const Feed &feed = c.feed;
    ExtensionsToWrite result;
    // Sized at once so that result.items always runs parallel to items; an item without a source
    // element keeps an empty map.
    result.items.resize(items.size());
    RDFSources rdf;
    if (const SpecificDocumentPtr document = feed.specificDocument())
        document->accept(&rdf);
    if (rdf.isRDF) {
        result.channel = podcastChildren(rdf.channel);
        reportStandIns(c, result.channel, -1, [&feed](const char *field) {
            return qstrcmp(field, "authors") == 0        ? feed.authors().isEmpty()
                : qstrcmp(field, "categories") == 0   ? feed.categories().isEmpty()
                : qstrcmp(field, "image") == 0        ? feed.image()->isNull()
                                                         : feed.description().isEmpty();
        });
        // Model items and RDF items are paired by position, and the loop ends with the shorter
        // list. Three model items and two source items leave the third map empty.
        for (qsizetype i = 0; i < items.size() && i < rdf.items.size(); ++i) {
            result.items[i] = podcastChildren(rdf.items.at(i));
            const Item &item = *items.at(i);
            reportStandIns(c, result.items[i], int(i), [&item](const char *field) {
                return qstrcmp(field, "authors") == 0      ? item.authors().isEmpty()
                    : qstrcmp(field, "categories") == 0 ? item.categories().isEmpty()
                    : qstrcmp(field, "description") == 0 ? item.description().isEmpty()
                                                           : item.enclosures().isEmpty();
            });
        }
        return result;
    }
    const auto extensionsOf = [sameFormat](const QMultiMap<QString, QDomElement> &properties) {
        return sameFormat ? properties : podcastVocabulary(properties);
    };
    result.channel = extensionsOf(feed.additionalProperties());
    for (qsizetype i = 0; i < items.size(); ++i)
        result.items[i] = extensionsOf(items.at(i)->additionalProperties());
    return result;
}

// Flattens an extension map, leaving out the keys in written, which the caller has dealt with
// already. The keys come in sorted order, so document order holds among elements of the same key
// but not across the whole list.
QList<QDomElement> extensionElements(const QMultiMap<QString, QDomElement> &properties, const QSet<QString> &written)
{
    QList<QDomElement> list;
    // Each key once (the key iterators give it once per element); values() lists one
    // key's elements last-inserted first, and the maps are filled in document order.
    for (const QString &key : properties.uniqueKeys()) {
        if (written.contains(key))
            continue;
        const QList<QDomElement> values = properties.values(key);
        // Elements inserted as a, b, c are listed by values() as c, b, a; going backwards restores
        // a, b, c.
        for (auto v = values.crbegin(); v != values.crend(); ++v)
            list.append(*v);
    }
    return list;
}

// Output is appended to the caller's array, not to a copy, so the array must outlive this object.
XmlOut::XmlOut(QByteArray *out)
    : m_out(*out)
{
}

// Binds a namespace to a prefix for the root tag, so calls must come before startRoot(). The first
// prefix given for a URI stays. If two URIs both ask for "media", the second gets "ns1", or the
// next number that is free.
void XmlOut::declare(const QString &uri, const QString &prefix)
{
    if (uri.isEmpty() || m_prefixes.contains(uri) || uri == xmlNamespace() || uri == m_defaultNs)
        return;
    QString p = prefix;
    if (p.isEmpty() || p == QLatin1String("xml") || p.startsWith(QLatin1String("xmlns")) || m_usedPrefixes.contains(p)) {
        int n = 1;
        do
            p = QStringLiteral("ns%1").arg(n++);
        while (m_usedPrefixes.contains(p));
    }
    m_declared.append({uri, p});
    m_prefixes.insert(uri, p.toUtf8());
    m_usedPrefixes.insert(p);
}

void XmlOut::declareAll(const QList<QDomElement> &elements)
{
    // Filled back to front, so that the first element is popped first. The children below are
    // pushed in reverse for the same reason: prefixes are then handed out in document order, and
    // the same input gives the same ones.
    std::vector<QDomElement> stack(elements.crbegin(), elements.crend());
    while (!stack.empty()) {
        const QDomElement e = stack.back();
        stack.pop_back();
        if (!e.namespaceURI().isEmpty())
            declare(e.namespaceURI(), e.prefix());
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.length(); ++i) {
            const QDomAttr a = attributes.item(i).toAttr();
            if (!a.namespaceURI().isEmpty() && a.prefix() != QLatin1String("xmlns"))
                declare(a.namespaceURI(), a.prefix());
        }
        std::vector<QDomElement> children;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

void XmlOut::startRoot(const QString &defaultNs, const QString &name)
{
    m_defaultNs = defaultNs;
    // A namespace declared before the default one was known needs no prefix after all.
    if (m_prefixes.contains(defaultNs)) {
        m_prefixes.remove(defaultNs);
        for (qsizetype i = 0; i < m_declared.size(); ++i) {
            // The step back after a removal keeps the entry that moves into the gap from being
            // skipped.
            if (m_declared.at(i).first == defaultNs)
                m_declared.removeAt(i--);
        }
    }
    m_out.reserve(64 * 1024);
    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The root is started with an empty namespace to get a bare name; the xmlns that follows puts
    // it into the default one. The tag remains open, so the declarations, and the caller's root
    // attributes after them, still land inside it.
    start(QString(), name);
    if (!defaultNs.isEmpty()) {
        m_out += " xmlns=\"";
        escaped(defaultNs, true);
        m_out += '"';
    }
    for (const auto &ns : qAsConst(m_declared)) {
        m_out += " xmlns:";
        m_out += ns.second.toUtf8();
        m_out += "=\"";
        escaped(ns.first, true);
        m_out += '"';
    }
}

void XmlOut::finish()
{
    // Closes whatever is still open, so the document ends well-formed even if the caller left out
    // some end() calls.
    while (!m_open.isEmpty())
        end();
    m_out += '\n';
}

QByteArray XmlOut::qualified(const QString &ns, const QString &name, bool isAttribute)
{
    // A default namespace applies to elements but not to attributes, so an attribute in that
    // namespace still needs a prefix.
    if (ns.isEmpty() || (!isAttribute && ns == m_defaultNs))
        return name.toUtf8();
    if (ns == xmlNamespace())
        return "xml:" + name.toUtf8();
    const auto it = m_prefixes.constFind(ns);
    if (it != m_prefixes.constEnd())
        return *it + ':' + name.toUtf8();
    // Not seen in advance (it always is): declared where it is used, which the caller
    // writes after the name; the declaration is kept until then. Its prefix is not
    // remembered, since the declaration holds for this element alone.
    QString p;
    int n = 1;
    do
        p = QStringLiteral("ns%1").arg(n++);
    while (m_usedPrefixes.contains(p));
    m_usedPrefixes.insert(p);
    const QByteArray prefix = p.toUtf8();
    // The caller has to write this out and clear it within the same tag; otherwise the prefix just
    // returned would be unbound there.
    m_pendingDeclaration += " xmlns:" + prefix + "=\"" + ns.toHtmlEscaped().toUtf8() + '"';
    return prefix + ':' + name.toUtf8();
}

// The '>' is held back until content arrives, so that attribute() can still add to the tag and
// end() can turn it into a self-closing one.
void XmlOut::closeStartTag()
{
    if (m_startTagOpen) {
        m_out += '>';
        m_startTagOpen = false;
    }
}

void XmlOut::start(const QString &ns, const QString &name)
{
    closeStartTag();
    // Indented unless the parent holds text, whose blanks would then change.
    const bool indent = m_open.isEmpty() || !m_open.last().hasText;
    if (!m_open.isEmpty())
        m_open.last().hasElements = true;
    if (indent) {
        m_out += '\n';
        // Two blanks for each open ancestor: the root gets none, its children two, their children
        // four.
        m_out.append(QByteArray(m_open.size() * 2, ' '));
    }
    const QByteArray qname = qualified(ns, name, false);
    m_out += '<';
    m_out += qname;
    m_out += m_pendingDeclaration;
    m_pendingDeclaration.clear();
    // An unprefixed name would fall into the default namespace, so an element without a namespace
    // resets it. The root is exempt, as it is meant to be in that namespace; this is why the stack
    // is tested before the element is pushed.
    if (ns.isEmpty() && !m_defaultNs.isEmpty() && !m_open.isEmpty())
        m_out += " xmlns=\"\"";
    m_open.append(Open{qname});
    m_startTagOpen = true;
}

void XmlOut::end()
{
    if (m_open.isEmpty())
        return;
    const Open open = m_open.takeLast();
    // A tag still open here has received neither text nor children, so it closes itself and needs
    // no separate end tag.
    if (m_startTagOpen) {
        m_out += "/>";
        m_startTagOpen = false;
        return;
    }
    // The end tag moves to a line of its own only after pure element content. Where there is text,
    // the added blanks would become part of it.
    if (open.hasElements && !open.hasText) {
        m_out += '\n';
        m_out.append(QByteArray(m_open.size() * 2, ' '));
    }
    m_out += "</";
    m_out += open.name;
    m_out += '>';
}

// Valid only while the start tag is open, that is after start() and before content or end().
// Returns false if characters were left out of the value; the attribute is written nevertheless.
bool XmlOut::attribute(const QString &name, const QString &value)
{
    m_out += ' ';
    m_out += name.toUtf8();
    m_out += "=\"";
    const bool clean = escaped(value, true);
    m_out += '"';
    return clean;
}

bool XmlOut::attribute(const QString &ns, const QString &name, const QString &value)
{
    if (ns.isEmpty())
        return attribute(name, value);
    const QByteArray qname = qualified(ns, name, true);
    m_out += m_pendingDeclaration;
    m_pendingDeclaration.clear();
    m_out += ' ';
    m_out += qname;
    m_out += "=\"";
    const bool clean = escaped(value, true);
    m_out += '"';
    return clean;
}

bool XmlOut::text(const QString &value)
{
    // Returns before the start tag is closed, so a textElement() with an empty value becomes a
    // self-closing element.
    if (value.isEmpty())
        return true;
    closeStartTag();
    if (!m_open.isEmpty())
        m_open.last().hasText = true;
    return escaped(value, false);
}

bool XmlOut::textElement(const QString &ns, const QString &name, const QString &value)
{
    start(ns, name);
    const bool clean = text(value);
    end();
    return clean;
}

// Appends the value with its special characters escaped and the ones XML forbids removed, and
// returns false if any were removed. The text "a&b" followed by a 0x01 and "c" is written as
// "a&amp;bc" with a return of false.
bool XmlOut::escaped(const QString &value, bool inAttribute)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(value.constData());
    const qsizetype n = value.size();
    // Most text needs nothing: look first, and convert it in one go when so.
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = p[i];
        // The characters that need escaping all lie below 0x3f, '>' being the highest at 0x3e, so
        // this one range test passes most letters.
        if (c >= 0x3f && c < 0xD800)
            continue;
        if (c == '&' || c == '<' || c == '>' || c < 0x20 || (c >= 0xD800 && c < 0xE000) || c == 0xFFFE || c == 0xFFFF
            || (inAttribute && c == '"'))
            break;
    }
    if (i == n) {
        m_out += value.toUtf8();
        return true;
    }
    bool clean = true;
    QString out;
    out.reserve(n + n / 8 + 16);
    // Runs of plain characters are copied whole; only the special ones are looked at.
    qsizetype run = 0;
    auto flush = [&](qsizetype to) {
        if (to > run)
            out.append(QStringView(value).mid(run, to - run));
    };
    // Goes on from where the first scan stopped. As run is still 0, the plain text before that
    // point is copied by the first flush().
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x3f && c < 0xD800)
            continue;
        const char *replacement = nullptr;
        switch (c) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        // A carriage return would reach the reader as a line feed, and in an attribute
        // line breaks and tabs as blanks; references keep them.
        case '\r': replacement = "&#13;"; break;
        case '\n': replacement = inAttribute ? "&#10;" : nullptr; break;
        case '\t': replacement = inAttribute ? "&#9;" : nullptr; break;
        case '"': replacement = inAttribute ? "&quot;" : nullptr; break;
        default: break;
        }
        if (replacement) {
            flush(i);
            out += QLatin1String(replacement);
            run = i + 1;
            continue;
        }
        // A complete pair remains part of the current run and is copied with it. Stepping over the
        // second unit keeps it from being taken for a lone surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        if (!isXmlChar(c)) {
            // Copies what came before the forbidden character and starts the next run behind it,
            // which is what removes it.
            flush(i);
            run = i + 1;
            clean = false;
        }
    }
    flush(n);
    m_out += out.toUtf8();
    return clean;
}

namespace {

// The base URL that the xml:base attributes of @p element's ancestors set, resolved from
// the outermost in; empty when there are none.
QUrl inheritedBase(const QDomElement &element)
{
    QStringList bases;
    // Climbs from the parent upwards and prepends, so the list ends up outermost first. An outer
    // base ending in "/a/" and an inner "b/" then resolve to one ending in "/a/b/".
    for (QDomNode n = element.parentNode(); n.isElement(); n = n.parentNode()) {
        const QDomElement e = n.toElement();
        if (e.hasAttributeNS(xmlNamespace(), QStringLiteral("base")))
            bases.prepend(e.attributeNS(xmlNamespace(), QStringLiteral("base")));
    }
    QUrl base;
    for (const QString &b : qAsConst(bases))
        base = base.resolved(QUrl(b.trimmed()));
    return base;
}

} // namespace

void XmlOut::element(const QDomElement &root)
{
    // The element leaves its ancestors behind: the base they gave its relative URLs goes
    // with it, resolved with its own.
    const QUrl inherited = inheritedBase(root);
    QString rootBase;
    // Without an inherited base the root's own xml:base, if it has one, is copied below like other
    // attributes.
    if (!inherited.isEmpty()) {
        const QString own = root.attributeNS(xmlNamespace(), QStringLiteral("base"));
        rootBase = (own.isEmpty() ? inherited : inherited.resolved(QUrl(own.trimmed()))).toString();
    }
    // An explicit stack: extension elements nest as deep as the feed nested them.
    std::vector<QDomNode> stack;
    auto open = [this, &root, &rootBase](const QDomElement &e) {
        // Nodes made without namespace processing have no local name, so the tag name serves
        // instead.
        start(e.namespaceURI(), e.localName().isEmpty() ? e.tagName() : e.localName());
        // Node comparison is by identity, so a descendant with the same name and content is not
        // mistaken for the root and keeps its own base.
        const bool replaceBase = e == root && !rootBase.isEmpty();
        if (replaceBase)
            attribute(xmlNamespace(), QStringLiteral("base"), rootBase);
        const QDomNamedNodeMap map = e.attributes();
        std::vector<QDomAttr> attributes;
        for (int i = 0; i < map.length(); ++i) {
            const QDomAttr a = map.item(i).toAttr();
            // Namespace declarations are not copied, because XmlOut binds the prefixes itself;
            // copying them could declare one twice.
            if (a.prefix() == QLatin1String("xmlns") || a.name() == QLatin1String("xmlns")
                || a.name().startsWith(QLatin1String("xmlns:")))
                continue;
            if (replaceBase && a.namespaceURI() == xmlNamespace() && a.localName() == QLatin1String("base"))
                continue;
            attributes.push_back(a);
        }
        // QDomNamedNodeMap keeps no particular order; sorting by namespace and then name makes the
        // output the same from run to run.
        std::sort(attributes.begin(), attributes.end(), [](const QDomAttr &a, const QDomAttr &b) {
            const int c = a.namespaceURI().compare(b.namespaceURI());
            return c != 0 ? c < 0 : a.name() < b.name();
        });
        for (const QDomAttr &a : attributes) {
            const QString local = a.localName().isEmpty() ? a.name() : a.localName();
            attribute(a.namespaceURI(), local, a.value());
        }
    };
    open(root);
    stack.push_back(root.firstChild());
    while (!stack.empty()) {
        QDomNode n = stack.back();
        // Each stack entry is the next node to visit in one open element, so a null one means that
        // the element has no more children and is closed. For a childless root the first entry is
        // already null, and the loop ends after one end().
        if (n.isNull()) {
            stack.pop_back();
            end();
            continue;
        }
        // The entry moves on to the sibling before the children are pushed, so the walk resumes
        // there afterwards. The node is held by value, since push_back() may move the stack's
        // storage.
        stack.back() = n.nextSibling();
        if (n.isElement()) {
            open(n.toElement());
            stack.push_back(n.firstChild());
        } else if (n.isCDATASection() || n.isText()) {
            // CDATA sections are written as ordinary escaped text, which reads back as the same
            // characters. Other nodes, such as comments and processing instructions, are left out.
            text(n.nodeValue());
        }
    }
}

} // namespace impl
} // namespace Varnel
