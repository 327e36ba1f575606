#ifndef VARNEL_RSS2_DOCUMENT_H
#define VARNEL_RSS2_DOCUMENT_H

#include "../core/elementwrapper.h"
#include "../core/specificdocument.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class QDomDocument;
class QDomElement;

namespace Varnel {

class DocumentVisitor;

namespace RSS2 {

class Category;
class Cloud;
class Image;
class Item;
class TextInput;

/**
 * An RSS 0.91-0.94 or 2.0 document: a view on its channel element. Every accessor reads
 * the channel's direct children on each call; only elements in no namespace count as
 * RSS elements. Copies, and the items handed out, share the element and the record of
 * how this feed writes its item titles and descriptions.
 */
class VARNEL_EXPORT Document : public SpecificDocument, public ElementWrapper
{
public:
    /**
     * The document for the channel of @p document's rss element. Neither name's prefix
     * nor namespace is looked at; an invalid document when either element is missing.
     */
    static Document fromDomDocument(const QDomDocument &document);

    /** Wraps a channel element; a null element makes an invalid document. */
    explicit Document(const QDomElement &element);
    /** A copy that shares the channel element and the item format record with @p other. */
    Document(const Document &other);
    ~Document() override;
    /** Makes this document share @p other's channel element and item format record. */
    Document &operator=(const Document &other);

    /** Calls visitor->visitRSS2Document(this) and returns its result. */
    bool accept(DocumentVisitor *visitor) override;

    /** True when there is a channel element. */
    bool isValid() const override;

    /** The trimmed text of title, as written; a null string when absent. */
    QString title() const;

    /** The trimmed text of link (the channel's web site); a null string when absent. */
    QString link() const;

    /** The text of description as HTML (plain text is escaped); a null string when absent. */
    QString description() const;

    /** The text of language, else of dc:language; a null string when neither is there. */
    QString language() const;

    /** The text of copyright, else of dc:rights; a null string when neither is there. */
    QString copyright() const;

    /** The text of managingEditor, as written; a null string when absent. */
    QString managingEditor() const;

    /** The text of webMaster, as written; a null string when absent. */
    QString webMaster() const;

    /**
     * pubDate as seconds since the epoch (UTC); dc:date only when there is no pubDate
     * element at all. 0 when not set or not parseable.
     */
    uint pubDate() const;

    /** lastBuildDate as seconds since the epoch (UTC); 0 when not set or not parseable. */
    uint lastBuildDate() const;

    /** The channel's category elements in document order; empty when none. */
    QList<Category> categories() const;

    /** The first cloud element; a null cloud when there is none. */
    Cloud cloud() const;

    /** The first image element; a null image when there is none. */
    Image image() const;

    /** The first textInput element, else the first textinput; null when neither is there. */
    TextInput textInput() const;

    /**
     * The items in document order, built anew on each call; all items of one call share
     * one copy of this document. Empty when none.
     */
    QList<Item> items() const;

    /**
     * The channel's child elements that no accessor of this class stands for, in document
     * order. Channel category elements and every namespaced element except dc:language,
     * dc:rights and dc:date are among them.
     */
    QList<QDomElement> unhandledElements() const;

    /**
     * How this feed writes item titles: @p isCDATA when the first item's title is a CDATA
     * section, @p containsMarkup when the first ten titles together contain markup.
     * Computed once per parsed document. Null pointers are skipped; with no items the
     * outputs are left untouched.
     */
    void itemTitleFormat(bool *isCDATA, bool *containsMarkup) const;

    /** The same as itemTitleFormat() for item descriptions. */
    void itemDescriptionFormat(bool *isCDATA, bool *containsMarkup) const;

    /** A text dump of the channel, its elements and its items, for diagnostics. */
    QString debugInfo() const override;

private:
    friend class Item;

    // The channel link that relative item links are resolved against, read once per document.
    QString itemLinkBase() const;

    struct ItemFormatCache;
    QSharedPointer<ItemFormatCache> m_formatCache;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_DOCUMENT_H
