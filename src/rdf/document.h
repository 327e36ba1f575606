#ifndef VARNEL_RDF_DOCUMENT_H
#define VARNEL_RDF_DOCUMENT_H

#include "../core/specificdocument.h"
#include "resourcewrapper.h"
#include "../core/export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Varnel {

class DocumentVisitor;

namespace RDF {

class Document;
class DublinCore;
class Image;
class Item;
class TextInput;
class VarnelInfo;

/** Shared pointer to an RSS 1.0 document. */
typedef QSharedPointer<Document> DocumentPtr;

/**
 * An RSS 0.9 or 1.0 document: a view on the channel resource of the parsed graph, which
 * it keeps alive. RSS 0.9 documents arrive already rewritten into RSS 1.0 terms. Copies
 * share the channel but each keeps its own record of how the item texts are written.
 */
class VARNEL_EXPORT Document : public SpecificDocument, public ResourceWrapper
{
public:
    /** An invalid document: no channel, an empty model. */
    Document();

    /** The document for the channel @p resource. */
    explicit Document(ResourcePtr resource);

    /** Shares the channel; the item text probes are copied as they stand. */
    Document(const Document &other);
    ~Document() override;
    /** Shares the channel; the item text probes are copied as they stand. */
    Document &operator=(const Document &other);

    /** Calls visitor->visitRDFDocument(this) and returns its result. */
    bool accept(DocumentVisitor *visitor) override;

    /** True when there is a channel. */
    bool isValid() const override;

    /** The text of rss:title as HTML (plain text is escaped); empty when absent. */
    QString title() const;

    /** The text of rss:link (the channel's web site), unchanged; a null string when absent. */
    QString link() const;

    /** The text of rss:description as HTML (plain text is escaped); empty when absent. */
    QString description() const;

    /** The resource rss:image points to; a null image when absent. */
    Image image() const;

    /** The resource rss:textinput points to; a null text input when absent. */
    TextInput textInput() const;

    /**
     * The items of the graph, built anew on each call: in the order of the channel's
     * rdf:Seq when it has one (items missing from it first), otherwise by URI. All items
     * of one call share one copy of this document. Empty when none.
     */
    QList<Item> items() const;

    /** The channel's Dublin Core properties. */
    DublinCore dublinCore() const;

    /** The channel's update schedule. */
    VarnelInfo varnelInfo() const;

    /**
     * The xml:lang in effect on the channel element (its own, else the document root's),
     * as written; empty when neither has one. The graph does not keep xml:lang, so the
     * parser records it.
     */
    QString xmlLang() const;

    /**
     * Sets *@p containsMarkup to whether the raw titles of the first ten items together
     * contain markup; worked out once per document object. A null pointer is skipped.
     */
    void itemTitleFormat(bool *containsMarkup) const;

    /** The same as itemTitleFormat() for item descriptions. */
    void itemDescriptionFormat(bool *containsMarkup) const;

    /** A text dump of the channel, its image, text input and items, for diagnostics. */
    QString debugInfo() const override;

private:
    friend class Parser;
    void setXmlLang(const QString &xmlLang);
    QList<ResourcePtr> orderedItemResources() const;

    class DocumentPrivate;
    QSharedPointer<DocumentPrivate> d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_DOCUMENT_H
