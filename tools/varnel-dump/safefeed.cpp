#include "safefeed.h"

#include <varnel/core/personimpl.h>
#include <varnel/sanitize/safecontent.h>

using namespace Varnel;

namespace {

QList<PersonPtr> safePersons(const QList<PersonPtr> &persons)
{
    QList<PersonPtr> list;
    list.reserve(persons.size());
    for (const PersonPtr &person : persons) {
        if (person->isNull())
            list.append(person);
        else
            list.append(PersonPtr(new PersonImpl(safeHtml(*person), person->uri(), person->email(), person->baseUrl())));
    }
    return list;
}

class SafeItem : public Item
{
public:
    explicit SafeItem(const ItemPtr &item)
        : m_item(item)
    {
    }

    SpecificItemPtr specificItem() const override { return m_item->specificItem(); }
    QString title() const override { return safeHtml(*m_item, TitleField); }
    QString link() const override { return m_item->link(); }
    QString description() const override { return safeHtml(*m_item, DescriptionField); }
    QString content() const override { return safeHtml(*m_item, ContentField); }
    uint datePublished() const override { return m_item->datePublished(); }
    uint dateUpdated() const override { return m_item->dateUpdated(); }
    // The feed's own id, or the hash of the texts as the feed wrote them.
    QString id() const override { return m_item->id(); }
    QList<PersonPtr> authors() const override { return safePersons(m_item->authors()); }
    QString language() const override { return m_item->language(); }
    QList<EnclosurePtr> enclosures() const override { return m_item->enclosures(); }
    QList<CategoryPtr> categories() const override { return m_item->categories(); }
    int commentsCount() const override { return m_item->commentsCount(); }
    QString commentsLink() const override { return m_item->commentsLink(); }
    QString commentsFeed() const override { return m_item->commentsFeed(); }
    QString commentPostUri() const override { return m_item->commentPostUri(); }
    // The elements as written, markup and all: not shown as safe (the specific output has them).
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    QString baseUrl(Field field) const override { return m_item->baseUrl(field); }

private:
    ItemPtr m_item;
};

class SafeFeed : public Feed
{
public:
    explicit SafeFeed(const FeedPtr &feed)
        : m_feed(feed)
    {
    }

    SpecificDocumentPtr specificDocument() const override { return m_feed->specificDocument(); }
    QList<ItemPtr> items() const override
    {
        QList<ItemPtr> list;
        for (const ItemPtr &item : m_feed->items())
            list.append(ItemPtr(new SafeItem(item)));
        return list;
    }
    QList<CategoryPtr> categories() const override { return m_feed->categories(); }
    QString title() const override { return safeHtml(*m_feed, TitleField); }
    QString link() const override { return m_feed->link(); }
    QString description() const override { return safeHtml(*m_feed, DescriptionField); }
    ImagePtr image() const override { return m_feed->image(); }
    ImagePtr icon() const override { return m_feed->icon(); }
    QList<PersonPtr> authors() const override { return safePersons(m_feed->authors()); }
    QString language() const override { return m_feed->language(); }
    QString copyright() const override { return safeHtml(*m_feed, CopyrightField); }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    QString baseUrl(Field field) const override { return m_feed->baseUrl(field); }

private:
    FeedPtr m_feed;
};

} // namespace

FeedPtr safeFeed(const FeedPtr &feed)
{
    return FeedPtr(new SafeFeed(feed));
}
