#ifndef VARNEL_RSS2_FEEDRSS2IMPL_H
#define VARNEL_RSS2_FEEDRSS2IMPL_H

// Internal: not exported, not installed.

#include "../core/feed.h"

#include <QSharedPointer>

namespace Varnel {

namespace RSS2 { class Document; }

/** A Feed computed on each call from an RSS 2 channel document. */
class FeedRSS2Impl : public Feed
{
public:
    /** Wraps @p doc and keeps it alive. */
    explicit FeedRSS2Impl(const QSharedPointer<RSS2::Document> &doc);

    SpecificDocumentPtr specificDocument() const override;
    QList<ItemPtr> items() const override;
    QList<CategoryPtr> categories() const override;
    QString title() const override;
    QString link() const override;
    QString description() const override;
    ImagePtr image() const override;
    /** Always a null image: RSS 2 has no icon. */
    ImagePtr icon() const override;
    /** Always empty: managingEditor and webMaster are addresses, not authors. */
    QList<PersonPtr> authors() const override;
    QString language() const override;
    QString copyright() const override;
    QMultiMap<QString, QDomElement> additionalProperties() const override;
    /** The xml:base in scope of the title, description or copyright element, resolved against the document's URL. */
    QString baseUrl(Field field) const override;

private:
    QSharedPointer<RSS2::Document> m_doc;
};

} // namespace Varnel

#endif // VARNEL_RSS2_FEEDRSS2IMPL_H
