/*
 * Turns an abstract feed into one QJsonObject. feedToJson() reads the feed's fields and hands
 * lists, dates, images and items to the small converters above it, each of which returns a
 * finished JSON value; feedFormat() finds the format name by sending a visitor to the feed's own
 * document. Nothing is shared between calls. Unset dates, images and comment counts become null
 * instead of losing their key, so a reader finds the same basic keys in every object.
 */
#include "feedjson.h"

#include "domwriter_p.h"
#include "typedjson.h"

#include <varnel/core/category.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/enclosure.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/person.h>

#include <QDateTime>
#include <QJsonArray>

using namespace Varnel;

namespace {

// Learns the type of a document through double dispatch, without casts: the document's type
// selects the override that runs, and that override stores the name. Both kinds of Atom document
// give "atom".
class FormatVisitor : public DocumentVisitor
{
public:
    bool visitRSS2Document(RSS2::Document *) override { return found("rss2"); }
    bool visitRDFDocument(RDF::Document *) override { return found("rdf"); }
    bool visitAtomFeedDocument(Atom::FeedDocument *) override { return found("atom"); }
    bool visitAtomEntryDocument(Atom::EntryDocument *) override { return found("atom"); }
    bool visitJSONFeedDocument(JSONFeed::Document *) override { return found("jsonfeed"); }

    // Stays empty until one of the overrides above has run.
    QString format;

private:
    // Returns true to report the document as handled, so each override can be a single statement.
    bool found(const char *name)
    {
        format = QLatin1String(name);
        return true;
    }
};

// Takes seconds since 1970 in UTC, with 0 standing for "no date". For example, 86400 gives
// "1970-01-02T00:00:00Z".
QJsonValue date(uint seconds)
{
    if (seconds == 0)
        return QJsonValue(QJsonValue::Null);
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate);
}

QJsonValue image(const ImagePtr &image)
{
    // A missing image is an object that answers isNull(), not a null pointer: the pointer is
    // followed without a check and must be set.
    if (image->isNull())
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{
        {QStringLiteral("url"), image->url()},
        {QStringLiteral("title"), image->title()},
        {QStringLiteral("link"), image->link()},
        {QStringLiteral("description"), image->description()},
        {QStringLiteral("width"), qint64(image->width())},
        {QStringLiteral("height"), qint64(image->height())},
    };
}

// An empty list gives an empty array, not null. The categories and enclosures below behave the
// same way, and all three keep the order of their list.
QJsonArray persons(const QList<PersonPtr> &list)
{
    QJsonArray array;
    for (const PersonPtr &person : list) {
        array.append(QJsonObject{
            {QStringLiteral("name"), person->name()},
            {QStringLiteral("uri"), person->uri()},
            {QStringLiteral("email"), person->email()},
        });
    }
    return array;
}

QJsonArray categories(const QList<CategoryPtr> &list)
{
    QJsonArray array;
    for (const CategoryPtr &category : list) {
        array.append(QJsonObject{
            {QStringLiteral("term"), category->term()},
            {QStringLiteral("scheme"), category->scheme()},
            {QStringLiteral("label"), category->label()},
        });
    }
    return array;
}

QJsonArray enclosures(const QList<EnclosurePtr> &list)
{
    QJsonArray array;
    for (const EnclosurePtr &enclosure : list) {
        array.append(QJsonObject{
            {QStringLiteral("url"), enclosure->url()},
            {QStringLiteral("title"), enclosure->title()},
            {QStringLiteral("type"), enclosure->type()},
            {QStringLiteral("length"), enclosure->length()},
            {QStringLiteral("duration"), qint64(enclosure->duration())},
        });
    }
    return array;
}

// Several elements can share one name, so each key maps to an array of markup strings, even when
// there is a single element.
QJsonObject additionalProperties(const QMultiMap<QString, QDomElement> &properties)
{
    QJsonObject object;
    // Goes through the distinct keys and collects all the values of each. Inserting pair by pair
    // would let a later element replace an earlier one of the same name.
    for (const QString &key : properties.uniqueKeys()) {
        QJsonArray elements;
        // QMultiMap returns the values of one key with the most recently inserted first, and the
        // array keeps that order.
        const QList<QDomElement> values = properties.values(key);
        // Attributes in a fixed order, so that the dump is the same in every run.
        for (const QDomElement &element : values)
            elements.append(impl::nodeMarkup(element, -1));
        object.insert(key, elements);
    }
    return object;
}

QJsonObject item(const ItemPtr &item)
{
    // A count of -1 means unknown and becomes null below, while 0 stays 0, so "no comments" and
    // "not stated" remain distinct.
    const int comments = item->commentsCount();
    QJsonObject object{
        {QStringLiteral("id"), item->id()},
        {QStringLiteral("title"), item->title()},
        {QStringLiteral("link"), item->link()},
        {QStringLiteral("description"), item->description()},
        {QStringLiteral("content"), item->content()},
        {QStringLiteral("datePublished"), date(item->datePublished())},
        {QStringLiteral("dateUpdated"), date(item->dateUpdated())},
        {QStringLiteral("authors"), persons(item->authors())},
        {QStringLiteral("language"), item->language()},
        {QStringLiteral("enclosures"), enclosures(item->enclosures())},
        {QStringLiteral("categories"), categories(item->categories())},
        {QStringLiteral("commentsCount"), comments == -1 ? QJsonValue(QJsonValue::Null) : QJsonValue(comments)},
        {QStringLiteral("commentsLink"), item->commentsLink()},
        {QStringLiteral("commentsFeed"), item->commentsFeed()},
        {QStringLiteral("commentPostUri"), item->commentPostUri()},
        {QStringLiteral("additionalProperties"), additionalProperties(item->additionalProperties())},
    };
    // Called last, when the object already holds all the keys above.
    addTypedValues(object, item);
    return object;
}

} // namespace

// Gives rss2, rdf, atom or jsonfeed, or an empty string when the document reaches none of the
// visitor's overrides.
QString feedFormat(const FeedPtr &feed)
{
    FormatVisitor visitor;
    // The raw pointer is used only within this statement, and the visitor keeps nothing but the
    // name, so the result does not depend on the document living on.
    visitor.visit(feed->specificDocument().data());
    return visitor.format;
}

QJsonObject feedToJson(const FeedPtr &feed)
{
    QJsonArray items;
    const QList<ItemPtr> itemList = feed->items();
    // The loop variable is not called item, because that name would hide the function called in
    // the body.
    for (const ItemPtr &i : itemList)
        items.append(item(i));

    QJsonObject object{
        {QStringLiteral("format"), feedFormat(feed)},
        {QStringLiteral("title"), feed->title()},
        {QStringLiteral("link"), feed->link()},
        {QStringLiteral("description"), feed->description()},
        {QStringLiteral("language"), feed->language()},
        {QStringLiteral("copyright"), feed->copyright()},
        {QStringLiteral("image"), image(feed->image())},
        {QStringLiteral("icon"), image(feed->icon())},
        {QStringLiteral("authors"), persons(feed->authors())},
        {QStringLiteral("categories"), categories(feed->categories())},
        {QStringLiteral("additionalProperties"), additionalProperties(feed->additionalProperties())},
        {QStringLiteral("items"), items},
    };
    // As for the items, the typed values are added once the basic keys are in place.
    addTypedValues(object, feed);
    return object;
}
