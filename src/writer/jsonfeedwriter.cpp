// The JSON Feed 1.1 writer: the JSON Feed mapping read backwards.

#include "writertools_p.h"

#include "../core/tools.h"
#include "../jsonfeed/constants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace Varnel {
namespace impl {

namespace {

// JSON nests no deeper than its parser allows; the extension elements came from there.
const int MaxJsonDepth = 1024;

// Extension elements carry a JSON value: the type attribute says which, the text or the
// child elements hold it.
QJsonValue jsonOfElement(const QDomElement &e, int depth)
{
    const QString type = e.attribute(QStringLiteral("type"));
    // Past the limit a branch ends in null, which bounds the recursion. The root has depth 0, so
    // elements down to depth 1024 are still converted.
    if (depth > MaxJsonDepth)
        return QJsonValue();
    if (type == QLatin1String("object")) {
        QJsonObject object;
        // QJsonObject keeps one value per key, so of children with the same name the last one
        // stays. It also holds its keys sorted, so the members do not keep their document order.
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString name = c.localName() == QLatin1String("member") && c.hasAttribute(QStringLiteral("name"))
                ? c.attribute(QStringLiteral("name"))
                : c.localName();
            object.insert(name, jsonOfElement(c, depth + 1));
        }
        return object;
    }
    if (type == QLatin1String("array")) {
        QJsonArray array;
        // Array entries are known by position alone, so the names of the child elements play no
        // part.
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            array.append(jsonOfElement(c, depth + 1));
        return array;
    }
    const QString text = e.text();
    // Whole numbers are tried first, so "42" becomes an integer. "1.5" and "1e3" fail that test
    // and are read as doubles. Text that is no number, such as "abc", is kept as a string.
    if (type == QLatin1String("number")) {
        bool ok = false;
        const qint64 integer = text.toLongLong(&ok);
        if (ok)
            return QJsonValue(integer);
        const double value = text.toDouble(&ok);
        return ok ? QJsonValue(value) : QJsonValue(text);
    }
    // Only the exact text "true" counts as true; "TRUE" or an empty element gives false.
    if (type == QLatin1String("boolean"))
        return QJsonValue(text == QLatin1String("true"));
    if (type == QLatin1String("null"))
        return QJsonValue(QJsonValue::Null);
    // An element without a type attribute, or with one not handled above, also ends up as a
    // string.
    return QJsonValue(text);
}

// UTF-8 has no form for half a surrogate pair; JSON can say everything else.
bool hasLoneSurrogate(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0xD800 || c >= 0xE000)
            continue;
        // A high half directly followed by a low half is one character above U+FFFF, and both
        // units are passed over. What falls through is a high half at the end or before something
        // else, or a low half on its own. The bounds test comes before the look at the next unit,
        // so the last unit is never read past.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

// JSON text written straight into bytes, members in a fixed order (version first, as
// readers that sniff expect), two blanks per level.
class JsonText
{
public:
    // The text so far. m_first and m_afterKey describe its end, so members and values go in
    // through the calls below; writeJSONFeed() appends to it directly only once the outer object
    // is closed.
    QByteArray out;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The next member's name; a value call follows.
    void key(QLatin1String name)
    {
        // The name goes out unescaped, so this overload is for constant ASCII names without quotes
        // or backslashes. Names taken from a feed need the QString overload, which escapes them.
        separate();
        out += '"';
        out += QByteArray(name.data(), name.size());
        out += "\": ";
        // Makes the next separate() keep the value on this line. Exactly one value must follow:
        // without it, the next key would come right after the colon, with no comma.
        m_afterKey = true;
    }
    void key(const QString &name)
    {
        separate();
        quoted(name);
        out += ": ";
        m_afterKey = true;
    }

    void string(const QString &value)
    {
        separate();
        quoted(value);
    }
    void number(qint64 value)
    {
        separate();
        out += QByteArray::number(value);
    }
    void literal(const char *text)
    {
        // Nothing is quoted or checked, so the text must already be a JSON token, such as null,
        // true or a formatted number.
        separate();
        out += text;
    }

    // Writes a whole value by recursion through the same calls the writer uses, so nested members
    // get their commas and indentation the same way. Containers at the depth limit are still
    // opened and closed, but come out empty, which keeps the text well formed.
    void value(const QJsonValue &value, int depth = 0)
    {
        switch (value.type()) {
        case QJsonValue::Object: {
            const QJsonObject object = value.toObject();
            beginObject();
            if (depth < MaxJsonDepth) {
                for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                    key(it.key());
                    this->value(it.value(), depth + 1);
                }
            }
            endObject();
            break;
        }
        case QJsonValue::Array: {
            const QJsonArray array = value.toArray();
            beginArray();
            if (depth < MaxJsonDepth) {
                for (const QJsonValue &entry : array)
                    this->value(entry, depth + 1);
            }
            endArray();
            break;
        }
        case QJsonValue::String: string(value.toString()); break;
        case QJsonValue::Double: {
            // The range test stands before the cast to qint64, since casting a double outside that
            // type's range is undefined. Below 2^53 whole numbers are exact in a double. So 3.0 is
            // written as 3, while 0.5 fails the whole-number test and takes the shortest form that
            // reads back as the same double.
            const double d = value.toDouble();
            // Integers as integers; JSON has no form for the infinities or NaN.
            if (!std::isfinite(d))
                literal("null");
            else if (std::fabs(d) < 9007199254740992.0 && d == double(qint64(d)))
                number(qint64(d));
            else
                literal(QByteArray::number(d, 'g', QLocale::FloatingPointShortest).constData());
            break;
        }
        case QJsonValue::Bool: literal(value.toBool() ? "true" : "false"); break;
        case QJsonValue::Null:
        case QJsonValue::Undefined: literal("null"); break;
        }
    }

private:
    // separate() must run while the last entry of m_first still belongs to the parent. Only then
    // does the new container get its own entry, which says that it is empty.
    void open(char c)
    {
        separate();
        out += c;
        m_first.append(true);
    }
    void close(char c)
    {
        // The entry is removed before the line break, so the closing bracket is indented like the
        // line that opened the container. An empty container skips the break and is written as {}
        // or [].
        const bool empty = m_first.takeLast();
        if (!empty)
            newline();
        out += c;
    }
    void newline()
    {
        out += '\n';
        out.append(QByteArray(m_first.size() * 2, ' '));
    }
    // Before a value: nothing after a key, else a comma when needed and a new line.
    void separate()
    {
        // The comma and the line break were written for the key already, so its value only uses up
        // the flag.
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        // The outermost value has no container around it and starts the text without a line break.
        if (m_first.isEmpty())
            return;
        // In an object with members a and b, key a finds the entry true, writes the line break
        // alone and clears the entry. Key b finds it false and puts a comma before its break. The
        // comma thus belongs to the later member, and none is left over before the closing
        // bracket.
        if (!m_first.last())
            out += ',';
        m_first.last() = false;
        newline();
    }
    // Copies the text in runs: run is the start of the part not copied yet, and only a unit that
    // needs treatment ends a run. For a"b the quote at index 1 appends a, moves run to 2 and adds
    // the escaped quote; b is appended after the loop.
    void quoted(const QString &text)
    {
        out += '"';
        const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype n = text.size();
        qsizetype run = 0;
        QString escaped;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c >= 0x20 && c != '"' && c != '\\' && (c < 0xD800 || c >= 0xE000))
                continue;
            // A complete pair stays inside the current run, and toUtf8() makes one character of
            // it.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                ++i;
                continue;
            }
            escaped.append(QStringView(text).mid(run, i - run));
            run = i + 1;
            switch (c) {
            case '"': escaped += QLatin1String("\\\""); break;
            case '\\': escaped += QLatin1String("\\\\"); break;
            case '\n': escaped += QLatin1String("\\n"); break;
            case '\r': escaped += QLatin1String("\\r"); break;
            case '\t': escaped += QLatin1String("\\t"); break;
            default:
                // Other controls as \u escapes; half a surrogate pair, which UTF-8 cannot
                // hold, is left out (the writers report it before it comes here).
                if (c < 0x20)
                    escaped += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
                break;
            }
        }
        // The first escape moves run to 1 at least, even when it is for the first unit. So 0 means
        // that nothing was escaped, and the text is converted as it is, without the copy.
        if (run == 0) {
            out += text.toUtf8();
        } else {
            escaped.append(QStringView(text).mid(run));
            out += escaped.toUtf8();
        }
        out += '"';
    }

    // One entry for each open container, the innermost last: true until its first member or entry
    // is written. The size of the list is also the indentation level.
    QList<bool> m_first;
    // True between a key and the start of its value.
    bool m_afterKey = false;
};

// Adds the extension members of a feed or an item to the object that is still open. Only elements
// in the JSON Feed extension namespace whose name starts with an underscore get through, so they
// cannot repeat a standard member written before.
void putExtensions(JsonText &json, const QMultiMap<QString, QDomElement> &properties)
{
    const QString ns = JSONFeed::jsonFeedExtensionNamespace();
    // The map can hold several elements of one name, but the object should have each member once;
    // the first element that arrives wins.
    QSet<QString> written;
    for (const QDomElement &e : extensionElements(properties, {})) {
        if (e.namespaceURI() != ns)
            continue;
        const QString name = e.localName() == QLatin1String("member") && e.hasAttribute(QStringLiteral("name"))
            ? e.attribute(QStringLiteral("name"))
            : e.localName();
        // Members of the format itself are written from the model, never from here.
        if (!name.startsWith(QLatin1Char('_')) || written.contains(name))
            continue;
        written.insert(name);
        json.key(name);
        json.value(jsonOfElement(e, 0));
    }
}

// JSON Feed has no podcast vocabularies.
void reportPodcastValues(const WriteContext &c, bool noItunes, bool noMedia, bool noPodcast, int item)
{
    if (!noItunes)
        c.report(WriteProblem::Dropped, QStringLiteral("itunes"), item, QStringLiteral("JSON Feed has no iTunes values"));
    if (!noMedia)
        c.report(WriteProblem::Dropped, QStringLiteral("media"), item, QStringLiteral("JSON Feed has no Media RSS values"));
    if (!noPodcast)
        c.report(WriteProblem::Dropped, QStringLiteral("podcast"), item, QStringLiteral("JSON Feed has no Podcasting 2.0 values"));
}

// Puts model values into the JSON text and reports what is lost or changed on the way. In its
// calls key is the JSON member, field is the model's name used in reports, and item is the item's
// index, or -1 for the feed.
class JsonOut
{
public:
    explicit JsonOut(const WriteContext &context) : c(context) {}

    // Returns the text unchanged, since JsonText::quoted() does the leaving out. The loss has to
    // be reported here, where the field and the item are known.
    QString safe(const QString &text, const char *field, int item)
    {
        // The text is written without the half, which UTF-8 cannot hold.
        if (hasLoneSurrogate(text))
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("half a surrogate pair"));
        return text;
    }

    // Titles and summaries are plain text; HTML in them keeps its words only.
    void plain(const char *key, const QString &html, const char *field, int item)
    {
        if (html.isEmpty())
            return;
        // JSON Feed readers trim titles, summaries and contents.
        reportUntrimmed(c, html, field, item);
        QString text;
        if (!htmlAsPlainText(html, &text)) {
            text = htmlToPlainText(html);
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("JSON Feed text has no markup"));
        }
        json.key(QLatin1String(key));
        json.string(safe(text, field, item));
    }

    void string(const char *key, const QString &value, const char *field, int item)
    {
        // The test comes before the key, so an unset value leaves no member and no key without a
        // value. A member that must appear even when empty is written through json directly.
        if (value.isEmpty())
            return;
        json.key(QLatin1String(key));
        json.string(safe(value, field, item));
    }

    struct Author
    {
        QString name;
        QString url;
    };

    // Reduces persons to the name and single url an author has here. A uri wins over an email, and
    // an email alone becomes the url. The result can be shorter than the list, or empty, so
    // callers test it before they call writeAuthors().
    QList<Author> authors(const QList<PersonPtr> &list, int item)
    {
        QList<Author> result;
        for (const PersonPtr &person : list) {
            Author author{person->name(), QString()};
            // One url per author: a web page, or a mailto: address.
            if (!person->uri().isEmpty()) {
                author.url = person->uri();
                if (!person->email().isEmpty())
                    c.report(WriteProblem::Dropped, QStringLiteral("authors.email"), item, QStringLiteral("one url per author"));
            } else if (!person->email().isEmpty()) {
                author.url = QLatin1String("mailto:") + person->email();
            }
            if (author.name.isEmpty() && author.url.isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("authors"), item, QStringLiteral("an author without name or url"));
                continue;
            }
            result.append(author);
        }
        return result;
    }

    // Expects a list made by authors(), where each entry has a name or a url, so none of the
    // objects comes out empty.
    void writeAuthors(const QList<Author> &list, int item)
    {
        json.key(QLatin1String("authors"));
        json.beginArray();
        for (const Author &author : list) {
            json.beginObject();
            string("name", author.name, "authors.name", item);
            string("url", author.url, "authors", item);
            json.endObject();
        }
        json.endArray();
    }

    // Only a reference, so the context must outlive this object.
    const WriteContext &c;
    JsonText json;
};

} // namespace

// Writes the feed's own members first and then the items, in one pass and a fixed order. What the
// format cannot hold is reported at the point where the walk meets it, so problems about the
// feed's own values come before those of the items, apart from what the item code adds.
QByteArray writeJSONFeed(const WriteContext &c)
{
    const Feed &feed = c.feed;
    const bool sameFormat = c.source == SourceFormat::JSONFeed;
    JsonOut w(c);
    // The same text that w writes to, so direct calls and calls through w can be mixed and still
    // land in call order.
    JsonText &json = w.json;
    json.out.reserve(64 * 1024);

    json.beginObject();
    json.key(QLatin1String("version"));
    json.string(QStringLiteral("https://jsonfeed.org/version/1.1"));
    const QString title = feedTitleToWrite(c);
    w.plain("title", title, "title", -1);
    w.string("home_page_url", feed.link(), "link", -1);
    w.string("feed_url", feed.selfUrl(), "selfUrl", -1);
    w.plain("description", feed.description(), "description", -1);
    const ImagePtr image = feed.image();
    if (!image->isNull()) {
        // An image without a URL is reported, w.string() then writes no icon, and the image's
        // other parts are still looked at below.
        if (image->url().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("image"), -1, QStringLiteral("an image without a URL"));
        w.string("icon", image->url(), "image.url", -1);
        reportImageParts(c, *image, QStringLiteral("a JSON Feed icon is a URL"));
    }
    const ImagePtr icon = feed.icon();
    if (!icon->isNull()) {
        if (icon->url().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("icon"), -1, QStringLiteral("an icon without a URL"));
        w.string("favicon", icon->url(), "icon.url", -1);
    }
    const QString language = feed.language();
    w.string("language", language, "language", -1);
    const QList<PersonPtr> feedAuthors = feed.authors();
    const QList<JsonOut::Author> authors = w.authors(feedAuthors, -1);
    if (!authors.isEmpty())
        w.writeAuthors(authors, -1);
    if (!feed.copyright().isEmpty())
        c.report(WriteProblem::Dropped, QStringLiteral("copyright"), -1, QStringLiteral("JSON Feed has no copyright"));
    if (!feed.categories().isEmpty())
        c.report(WriteProblem::Dropped, QStringLiteral("categories"), -1, QStringLiteral("JSON Feed feeds have no tags"));
    const QStringList hubs = feed.hubUrls();
    if (!hubs.isEmpty()) {
        json.key(QLatin1String("hubs"));
        json.beginArray();
        // The model holds hubs as plain URLs, so each gets the same type.
        for (const QString &hub : hubs) {
            json.beginObject();
            json.key(QLatin1String("type"));
            json.string(QStringLiteral("WebSub"));
            w.string("url", hub, "hubUrls", -1);
            json.endObject();
        }
        json.endArray();
    }
    reportPodcastValues(c, feed.itunes().isNull(), feed.media().isNull(), feed.podcast().isNull(), -1);

    json.key(QLatin1String("items"));
    json.beginArray();
    const QList<ItemPtr> items = feed.items();
    for (qsizetype n = 0; n < items.size(); ++n) {
        const int i = int(n);
        const Item &item = *items.at(n);
        json.beginObject();
        const QString id = itemIdToWrite(c, item, i, true);
        w.string("id", id, "id", i);
        w.string("url", item.link(), "link", i);
        w.plain("title", item.title(), "title", i);
        w.plain("summary", item.description(), "description", i);
        // The content stays HTML and does not pass through plain(), so the check for blanks at its
        // ends, which plain() makes for the other texts, is called here.
        const QString content = item.content();
        reportUntrimmed(c, content, "content", i);
        w.string("content_html", content, "content", i);

        const uint published = item.datePublished();
        const uint updated = item.dateUpdated();
        // 0 means that no date is set; without this test it would be written as the first second
        // of 1970.
        if (published != 0) {
            json.key(QLatin1String("date_published"));
            json.string(rfc3339Date(published));
        }
        if (updated != 0) {
            json.key(QLatin1String("date_modified"));
            json.string(rfc3339Date(updated));
        }
        // True when exactly one of the dates is set. The report names the missing one, because
        // that is the field a reader fills: with only a publication date, dateUpdated is reported.
        if ((published == 0) != (updated == 0))
            c.report(WriteProblem::Changed, QLatin1String(published == 0 ? "datePublished" : "dateUpdated"), i,
                     QStringLiteral("each date stands in for the other"));

        const QList<PersonPtr> itemAuthors = item.authors();
        if (itemAuthors.isEmpty() && !feedAuthors.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("authors"), i, QStringLiteral("an item without authors has the feed's"));
        // Authors the feed names already are inherited; what they lose is reported for
        // the item too.
        const QList<JsonOut::Author> list = w.authors(itemAuthors, i);
        if (!list.isEmpty() && !samePersons(itemAuthors, feedAuthors))
            w.writeAuthors(list, i);
        const QString itemLanguage = item.language();
        // With "en" on the feed, an "en" item writes nothing, a "de" item writes its own language,
        // and an item without one is reported. When neither has a language both tests fail, so the
        // second branch never meets an empty itemLanguage and can write the member directly.
        if (itemLanguage.isEmpty() && !language.isEmpty()) {
            c.report(WriteProblem::Changed, QStringLiteral("language"), i, QStringLiteral("an item without a language has the feed's"));
        } else if (itemLanguage != language) {
            json.key(QLatin1String("language"));
            json.string(w.safe(itemLanguage, "language", i));
        }

        // Collected before the key is written, so an item whose categories all have empty terms
        // gets no tags member at all.
        QStringList tags;
        for (const CategoryPtr &category : item.categories()) {
            if (category->term().isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("categories"), i, QStringLiteral("an empty tag"));
                continue;
            }
            tags.append(w.safe(category->term(), "categories", i));
            if (!category->scheme().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("categories.scheme"), i, QStringLiteral("a tag is a word"));
            if (!category->label().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("categories.label"), i, QStringLiteral("a tag is a word"));
        }
        if (!tags.isEmpty()) {
            json.key(QLatin1String("tags"));
            json.beginArray();
            for (const QString &tag : qAsConst(tags))
                json.string(tag);
            json.endArray();
        }

        const QList<EnclosurePtr> enclosures = item.enclosures();
        if (!enclosures.isEmpty()) {
            json.key(QLatin1String("attachments"));
            json.beginArray();
            for (const EnclosurePtr &enclosure : enclosures) {
                json.beginObject();
                // Written directly, so each attachment has a url member even when the URL is
                // empty; the type and the title are left out when unset.
                json.key(QLatin1String("url"));
                json.string(w.safe(enclosure->url(), "enclosures.url", i));
                w.string("mime_type", enclosure->type(), "enclosures.type", i);
                w.string("title", enclosure->title(), "enclosures.title", i);
                const int length = enclosure->length();
                const uint duration = enclosure->duration();
                // A size of 0 is unknown and is left out without a report. A negative one is left
                // out too, but reported, since the value read back will differ.
                if (length > 0) {
                    json.key(QLatin1String("size_in_bytes"));
                    json.number(length);
                } else if (length < 0) {
                    c.report(WriteProblem::Changed, QStringLiteral("enclosures.length"), i, QStringLiteral("a size is not negative"));
                }
                if (duration > 0) {
                    json.key(QLatin1String("duration_in_seconds"));
                    json.number(qint64(duration));
                }
                json.endObject();
            }
            json.endArray();
        }

        // -1 is the value for no count, so a count of 0 is a real value and is reported.
        if (item.commentsCount() != -1)
            c.report(WriteProblem::Dropped, QStringLiteral("commentsCount"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentsLink().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentsLink"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentsFeed().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentsFeed"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentPostUri().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentPostUri"), i, QStringLiteral("JSON Feed has no comments"));
        reportPodcastValues(c, item.itunes().isNull(), item.media().isNull(), item.podcast().isNull(), i);
        // Only a feed that was read from JSON Feed gets its extension members back. The call must
        // come before endObject(), while the item's object is open; the feed's own follow after
        // the items array in the same way.
        if (sameFormat)
            putExtensions(json, item.additionalProperties());
        json.endObject();
    }
    json.endArray();
    if (sameFormat)
        putExtensions(json, feed.additionalProperties());
    json.endObject();
    json.out += '\n';
    return json.out;
}

} // namespace impl
} // namespace Varnel
