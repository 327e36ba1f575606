// The JSON Feed 1.1 writer: the JSON Feed mapping read backwards.

#include "writertools_p.h"

#include "../core/tools.h"
#include "../jsonfeed/constants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    if (depth > MaxJsonDepth)
        return QJsonValue();
    if (type == QLatin1String("object")) {
        QJsonObject object;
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
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            array.append(jsonOfElement(c, depth + 1));
        return array;
    }
    const QString text = e.text();
    if (type == QLatin1String("number")) {
        bool ok = false;
        const qint64 integer = text.toLongLong(&ok);
        if (ok)
            return QJsonValue(integer);
        const double value = text.toDouble(&ok);
        return ok ? QJsonValue(value) : QJsonValue(text);
    }
    if (type == QLatin1String("boolean"))
        return QJsonValue(text == QLatin1String("true"));
    if (type == QLatin1String("null"))
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(text);
}

void putExtensions(QJsonObject &object, const QMultiMap<QString, QDomElement> &properties)
{
    const QString ns = JSONFeed::jsonFeedExtensionNamespace();
    for (const QDomElement &e : extensionElements(properties, {})) {
        if (e.namespaceURI() != ns)
            continue;
        const QString name = e.localName() == QLatin1String("member") && e.hasAttribute(QStringLiteral("name"))
            ? e.attribute(QStringLiteral("name"))
            : e.localName();
        // Members of the format itself are written from the model, never from here.
        if (name.startsWith(QLatin1Char('_')))
            object.insert(name, jsonOfElement(e, 0));
    }
}

// UTF-8 has no form for half a surrogate pair; JSON can say everything else.
QString withoutLoneSurrogates(const QString &text, bool *changed)
{
    *changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (!ch.isSurrogate())
            continue;
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        *changed = true;
        break;
    }
    if (!*changed)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += ch;
            out += text.at(++i);
        } else if (!ch.isSurrogate()) {
            out += ch;
        }
    }
    return out;
}

class JsonOut
{
public:
    explicit JsonOut(const WriteContext &context) : c(context) {}

    QString safe(const QString &text, const char *field, int item)
    {
        bool changed = false;
        const QString out = withoutLoneSurrogates(text, &changed);
        if (changed)
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("half a surrogate pair"));
        return out;
    }

    // Titles and summaries are plain text; HTML in them keeps its words only.
    void plain(QJsonObject &object, const char *key, const QString &html, const char *field, int item)
    {
        if (html.isEmpty())
            return;
        QString text;
        if (!htmlAsPlainText(html, &text)) {
            text = htmlToPlainText(html);
            c.report(WriteProblem::Changed, QLatin1String(field), item, QStringLiteral("JSON Feed text has no markup"));
        }
        object.insert(QLatin1String(key), safe(text, field, item));
    }

    void string(QJsonObject &object, const char *key, const QString &value, const char *field = "", int item = -1)
    {
        if (!value.isEmpty())
            object.insert(QLatin1String(key), safe(value, field, item));
    }

    QJsonArray persons(const QList<PersonPtr> &list, int item)
    {
        QJsonArray array;
        for (const PersonPtr &person : list) {
            QJsonObject author;
            string(author, "name", person->name());
            // One url per author: a web page, or a mailto: address.
            if (!person->uri().isEmpty()) {
                author.insert(QLatin1String("url"), person->uri());
                if (!person->email().isEmpty())
                    c.report(WriteProblem::Dropped, QStringLiteral("authors.email"), item, QStringLiteral("one url per author"));
            } else if (!person->email().isEmpty()) {
                author.insert(QLatin1String("url"), QLatin1String("mailto:") + person->email());
            }
            if (author.isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("authors"), item, QStringLiteral("an author without name or url"));
                continue;
            }
            array.append(author);
        }
        return array;
    }

    const WriteContext &c;
};


} // namespace

QByteArray writeJSONFeed(const WriteContext &c)
{
    const Feed &feed = c.feed;
    const bool sameFormat = c.source == SourceFormat::JSONFeed;
    JsonOut w(c);

    QJsonObject root;
    root.insert(QLatin1String("version"), QLatin1String("https://jsonfeed.org/version/1.1"));
    const QString title = feedTitleToWrite(c);
    w.plain(root, "title", title, "title", -1);
    w.string(root, "home_page_url", feed.link());
    w.plain(root, "description", feed.description(), "description", -1);
    const ImagePtr image = feed.image();
    if (!image->isNull()) {
        root.insert(QLatin1String("icon"), image->url());
        reportImageParts(c, *image, QStringLiteral("a JSON Feed icon is a URL"));
    }
    const ImagePtr icon = feed.icon();
    if (!icon->isNull())
        root.insert(QLatin1String("favicon"), icon->url());
    const QString language = feed.language();
    w.string(root, "language", language);
    const QList<PersonPtr> feedAuthors = feed.authors();
    const QJsonArray authors = w.persons(feedAuthors, -1);
    if (!authors.isEmpty())
        root.insert(QLatin1String("authors"), authors);
    if (!feed.copyright().isEmpty())
        c.report(WriteProblem::Dropped, QStringLiteral("copyright"), -1, QStringLiteral("JSON Feed has no copyright"));
    if (!feed.categories().isEmpty())
        c.report(WriteProblem::Dropped, QStringLiteral("categories"), -1, QStringLiteral("JSON Feed feeds have no tags"));

    QJsonArray itemArray;
    const QList<ItemPtr> items = feed.items();
    for (qsizetype n = 0; n < items.size(); ++n) {
        const int i = int(n);
        const Item &item = *items.at(n);
        QJsonObject object;
        const QString id = itemIdToWrite(c, item, i, true);
        w.string(object, "id", id, "id", i);
        w.string(object, "url", item.link(), "link", i);
        w.plain(object, "title", item.title(), "title", i);
        w.plain(object, "summary", item.description(), "description", i);
        w.string(object, "content_html", item.content(), "content", i);

        const uint published = item.datePublished();
        const uint updated = item.dateUpdated();
        if (published != 0)
            object.insert(QLatin1String("date_published"), rfc3339Date(published));
        if (updated != 0)
            object.insert(QLatin1String("date_modified"), rfc3339Date(updated));
        if ((published == 0) != (updated == 0))
            c.report(WriteProblem::Changed, QLatin1String(published == 0 ? "datePublished" : "dateUpdated"), i,
                     QStringLiteral("each date stands in for the other"));

        const QList<PersonPtr> itemAuthors = item.authors();
        if (itemAuthors.isEmpty() && !feedAuthors.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("authors"), i, QStringLiteral("an item without authors has the feed's"));
        // Authors the feed names already are inherited; what they lose is reported for
        // the item too.
        const QJsonArray list = w.persons(itemAuthors, i);
        if (!list.isEmpty() && !samePersons(itemAuthors, feedAuthors))
            object.insert(QLatin1String("authors"), list);
        const QString itemLanguage = item.language();
        if (itemLanguage.isEmpty() && !language.isEmpty())
            c.report(WriteProblem::Changed, QStringLiteral("language"), i, QStringLiteral("an item without a language has the feed's"));
        else if (itemLanguage != language)
            object.insert(QLatin1String("language"), itemLanguage);

        QJsonArray tags;
        for (const CategoryPtr &category : item.categories()) {
            if (category->term().isEmpty()) {
                c.report(WriteProblem::Dropped, QStringLiteral("categories"), i, QStringLiteral("an empty tag"));
                continue;
            }
            tags.append(category->term());
            if (!category->scheme().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("categories.scheme"), i, QStringLiteral("a tag is a word"));
            if (!category->label().isEmpty())
                c.report(WriteProblem::Dropped, QStringLiteral("categories.label"), i, QStringLiteral("a tag is a word"));
        }
        if (!tags.isEmpty())
            object.insert(QLatin1String("tags"), tags);

        QJsonArray attachments;
        for (const EnclosurePtr &enclosure : item.enclosures()) {
            QJsonObject attachment;
            attachment.insert(QLatin1String("url"), enclosure->url());
            w.string(attachment, "mime_type", enclosure->type());
            w.string(attachment, "title", enclosure->title());
            if (enclosure->length() > 0)
                attachment.insert(QLatin1String("size_in_bytes"), enclosure->length());
            else if (enclosure->length() < 0)
                c.report(WriteProblem::Changed, QStringLiteral("enclosures.length"), i, QStringLiteral("a size is not negative"));
            if (enclosure->duration() > 0)
                attachment.insert(QLatin1String("duration_in_seconds"), qint64(enclosure->duration()));
            attachments.append(attachment);
        }
        if (!attachments.isEmpty())
            object.insert(QLatin1String("attachments"), attachments);

        if (item.commentsCount() >= 0)
            c.report(WriteProblem::Dropped, QStringLiteral("commentsCount"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentsLink().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentsLink"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentsFeed().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentsFeed"), i, QStringLiteral("JSON Feed has no comments"));
        if (!item.commentPostUri().isEmpty())
            c.report(WriteProblem::Dropped, QStringLiteral("commentPostUri"), i, QStringLiteral("JSON Feed has no comments"));
        if (sameFormat)
            putExtensions(object, item.additionalProperties());
        itemArray.append(object);
    }
    root.insert(QLatin1String("items"), itemArray);
    if (sameFormat)
        putExtensions(root, feed.additionalProperties());

    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace impl
} // namespace Varnel
