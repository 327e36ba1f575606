// The Atom 1.0 writer: the Atom mapping read backwards.

#include "writertools_p.h"

#include "builtmodel_p.h"

#include "../atom/constants.h"
#include "../atom/feeddocument.h"
#include "../core/documentvisitor.h"
#include "../core/namespaces.h"

#include <QUrl>

#include <algorithm>
#include <limits>

namespace Varnel {
namespace impl {

namespace {

// An Atom feed read before keeps its own id and update time, which the model lacks.
class AtomFeedFields : public DocumentVisitor
{
public:
    bool visitAtomFeedDocument(Atom::FeedDocument *document) override
    {
        id = document->id();
        updated = document->updated();
        return true;
    }
    QString id;
    uint updated = 0;
};

class AtomOut
{
public:
    AtomOut(const WriteContext &context, QByteArray *bytes) : c(context), out(bytes), ns(Atom::atom1Namespace()) {}

    // Takes the result of an XmlOut call, so the write has already happened when this runs and
    // only the report is left to make. An item of -1 means the field belongs to the feed; entries
    // are counted from 0.
    void changedIfUnclean(bool clean, const char *field, int item)
    {
        if (!clean)
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("characters XML cannot hold"));
    }

    // An attribute of the model's: what XML cannot hold is reported.
    void attribute(const QString &name, const QString &value, const char *field, int item)
    {
        changedIfUnclean(out.attribute(name, value), field, item);
    }

    // Atom readers trim the texts of elements (not the URLs of attributes).
    void text(const QString &name, const QString &value, const char *field, int item)
    {
        // An empty value writes no element and makes no report, so callers can pass unset fields
        // straight in. Where an element is required, the caller has to report its absence itself,
        // as writeAtom does for the feed's id.
        if (value.isEmpty())
            return;
        reportUntrimmed(c, value, field, item);
        changedIfUnclean(out.textElement(ns, name, value), field, item);
    }

    // Text stays text where the HTML is nothing but escaped text; anything else is html.
    void textConstruct(const QString &name, const QString &html, const char *field, int item, bool always = false)
    {
        // Atom requires a title in the feed and in each entry, so those calls pass always and get
        // an empty element. An empty subtitle, rights or summary is simply left out.
        if (html.isEmpty() && !always)
            return;
        reportUntrimmed(c, html, field, item);
        QString plain;
        // An HTML title whose only special part is an escaped ampersand, as in AT&T, counts as
        // text: plain then holds the unescaped form and is what gets written. A title with a bold
        // tag is no plain text, and the HTML itself is written.
        const bool isText = htmlAsPlainText(html, &plain);
        out.start(ns, name);
        // Atom takes a construct without a type as text, so only html needs the attribute. Without
        // it a reader would show the tags as literal characters.
        if (!isText)
            out.attribute(QStringLiteral("type"), QStringLiteral("html"));
        changedIfUnclean(out.text(isText ? plain : html), field, item);
        out.end();
    }

    // Writes whatever time it is given. The callers test for 0 first, since 0 stands for no date
    // and would otherwise go out as a real one.
    void date(const QString &name, uint time)
    {
        out.textElement(ns, name, rfc3339Date(time));
    }

    // Each person becomes an author element. The uri and email go through text() and vanish when
    // empty, but the name is written directly, because Atom requires a name element in a person
    // even when there is nothing to put in it.
    void persons(const QList<PersonPtr> &list, int item)
    {
        for (const PersonPtr &person : list) {
            out.start(ns, QStringLiteral("author"));
            reportUntrimmed(c, person->name(), "authors.name", item);
            changedIfUnclean(out.textElement(ns, QStringLiteral("name"), person->name()), "authors", item);
            text(QStringLiteral("uri"), person->uri(), "authors", item);
            checkUrl(c, person->uri(), "authors.uri", item);
            text(QStringLiteral("email"), person->email(), "authors", item);
            out.end();
        }
    }

    void categories(const QList<CategoryPtr> &list, int item)
    {
        for (const CategoryPtr &category : list) {
            // The test comes before the element is started, so continue leaves nothing open. The
            // remaining categories are still written.
            if (category->term().isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("categories"), item, QStringLiteral("an Atom category needs a term"));
                continue;
            }
            out.start(ns, QStringLiteral("category"));
            attribute(QStringLiteral("term"), category->term(), "categories.term", item);
            if (!category->scheme().isEmpty())
                attribute(QStringLiteral("scheme"), category->scheme(), "categories.scheme", item);
            if (!category->label().isEmpty())
                attribute(QStringLiteral("label"), category->label(), "categories.label", item);
            out.end();
        }
    }

    // Only href comes from the model, so only href is checked for characters XML cannot hold; rel
    // is a constant of this code. Callers run checkUrl themselves.
    void link(const QString &rel, const QString &href, int item)
    {
        out.start(ns, QStringLiteral("link"));
        out.attribute(QStringLiteral("rel"), rel);
        attribute(QStringLiteral("href"), href, "link", item);
        out.end();
    }

    const WriteContext &c;
    XmlOut out;
    const QString ns;
};


} // namespace

// Writes the feed's own elements first, then one entry for each item. Nothing that is lost,
// changed or missing stops the writing: it is reported through the context and the rest goes on,
// so the caller has to look at the reports to know how faithful the returned bytes are.
QByteArray writeAtom(const WriteContext &c)
{
    const Feed &feed = c.feed;
    const QList<ItemPtr> items = feed.items();
    const bool sameFormat = c.source == SourceFormat::Atom;

    const ExtensionsToWrite extensions = extensionsToWrite(c, items, sameFormat);
    const QList<QDomElement> feedExtensions = extensionElements(extensions.channel, {});
    // Has to hold one map for each item, in the order of items, because the entry loop looks its
    // map up with the item's index.
    const QList<QMultiMap<QString, QDomElement>> &entryExtensions = extensions.items;

    QByteArray bytes;
    AtomOut w(c, &bytes);
    // An alias of the writer inside AtomOut, not a second one. Elements written directly and those
    // written through the helpers therefore land in one stream and nest properly.
    XmlOut &out = w.out;
    // Namespaces are collected before startRoot, so that the root element can carry them. This is
    // why the extensions of every entry are walked here, long before the entries themselves are
    // written.
    out.declare(mediaNamespace(), QStringLiteral("media"));
    out.declare(slashNamespace(), QStringLiteral("slash"));
    const bool built = isBuiltFeed(feed);
    if (built) {
        out.declare(itunesNamespace(), QStringLiteral("itunes"));
        out.declare(podcastNamespace(), QStringLiteral("podcast"));
    }
    out.declare(commentApiNamespace(), QStringLiteral("wfw"));
    out.declareAll(feedExtensions);
    for (const QMultiMap<QString, QDomElement> &map : qAsConst(entryExtensions))
        out.declareAll(map.values());

    out.startRoot(w.ns, QStringLiteral("feed"));
    const QString language = feed.language();
    if (!language.isEmpty())
        w.changedIfUnclean(out.attribute(xmlNamespace(), QStringLiteral("lang"), language), "language", -1);

    // The fields are filled only when the document behind the feed is an Atom feed. A built feed's
    // document refuses visitors, so its id stays empty and its time 0, and both then depend on the
    // fallbacks below.
    AtomFeedFields own;
    if (const SpecificDocumentPtr document = feed.specificDocument())
        document->accept(&own);

    // The feed's own id wins. Without one, the link serves if FeedIdFromLink is set and there is a
    // link; otherwise the id is reported missing, and text() then writes no id element at all.
    QString id = own.id;
    if (id.isEmpty() && c.fallbacks & FeedWriter::FeedIdFromLink && !feed.link().isEmpty()) {
        id = feed.link();
        c.report(WriteProblem::FallbackUsed, QStringLiteral("id"), -1, QStringLiteral("the link"));
    } else if (id.isEmpty()) {
        c.report(WriteProblem::MissingRequired, QStringLiteral("id"), -1, QStringLiteral("the model has no feed id"));
    }
    w.text(QStringLiteral("id"), id, "id", -1);

    const QString title = feedTitleToWrite(c);
    w.textConstruct(QStringLiteral("title"), title, "title", -1, true);
    w.textConstruct(QStringLiteral("subtitle"), feed.description(), "description", -1);

    uint updated = own.updated;
    // The latest update time among the items stands in for the feed's: times of 100, 300 and 200
    // give 300. If no item has one, the result stays 0 and is reported as missing below instead of
    // being written as a date.
    if (updated == 0 && c.fallbacks & FeedWriter::UpdatedFromItems) {
        for (const ItemPtr &item : items)
            updated = std::max(updated, item->dateUpdated());
        if (updated != 0)
            c.report(WriteProblem::FallbackUsed, QStringLiteral("updated"), -1, QStringLiteral("the latest item"));
    }
    if (updated == 0)
        c.report(WriteProblem::MissingRequired, QStringLiteral("updated"), -1, QStringLiteral("the model has no feed date"));
    else
        w.date(QStringLiteral("updated"), updated);

    if (!feed.link().isEmpty()) {
        w.link(QStringLiteral("alternate"), feed.link(), -1);
        checkUrl(c, feed.link(), "link", -1);
    }
    w.textConstruct(QStringLiteral("rights"), feed.copyright(), "copyright", -1);
    // Kept for the entry loop, which compares each entry's authors with these to decide whether
    // they need writing.
    const QList<PersonPtr> feedAuthors = feed.authors();
    w.persons(feedAuthors, -1);
    w.categories(feed.categories(), -1);

    const ImagePtr image = feed.image();
    if (!image->isNull()) {
        // After this report the call below writes nothing, as text() skips an empty URL. A null
        // image never gets here and is not reported.
        if (image->url().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("image"), -1, QStringLiteral("an image without a URL"));
        w.text(QStringLiteral("logo"), image->url(), "image", -1);
        checkUrl(c, image->url(), "image.url", -1);
        reportImageParts(c, *image, QStringLiteral("an Atom logo is a URL"));
    }
    const ImagePtr icon = feed.icon();
    if (!icon->isNull()) {
        if (icon->url().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("icon"), -1, QStringLiteral("an icon without a URL"));
        w.text(QStringLiteral("icon"), icon->url(), "icon", -1);
        checkUrl(c, icon->url(), "icon.url", -1);
    }

    writeWebSubLinks(c, out, w.ns);
    for (const QDomElement &e : qAsConst(feedExtensions))
        out.element(e);
    // A built feed's typed values have no elements behind them.
    MediaDetails channelMedia;
    if (built) {
        writeItunesFeed(c, out, feed.itunes());
        // The returned details are passed to writeMediaItem for each entry, so the channel's media
        // has to be written before the entry loop starts.
        channelMedia = writeMediaFeed(c, out, feed.media());
        writePodcastFeed(c, out, feed.podcast());
    }

    for (qsizetype n = 0; n < items.size(); ++n) {
        // The int form of the index goes into the reports, while n does the lookups.
        const int i = int(n);
        const Item &item = *items.at(n);
        out.start(w.ns, QStringLiteral("entry"));
        // An entry speaks the feed's language unless it says otherwise; an empty xml:lang
        // says it has none.
        // Each value read once: the model computes them on every call.
        const QString itemLanguage = item.language();
        if (itemLanguage != language)
            w.changedIfUnclean(out.attribute(xmlNamespace(), QStringLiteral("lang"), itemLanguage), "language", i);

        w.text(QStringLiteral("id"), itemIdToWrite(c, item, i, true), "id", i);
        w.textConstruct(QStringLiteral("title"), item.title(), "title", i, true);
        const QString link = item.link();
        if (!link.isEmpty()) {
            w.link(QStringLiteral("alternate"), link, i);
            checkUrl(c, link, "link", i);
        }
        w.textConstruct(QStringLiteral("summary"), item.description(), "description", i);
        // Content does not go through textConstruct: it is marked as html without testing for
        // plain text, and the model's HTML is written unchanged.
        const QString content = item.content();
        reportUntrimmed(c, content, "content", i);
        if (!content.isEmpty()) {
            out.start(w.ns, QStringLiteral("content"));
            out.attribute(QStringLiteral("type"), QStringLiteral("html"));
            w.changedIfUnclean(out.text(content), "content", i);
            out.end();
        }

        // With only an update time, published is left out and the change reported, because a
        // reader takes the update time for both. With only a publication time of 100,
        // UpdatedFromItems writes 100 as updated too and reports the fallback; without that flag
        // updated is left out and reported missing. With neither time, no date is written and
        // updated is reported missing.
        const uint published = item.datePublished();
        uint entryUpdated = item.dateUpdated();
        if (published != 0)
            w.date(QStringLiteral("published"), published);
        else if (entryUpdated != 0)
            c.report(WriteProblem::Changed, QStringLiteral("datePublished"), i, QStringLiteral("read back as the update time"));
        if (entryUpdated == 0 && published != 0 && c.fallbacks & FeedWriter::UpdatedFromItems) {
            entryUpdated = published;
            c.report(WriteProblem::FallbackUsed, QStringLiteral("dateUpdated"), i, QStringLiteral("the publication time"));
        } else if (entryUpdated == 0) {
            c.report(WriteProblem::MissingRequired, QStringLiteral("dateUpdated"), i);
        }
        if (entryUpdated != 0)
            w.date(QStringLiteral("updated"), entryUpdated);

        // An Atom entry without authors takes the feed's, so an empty list cannot be expressed
        // once the feed has authors. It is reported as changed in that case, and as missing when
        // the feed has none either.
        const QList<PersonPtr> authors = item.authors();
        if (authors.isEmpty() && !feedAuthors.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("authors"), i, QStringLiteral("an entry without authors has the feed's"));
        else if (authors.isEmpty())
            c.report(WriteProblem::MissingRequired, QStringLiteral("authors"), i, QStringLiteral("neither the entry nor the feed has an author"));
        // Authors the feed already names are inherited; writing them again changes nothing.
        if (!samePersons(authors, feedAuthors)) {
            w.persons(authors, i);
        } else {
            // What the feed's authors lose, the entry's lose too.
            for (const PersonPtr &person : authors) {
                // persons() is not run for these authors, so its URL and character checks are
                // repeated here. Otherwise the problems would be reported for the feed alone and
                // not under this entry's index.
                checkUrl(c, person->uri(), "authors.uri", i);
                if (!xmlCanHold(person->name()) || !xmlCanHold(person->uri()) || !xmlCanHold(person->email()))
                    c.report(WriteProblem::Changed, QStringLiteral("authors"), i, QStringLiteral("characters XML cannot hold"));
            }
        }
        w.categories(item.categories(), i);

        // The document's own module elements give way to those written from the model.
        QSet<QString> written;
        const QList<EnclosurePtr> allEnclosures = item.enclosures();
        // Atom links have no play time; Media RSS content has one, but no title. Podcast
        // episodes, which have durations and no titles, go as media:content.
        // Media RSS elements of the entry's own go as they are, and the enclosures as links
        // (none when they are those the media elements give); so do a built entry's media
        // contents, which the enclosures would join.
        const QList<EnclosurePtr> enclosures =
            enclosuresFromMedia(allEnclosures, entryExtensions.at(n), false) ? QList<EnclosurePtr>() : allEnclosures;
        bool asMedia = false;
        bool ownMedia = false;
        // Only a built feed's typed media is fetched, and the same object is handed to
        // writeMediaItem at the end of the entry. For a parsed feed it stays empty, and the
        // extension elements decide about ownMedia.
        const MediaItem media = built ? item.media() : MediaItem();
        if (built)
            ownMedia = !media.contents().isEmpty() || !media.groups().isEmpty();
        // One element of the media namespace is enough, whatever its local name.
        for (const QDomElement &e : entryExtensions.at(n))
            ownMedia = ownMedia || knownNamespace(e.namespaceURI()) == mediaNamespace();
        // The form is chosen for all enclosures of the entry together. Two without titles and with
        // durations of 0 and 300 both become media:content. A title on either one resets asMedia
        // and ends the loop, so both become links: the title is kept and the duration is reported
        // as dropped.
        for (const EnclosurePtr &enclosure : enclosures) {
            if (ownMedia)
                break;
            if (!enclosure->title().isEmpty()) {
                asMedia = false;
                break;
            }
            asMedia = asMedia || enclosure->duration() != 0;
        }
        if (asMedia) {
            // The key is the namespace followed directly by the local name. The later inserts use
            // the same form, and extensionElements gets the set so that it can leave out elements
            // already written from the model.
            written.insert(mediaNamespace() + QLatin1String("content"));
            c.report(WriteProblem::Changed, QStringLiteral("media"), i, QStringLiteral("the enclosures are written as media:content"));
        }
        for (const EnclosurePtr &enclosure : enclosures) {
            const QString url = enclosure->url();
            const QString type = enclosure->type();
            const QString title = enclosure->title();
            const qint64 length = enclosure->length();
            const uint duration = enclosure->duration();
            checkUrl(c, url, "enclosures.url", i);
            // A negative length is only reported here; the length > 0 tests below keep it out of
            // the output. A length of 0 is left out too, but without a report.
            if (length < 0)
                c.report(WriteProblem::Changed, QStringLiteral("enclosures.length"), i, QStringLiteral("a length is not negative"));
            if (asMedia && url.isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("enclosures"), i, QStringLiteral("media content without a URL"));
                continue;
            }
            if (asMedia) {
                out.start(mediaNamespace(), QStringLiteral("content"));
                w.attribute(QStringLiteral("url"), url, "enclosures.url", i);
                if (!type.isEmpty())
                    w.attribute(QStringLiteral("type"), type, "enclosures.type", i);
                if (length > 0)
                    out.attribute(QStringLiteral("fileSize"), QString::number(length));
                // Play times are read as whole numbers of the int range.
                if (duration > uint(std::numeric_limits<int>::max()))
                    c.report(WriteProblem::Dropped, QStringLiteral("enclosures.duration"), i, QStringLiteral("beyond what readers read"));
                else if (duration != 0)
                    out.attribute(QStringLiteral("duration"), QString::number(duration));
                out.end();
                continue;
            }
            out.start(w.ns, QStringLiteral("link"));
            out.attribute(QStringLiteral("rel"), QStringLiteral("enclosure"));
            w.attribute(QStringLiteral("href"), url, "enclosures.url", i);
            if (!type.isEmpty())
                w.attribute(QStringLiteral("type"), type, "enclosures.type", i);
            if (length > 0)
                out.attribute(QStringLiteral("length"), QString::number(length));
            if (!title.isEmpty())
                w.attribute(QStringLiteral("title"), title, "enclosures.title", i);
            out.end();
            // A duration gets this far when a title or the entry's own media elements kept the
            // enclosures as links.
            if (duration != 0)
                c.report(WriteProblem::Dropped, QStringLiteral("enclosures.duration"), i, QStringLiteral("Atom links have no play time"));
        }

        const int commentsCount = item.commentsCount();
        // A count of -1 means not known and passes silently; anything lower, such as -5, is
        // reported. Neither is written, while 0 is a real count and is.
        if (commentsCount < -1)
            c.report(WriteProblem::Dropped, QStringLiteral("commentsCount"), i, QStringLiteral("a count is not negative"));
        if (commentsCount >= 0) {
            out.textElement(slashNamespace(), QStringLiteral("comments"), QString::number(commentsCount));
            written.insert(slashNamespace() + QLatin1String("comments"));
        }
        const QString commentsFeed = item.commentsFeed();
        const QString commentPostUri = item.commentPostUri();
        reportUntrimmed(c, commentsFeed, "commentsFeed", i);
        reportUntrimmed(c, commentPostUri, "commentPostUri", i);
        // The name is added to written only together with the element. When the model has no
        // value, an element of the document's own with that name is still free to go out below.
        if (!commentsFeed.isEmpty()) {
            w.changedIfUnclean(out.textElement(commentApiNamespace(), QStringLiteral("commentRss"), commentsFeed), "commentsFeed", i);
            written.insert(commentApiNamespace() + QLatin1String("commentRss"));
        }
        if (!commentPostUri.isEmpty()) {
            w.changedIfUnclean(out.textElement(commentApiNamespace(), QStringLiteral("comment"), commentPostUri), "commentPostUri", i);
            written.insert(commentApiNamespace() + QLatin1String("comment"));
        }
        if (!item.commentsLink().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentsLink"), i, QStringLiteral("Atom entries have no comments page"));

        // Has to follow all the inserts above, or elements already written from the model could
        // appear a second time.
        for (const QDomElement &e : extensionElements(entryExtensions.at(n), written))
            out.element(e);
        if (built) {
            writeItunesItem(c, out, item, item.itunes(), i, true);
            writeMediaItem(c, out, item, media, channelMedia, i);
            writePodcastItem(c, out, item.podcast(), i);
        }
        out.end();
    }

    // Closes the feed element that startRoot opened; each entry has closed its own.
    out.end();
    out.finish();
    return bytes;
}

} // namespace impl
} // namespace Varnel
