#ifndef VARNEL_JSONFEED_FEEDJSONFEEDIMPL_P_H
#define VARNEL_JSONFEED_FEEDJSONFEEDIMPL_P_H

// Internal: not exported, not installed.

#include "../core/feed.h"

#include <QSharedPointer>

#include <QDomDocument>

namespace Varnel {

namespace JSONFeed { class Document; }

/** The abstract Feed on a JSON Feed document. Every accessor reads the document again. */
class FeedJSONFeedImpl : public Feed
{
public:
    /** Presents @p doc; a null pointer is replaced by an empty, invalid document. */
    explicit FeedJSONFeedImpl(QSharedPointer<JSONFeed::Document> doc);

    /** The held Document, the same object on every call. */
    SpecificDocumentPtr specificDocument() const override;
    /** One ItemJSONFeedImpl per item object. */
    QList<ItemPtr> items() const override;
    /** Always empty: JSON Feed has tags on items only. */
    QList<CategoryPtr> categories() const override;
    /** The title, escaped to HTML. */
    QString title() const override;
    /** home_page_url. */
    QString link() const override;
    /** The description, escaped to HTML. */
    QString description() const override;
    /** An image on the icon URL; null when that is empty. */
    ImagePtr image() const override;
    /** An image on the favicon URL; null when that is empty. */
    ImagePtr icon() const override;
    /** authors, else author. */
    QList<PersonPtr> authors() const override;
    /** language. */
    QString language() const override;
    /** Always empty: JSON Feed has no rights statement. */
    QString copyright() const override;
    /** The feed's extension members as DOM elements (see docs/guide.md). */
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The url of every hubs entry that has one. */
    QStringList hubUrls() const override;
    /** feed_url. */
    QString selfUrl() const override;

private:
    QSharedPointer<JSONFeed::Document> m_doc;
    // Owns the extension elements: a node whose document is gone cannot be asked for its
    // ownerDocument(), so the document lives as long as this object.
    mutable QDomDocument m_extensionDocument;
};

} // namespace Varnel

#endif // VARNEL_JSONFEED_FEEDJSONFEEDIMPL_P_H
