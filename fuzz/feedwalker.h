#ifndef VARNEL_FUZZ_FEEDWALKER_H
#define VARNEL_FUZZ_FEEDWALKER_H

// Shared by the parse fuzz target and the fuzz regression test, so that a crash input
// replays through exactly the reads that found it. The typed podcast and media values are
// read through varnel-dump's JSON of them (tools/varnel-dump/typedjson.cpp, compiled into
// each program that uses the walker), which asks for every one of them.

#include <cstddef>

#include <QDomElement>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiMap>
#include <QString>

#include <varnel/core/category.h>
#include <varnel/core/datetools.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/enclosure.h>
#include <varnel/core/feed.h>
#include <varnel/core/image.h>
#include <varnel/core/item.h>
#include <varnel/core/person.h>
#include <varnel/core/specificdocument.h>
#include <varnel/core/specificitem.h>
#include <varnel/core/specificitemvisitor.h>

#include "typedjson.h"

namespace VarnelFuzz {

/**
 * Reads every field of a feed: its own, each item's with their enclosures, categories
 * and authors, image and icon, ids, dates and additional properties, the typed iTunes,
 * Media RSS and Podcasting 2.0 values (with what each media content inherits), every
 * dump, and the specific document and items through the base visitors. The model computes its values
 * on each call, so this is what runs the format code behind it. walk() returns a sum of
 * the sizes read, which keeps the calls from being optimised away.
 */
class FeedWalker
{
public:
    size_t walk(const Varnel::FeedPtr &feed)
    {
        m_sum = 0;
        if (feed)
            readFeed(feed);
        return m_sum;
    }

private:
    void use(const QString &text) { m_sum += size_t(text.size()); }
    void use(qint64 value) { m_sum += size_t(value); }

    void readProperties(const QMultiMap<QString, QDomElement> &properties)
    {
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            use(it.key());
            use(it.value().tagName());
            use(it.value().namespaceURI());
            use(it.value().text());
        }
    }

    void readPerson(const Varnel::PersonPtr &person)
    {
        use(person->isNull());
        use(person->name());
        use(person->uri());
        use(person->email());
        use(person->debugInfo());
        use(*person == *person);
    }

    void readCategory(const Varnel::CategoryPtr &category)
    {
        use(category->isNull());
        use(category->term());
        use(category->scheme());
        use(category->label());
        use(category->debugInfo());
    }

    void readImage(const Varnel::ImagePtr &image)
    {
        use(image->isNull());
        use(image->url());
        use(image->title());
        use(image->link());
        use(image->description());
        use(image->width());
        use(image->height());
        use(image->debugInfo());
    }

    void readEnclosure(const Varnel::EnclosurePtr &enclosure)
    {
        use(enclosure->isNull());
        use(enclosure->url());
        use(enclosure->title());
        use(enclosure->type());
        use(enclosure->length());
        use(enclosure->duration());
        use(enclosure->debugInfo());
    }

    void readTyped(const QJsonObject &object) { use(QString::fromUtf8(QJsonDocument(object).toJson())); }

    void readMediaContents(const QList<Varnel::MediaContent> &contents)
    {
        for (const Varnel::MediaContent &content : contents) {
            const Varnel::MediaDetails effective = content.effectiveDetails();
            use(effective.title().text());
            use(effective.thumbnails().size());
            use(effective.credits().size());
            use(effective.isNull());
        }
    }

    void readItem(const Varnel::ItemPtr &item)
    {
        use(item->title());
        use(item->link());
        use(item->description());
        use(item->content());
        use(Varnel::dateTimeToString(item->datePublished()));
        use(Varnel::dateTimeToString(item->dateUpdated()));
        use(item->id());
        for (const Varnel::PersonPtr &person : item->authors())
            readPerson(person);
        use(item->language());
        for (const Varnel::EnclosurePtr &enclosure : item->enclosures())
            readEnclosure(enclosure);
        for (const Varnel::CategoryPtr &category : item->categories())
            readCategory(category);
        use(item->commentsCount());
        use(item->commentsLink());
        use(item->commentsFeed());
        use(item->commentPostUri());
        readProperties(item->additionalProperties());
        QJsonObject typed;
        addTypedValues(typed, item);
        readTyped(typed);
        const Varnel::MediaItem media = item->media();
        readMediaContents(media.contents());
        for (const Varnel::MediaGroup &group : media.groups())
            readMediaContents(group.contents());
        use(item->debugInfo());

        Varnel::SpecificItemVisitor visitor;
        if (const Varnel::SpecificItemPtr specific = item->specificItem())
            use(visitor.visit(specific.data()));
    }

    void readFeed(const Varnel::FeedPtr &feed)
    {
        for (const Varnel::ItemPtr &item : feed->items())
            readItem(item);
        for (const Varnel::CategoryPtr &category : feed->categories())
            readCategory(category);
        use(feed->title());
        use(feed->link());
        use(feed->description());
        readImage(feed->image());
        readImage(feed->icon());
        for (const Varnel::PersonPtr &person : feed->authors())
            readPerson(person);
        use(feed->language());
        use(feed->copyright());
        readProperties(feed->additionalProperties());
        QJsonObject typed;
        addTypedValues(typed, feed);
        readTyped(typed);
        use(feed->debugInfo());

        if (const Varnel::SpecificDocumentPtr document = feed->specificDocument()) {
            use(document->isValid());
            use(document->debugInfo());
            Varnel::DocumentVisitor visitor;
            use(visitor.visit(document.data()));
        }
    }

    size_t m_sum = 0;
};

} // namespace VarnelFuzz

#endif // VARNEL_FUZZ_FEEDWALKER_H
