/*
 * Thin views over parsed elements: most accessors pass the object itself to a rule function when
 * called, so values are worked out on demand. A TreeDocument comes first, made from the channel
 * element and its source; its items() then makes the TreeItems, which share one copy of that
 * document and ask it for whatever depends on the channel, such as the base for links. Ownership
 * runs one way, from item to document, so no cycle keeps them alive.
 */
#ifndef VARNEL_RSS2_TREEMODEL_P_H
#define VARNEL_RSS2_TREEMODEL_P_H

// Internal: the RSS 2 classes over the element tree of the streaming read, with the
// accessors of Document, Item, Category, Enclosure and Image that the mapping uses, read
// by the same rules (rules_p.h). Not installed.

#include "rules_p.h"

#include "../core/treeelement_p.h"

#include <QList>
#include <QString>

#include <memory>

namespace Varnel {
namespace RSS2 {
namespace impl {

// Declared ahead because TreeDocument::items() names it in its return type before the class is
// defined.
class TreeItem;

using Varnel::impl::TreeElement;
using Varnel::impl::TreeSource;
using Varnel::impl::TreeSourcePtr;

class TreeCategory : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString category() const { return categoryTerm(*this); }
    QString domain() const { return categoryDomain(*this); }
};

class TreeEnclosure : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString url() const { return attribute(QStringLiteral("url")); }
    QString type() const { return attribute(QStringLiteral("type")); }
    int length() const { return enclosureLength(*this); }
};

// Reads its values from child elements, where TreeEnclosure reads attributes of the element
// itself.
class TreeImage : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString url() const { return plainText(*this, QStringLiteral("url")); }
    QString title() const { return plainText(*this, QStringLiteral("title")); }
    QString link() const { return plainText(*this, QStringLiteral("link")); }
    QString description() const { return plainText(*this, QStringLiteral("description")); }
    uint width() const { return imageDimension(*this, QStringLiteral("width"), DefaultImageWidth); }
    uint height() const { return imageDimension(*this, QStringLiteral("height"), DefaultImageHeight); }
};

/** The channel: Document's accessors over the tree. */
class TreeDocument : public TreeElement
{
public:
    // Starts a fresh format record; copying a document shares that record instead of making
    // another.
    TreeDocument(const Varnel::impl::XmlElement &channel, const TreeSourcePtr &source, const QString &documentUrl)
        : TreeElement(channel, source)
        , m_format(std::make_shared<ChannelFormat>())
        , m_documentUrl(documentUrl)
    {
    }

    QString documentUrl() const { return m_documentUrl; }
    QString title() const { return channelTitle(*this); }
    QString link() const { return channelLink(*this); }
    QString description() const { return channelDescription(*this); }
    QString language() const { return channelLanguage(*this); }
    QString copyright() const { return channelCopyright(*this); }
    QString managingEditor() const { return channelManagingEditor(*this); }
    QList<TreeCategory> categories() const;
    TreeImage image() const { return TreeImage(plainChild(*this, QStringLiteral("image")), source()); }
    /** The items, each knowing its place among them. */
    QList<TreeItem> items() const;

    // Asks about the items as a group, so it starts from the channel element; the answer comes
    // back through the two pointers. Title and description each have their own slot in m_format.
    void itemTitleFormat(bool *isCDATA, bool *containsMarkup) const
    {
        readItemFormat(element(), QStringLiteral("title"), m_format->title, isCDATA, containsMarkup);
    }
    void itemDescriptionFormat(bool *isCDATA, bool *containsMarkup) const
    {
        readItemFormat(element(), QStringLiteral("description"), m_format->description, isCDATA, containsMarkup);
    }
    QString itemLinkBase() const { return itemLinkBaseOf(*this, *m_format); }

private:
    // Shared by all copies of the document, including the one its items hold. The const accessors
    // can still pass it on as writable, since constness stops at the pointer.
    std::shared_ptr<ChannelFormat> m_format;
    QString m_documentUrl;
};

/** An item: Item's accessors over the tree. */
class TreeItem : public TreeElement
{
public:
    // The document must not be null: its source is read here at once, and the accessors use it
    // unchecked.
    TreeItem(const Varnel::impl::XmlElement &item, const std::shared_ptr<const TreeDocument> &document,
             qsizetype index)
        : TreeElement(item, document->source())
        , m_document(document)
        , m_index(index)
    {
    }

    /** The item's place among the channel's items. */
    qsizetype index() const { return m_index; }

    QString title() const { return itemTitle(*this, m_document.get()); }
    QString link() const
    {
        // The base is passed as a function, so it is worked out only if itemLink calls it. The raw
        // pointer is good for the call because m_document keeps the channel alive.
        const TreeDocument *document = m_document.get();
        return itemLink(*this, [document] { return document->itemLinkBase(); });
    }
    QString description() const { return itemDescription(*this, m_document.get()); }
    QString content() const { return itemContent(*this); }
    QString comments() const { return itemComments(*this); }
    QString guid() const { return itemGuid(*this); }
    bool guidIsPermaLink() const { return itemGuidIsPermaLink(*this); }
    uint pubDate() const { return itemPubDate(*this, m_date); }
    QList<TreeCategory> categories() const;
    QList<TreeEnclosure> enclosures() const;

private:
    std::shared_ptr<const TreeDocument> m_document;
    qsizetype m_index;
    // Mutable so that pubDate(), which is const, can hand it to itemPubDate as writable.
    mutable DateMemo m_date;
};

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_TREEMODEL_P_H
