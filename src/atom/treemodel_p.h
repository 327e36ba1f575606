/*
 * Gives typed, read-only access to the Atom elements of a tree. TreeFeedDocument::entries() is the
 * way down: it wraps each entry element and hands it the feed's authors and its position, and the
 * entry in turn wraps its own persons, categories and content. Each wrapper made here is given its
 * parent's source() along with its element. Apart from the values passed to the constructors,
 * nothing is stored: an accessor reads the element again at each call, so keep a result that is
 * needed repeatedly.
 */
#ifndef VARNEL_ATOM_TREEMODEL_P_H
#define VARNEL_ATOM_TREEMODEL_P_H

// Internal: the Atom 1.0 classes over the element tree of the streaming read, with the
// accessors of FeedDocument, Entry, Source, Person, Link, Category and Content that the
// mapping uses, read by the same rules (rules_p.h). Not installed.

#include "rules_p.h"

#include "../core/treeelement_p.h"

#include <QList>
#include <QString>

#include <memory>

namespace Varnel {
namespace Atom {
namespace impl {

using Varnel::impl::TreeElement;
using Varnel::impl::TreeSource;
using Varnel::impl::TreeSourcePtr;

using Varnel::impl::wrapAllOn;

class TreePerson : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString name() const { return atomChildText(*this, QStringLiteral("name")); }
    QString uri() const { return personUri(*this); }
    QString email() const { return atomChildText(*this, QStringLiteral("email")); }
};

class TreeLink : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString href() const { return linkHref(*this); }
    // Passes the bare element, not the wrapper, because alternateLinkOf() applies the same rule to
    // elements it has not wrapped.
    QString rel() const { return linkRelationOf(element()); }
    QString type() const { return attribute(QStringLiteral("type")); }
    QString title() const { return attribute(QStringLiteral("title")); }
    // The whole attribute must be an unsigned decimal number: "1200" gives 1200, while "1200
    // bytes" and "-1" give 0, the same as a missing length.
    uint length() const { return linkLength(*this); }
};

class TreeCategory : public TreeElement
{
public:
    using TreeElement::TreeElement;
    QString term() const { return attribute(QStringLiteral("term")); }
    QString scheme() const { return attribute(QStringLiteral("scheme")); }
    QString label() const { return attribute(QStringLiteral("label")); }
};

class TreeContent : public TreeElement
{
public:
    using TreeElement::TreeElement;
    // The resolved src takes part in the choice beside the type, so changing how contentSrc()
    // treats a missing src can change the format of inline content too.
    Content::Format format() const { return Content::mapTypeToFormat(attribute(QStringLiteral("type")), contentSrc(*this)); }
    // Works out the format anew, then converts by it; Binary ends in a null string, so an empty
    // result does not prove that the element is empty.
    QString asString() const { return contentAsString(*this, format()); }
};

/** The authors of a feed element or of an entry's source. */
inline QList<TreePerson> treeAuthors(const TreeElement &parent)
{
    return wrapAllOn<TreePerson>(parent.elementsByTagNameNS(atom1Namespace(), QStringLiteral("author")), parent.source());
}

/** An entry: Entry's accessors over the tree. */
class TreeEntry : public TreeElement
{
public:
    TreeEntry(const Varnel::impl::XmlElement &entry, const TreeSourcePtr &source, const QList<TreePerson> &feedAuthors,
              qsizetype index)
        : TreeElement(entry, source)
        , m_feedAuthors(feedAuthors)
        , m_index(index)
    {
    }

    /** The entry's place among the feed's entries. */
    qsizetype index() const { return m_index; }

    QString id() const { return atomChildText(*this, QStringLiteral("id")); }
    // A title without a type attribute is read as "text": trimmed, then escaped, so that it can be
    // used as HTML like the other two types.
    QString title() const { return atomTextOf(*this, QStringLiteral("title")); }
    QString summary() const { return atomTextOf(*this, QStringLiteral("summary")); }
    uint published() const { return atomDate(*this, QStringLiteral("published")); }
    uint updated() const { return atomDate(*this, QStringLiteral("updated")); }
    TreeContent content() const
    {
        return TreeContent(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("content")), source());
    }
    QList<TreePerson> authors() const
    {
        // The three lists are alternatives and are not merged: an entry with no author of its own
        // whose source names two gets those two, even when the feed names a third.
        return entryAuthorsOf(
            treeAuthors(*this),
            [this] {
                // Put in a lambda so that the source element is looked up only if the entry has no
                // author. Capturing this is sound because entryAuthorsOf() calls it before
                // authors() returns and does not keep it.
                return treeAuthors(TreeElement(firstElementByTagNameNS(atom1Namespace(), QStringLiteral("source")), source()));
            },
            m_feedAuthors);
    }
    QList<TreePerson> contributors() const
    {
        return wrapAllOn<TreePerson>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("contributor")), source());
    }
    QList<TreeCategory> categories() const
    {
        return wrapAllOn<TreeCategory>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("category")), source());
    }

private:
    // The last fallback of authors(). QList shares its data between copies, so holding the list in
    // each entry does not duplicate the persons.
    QList<TreePerson> m_feedAuthors;
    qsizetype m_index;
};

/** The feed element: FeedDocument's accessors over the tree. */
class TreeFeedDocument : public TreeElement
{
public:
    TreeFeedDocument(const Varnel::impl::XmlElement &feed, const TreeSourcePtr &source, const QString &documentUrl)
        : TreeElement(feed, source)
        , m_documentUrl(documentUrl)
    {
    }

    QString documentUrl() const { return m_documentUrl; }
    QString title() const { return atomTextOf(*this, QStringLiteral("title")); }
    QString subtitle() const { return atomTextOf(*this, QStringLiteral("subtitle")); }
    QString rights() const { return atomTextOf(*this, QStringLiteral("rights")); }
    // The path is tested for emptiness before it is resolved; otherwise a feed without an icon
    // could report its base URL as one.
    QString icon() const { return feedIcon(*this); }
    QString logo() const { return feedLogo(*this); }
    QList<TreePerson> authors() const { return treeAuthors(*this); }
    QList<TreePerson> contributors() const
    {
        return wrapAllOn<TreePerson>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("contributor")), source());
    }
    QList<TreeCategory> categories() const
    {
        return wrapAllOn<TreeCategory>(elementsByTagNameNS(atom1Namespace(), QStringLiteral("category")), source());
    }
    /** The entries, each with the feed's authors and knowing its place among them. */
    QList<TreeEntry> entries() const
    {
        const QList<Varnel::impl::XmlElement> elements = elementsByTagNameNS(atom1Namespace(), QStringLiteral("entry"));
        // Fetched once before the loop; calling authors() inside it would search the feed element
        // again for each entry.
        const QList<TreePerson> feedAuthors = authors();
        QList<TreeEntry> list;
        list.reserve(elements.size());
        // No element is skipped, so i is both the position among the entry elements and the
        // position in the returned list: the fourth entry gets index 3.
        for (qsizetype i = 0; i < elements.size(); ++i)
            list.append(TreeEntry(elements.at(i), source(), feedAuthors, i));
        return list;
    }

private:
    QString m_documentUrl;
};

} // namespace impl
} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_TREEMODEL_P_H
