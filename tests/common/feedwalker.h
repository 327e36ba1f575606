#ifndef VARNEL_TESTS_COMMON_FEEDWALKER_H
#define VARNEL_TESTS_COMMON_FEEDWALKER_H

// The one "read every field" walker: the parse fuzz target, the fuzz regression test, the
// thread test and the benchmarks read a feed through it, so that a crash input replays
// through exactly the reads that found it and a benchmark times the reads applications make.
// The typed podcast and media values are read (with Everything) through varnel-dump's JSON
// of them, tools/varnel-dump/typedjson.cpp, which every program using the walker compiles in.

#include <cstddef>
#include <functional>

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

/** How many items, and how many of them had each field set, in one walk. */
struct FeedCensus
{
    qint64 items = 0;
    qint64 titles = 0;
    qint64 links = 0;
    qint64 contents = 0;
    qint64 ids = 0;
    qint64 dated = 0;
    qint64 authors = 0;
    qint64 categories = 0;
    qint64 enclosures = 0;
};

/**
 * Reads every field of a feed: its own, each item's with their enclosures, categories
 * and authors, image and icon, ids, dates and additional properties; with Everything
 * also every dump, the dates as text, the property elements' contents, the typed iTunes,
 * Media RSS and Podcasting 2.0 values (with what each media content inherits) and the
 * specific document and items through the base visitors. The model computes its values on each
 * call, so this is what runs the format code behind it. walk() returns a sum of the sizes
 * read, which keeps the calls from being optimised away.
 */
class FeedWalker
{
public:
    /** What a walk reads. */
    enum Depth {
        Values,     ///< the accessors that give values: not additionalProperties() nor the specific objects, which hand out DOM nodes
        Fields,     ///< every accessor of the abstract model, as an application reads it
        Everything  ///< the fields, every dump and the visitors too
    };

    explicit FeedWalker(Depth depth = Everything) : m_deep(depth == Everything), m_dom(depth != Values) { }

    /** Walks @p feed (nothing when null); the sum of the sizes read. */
    size_t walk(const Varnel::FeedPtr &feed)
    {
        m_sum = 0;
        m_census = FeedCensus();
        if (feed)
            readFeed(feed);
        return m_sum;
    }

    /** What the last walk saw. */
    const FeedCensus &census() const { return m_census; }

    /** Has @p reader read each item too, right after the walker read its fields. */
    void setItemReader(std::function<void(const Varnel::ItemPtr &)> reader) { m_itemReader = std::move(reader); }

private:
    void use(const QString &text) { m_sum += size_t(text.size()); }
    void use(qint64 value) { m_sum += size_t(value); }
    // A dump is built only on a deep walk: the argument is a call, and building a dump
    // that is thrown away would make a fields-only walk (the benchmarks' "full read") pay
    // for it.
    template<typename Dumpable>
    void useDump(const Dumpable &object)
    {
        if (m_deep)
            use(object->debugInfo());
    }

    void readProperties(const QMultiMap<QString, QDomElement> &properties)
    {
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            use(it.key());
            use(it.value().isNull());
            if (m_deep) {
                use(it.value().tagName());
                use(it.value().namespaceURI());
                use(it.value().text());
            }
        }
    }

    void readPerson(const Varnel::PersonPtr &person)
    {
        use(person->isNull());
        use(person->name());
        use(person->uri());
        use(person->email());
        if (m_deep) {
            use(person->debugInfo());
            use(*person == *person);
        }
    }

    void readCategory(const Varnel::CategoryPtr &category)
    {
        use(category->isNull());
        use(category->term());
        use(category->scheme());
        use(category->label());
        useDump(category);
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
        useDump(image);
    }

    void readEnclosure(const Varnel::EnclosurePtr &enclosure)
    {
        use(enclosure->isNull());
        use(enclosure->url());
        use(enclosure->title());
        use(enclosure->type());
        use(enclosure->length());
        use(enclosure->duration());
        useDump(enclosure);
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

    void readTypedValues(const Varnel::ItemPtr &item)
    {
        QJsonObject typed;
        addTypedValues(typed, item);
        readTyped(typed);
        const Varnel::MediaItem media = item->media();
        readMediaContents(media.contents());
        for (const Varnel::MediaGroup &group : media.groups())
            readMediaContents(group.contents());
    }

    void readItem(const Varnel::ItemPtr &item)
    {
        ++m_census.items;
        const QString title = item->title();
        const QString link = item->link();
        const QString content = item->content();
        const uint published = item->datePublished();
        const uint updated = item->dateUpdated();
        const QString id = item->id();
        use(title);
        use(link);
        use(item->description());
        use(content);
        if (m_deep) {
            use(Varnel::dateTimeToString(published));
            use(Varnel::dateTimeToString(updated));
        } else {
            use(published);
            use(updated);
        }
        use(id);
        const QList<Varnel::PersonPtr> authors = item->authors();
        for (const Varnel::PersonPtr &person : authors)
            readPerson(person);
        use(item->language());
        const QList<Varnel::EnclosurePtr> enclosures = item->enclosures();
        for (const Varnel::EnclosurePtr &enclosure : enclosures)
            readEnclosure(enclosure);
        const QList<Varnel::CategoryPtr> categories = item->categories();
        for (const Varnel::CategoryPtr &category : categories)
            readCategory(category);
        use(item->commentsCount());
        use(item->commentsLink());
        use(item->commentsFeed());
        use(item->commentPostUri());
        if (m_dom)
            readProperties(item->additionalProperties());
        if (m_deep)
            readTypedValues(item);
        useDump(item);

        if (m_dom) {
            const Varnel::SpecificItemPtr specific = item->specificItem();
            use(specific.isNull());
            if (m_deep && specific) {
                Varnel::SpecificItemVisitor visitor;
                use(visitor.visit(specific.data()));
            }
        }

        m_census.titles += !title.isEmpty();
        m_census.links += !link.isEmpty();
        m_census.contents += !content.isEmpty();
        m_census.ids += !id.isEmpty();
        m_census.dated += published != 0;
        m_census.authors += !authors.isEmpty();
        m_census.categories += !categories.isEmpty();
        m_census.enclosures += !enclosures.isEmpty();
    }

    void readFeed(const Varnel::FeedPtr &feed)
    {
        for (const Varnel::ItemPtr &item : feed->items()) {
            readItem(item);
            if (m_itemReader)
                m_itemReader(item);
        }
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
        if (m_dom)
            readProperties(feed->additionalProperties());
        if (m_deep) {
            QJsonObject typed;
            addTypedValues(typed, feed);
            readTyped(typed);
        }
        useDump(feed);

        if (m_dom) {
            const Varnel::SpecificDocumentPtr document = feed->specificDocument();
            use(document.isNull());
            if (m_deep && document) {
                use(document->isValid());
                use(document->debugInfo());
                Varnel::DocumentVisitor visitor;
                use(visitor.visit(document.data()));
            }
        }
    }

    const bool m_deep;
    const bool m_dom;
    size_t m_sum = 0;
    FeedCensus m_census;
    std::function<void(const Varnel::ItemPtr &)> m_itemReader;
};

} // namespace VarnelFuzz

#endif // VARNEL_TESTS_COMMON_FEEDWALKER_H
