#ifndef VARNEL_TESTS_RDF_RDFTEST_H
#define VARNEL_TESTS_RDF_RDFTEST_H

// Shared helpers of the RDF tests: namespaces, document wrappers and parsing.

#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/rdf/document.h>
#include <varnel/rdf/model.h>
#include <varnel/rdf/property.h>
#include <varnel/rdf/resource.h>
#include <varnel/rdf/statement.h>

#include <QByteArray>
#include <QString>

namespace RdfTest {

inline QString rdfNs() { return QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"); }
inline QString rssNs() { return QStringLiteral("http://purl.org/rss/1.0/"); }
inline QString rss09Ns() { return QStringLiteral("http://my.netscape.com/rdf/simple/0.9/"); }
inline QString dcNs() { return QStringLiteral("http://purl.org/dc/elements/1.1/"); }
inline QString syNs() { return QStringLiteral("http://purl.org/rss/1.0/modules/syndication/"); }
inline QString contentNs() { return QStringLiteral("http://purl.org/rss/1.0/modules/content/"); }

/** An RDF/XML document with the usual feed namespaces declared on the root; RSS 1.0 is the default namespace. */
inline QByteArray rss10(const QByteArray &body)
{
    return "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
           " xmlns=\"http://purl.org/rss/1.0/\""
           " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:sy=\"http://purl.org/rss/1.0/modules/syndication/\""
           " xmlns:content=\"http://purl.org/rss/1.0/modules/content/\""
           " xmlns:slash=\"http://purl.org/rss/1.0/modules/slash/\""
           " xmlns:wfw=\"http://wellformedweb.org/CommentAPI/\""
           " xmlns:ex=\"urn:example:\">"
        + body + "</rdf:RDF>";
}

/** An RSS 0.9 document: the RSS 0.9 namespace is the default one. */
inline QByteArray rss09(const QByteArray &body)
{
    return "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
           " xmlns=\"http://my.netscape.com/rdf/simple/0.9/\">"
        + body + "</rdf:RDF>";
}

struct DocumentCatcher : Varnel::DocumentVisitor
{
    bool visitRDFDocument(Varnel::RDF::Document *document) override
    {
        doc = *document;
        return true;
    }
    Varnel::RDF::Document doc;
};

/** The RDF document behind a parsed feed; an invalid document for a null feed or another format. */
inline Varnel::RDF::Document documentOf(const Varnel::FeedPtr &feed)
{
    DocumentCatcher catcher;
    if (feed)
        catcher.visit(feed->specificDocument().data());
    return catcher.doc;
}

inline Varnel::FeedPtr parseFeed(const QByteArray &bytes)
{
    return Varnel::parse(Varnel::DocumentSource(bytes, QString()));
}

/** The document of an RSS 1.0 (or 0.9) text; parse failures give an invalid document. */
inline Varnel::RDF::Document parseDocument(const QByteArray &bytes)
{
    return documentOf(parseFeed(bytes));
}

/** The node the model holds for @p uri (created, and so visible as a failure, if there is none). */
inline Varnel::RDF::ResourcePtr resourceFor(Varnel::RDF::Model model, const QString &uri)
{
    return model.createResource(uri);
}

inline Varnel::RDF::PropertyPtr term(const QString &uri)
{
    return Varnel::RDF::PropertyPtr(new Varnel::RDF::Property(uri));
}

/** The text of @p resource's first @p uri statement. */
inline QString stringOf(const Varnel::RDF::ResourcePtr &resource, const QString &uri)
{
    return resource->property(term(uri))->asString();
}

} // namespace RdfTest

#endif // VARNEL_TESTS_RDF_RDFTEST_H
