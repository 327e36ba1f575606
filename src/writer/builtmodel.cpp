// The abstract model of a feed an application built: values, read as they were set.

#include "builtmodel_p.h"

#include "../core/md5_p.h"
#include "../core/personimpl.h"
#include "../core/specificdocument.h"
#include "../core/specificitem.h"
#include "../core/typedreaders_p.h"

namespace Varnel {
namespace {

// A built feed has no format behind it; no visitor has a kind for it.
class BuiltDocument : public SpecificDocument
{
public:
    // The visitor is not called at all, so code that collects values through one, as writeAtom
    // does for the id and update time, keeps its defaults.
    bool accept(DocumentVisitor *) override { return false; }
    bool isValid() const override { return true; }
    QString debugInfo() const override { return QString(); }
};

// The counterpart of BuiltDocument for single items: it exists so that specificItem() has an
// object to return, and it turns visitors away.
class BuiltSpecificItem : public SpecificItem
{
public:
    bool accept(SpecificItemVisitor *) override { return false; }
};

// Keeps its own copy of the values, so it stays usable after the item or feed that made it is
// gone. It is not null even when the term is empty, which is why a writer that needs a term has to
// test for one.
class BuiltCategoryImpl : public Category
{
public:
    explicit BuiltCategoryImpl(const BuiltCategory &c) : m(c) {}
    bool isNull() const override { return false; }
    QString term() const override { return m.term; }
    QString scheme() const override { return m.scheme; }
    QString label() const override { return m.label; }

private:
    BuiltCategory m;
};

class BuiltEnclosureImpl : public Enclosure
{
public:
    explicit BuiltEnclosureImpl(const BuiltEnclosure &e) : m(e) {}
    // The URL alone decides. An enclosure with a type, length or title but no URL counts as null,
    // though its other values can still be read.
    bool isNull() const override { return m.url.isEmpty(); }
    QString url() const override { return m.url; }
    QString title() const override { return m.title; }
    QString type() const override { return m.type; }
    int length() const override { return m.length; }
    uint duration() const override { return m.duration; }

private:
    BuiltEnclosure m;
};

class BuiltImageImpl : public Image
{
public:
    explicit BuiltImageImpl(const BuiltImage &i) : m(i) {}
    // A title or size without a URL does not make an image, so writeAtom passes over it without a
    // report. BuiltFeed::icon() relies on the same rule for an unset icon.
    bool isNull() const override { return m.url.isEmpty(); }
    QString url() const override { return m.url; }
    QString title() const override { return m.title; }
    QString link() const override { return m.link; }
    QString description() const override { return m.description; }
    uint width() const override { return m.width; }
    uint height() const override { return m.height; }

private:
    BuiltImage m;
};

// Makes new objects on each call and keeps the order of the list. The callers own them through the
// shared pointers, so no pointer stays the same between two calls.
QList<PersonPtr> persons(const QList<BuiltPerson> &list)
{
    QList<PersonPtr> result;
    result.reserve(list.size());
    for (const BuiltPerson &p : list)
        result.append(PersonPtr(new PersonImpl(p.name, p.uri, p.email)));
    return result;
}

// BuiltItem and BuiltFeed have members called categories() that hide this function, so they have
// to call it as Varnel::categories. Without the qualifier the name would find the member, which
// takes no arguments.
QList<CategoryPtr> categories(const QList<BuiltCategory> &list)
{
    QList<CategoryPtr> result;
    result.reserve(list.size());
    for (const BuiltCategory &c : list)
        result.append(CategoryPtr(new BuiltCategoryImpl(c)));
    return result;
}

class BuiltItem : public Item
{
public:
    // The contents' effective details are derived as a reader derives them, the feed's
    // @p channelMedia last: written and read back, the item's media come out the same.
    BuiltItem(const ItemValues &data, const MediaDetails &channelMedia) : m(data)
    {
        // Works on the item's own copy, so the values in the builder stay as they were set. Media
        // that is null is left alone, so the channel's details do not by themselves give an item
        // media.
        if (!m.media.isNull())
            impl::applyMediaInheritance(m.media, channelMedia);
    }
    SpecificItemPtr specificItem() const override { return SpecificItemPtr(new BuiltSpecificItem); }
    QString title() const override { return m.title; }
    QString link() const override { return m.link; }
    QString description() const override { return m.description; }
    QString content() const override { return m.content; }
    uint datePublished() const override { return m.datePublished; }
    uint dateUpdated() const override { return m.dateUpdated; }
    // With title A, no description, link L and content C, the digest is taken of ALC and the id is
    // hash: followed by its hex form. The order of the four parts matters, as another order would
    // give other ids for the same item.
    QString id() const override
    {
        if (!m.id.isEmpty())
            return m.id;
        // The same derivation as for parsed items, so a built item keeps its id when it
        // is written without one and read back.
        return QStringLiteral("hash:%1").arg(md5HexDigest(m.title + m.description + m.link + m.content));
    }
    QList<PersonPtr> authors() const override { return persons(m.authors); }
    QString language() const override { return m.language; }
    QList<EnclosurePtr> enclosures() const override
    {
        QList<EnclosurePtr> result;
        for (const BuiltEnclosure &e : m.enclosures)
            result.append(EnclosurePtr(new BuiltEnclosureImpl(e)));
        return result;
    }
    QList<CategoryPtr> categories() const override { return Varnel::categories(m.categories); }
    int commentsCount() const override { return m.commentsCount; }
    QString commentsLink() const override { return m.commentsLink; }
    QString commentsFeed() const override { return m.commentsFeed; }
    QString commentPostUri() const override { return m.commentPostUri; }
    // There are no XML elements behind a built item. Its module values are reached through
    // itunes(), media() and podcast() instead.
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    ItunesItem itunes() const override { return m.itunes; }
    MediaItem media() const override { return m.media; }
    PodcastItem podcast() const override { return m.podcast; }

private:
    ItemValues m;
};

// Answers from a full copy of the builder's data. The document is made once and shared by all
// calls of specificDocument(), whereas items, persons, categories and images are made anew each
// time they are asked for.
class BuiltFeed : public Feed
{
public:
    explicit BuiltFeed(const FeedBuilderData &data) : m(data), m_document(new BuiltDocument) {}
    SpecificDocumentPtr specificDocument() const override { return m_document; }
    // Each call builds all the items again and repeats the media inheritance, so a caller should
    // fetch the list once and keep it, as writeAtom does.
    QList<ItemPtr> items() const override
    {
        QList<ItemPtr> result;
        result.reserve(m.items.size());
        for (const ItemValues &item : m.items)
            result.append(ItemPtr(new BuiltItem(item, m.media)));
        return result;
    }
    QList<CategoryPtr> categories() const override { return Varnel::categories(m.categories); }
    QString title() const override { return m.title; }
    QString link() const override { return m.link; }
    QString description() const override { return m.description; }
    ImagePtr image() const override { return ImagePtr(new BuiltImageImpl(m.image)); }
    // An unset icon gives an image with an empty URL, which reports itself as null. Callers
    // therefore get an object to ask and not a null pointer.
    ImagePtr icon() const override
    {
        BuiltImage icon;
        icon.url = m.iconUrl;
        return ImagePtr(new BuiltImageImpl(icon));
    }
    QList<PersonPtr> authors() const override { return persons(m.authors); }
    QString language() const override { return m.language; }
    QString copyright() const override { return m.copyright; }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    ItunesFeed itunes() const override { return m.itunes; }
    MediaDetails media() const override { return m.media; }
    PodcastFeed podcast() const override { return m.podcast; }
    QStringList hubUrls() const override { return m.hubUrls; }
    QString selfUrl() const override { return m.selfUrl; }

private:
    FeedBuilderData m;
    SpecificDocumentPtr m_document;
};

} // namespace

// Tests the type of the document, not of the feed. BuiltDocument is local to this file and only
// BuiltFeed creates it, so no parsed feed can match. A feed whose document pointer is null gives
// false.
bool impl::isBuiltFeed(const Feed &feed)
{
    return dynamic_cast<const BuiltDocument *>(feed.specificDocument().data()) != nullptr;
}

FeedPtr impl::builtFeed(const FeedBuilderData &data)
{
    return FeedPtr(new BuiltFeed(data));
}

// No feed is known here, so empty channel details are passed and the item has nothing to inherit.
// The same values inside a built feed can therefore show fuller media details.
ItemPtr impl::builtItem(const ItemValues &data)
{
    return ItemPtr(new BuiltItem(data, MediaDetails()));
}

} // namespace Varnel
