#ifndef VARNEL_JSONFEED_ITEMJSONFEEDIMPL_P_H
#define VARNEL_JSONFEED_ITEMJSONFEEDIMPL_P_H

// Internal: not exported, not installed.

#include "item.h"

#include "../core/item.h"

#include <QDomDocument>

namespace Varnel {

/** The abstract Item on a JSON Feed item. Every accessor reads the item again. */
class ItemJSONFeedImpl : public Item
{
public:
    /** Presents @p item (a copy, with the feed's authors and language). */
    explicit ItemJSONFeedImpl(const JSONFeed::Item &item, const QString &documentUrl = QString());

    /** A new copy of the JSON Feed item on every call. */
    SpecificItemPtr specificItem() const override;
    /** The title, escaped to HTML. */
    QString title() const override;
    /** url; external_url when the item has no url of its own. */
    QString link() const override;
    /** The summary, escaped to HTML. */
    QString description() const override;
    /** content_html, trimmed, else content_text turned into HTML. */
    QString content() const override;
    /** date_published; date_modified when that is missing. */
    uint datePublished() const override;
    /** date_modified; date_published when that is missing. */
    uint dateUpdated() const override;
    /** The id; "hash:" and the MD5 of title, description, link and content when missing. */
    QString id() const override;
    /** authors, else author, else the feed's. */
    QList<PersonPtr> authors() const override;
    /** language, else the feed's. */
    QString language() const override;
    /** One enclosure per attachment. */
    QList<EnclosurePtr> enclosures() const override;
    /** One per string of tags, the tag as the term. */
    QList<CategoryPtr> categories() const override;
    /** Always -1: JSON Feed does not count comments. */
    int commentsCount() const override;
    /** Always empty. */
    QString commentsLink() const override;
    /** Always empty. */
    QString commentsFeed() const override;
    /** Always empty. */
    QString commentPostUri() const override;
    /** The item's extension members as DOM elements (see docs/guide.md). */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The document's URL: the format has no xml:base of its own. */
    QString baseUrl(Field field) const override;

private:
    JSONFeed::Item m_item;
    // Owns the extension elements: a node whose document is gone cannot be asked for its
    // ownerDocument(), so the document lives as long as this object.
    mutable QDomDocument m_extensionDocument;
    QString m_documentUrl;
};

} // namespace Varnel

#endif // VARNEL_JSONFEED_ITEMJSONFEEDIMPL_P_H
