/*
 * Wraps a parsed feed in objects of the same interfaces that filter texts and links on the way
 * out. safeFeed() builds the outer wrapper; its accessors wrap items, images and enclosures and
 * rebuild persons whenever they are called, so nothing is converted up front or cached here. HTML
 * fields go through safeHtml() and links through safeUrl(), while plain values are forwarded. Code
 * that prints a feed can therefore take the wrapper without knowing of it.
 */
#include "safefeed.h"

#include <varnel/core/enclosure.h>
#include <varnel/core/image.h>
#include <varnel/core/personimpl.h>
#include <varnel/sanitize/htmlsanitizer.h>
#include <varnel/sanitize/safecontent.h>

using namespace Varnel;

namespace {

// Links shown outside HTML are followed all the same: only http, https and mailto ones
// (and relative references) are printed.
QString safeUrl(const QString &url)
{
    // A null result for a link that was not null means the link was refused. It becomes an empty
    // but non-null string, while a null input stays null, so a refused link can still be told from
    // one that was not there.
    const QString kept = HtmlSanitizer::sanitizeUrl(url);
    return kept.isNull() && !url.isNull() ? QString(QLatin1String("")) : kept;
}

// Holds the original enclosure and filters its URL anew at each call; the other values are
// forwarded unchanged.
class SafeEnclosure : public Enclosure
{
public:
    explicit SafeEnclosure(const EnclosurePtr &enclosure)
        : m_enclosure(enclosure)
    {
    }

    bool isNull() const override { return m_enclosure->isNull(); }
    QString url() const override { return safeUrl(m_enclosure->url()); }
    QString title() const override { return m_enclosure->title(); }
    QString type() const override { return m_enclosure->type(); }
    int length() const override { return m_enclosure->length(); }
    uint duration() const override { return m_enclosure->duration(); }

private:
    EnclosurePtr m_enclosure;
};

// Filters both addresses of an image, its own and the one it links to. isNull() is forwarded, so
// an absent image still counts as absent once wrapped.
class SafeImage : public Image
{
public:
    explicit SafeImage(const ImagePtr &image)
        : m_image(image)
    {
    }

    bool isNull() const override { return m_image->isNull(); }
    QString url() const override { return safeUrl(m_image->url()); }
    QString title() const override { return m_image->title(); }
    QString link() const override { return safeUrl(m_image->link()); }
    QString description() const override { return m_image->description(); }
    uint width() const override { return m_image->width(); }
    uint height() const override { return m_image->height(); }

private:
    ImagePtr m_image;
};

QList<EnclosurePtr> safeEnclosures(const QList<EnclosurePtr> &enclosures)
{
    QList<EnclosurePtr> list;
    list.reserve(enclosures.size());
    for (const EnclosurePtr &enclosure : enclosures)
        list.append(EnclosurePtr(new SafeEnclosure(enclosure)));
    return list;
}

QList<PersonPtr> safePersons(const QList<PersonPtr> &persons)
{
    QList<PersonPtr> list;
    list.reserve(persons.size());
    for (const PersonPtr &person : persons) {
        // A null person is passed on as it is, so the result has the same length and order as the
        // input. Any other is copied into a new PersonImpl with a sanitised name and a filtered
        // URI, and its email and base URL as they were.
        if (person->isNull())
            list.append(person);
        else
            list.append(PersonPtr(new PersonImpl(safeHtml(*person), safeUrl(person->uri()), person->email(),
                                                 person->baseUrl())));
    }
    return list;
}

// Presents one item with its three HTML fields and its links filtered. safeHtml() is given the
// item and a field rather than a bare string, so it can ask the item itself for what belongs to
// that field.
class SafeItem : public Item
{
public:
    explicit SafeItem(const ItemPtr &item)
        : m_item(item)
    {
    }

    SpecificItemPtr specificItem() const override { return m_item->specificItem(); }
    QString title() const override { return safeHtml(*m_item, TitleField); }
    QString link() const override { return safeUrl(m_item->link()); }
    QString description() const override { return safeHtml(*m_item, DescriptionField); }
    QString content() const override { return safeHtml(*m_item, ContentField); }
    uint datePublished() const override { return m_item->datePublished(); }
    uint dateUpdated() const override { return m_item->dateUpdated(); }
    // The feed's own id, or the hash of the texts as the feed wrote them.
    QString id() const override { return m_item->id(); }
    QList<PersonPtr> authors() const override { return safePersons(m_item->authors()); }
    QString language() const override { return m_item->language(); }
    QList<EnclosurePtr> enclosures() const override { return safeEnclosures(m_item->enclosures()); }
    QList<CategoryPtr> categories() const override { return m_item->categories(); }
    int commentsCount() const override { return m_item->commentsCount(); }
    QString commentsLink() const override { return safeUrl(m_item->commentsLink()); }
    QString commentsFeed() const override { return safeUrl(m_item->commentsFeed()); }
    QString commentPostUri() const override { return safeUrl(m_item->commentPostUri()); }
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
        // New wrappers are made at each call, so two calls give different pointers for the same
        // item. Don't compare items by pointer.
        QList<ItemPtr> list;
        for (const ItemPtr &item : m_feed->items())
            list.append(ItemPtr(new SafeItem(item)));
        return list;
    }
    QList<CategoryPtr> categories() const override { return m_feed->categories(); }
    QString title() const override { return safeHtml(*m_feed, TitleField); }
    QString link() const override { return safeUrl(m_feed->link()); }
    QString description() const override { return safeHtml(*m_feed, DescriptionField); }
    // No test for an absent image is needed before wrapping, since callers ask the wrapper's
    // isNull() and get the original's answer.
    ImagePtr image() const override { return ImagePtr(new SafeImage(m_feed->image())); }
    ImagePtr icon() const override { return ImagePtr(new SafeImage(m_feed->icon())); }
    QList<PersonPtr> authors() const override { return safePersons(m_feed->authors()); }
    QString language() const override { return m_feed->language(); }
    QString copyright() const override { return safeHtml(*m_feed, CopyrightField); }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    QString baseUrl(Field field) const override { return m_feed->baseUrl(field); }

private:
    FeedPtr m_feed;
};

} // namespace

// The wrapper keeps its own FeedPtr to the original and reads from it on demand. A field is
// sanitised when it is asked for, and again if it is asked for twice.
FeedPtr safeFeed(const FeedPtr &feed)
{
    return FeedPtr(new SafeFeed(feed));
}
