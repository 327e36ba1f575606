/*
 * Pins down the element-level Atom classes: feed and entry documents, entries and their source,
 * built directly on DOM elements without going through the parser. Data functions supply XML
 * fragments and expected lists. The tests wrap each fragment with the shared helpers, build a
 * document or entry on the resulting element and compare what the accessors return. Two local
 * helpers turn persons and elements into string lists so that a failed comparison shows content
 * and order at once. Null objects, debug dumps and visitor dispatch are covered as well.
 */
#include "atomtestutil.h"

#include <varnel/atom/entry.h>
#include <varnel/atom/entrydocument.h>
#include <varnel/atom/feeddocument.h>
#include <varnel/atom/source.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/namespaces.h>
#include <varnel/core/specificitemvisitor.h>

#include <QtTest>

using namespace Varnel;
using AtomTest::atomNs;
using AtomTest::feedXml;
using AtomTest::rootOf;

namespace {

// Keeps list order, so a comparison against the result checks the order of the persons as well as
// their names.
QStringList names(const QList<Atom::Person> &persons)
{
    QStringList list;
    for (const Atom::Person &p : persons)
        list.append(p.name());
    return list;
}

QStringList qualifiedNames(const QList<QDomElement> &elements)
{
    QStringList list;
    for (const QDomElement &e : elements)
        list.append(e.namespaceURI() + QLatin1Char('|') + e.localName());
    return list;
}

// Remembers which object reached it and through which callback. Both bases bring a visit() of
// their own. The using-declarations put the two into this scope as overloads; without them a call
// to visit() would be ambiguous between the bases.
class KindVisitor : public DocumentVisitor, public SpecificItemVisitor
{
public:
    using DocumentVisitor::visit;
    using SpecificItemVisitor::visit;
    bool visitAtomFeedDocument(Atom::FeedDocument *doc) override
    {
        // Stores the address instead of a copy, so the test can check that the very same object
        // came through the dispatch.
        feed = doc;
        return true;
    }
    bool visitAtomEntryDocument(Atom::EntryDocument *doc) override
    {
        entryDoc = doc;
        return true;
    }
    bool visitAtomEntry(Atom::Entry *item) override
    {
        entry = item;
        return true;
    }
    // These start out null, so a pointer that is set proves its callback ran. They do not own what
    // they point to.
    Atom::FeedDocument *feed = nullptr;
    Atom::EntryDocument *entryDoc = nullptr;
    Atom::Entry *entry = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a test with its rows by
// name: entryAuthorFallback() gets them from entryAuthorFallback_data(). A renamed test therefore
// needs its data function renamed too.
class TestAtomDocuments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryAuthorFallback_data();
    void entryAuthorFallback();
    void feedAuthorsAreCopiedWithEntry();
    void unhandledElements_data();
    void unhandledElements();
    void feedAccessors();
    void iconAndLogo();
    void sourceAccessors();
    void unreadableDate();
    void entryAccessors();
    void nullDocuments();
    void visitors();
};

// Rows for the author lookup, which tries the entry's own authors, then those of its source, then
// those of the feed. The fromFeed column is what an entry handed out by the feed reports;
// standalone is what the same element reports once it is cut off from the feed object.
void TestAtomDocuments::entryAuthorFallback_data()
{
    QTest::addColumn<QString>("feedBody");
    QTest::addColumn<QStringList>("fromFeed");
    QTest::addColumn<QStringList>("standalone");

    // The contributor sits between the two authors on purpose: a row that inherits from the feed
    // shows both that document order is kept and that contributors are passed over.
    const QString feedPeople = QStringLiteral("<author><name>Feed One</name></author>"
                                              "<contributor><name>Feed Helper</name></contributor>"
                                              "<author><name>Feed Two</name></author>");
    // The entry has an author and its source has one too. The entry's own ends the lookup, and the
    // lists are not merged.
    QTest::newRow("own author wins")
        << feedPeople + QStringLiteral("<entry><author><name>Own</name></author>"
                                       "<source><author><name>Src</name></author></source></entry>")
        << QStringList{"Own"} << QStringList{"Own"};
    QTest::newRow("source authors")
        << feedPeople + QStringLiteral("<entry><source><author><name>Src A</name></author>"
                                       "<author><name>Src B</name></author></source></entry>")
        << QStringList{"Src A", "Src B"} << QStringList{"Src A", "Src B"};
    // A source without authors does not stop the lookup, and the entry's contributor does not
    // count as an author. The feed's two authors are the result, or nothing when the feed is
    // unknown.
    QTest::newRow("feed authors, not contributors")
        << feedPeople + QStringLiteral("<entry><source><title>s</title></source>"
                                       "<contributor><name>Entry Helper</name></contributor></entry>")
        << QStringList{"Feed One", "Feed Two"} << QStringList();
    QTest::newRow("nobody")
        << QStringLiteral("<contributor><name>Feed Helper</name></contributor><entry/>")
        << QStringList() << QStringList();
    // The entry does hold an element called author, but in the Atom 0.3 namespace. It must not
    // count as the entry's own, so the feed's authors still apply.
    QTest::newRow("author in another namespace does not count")
        << feedPeople + QStringLiteral("<entry><a:author xmlns:a=\"http://purl.org/atom/ns#\"><a:name>Old</a:name></a:author></entry>")
        << QStringList{"Feed One", "Feed Two"} << QStringList();
}

// Reads the same entry along three routes: from the feed's list, through an EntryDocument and as a
// bare Entry. The last two must agree with each other.
void TestAtomDocuments::entryAuthorFallback()
{
    QFETCH(QString, feedBody);
    QFETCH(QStringList, fromFeed);
    QFETCH(QStringList, standalone);

    const Atom::FeedDocument doc(rootOf(feedXml(feedBody)));
    const QList<Atom::Entry> entries = doc.entries();
    // A failed QCOMPARE returns from the function, so first() below is not reached with an empty
    // list.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(names(entries.first().authors()), fromFeed);

    // The same element reached without its feed knows no feed authors.
    const Atom::EntryDocument entryDoc(entries.first().element());
    QCOMPARE(names(entryDoc.entry().authors()), standalone);
    QCOMPARE(names(Atom::Entry(entries.first().element()).authors()), standalone);
}

// The feed's authors travel with an entry as extra state beside its element. Copying must carry
// them along, and changing them on the copy must leave the original as it was.
void TestAtomDocuments::feedAuthorsAreCopiedWithEntry()
{
    const Atom::FeedDocument doc(rootOf(feedXml(QStringLiteral("<author><name>F</name></author><entry/>"))));
    const Atom::Entry entry = doc.entries().first();
    Atom::Entry copy = entry;
    QCOMPARE(names(copy.authors()), QStringList{"F"});
    // Clears the copy's fallback list. The entry has no author and no source, so its authors()
    // becomes empty while the original still reports "F".
    copy.setFeedAuthors(QList<Atom::Person>());
    QVERIFY(copy.authors().isEmpty());
    QCOMPARE(names(entry.authors()), QStringList{"F"});
}

// Rows for the elements a feed or entry does not recognise. The expected list is in document
// order, and matching takes the namespace into account along with the local name.
void TestAtomDocuments::unhandledElements_data()
{
    QTest::addColumn<bool>("inEntry");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("unhandled");

    const QString atom = Atom::atom1Namespace();
    const QString dc = dublinCoreNamespace();
    // The names a feed recognises, one empty element each. A name dropped from the recognised set
    // would show up as unhandled in the first row. The entry list below does the same for entries.
    const QString allFeed = QStringLiteral(
        "<author/><contributor/><category/><generator/><icon/><logo/><id/><rights/><title/>"
        "<subtitle/><updated/><link/><entry/>");
    const QString allEntry = QStringLiteral(
        "<author/><contributor/><category/><id/><link/><rights/><source/><published/>"
        "<updated/><summary/><title/><content/>");

    QTest::newRow("feed: every handled name") << false << allFeed << QStringList();
    QTest::newRow("entry: every handled name") << true << allEntry << QStringList();
    // The title is recognised, and the text and comment nodes are not elements, so two names
    // remain. The info element has no prefix and therefore takes the default Atom namespace of the
    // feed.
    QTest::newRow("feed: foreign and unknown, in order")
        << false
        << QStringLiteral("<title>t</title><dc:subject xmlns:dc=\"http://purl.org/dc/elements/1.1/\">s</dc:subject>"
                          "<info>i</info>Text<!-- c -->")
        << QStringList{dc + "|subject", atom + "|info"};
    // The recognised sets differ by level: these four mean something inside an entry but are
    // foreign directly under a feed. The next row shows the reverse.
    QTest::newRow("feed: entry-only names are unhandled")
        << false << QStringLiteral("<summary/><published/><content/><source/>")
        << QStringList{atom + "|summary", atom + "|published", atom + "|content", atom + "|source"};
    QTest::newRow("entry: feed-only names are unhandled")
        << true << QStringLiteral("<generator/><icon/><logo/><subtitle/><entry/>")
        << QStringList{atom + "|generator", atom + "|icon", atom + "|logo", atom + "|subtitle", atom + "|entry"};
    // xmlns="" takes the first link out of the Atom namespace, so it is reported as "|link". The
    // second link is an Atom one and stays out of the list.
    QTest::newRow("entry: link in no namespace")
        << true << QStringLiteral("<link xmlns=\"\" href=\"x\"/><link href=\"y\"/>")
        << QStringList{"|link"};
    // One name unknown to Atom 1.0 in the 1.0 namespace, and one known name in the 0.3 namespace.
    // Both are unhandled, because a match needs name and namespace together.
    QTest::newRow("entry: Atom 0.3 names")
        << true << QStringLiteral("<issued/><a:title xmlns:a=\"http://purl.org/atom/ns#\"/>")
        << QStringList{atom + "|issued", Atom::atom0_3Namespace() + "|title"};
}

void TestAtomDocuments::unhandledElements()
{
    QFETCH(bool, inEntry);
    QFETCH(QString, body);
    QFETCH(QStringList, unhandled);

    if (inEntry) {
        // The entry is found as the root's first child element, so nothing may be placed before it
        // in this feed.
        const Atom::Entry entry(rootOf(feedXml(QStringLiteral("<entry>%1</entry>").arg(body))).firstChildElement());
        QCOMPARE(qualifiedNames(entry.unhandledElements()), unhandled);
    } else {
        const Atom::FeedDocument doc(rootOf(feedXml(body)));
        QCOMPARE(qualifiedNames(doc.unhandledElements()), unhandled);
    }
}

// One feed carries values for the accessors, with traps mixed in: a second title, blanks around
// the id, and a link outside the Atom namespace.
void TestAtomDocuments::feedAccessors()
{
    const Atom::FeedDocument doc(rootOf(feedXml(QStringLiteral(
        "<title>First</title><title>Second</title>"
        "<subtitle type=\"html\">&lt;i&gt;sub&lt;/i&gt;</subtitle>"
        "<rights>&#169; me</rights>"
        "<id> urn:x </id>"
        "<updated>2004-05-12T10:30:00+02:00</updated>"
        "<generator>Gen</generator>"
        "<link href=\"a\"/><link xmlns=\"\" href=\"not-atom\"/><link rel=\"self\" href=\"b\"/>"
        "<category term=\"c1\"/><category term=\"c2\"/>"
        "<author><name>A</name></author><contributor><name>C</name></contributor>"
        "<entry><id>e1</id></entry><entry><id>e2</id></entry>"))));
    QVERIFY(doc.isValid());
    // With two titles present, the first one wins.
    QCOMPARE(doc.title(), QStringLiteral("First"));
    QCOMPARE(doc.subtitle(), QStringLiteral("<i>sub</i>"));
    QCOMPARE(doc.rights(), QStringLiteral("\u00a9 me"));
    QCOMPARE(doc.id(), QStringLiteral("urn:x"));
    // 10:30 at offset +02:00 is 08:30 UTC on 12 May 2004, which gives 1084350600 seconds since the
    // epoch.
    QCOMPARE(doc.updated(), 1084350600u);
    QCOMPARE(doc.generator().name(), QStringLiteral("Gen"));
    // Three link elements are in the feed, but the one with xmlns="" is not an Atom link. That
    // leaves "a" at index 0 and the self link at index 1.
    QCOMPARE(doc.links().size(), 2);
    QCOMPARE(doc.links().at(1).rel(), QStringLiteral("self"));
    QCOMPARE(doc.categories().size(), 2);
    QCOMPARE(names(doc.authors()), QStringList{"A"});
    QCOMPARE(names(doc.contributors()), QStringList{"C"});
    const QList<Atom::Entry> entries = doc.entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).id(), QStringLiteral("e1"));
    QCOMPARE(entries.at(1).id(), QStringLiteral("e2"));
    QVERIFY(doc.generator().isNull() == false);
    // Without a generator element the accessor returns a null object, which callers can tell apart
    // through isNull().
    QVERIFY(Atom::FeedDocument(rootOf(feedXml(QString()))).generator().isNull());
}

// Both values are resolved against xml:base, but they differ when empty. The blanks around "i.ico"
// must be gone before resolving, or they would end up in the URL.
void TestAtomDocuments::iconAndLogo()
{
    const QString base = QStringLiteral("xml:base=\"http://example.org/site/\"");
    const Atom::FeedDocument resolved(rootOf(feedXml(QStringLiteral("<icon> i.ico </icon><logo>l.png</logo>"), base)));
    QCOMPARE(resolved.icon(), QStringLiteral("http://example.org/site/i.ico"));
    QCOMPARE(resolved.logo(), QStringLiteral("http://example.org/site/l.png"));

    // An empty icon stays empty whatever the base; the logo is always resolved.
    const Atom::FeedDocument empty(rootOf(feedXml(QStringLiteral("<icon></icon>"), base)));
    QVERIFY(empty.icon().isEmpty());
    // This feed has no logo element at all. Resolving an empty reference against the base gives
    // the base itself, so logo() is not empty here.
    QCOMPARE(empty.logo(), QStringLiteral("http://example.org/site/"));

    // With no base to resolve against, a relative reference comes back as it was written, and a
    // missing logo is empty.
    const Atom::FeedDocument noBase(rootOf(feedXml(QStringLiteral("<icon>i.ico</icon>"))));
    QCOMPARE(noBase.icon(), QStringLiteral("i.ico"));
    QVERIFY(noBase.logo().isEmpty());
}

// A source answers much like a feed, with one difference in how URLs are treated, which the
// xml:base on the feed brings out.
void TestAtomDocuments::sourceAccessors()
{
    const Atom::Entry entry(rootOf(feedXml(QStringLiteral(
        "<entry><source><icon>i.ico</icon><logo>l.png</logo><id>src-id</id>"
        "<title type=\"html\">&lt;b&gt;S&lt;/b&gt;</title><subtitle>a &lt; b</subtitle><rights>r</rights>"
        "<updated>2004-05-12</updated><link rel=\"self\" href=\"feed\"/><category term=\"t\"/>"
        "<generator version=\"1\">G</generator><author><name>SA</name></author>"
        "<contributor><name>SC</name></contributor></source></entry>"),
        QStringLiteral("xml:base=\"http://example.org/\""))).firstChildElement());
    const Atom::Source source = entry.source();
    QVERIFY(!source.isNull());
    // Icon and logo of a source come back as written, although a base is in force. The link
    // further down is resolved against that same base.
    QCOMPARE(source.icon(), QStringLiteral("i.ico"));
    QCOMPARE(source.logo(), QStringLiteral("l.png"));
    QCOMPARE(source.id(), QStringLiteral("src-id"));
    QCOMPARE(source.title(), QStringLiteral("<b>S</b>"));
    // The subtitle is plain text: XML turns it into "a < b", and the accessor escapes it again
    // because its result is HTML. The title is typed html, so its markup comes through unescaped.
    QCOMPARE(source.subtitle(), QStringLiteral("a &lt; b"));
    QCOMPARE(source.rights(), QStringLiteral("r"));
    // A date without a time is read as noon UTC: 12550 days of 86400 seconds plus 43200 make
    // 1084363200.
    QCOMPARE(source.updated(), 1084363200u);
    QCOMPARE(source.links().first().href(), QStringLiteral("http://example.org/feed"));
    QCOMPARE(source.categories().first().term(), QStringLiteral("t"));
    QCOMPARE(source.generator().version(), QStringLiteral("1"));
    QCOMPARE(names(source.authors()), QStringList{"SA"});
    QCOMPARE(names(source.contributors()), QStringList{"SC"});
    QVERIFY(Atom::Entry(rootOf(feedXml(QStringLiteral("<entry/>"))).firstChildElement()).source().isNull());
}

// A date that cannot be read yields 0, the same value as a missing one, and is left out of the
// debug dump.
void TestAtomDocuments::unreadableDate()
{
    const Atom::Entry entry(rootOf(feedXml(QStringLiteral(
        "<entry><updated>sometime last week</updated><published>Wed, 12 May 2004 08:30:00 GMT</published></entry>")))
                                .firstChildElement());
    QCOMPARE(entry.updated(), 0u);
    // The RFC 822 parser is the fallback for Atom dates.
    QCOMPARE(entry.published(), 1084350600u);
    const QString dump = entry.debugInfo();
    QVERIFY(!dump.contains(QLatin1String("updated: #")));
    QVERIFY(dump.contains(QLatin1String("published: #Wed May 12 08:30:00 2004#\n")));
}

// Covers the entry's own accessors. Plain text such as the rights comes back escaped for HTML,
// while values typed html keep their markup.
void TestAtomDocuments::entryAccessors()
{
    const Atom::Entry entry(rootOf(feedXml(QStringLiteral(
        "<entry><id>tag:x</id><title>T</title><summary type=\"html\">&lt;p&gt;S&lt;/p&gt;</summary>"
        "<rights>R &amp; co</rights><published>2004-05-12T10:30:00Z</published>"
        "<content type=\"html\">&lt;p&gt;C&lt;/p&gt;</content><content>second</content>"
        "<link href=\"one\"/><link rel=\"enclosure\" href=\"two\"/>"
        "<category term=\"x\"/><contributor><name>Helper</name></contributor></entry>"))).firstChildElement());
    QCOMPARE(entry.id(), QStringLiteral("tag:x"));
    QCOMPARE(entry.title(), QStringLiteral("T"));
    QCOMPARE(entry.summary(), QStringLiteral("<p>S</p>"));
    QCOMPARE(entry.rights(), QStringLiteral("R &amp; co"));
    QCOMPARE(entry.published(), 1084357800u);
    // At this level a missing date stays 0 even though published is present; one date does not
    // stand in for the other.
    QCOMPARE(entry.updated(), 0u);
    // There are two content elements, and the first is the one used.
    QCOMPARE(entry.content().asString(), QStringLiteral("<p>C</p>"));
    QCOMPARE(entry.links().size(), 2);
    QCOMPARE(entry.categories().size(), 1);
    QCOMPARE(names(entry.contributors()), QStringList{"Helper"});
}

// Default-constructed objects must answer accessors with empty or null values instead of failing.
void TestAtomDocuments::nullDocuments()
{
    const Atom::FeedDocument feed;
    QVERIFY(!feed.isValid());
    QVERIFY(feed.entries().isEmpty());
    QVERIFY(feed.unhandledElements().isEmpty());
    QVERIFY(feed.title().isEmpty());
    // The authors and contributors headings appear even for a null feed, while fields without a
    // value print nothing. The comparison is exact, so a change to the dump format shows up here.
    QCOMPARE(feed.debugInfo(),
             QStringLiteral("### FeedDocument: ###################\n"
                            "### Authors: ###################\n"
                            "### Contributors: ###################\n"
                            "### FeedDocument end ################\n"));

    const Atom::EntryDocument entryDoc;
    QVERIFY(!entryDoc.isValid());
    QVERIFY(entryDoc.entry().isNull());
    QCOMPARE(entryDoc.debugInfo(),
             QStringLiteral("### EntryDocument: ##################\n"
                            "### EntryDocument end ###############\n"));

    const Atom::Entry entry;
    QVERIFY(entry.authors().isEmpty());
    QVERIFY(entry.unhandledElements().isEmpty());
    QVERIFY(entry.content().isNull());
}

// Checks that visit() finds the concrete type behind a base pointer and passes on the same object.
void TestAtomDocuments::visitors()
{
    Atom::FeedDocument feed(rootOf(feedXml(QStringLiteral("<entry/>"))));
    Atom::EntryDocument entryDoc(rootOf(QStringLiteral("<entry %1/>").arg(atomNs())));
    // Named variable, because its address is compared below and must stay valid while the visitor
    // holds it.
    Atom::Entry entry = entryDoc.entry();

    KindVisitor visitor;
    // The casts hide the concrete type from the call, so the right callback can be reached only by
    // dispatch through the object itself.
    QVERIFY(visitor.visit(static_cast<SpecificDocument *>(&feed)));
    QCOMPARE(visitor.feed, &feed);
    QVERIFY(visitor.visit(static_cast<SpecificDocument *>(&entryDoc)));
    QCOMPARE(visitor.entryDoc, &entryDoc);
    QVERIFY(visitor.visit(static_cast<SpecificItem *>(&entry)));
    QCOMPARE(visitor.entry, &entry);

    // The base visitors override nothing. Their visit() returns false, which tells a caller that
    // the kind was not handled.
    DocumentVisitor plain;
    QVERIFY(!plain.visit(&feed));
    SpecificItemVisitor plainItems;
    QVERIFY(!plainItems.visit(&entry));
}

// Runs the tests without a GUI application. The moc output is included below because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAtomDocuments)
#include "tst_documents.moc"
