// The RSS 2.0 writer: the RSS 2 mapping read backwards.

#include "writertools_p.h"

#include "builtmodel_p.h"

#include <limits>

#include "../atom/constants.h"
#include "../core/namespaces.h"
#include "../core/tools.h"
#include "../core/tools_p.h"

namespace Varnel {
namespace impl {

namespace {

// RSS 2 readers decide from the first ten items whether item titles and descriptions
// hold markup, and escape them all when they do not.
const int ProbedItems = 10;

// Joins the output, the report context and the set of names written so far. text() adds to that
// set and extensions() reads it, so for each channel or item the set is reset first, the model's
// fields are written next, and extensions() runs after them.
class RSS2Out
{
public:
    RSS2Out(const WriteContext &context, QByteArray *bytes) : c(context), out(bytes) {}

    void text(const QString &ns, const QString &name, const QString &value, const char *field, int item)
    {
        // An empty value returns before its name is recorded. An item without content, for
        // example, does not mark content:encoded as written, so the document's own element of that
        // name is not held back by extensions().
        if (value.isEmpty())
            return;
        // RSS 2 readers trim every text.
        reportUntrimmed(c, value, field, item);
        // The key is namespace and name run together. RSS's own elements have no namespace, so
        // their keys are bare names like "title" and match those in plainChannelKeys() and
        // plainItemKeys().
        written.insert(ns + name);
        if (!out.textElement(ns, name, value))
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("characters XML cannot hold"));
    }

    // An attribute or text of the model's: what XML cannot hold is reported.
    void attribute(const QString &name, const QString &value, const char *field, int item)
    {
        if (!out.attribute(name, value))
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("characters XML cannot hold"));
    }
    // Differs from text() in two ways: an empty value still gives an element, and the name is not
    // recorded. Both suit the children of the channel image, whose names say nothing about what
    // the channel itself has.
    void element(const QString &name, const QString &value, const char *field, int item)
    {
        reportUntrimmed(c, value, field, item);
        if (!out.textElement(QString(), name, value))
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("characters XML cannot hold"));
    }

    // Serves channel and items alike, one dc:creator for each person that has a text. A person
    // without one is reported and skipped, and the rest of the list still goes out.
    void persons(const QList<PersonPtr> &list, int item)
    {
        for (const PersonPtr &person : list) {
            const QString text = personText(*person);
            if (text.isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("authors"), item, QStringLiteral("a person without name or e-mail"));
                continue;
            }
            if (!person->uri().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("authors.uri"), item, QStringLiteral("RSS 2 persons are text"));
            // The reader takes the text apart again; say so when it would not give these parts.
            const PersonPtr reread = personFromString(text);
            // Only name and e-mail are compared, since a lost URI has been reported just above.
            if (reread->name() != person->name() || reread->email() != person->email())
                c.report(WriteProblem::Changed, QStringLiteral("authors"), item, QStringLiteral("a name the person text cannot hold"));
            // The local variable hides the method, hence this->. Going through text() also records
            // dc:creator, which keeps the document's own creators from being written a second
            // time.
            this->text(dublinCoreNamespace(), QStringLiteral("creator"), text, "authors", item);
        }
    }

    // Written straight to the output, so an empty term still gives a category element. Nothing is
    // recorded either, because "category" is already in both sets of plain keys.
    void categories(const QList<CategoryPtr> &list, int item)
    {
        for (const CategoryPtr &category : list) {
            out.start(QString(), QStringLiteral("category"));
            if (!category->scheme().isEmpty())
                attribute(QStringLiteral("domain"), category->scheme(), "categories.scheme", item);
            if (!out.text(category->term()))
                c.report(WriteProblem::Changed, QStringLiteral("categories.term"), item, QStringLiteral("characters XML cannot hold"));
            out.end();
            if (!category->label().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("categories.label"), item);
            if (impl::simplified(category->term()) != category->term())
                c.report(WriteProblem::Changed, QStringLiteral("categories.term"), item, QStringLiteral("white space simplified"));
        }
    }

    // Writes the document's extension elements but those of a kind the writer wrote from
    // the model.
    void extensions(const QMultiMap<QString, QDomElement> &properties, bool channel)
    {
        // Traced for the links hub, self A, hub, self B: both hubs are skipped, self A is skipped
        // and sets the flag, and self B is then written. For items the channel test fails and such
        // links go out like other elements.
        bool selfWritten = false;
        for (const QDomElement &e : extensionElements(properties, written)) {
            // The channel's hubs and self URL are written from the model, in its order. The
            // model has the first self link only: the others go as they were, after it.
            if (channel && isWebSubLink(e)) {
                const bool self = e.attribute(QStringLiteral("rel")).trimmed() == QLatin1String("self");
                if (!self || !selfWritten) {
                    selfWritten = selfWritten || self;
                    continue;
                }
            }
            out.element(e);
        }
    }

    // Held by reference, so the context must outlive this object.
    const WriteContext &c;
    XmlOut out;
    // Covers the current channel or item only; writeRSS2() replaces it with the plain keys at the
    // start of each.
    QSet<QString> written;
};

// Elements the writer makes from the model in every channel and item; the document's
// own copies would repeat them. Module elements count only where the writer wrote one.
QSet<QString> plainChannelKeys()
{
    // "item" is listed because the items are written by their own loop, and "image" because its
    // element bypasses text() and would not be recorded otherwise.
    return {QStringLiteral("title"), QStringLiteral("link"), QStringLiteral("description"), QStringLiteral("language"),
            QStringLiteral("copyright"), QStringLiteral("category"), QStringLiteral("image"), QStringLiteral("item")};
}

QSet<QString> plainItemKeys()
{
    // pubDate, guid, category and enclosure are written without text(), so they would not be
    // recorded if they were missing here. "author" is listed although persons go out as
    // dc:creator.
    return {QStringLiteral("title"), QStringLiteral("link"), QStringLiteral("description"), QStringLiteral("pubDate"),
            QStringLiteral("guid"), QStringLiteral("category"), QStringLiteral("enclosure"), QStringLiteral("comments"),
            QStringLiteral("author")};
}

// Used only to foresee whether the reader will join a link to the channel's; the link itself is
// written unchanged.
bool isAbsoluteLink(const QString &link)
{
    return link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://"));
}

} // namespace

// Runs in document order: namespaces, channel fields, carried-over elements, typed values of a
// built feed, then the items in the same pattern. Reports carry -1 for the channel and the list
// index for an item. A report does not stop the writing.
QByteArray writeRSS2(const WriteContext &c)
{
    const Feed &feed = c.feed;
    const QList<ItemPtr> items = feed.items();
    const bool sameFormat = c.source == SourceFormat::RSS2;

    const ExtensionsToWrite extensions = extensionsToWrite(c, items, sameFormat);
    const QMultiMap<QString, QDomElement> &channelExtensions = extensions.channel;
    // Runs parallel to the items: the loop below takes entry n for item n, so there must be one
    // map for each item, even an empty one.
    const QList<QMultiMap<QString, QDomElement>> &itemExtensions = extensions.items;

    // The writer fills this array through the pointer, so it has to be declared before the writer
    // and stay in place until finish(). The reference below is the writer's own output, so calls
    // through either reach the same document.
    QByteArray bytes;
    RSS2Out w(c, &bytes);
    XmlOut &out = w.out;
    // Prefixes are gathered before startRoot() opens the root element, including those of the
    // carried-over elements, which are collected from the channel's and the items' maps further
    // down.
    out.declare(Atom::atom1Namespace(), QStringLiteral("atom"));
    out.declare(contentNameSpace(), QStringLiteral("content"));
    out.declare(dublinCoreNamespace(), QStringLiteral("dc"));
    out.declare(itunesNamespace(), QStringLiteral("itunes"));
    out.declare(slashNamespace(), QStringLiteral("slash"));
    out.declare(commentApiNamespace(), QStringLiteral("wfw"));
    const bool built = isBuiltFeed(feed);
    // The media and podcast writers run for built feeds only, so their prefixes are declared here
    // only then.
    if (built) {
        out.declare(mediaNamespace(), QStringLiteral("media"));
        out.declare(podcastNamespace(), QStringLiteral("podcast"));
    }
    out.declareAll(channelExtensions.values());
    for (const QMultiMap<QString, QDomElement> &map : qAsConst(itemExtensions))
        out.declareAll(map.values());

    out.startRoot(QString(), QStringLiteral("rss"));
    out.attribute(QStringLiteral("version"), QStringLiteral("2.0"));
    out.start(QString(), QStringLiteral("channel"));
    // Has to come before the first text() call of the channel, or the names that call records
    // would be lost.
    w.written = plainChannelKeys();

    // The channel title is read as written.
    const QString title = feedTitleToWrite(c);
    w.text(QString(), QStringLiteral("title"), title, "title", -1);
    // Reporting is all that happens for a missing link: text() skips the empty value, so no empty
    // link element appears.
    if (feed.link().isEmpty())
        c.report(WriteProblem::MissingRequired, QStringLiteral("link"), -1);
    w.text(QString(), QStringLiteral("link"), feed.link(), "link", -1);

    // The channel description is read as HTML when it looks like HTML, else escaped.
    const QString description = feed.description();
    if (description.isEmpty())
        c.report(WriteProblem::MissingRequired, QStringLiteral("description"), -1);
    else if (!isHtml(description) && plainTextToHtml(description) != description)
        c.report(WriteProblem::Changed, QStringLiteral("description"), -1, QStringLiteral("read back escaped"));
    w.text(QString(), QStringLiteral("description"), description, "description", -1);
    w.text(QString(), QStringLiteral("language"), feed.language(), "language", -1);
    w.text(QString(), QStringLiteral("copyright"), feed.copyright(), "copyright", -1);
    w.persons(feed.authors(), -1);
    w.categories(feed.categories(), -1);

    const ImagePtr image = feed.image();
    if (!image->isNull()) {
        out.start(QString(), QStringLiteral("image"));
        w.element(QStringLiteral("url"), image->url(), "image.url", -1);
        // Title and link are required, even empty; the size is always given, since a
        // missing one reads as 88 by 31.
        w.element(QStringLiteral("title"), image->title(), "image.title", -1);
        w.element(QStringLiteral("link"), image->link(), "image.link", -1);
        if (!image->description().isEmpty())
            w.element(QStringLiteral("description"), image->description(), "image.description", -1);
        // Numbers go straight to the output, as they hold neither white space to trim nor
        // characters XML refuses.
        out.textElement(QString(), QStringLiteral("width"), QString::number(image->width()));
        out.textElement(QString(), QStringLiteral("height"), QString::number(image->height()));
        out.end();
    }
    if (!feed.icon()->isNull())
        c.report(WriteProblem::Dropped, QStringLiteral("icon"), -1, QStringLiteral("RSS 2 has no icon"));

    writeWebSubLinks(c, out, Atom::atom1Namespace());
    // Has to follow the channel's text() calls, as the set of written names must be complete by
    // now. It also follows the model's hub and self links, so that further self links come after
    // the first.
    w.extensions(channelExtensions, true);
    // A built feed's typed values have no elements behind them.
    MediaDetails channelMedia;
    // The result of writing the channel's media is kept for the items, where writeMediaItem()
    // takes it for each one.
    if (built) {
        writeItunesFeed(c, out, feed.itunes());
        channelMedia = writeMediaFeed(c, out, feed.media());
        writePodcastFeed(c, out, feed.podcast());
    }
    const QSet<QString> itemKeys = plainItemKeys();

    // How the reader will take the item titles and descriptions.
    QString joinedTitles;
    QString joinedDescriptions;
    // The texts are joined because one item with markup decides for all of them. In a feed of 12
    // items where only the eleventh title has markup, indexes 0 to 9 show none, so the eleventh is
    // reported if escaping would change it.
    for (qsizetype i = 0; i < items.size() && i < ProbedItems; ++i) {
        joinedTitles += items.at(i)->title();
        joinedDescriptions += items.at(i)->description();
    }
    const bool titlesAsMarkup = stringContainsMarkup(joinedTitles);
    const bool descriptionsAsMarkup = stringContainsMarkup(joinedDescriptions);

    const QString channelLink = feed.link();
    const QString channelLanguage = feed.language();
    for (qsizetype n = 0; n < items.size(); ++n) {
        const int i = int(n);
        const Item &item = *items.at(n);
        out.start(QString(), QStringLiteral("item"));
        // Starts from a fresh copy for each item; names recorded for the previous item would
        // otherwise hold back this one's own elements.
        w.written = itemKeys;

        const QString itemTitle = item.title();
        const QString itemDescription = item.description();
        if (!titlesAsMarkup && escapeSpecialCharacters(itemTitle) != itemTitle)
            c.report(WriteProblem::Changed, QStringLiteral("title"), i, QStringLiteral("read back escaped"));
        if (!descriptionsAsMarkup && escapeSpecialCharacters(itemDescription) != itemDescription)
            c.report(WriteProblem::Changed, QStringLiteral("description"), i, QStringLiteral("read back escaped"));
        if (itemTitle.isEmpty() && itemDescription.isEmpty())
            c.report(WriteProblem::MissingRequired, QStringLiteral("title"), i, QStringLiteral("an item needs a title or a description"));
        w.text(QString(), QStringLiteral("title"), itemTitle, "title", i);

        const QString link = item.link();
        // With an empty channel link there is nothing to join to, so a relative link is then not
        // reported.
        if (!link.isEmpty() && !isAbsoluteLink(link) && !channelLink.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("link"), i, QStringLiteral("joined to the channel link"));
        w.text(QString(), QStringLiteral("link"), link, "link", i);
        w.text(QString(), QStringLiteral("description"), itemDescription, "description", i);
        w.text(contentNameSpace(), QStringLiteral("encoded"), item.content(), "content", i);

        // 0 stands for no date. Published 100 and updated 100 give pubDate alone, published 100
        // and updated 200 give both elements, and published 0 with updated 200 gives atom:updated
        // alone.
        const uint published = item.datePublished();
        const uint updated = item.dateUpdated();
        if (published != 0)
            out.textElement(QString(), QStringLiteral("pubDate"), rfc822Date(published));
        // Without atom:updated the reader takes the publication date for the update.
        if (updated != 0 && updated != published)
            w.text(Atom::atom1Namespace(), QStringLiteral("updated"), rfc3339Date(updated), "dateUpdated", i);

        const QString id = itemIdToWrite(c, item, i, false);
        if (!id.isEmpty()) {
            // Built by hand because of its attribute, so the white space and character checks that
            // text() makes are repeated here.
            out.start(QString(), QStringLiteral("guid"));
            // The link is written on its own; a permalink guid would stand in for it.
            out.attribute(QStringLiteral("isPermaLink"), QStringLiteral("false"));
            reportUntrimmed(c, id, "id", i);
            if (!out.text(id))
                c.report(WriteProblem::Changed, QStringLiteral("id"), i, QStringLiteral("characters XML cannot hold"));
            out.end();
        }
        w.persons(item.authors(), i);
        w.categories(item.categories(), i);

        // Stays 0 when the media elements supply the enclosures, because the list walked below is
        // then empty.
        uint duration = 0;
        const QList<EnclosurePtr> allEnclosures = item.enclosures();
        // Enclosures that the item's own media elements give are read from them again.
        const QList<EnclosurePtr> enclosures =
            enclosuresFromMedia(allEnclosures, itemExtensions.at(n), true) ? QList<EnclosurePtr>() : allEnclosures;
        for (const EnclosurePtr &enclosure : enclosures) {
            out.start(QString(), QStringLiteral("enclosure"));
            w.attribute(QStringLiteral("url"), enclosure->url(), "enclosures.url", i);
            // The length is written even when it is 0, the type only when there is one.
            out.attribute(QStringLiteral("length"), QString::number(enclosure->length()));
            if (!enclosure->type().isEmpty())
                w.attribute(QStringLiteral("type"), enclosure->type(), "enclosures.type", i);
            out.end();
            if (!enclosure->title().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("enclosures.title"), i);
            // The first play time that is not 0 wins: 0, 120 and 300 give 120.
            if (duration == 0)
                duration = enclosure->duration();
        }
        // One play time serves all of an item's enclosures.
        for (const EnclosurePtr &enclosure : enclosures) {
            // An enclosure without a play time counts as different too, so 0 and 120 are reported.
            // The break keeps it to one report per item.
            if (enclosure->duration() != duration) {
                c.report(WriteProblem::Changed, QStringLiteral("enclosures.duration"), i, QStringLiteral("one duration per item"));
                break;
            }
        }
        // Play times are read as whole numbers of the int range.
        if (duration > uint(std::numeric_limits<int>::max())) {
            // With a 32-bit int, 2147483647 is still written and 2147483648 is dropped. Setting it
            // to 0 makes the code below treat the item as having no enclosure play time, which
            // leaves room for the item's own itunes value.
            c.report(WriteProblem::Dropped, QStringLiteral("enclosures.duration"), i, QStringLiteral("beyond what readers read"));
            duration = 0;
        }
        if (duration != 0) {
            w.text(itunesNamespace(), QStringLiteral("duration"), QString::number(duration), "enclosures.duration", i);
            // A built item can carry its own itunes play time, which gives way to the enclosures'.
            // The comparison is exact: 90 against 90.5 is reported, 90 against 90.0 is not.
            const std::optional<double> own = item.itunes().duration();
            if (!own || *own != double(duration))
                c.report(WriteProblem::Changed, QStringLiteral("itunes"), i, QStringLiteral("the play time is written as itunes:duration"));
        }

        // This and the slash count below share the name "comments", but their namespaces give them
        // different keys in the written set.
        w.text(QString(), QStringLiteral("comments"), item.commentsLink(), "commentsLink", i);
        const int commentsCount = item.commentsCount();
        // A count of 0 is a real count and is written. -1 passes silently as not set, while -2 and
        // below are reported.
        if (commentsCount >= 0)
            w.text(slashNamespace(), QStringLiteral("comments"), QString::number(commentsCount), "commentsCount", i);
        else if (commentsCount < -1)
            c.report(WriteProblem::Dropped, QStringLiteral("commentsCount"), i, QStringLiteral("a count is not negative"));
        w.text(commentApiNamespace(), QStringLiteral("commentRss"), item.commentsFeed(), "commentsFeed", i);
        w.text(commentApiNamespace(), QStringLiteral("comment"), item.commentPostUri(), "commentPostUri", i);
        // An item speaks the channel's language unless its dc:language says otherwise.
        const QString itemLanguage = item.language();
        // With a channel in "en", an item without a language is only reported, one in "de" gets
        // dc:language, and one in "en" writes nothing. If both are empty, nothing is written or
        // reported as changed.
        if (itemLanguage.isEmpty() && !channelLanguage.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("language"), i, QStringLiteral("an item without a language has the channel's"));
        else if (itemLanguage != channelLanguage)
            w.text(dublinCoreNamespace(), QStringLiteral("language"), itemLanguage, "language", i);
        else
            reportUntrimmed(c, itemLanguage, "language", i); // the channel's, trimmed

        // Follows the item's text() calls for the same reason as in the channel: names recorded
        // after this point would no longer hold anything back.
        w.extensions(itemExtensions.at(n), false);
        if (built) {
            const ItunesItem itunes = item.itunes();
            // The last argument is true only if no itunes:duration was written from the enclosures
            // above, so the writer knows whether the play time is already out.
            writeItunesItem(c, out, item, itunes, i, duration == 0);
            // The enclosures went out without a play time, but the item's itunes one is read back
            // as theirs.
            if (duration == 0 && itunes.duration() && !enclosures.isEmpty())
                c.report(WriteProblem::Changed, QStringLiteral("enclosures.duration"), i, QStringLiteral("read from itunes:duration"));
            writeMediaItem(c, out, item, item.media(), channelMedia, i);
            writePodcastItem(c, out, item.podcast(), i);
        }
        out.end();
    }

    // This closes the channel. The root opened by startRoot() has no end() here and is left to
    // finish(), which must run before the bytes are returned.
    out.end();
    out.finish();
    return bytes;
}

} // namespace impl
} // namespace Varnel
