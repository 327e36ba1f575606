#ifndef VARNEL_TESTS_RSS2TESTHELPERS_H
#define VARNEL_TESTS_RSS2TESTHELPERS_H

// Small helpers shared by the RSS 2 tests: wrapping channel markup into a whole document
// with the usual extension namespaces, and reaching the RSS 2 classes the way an
// application does, through the parse entry and the visitors.

#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/specificitemvisitor.h>
#include <varnel/rss2/document.h>
#include <varnel/rss2/item.h>

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace Rss2Test {

inline QByteArray namespaceDeclarations()
{
    return " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:content=\"http://purl.org/rss/1.0/modules/content/\""
           " xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\""
           " xmlns:wfw=\"http://wellformedweb.org/CommentAPI/\""
           " xmlns:slash=\"http://purl.org/rss/1.0/modules/slash/\""
           " xmlns:atom=\"http://www.w3.org/2005/Atom\""
           " xmlns:xhtml=\"http://www.w3.org/1999/xhtml\"";
}

/** A whole RSS 2.0 document whose channel holds @p channelContent. */
inline QByteArray rss(const QByteArray &channelContent)
{
    return "<rss version=\"2.0\"" + namespaceDeclarations() + "><channel>" + channelContent
        + "</channel></rss>";
}

/** A document with a channel link and one item holding @p itemContent. */
inline QByteArray rssWithItem(const QByteArray &itemContent)
{
    return rss("<title>T</title><link>http://example.org/</link><item>" + itemContent + "</item>");
}

inline Varnel::FeedPtr parseFeed(const QByteArray &xml)
{
    return Varnel::parse(Varnel::DocumentSource(xml, QStringLiteral("http://example.org/feed.rss")));
}

class DocumentGrabber : public Varnel::DocumentVisitor
{
public:
    bool visitRSS2Document(Varnel::RSS2::Document *document) override
    {
        found = document;
        return true;
    }
    Varnel::RSS2::Document *found = nullptr;
};

class ItemGrabber : public Varnel::SpecificItemVisitor
{
public:
    bool visitRSS2Item(Varnel::RSS2::Item *item) override
    {
        found = item;
        return true;
    }
    Varnel::RSS2::Item *found = nullptr;
};

/**
 * Parses @p xml and returns a copy of its RSS 2 document (copies share the DOM, so the
 * copy stays usable after the feed is gone). Fails the test when the parse fails.
 */
inline Varnel::RSS2::Document parseDocument(const QByteArray &xml)
{
    const Varnel::FeedPtr feed = parseFeed(xml);
    if (!feed) {
        QTest::qFail("parse returned no feed", __FILE__, __LINE__);
        return Varnel::RSS2::Document(QDomElement());
    }
    DocumentGrabber grabber;
    if (!grabber.visit(feed->specificDocument().data()) || !grabber.found) {
        QTest::qFail("not an RSS 2 document", __FILE__, __LINE__);
        return Varnel::RSS2::Document(QDomElement());
    }
    return *grabber.found;
}

/** The RSS 2 item behind @p item, reached through the item visitor. */
inline Varnel::RSS2::Item rss2Item(const Varnel::ItemPtr &item)
{
    const Varnel::SpecificItemPtr specific = item->specificItem();
    ItemGrabber grabber;
    if (!grabber.visit(specific.data()) || !grabber.found) {
        QTest::qFail("not an RSS 2 item", __FILE__, __LINE__);
        return Varnel::RSS2::Item(QDomElement());
    }
    return *grabber.found;
}

/** The first item of the document parsed from @p xml. */
inline Varnel::RSS2::Item firstItem(const QByteArray &xml)
{
    const QList<Varnel::RSS2::Item> items = parseDocument(xml).items();
    if (items.isEmpty()) {
        QTest::qFail("document has no items", __FILE__, __LINE__);
        return Varnel::RSS2::Item(QDomElement());
    }
    return items.first();
}

/** Elements as "prefix:localName" (or the bare local name) for readable comparisons. */
inline QStringList elementNames(const QList<QDomElement> &elements)
{
    QStringList names;
    for (const QDomElement &e : elements)
        names.append(e.prefix().isEmpty() ? e.localName() : e.prefix() + QLatin1Char(':') + e.localName());
    return names;
}

} // namespace Rss2Test

#endif // VARNEL_TESTS_RSS2TESTHELPERS_H
