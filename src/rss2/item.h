#ifndef VARNEL_RSS2_ITEM_H
#define VARNEL_RSS2_ITEM_H

#include "../core/elementwrapper.h"
#include "../core/specificitem.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomElement;

namespace Varnel {

class SpecificItemVisitor;

namespace RSS2 {

class Category;
class Document;
class Enclosure;
class Source;

/**
 * One item of an RSS 2 channel. Accessors read the item's direct children on each call;
 * only elements in no namespace count as RSS elements. The item keeps the document it
 * came from, which supplies the base for relative links and the feed-wide title and
 * description format. Copies share the element and the document.
 */
class VARNEL_EXPORT Item : public ElementWrapper, public SpecificItem
{
public:
    /** Wraps an item element of @p document; without a document texts stay raw. */
    explicit Item(const QDomElement &element,
                  const QSharedPointer<Document> &document = QSharedPointer<Document>());
    /** A copy that shares the element and the document with @p other. */
    Item(const Item &other);
    ~Item() override;
    /** Makes this item share @p other's element and document. */
    Item &operator=(const Item &other);

    /** Calls visitor->visitRSS2Item(this) and returns its result. */
    bool accept(SpecificItemVisitor *visitor) override;

    /**
     * The trimmed text of title, as written, child elements written as markup; a null
     * string when absent.
     */
    QString rawTitle() const;

    /**
     * The title as HTML, treated the way the feed writes its titles (see
     * Document::itemTitleFormat()); a null string when absent.
     */
    QString title() const;

    /**
     * The text of link; a relative link is resolved as a browser resolves it against the
     * xml:base in scope, else the channel link, when that base is absolute, and kept as
     * written otherwise. A null string when the element is absent or empty.
     */
    QString link() const;

    /**
     * The trimmed text of description, as written, child elements written as markup; a
     * null string when absent.
     */
    QString rawDescription() const;

    /**
     * The description as HTML, treated the way the feed writes its descriptions (see
     * Document::itemDescriptionFormat()); a null string when absent.
     */
    QString description() const;

    /**
     * The full content: the trimmed text of content:encoded, else the markup inside an
     * XHTML body, else inside an XHTML div. Never the description; a null string when none.
     */
    QString content() const;

    /** The text of author, else of dc:creator; a null string when neither is there. */
    QString author() const;

    /** The text of comments (the URL of the comment page); a null string when absent. */
    QString comments() const;

    /** The text of guid; a null string when absent. */
    QString guid() const;

    /**
     * False only when the guid's isPermaLink attribute is exactly "false"; true without a
     * guid or attribute.
     */
    bool guidIsPermaLink() const;

    /**
     * pubDate as seconds since the epoch (UTC); dc:date only when there is no pubDate
     * element at all. 0 when not set or not parseable.
     */
    uint pubDate() const;

    /** The item's category elements in document order; empty when none. */
    QList<Category> categories() const;

    /** The item's enclosure elements in document order; empty when none. */
    QList<Enclosure> enclosures() const;

    /** The first source element; a null source when there is none. */
    Source source() const;

    /**
     * The item's child elements that are not among the RSS elements this class reads
     * directly, in document order. category, enclosure and every namespaced element
     * except dc:date are among them.
     */
    QList<QDomElement> unhandledElements() const;

    /** A text dump of the item, for diagnostics. */
    QString debugInfo() const;

private:
    class Private;
    QSharedPointer<Private> d;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_ITEM_H
