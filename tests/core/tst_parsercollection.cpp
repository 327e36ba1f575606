/*
 * Checks how a parser collection picks a parser for a document, has the mapper registered with
 * that parser build the feed, and reports failures. Fakes take the place of real formats: a fake
 * parser accepts by root element name, its document carries the parser's format, and the fake feed
 * joins that to the mapper's name, so a title such as "m-alt/alt" reveals the route taken. A
 * shared collection with three parsers is built before a test and deleted after it. Tests that
 * need another registration order, a failing fake or a destructor count make their own collection
 * or fakes.
 */
#include <varnel/core/abstractparser.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/documentvisitor.h>
#include <varnel/core/feed.h>
#include <varnel/core/mapper.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/parsercollectionimpl.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

using namespace Varnel;

namespace {

// A document that remembers which parser made it and whether it should claim validity.
class FakeDocument : public SpecificDocument
{
public:
    // In these initialisers the outer name is the member and the name in parentheses is the
    // parameter, so the equal names do not clash.
    FakeDocument(const QString &madeBy, bool valid)
        : madeBy(madeBy), valid(valid) {}
    // Poses as an Atom feed towards visitors but passes null, since no real Atom document stands
    // behind it. A visitor used with this class must not dereference its argument.
    bool accept(DocumentVisitor *visitor) override { return visitor->visitAtomFeedDocument(nullptr); }
    bool isValid() const override { return valid; }
    QString debugInfo() const override { return madeBy; }
    QString madeBy;
    bool valid;
};

// Accepts documents whose root element has the given name.
class FakeParser : public AbstractParser
{
public:
    // The counter behind deleted belongs to the test and must outlive the parser, because the
    // destructor writes to it. With the default null nothing is counted.
    FakeParser(const QString &format, const QString &root, bool valid = true, int *deleted = nullptr)
        : m_format(format), m_root(root), m_valid(valid), m_deleted(deleted) {}
    ~FakeParser() override { if (m_deleted) ++*m_deleted; }
    bool accept(const DocumentSource &source) const override
    {
        // The null check refuses a source that yields no DOM before any name is compared. The
        // comparison is exact, so "RSS" would not match "rss".
        const QDomDocument doc = source.asDomDocument();
        return !doc.isNull() && doc.documentElement().tagName() == m_root;
    }
    SpecificDocumentPtr parse(const DocumentSource &) const override
    {
        // The source is ignored: the result depends only on the constructor arguments. A parser
        // built with valid set to false therefore accepts its input and still returns an invalid
        // document.
        return SpecificDocumentPtr(new FakeDocument(m_format, m_valid));
    }
    QString format() const override { return m_format; }

private:
    QString m_format;
    QString m_root;
    bool m_valid;
    int *m_deleted;
};

// The title is the only content. title() reads doc each time it is called, so a feed must not be
// built with a null document.
class FakeFeed : public Feed
{
public:
    FakeFeed(SpecificDocumentPtr doc, const QString &mapper) : doc(doc), mapper(mapper) {}
    SpecificDocumentPtr specificDocument() const override { return doc; }
    QList<ItemPtr> items() const override { return {}; }
    QList<CategoryPtr> categories() const override { return {}; }
    QString title() const override { return mapper + QLatin1Char('/') + doc->debugInfo(); }
    QString link() const override { return {}; }
    QString description() const override { return {}; }
    ImagePtr image() const override { return {}; }
    ImagePtr icon() const override { return {}; }
    QList<PersonPtr> authors() const override { return {}; }
    QString language() const override { return {}; }
    QString copyright() const override { return {}; }
    QMultiMap<QString, QDomElement> additionalProperties() const override { return {}; }
    SpecificDocumentPtr doc;
    QString mapper;
};

// Its feeds' titles say "<mapper name>/<format of the parser>".
class FakeMapper : public Mapper<Feed>
{
public:
    explicit FakeMapper(const QString &name, int *deleted = nullptr) : m_name(name), m_deleted(deleted) {}
    ~FakeMapper() override { if (m_deleted) ++*m_deleted; }
    FeedPtr map(SpecificDocumentPtr doc) const override { return FeedPtr(new FakeFeed(doc, m_name)); }

private:
    QString m_name;
    int *m_deleted;
};

DocumentSource source(const char *xml)
{
    // QByteArray(xml) copies up to the first NUL byte, so input with embedded NULs cannot go
    // through this helper.
    return DocumentSource(QByteArray(xml), QStringLiteral("http://example.org/"));
}

// Overrides a single visit method, so a true result from visit() shows that the call reached that
// method.
class AtomOnlyVisitor : public DocumentVisitor
{
public:
    bool visitAtomFeedDocument(Atom::FeedDocument *) override { return true; }
};

// Overrides nothing, which leaves the base class's default answers to be tested. It can be
// instantiated only while no visit method of the base is pure virtual.
class NoOpVisitor : public DocumentVisitor
{
};

} // namespace

class TestParserCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function, and around each data row of
    // parse(), so no registration or last error carries over.
    void init();
    void cleanup();
    void parse_data();
    void parse();
    void invalidDocumentStopsTheSearch();
    void lastErrorIsReset();
    void nullMapperIsRefused();
    void nullFeedFromMapperIsAnError();
    void outcomeAndLastErrorPerThread();
    void duplicateFormatIsRefused();
    void changeMapper();
    void ownership();
    void visitorDefaults();

private:
    // Owned by this class between init() and cleanup(). A test may delete it early if it leaves
    // null or a new collection here.
    ParserCollectionImpl<Feed> *m_collection = nullptr;
};

void TestParserCollection::init()
{
    m_collection = new ParserCollectionImpl<Feed>;
    // A successful registration hands parser and mapper to the collection, so nothing here deletes
    // them. Order counts: without a usable hint the first accepting parser wins, so "rss2" has to
    // come before "alt".
    QVERIFY(m_collection->registerParser(new FakeParser(QStringLiteral("rss2"), QStringLiteral("rss")), new FakeMapper(QStringLiteral("m-rss2"))));
    QVERIFY(m_collection->registerParser(new FakeParser(QStringLiteral("atom"), QStringLiteral("feed")), new FakeMapper(QStringLiteral("m-atom"))));
    // A second parser for the same root, registered later: only reachable by hint.
    QVERIFY(m_collection->registerParser(new FakeParser(QStringLiteral("alt"), QStringLiteral("rss")), new FakeMapper(QStringLiteral("m-alt"))));
}

void TestParserCollection::cleanup()
{
    delete m_collection;
    // Null makes a second call harmless: duplicateFormatIsRefused() calls cleanup() itself, and
    // the framework calls it again afterwards.
    m_collection = nullptr;
}

void TestParserCollection::parse_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("hint");
    // A null title means that no feed is expected, because parse() compares title.isNull() with
    // feed.isNull(). Failing rows therefore need QString() here.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("message");

    QTest::newRow("first-accepting") << QByteArray("<rss/>") << QString() << QStringLiteral("m-rss2/rss2") << int(NoError) << "rss2" << QString();
    QTest::newRow("second-format") << QByteArray("<feed/>") << QString() << QStringLiteral("m-atom/atom") << int(NoError) << "atom" << QString();
    QTest::newRow("hint-wins") << QByteArray("<rss/>") << QStringLiteral("alt") << QStringLiteral("m-alt/alt") << int(NoError) << "alt" << QString();
    // A hint is only a preference. The atom parser refuses <rss/>, so the search goes on as if
    // there were no hint and ends at "rss2".
    QTest::newRow("hint-refuses") << QByteArray("<rss/>") << QStringLiteral("atom") << QStringLiteral("m-rss2/rss2") << int(NoError) << "rss2" << QString();
    QTest::newRow("hint-unknown") << QByteArray("<feed/>") << QStringLiteral("nope") << QStringLiteral("m-atom/atom") << int(NoError) << "atom" << QString();
    QTest::newRow("hint-empty-not-null") << QByteArray("<feed/>") << QStringLiteral("") << QStringLiteral("m-atom/atom") << int(NoError) << "atom" << QString();
    QTest::newRow("unknown-root") << QByteArray("<html/>") << QString() << QString() << int(NoParserAccepted) << QString()
                                  << "no parser accepted the document (root element <html>)";
    QTest::newRow("not-xml") << QByteArray("<html>\n<body>\n</html>") << QString() << QString() << int(NotXml) << QString()
                             << "not XML: line 3, column 7: Opening and ending tag mismatch.";
    QTest::newRow("empty") << QByteArray() << QString() << QString() << int(NotXml) << QString()
                           << "empty document";
    QTest::newRow("blank") << QByteArray("\n  \n") << QString() << QString() << int(NotXml) << QString()
                           << "empty document";
    // JSON that is not a feed keeps the NotXml code; only the message tells it apart from broken
    // XML.
    QTest::newRow("json-not-feed") << QByteArray("{\"items\": []}") << QString() << QString() << int(NotXml) << QString()
                                   << "JSON, but not a JSON Feed: no \"version\" naming JSON Feed 1.0 or 1.1";
    // The explicit length 3 is needed. Without it QByteArray would stop at the first NUL and this
    // row would merely repeat the empty one.
    QTest::newRow("nul-bytes") << QByteArray("\0\0\0", 3) << QString() << QString() << int(NotXml) << QString()
                               << "not XML: line 1: Premature end of document.";
}

void TestParserCollection::parse()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, hint);
    QFETCH(QString, title);
    QFETCH(int, error);
    QFETCH(QString, format);
    QFETCH(QString, message);

    // Any warning printed from here on fails the row, also where parsing is meant to fail, so
    // errors must be reported through the outcome and not the log.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    ParseOutcome outcome;
    // Starting from an old error with a position shows that parse() overwrites the outcome: a
    // success row must end with no message and no line number.
    outcome.setError(LoadAborted, QStringLiteral("stale"), 9, 9);
    const FeedPtr feed = m_collection->parse(DocumentSource(xml, QString()), hint, &outcome);
    QCOMPARE(int(m_collection->lastError()), error);
    QCOMPARE(feed.isNull(), title.isNull());
    if (feed)
        QCOMPARE(feed->title(), title);
    QCOMPARE(int(outcome.error()), error);
    QCOMPARE(outcome.isSuccess(), error == NoError);
    QCOMPARE(outcome.format(), format);
    QCOMPARE(outcome.errorMessage(), message);
    QCOMPARE(outcome.errorLine() > 0, message.contains(QLatin1String("line")));
    QVERIFY(!outcome.wasRepaired());
}

void TestParserCollection::nullMapperIsRefused()
{
    auto *parser = new FakeParser(QStringLiteral("other"), QStringLiteral("other"));
    QVERIFY(!m_collection->registerParser(parser, nullptr));
    // A refused registration leaves ownership with the caller, so the parser here and the mapper
    // below are deleted by hand.
    delete parser;
    auto *mapper = new FakeMapper(QStringLiteral("x"));
    QVERIFY(!m_collection->registerParser(nullptr, mapper));
    delete mapper;

    // Replacing a mapper by nothing keeps the old one: never a null feed reported as success.
    m_collection->changeMapper(QStringLiteral("rss2"), nullptr);
    ParseOutcome outcome;
    const FeedPtr feed = m_collection->parse(source("<rss/>"), QString(), &outcome);
    QVERIFY(feed);
    QCOMPARE(feed->title(), QStringLiteral("m-rss2/rss2"));
    QVERIFY(outcome.isSuccess());
}

void TestParserCollection::nullFeedFromMapperIsAnError()
{
    class NullMapper : public Mapper<Feed>
    {
    public:
        FeedPtr map(SpecificDocumentPtr) const override { return FeedPtr(); }
    };
    ParserCollectionImpl<Feed> collection;
    // The parser accepts the document and calls it valid, so only the null feed can cause the
    // error. It shares the InvalidDocument code, and the message names the mapper's format.
    QVERIFY(collection.registerParser(new FakeParser(QStringLiteral("atom"), QStringLiteral("feed")), new NullMapper));
    ParseOutcome outcome;
    QVERIFY(collection.parse(source("<feed/>"), QString(), &outcome).isNull());
    QCOMPARE(collection.lastError(), InvalidDocument);
    QCOMPARE(outcome.error(), InvalidDocument);
    QCOMPARE(outcome.errorMessage(), QStringLiteral("invalid document: the atom mapper returned no feed"));
}

void TestParserCollection::outcomeAndLastErrorPerThread()
{
    // Another thread's failure neither changes this thread's last error nor an outcome
    // already handed out.
    ParseOutcome mine;
    QVERIFY(m_collection->parse(source("<html/>"), QString(), &mine).isNull());
    QCOMPARE(m_collection->lastError(), NoParserAccepted);

    ErrorCode otherThreadError = NoError;
    // Starts at a value other than the expected NoError, so the comparison below shows that the
    // thread really wrote to it.
    ErrorCode otherThreadBefore = NotXml;
    QThread *thread = QThread::create([&] {
        otherThreadBefore = m_collection->lastError();
        // This parse succeeds, so a last error shared between threads would change here from
        // NoParserAccepted to NoError.
        m_collection->parse(source("<rss/>"));
        otherThreadError = m_collection->lastError();
    });
    thread->start();
    // The lambda writes to locals of this function, so they may be read only once the thread has
    // ended.
    QVERIFY(thread->wait(10000));
    delete thread;

    QCOMPARE(otherThreadBefore, NoError);
    QCOMPARE(otherThreadError, NoError);
    QCOMPARE(m_collection->lastError(), NoParserAccepted);
    QCOMPARE(mine.error(), NoParserAccepted);

    // A collection made after another was deleted starts clean on this thread too.
    delete m_collection;
    // The new object may get the address of the deleted one. An error remembered by address alone
    // would then show up here as NoParserAccepted.
    m_collection = new ParserCollectionImpl<Feed>;
    QCOMPARE(m_collection->lastError(), NoError);
}

void TestParserCollection::invalidDocumentStopsTheSearch()
{
    ParserCollectionImpl<Feed> collection;
    // Both parsers accept <rss/>, the one with the invalid document first. Going on to "good"
    // would give a feed, so the null result shows that acceptance settles the choice.
    collection.registerParser(new FakeParser(QStringLiteral("broken"), QStringLiteral("rss"), false), new FakeMapper(QStringLiteral("b")));
    collection.registerParser(new FakeParser(QStringLiteral("good"), QStringLiteral("rss")), new FakeMapper(QStringLiteral("g")));
    QVERIFY(collection.parse(source("<rss/>")).isNull());
    QCOMPARE(collection.lastError(), InvalidDocument);
    // The same through a hint.
    QVERIFY(collection.parse(source("<rss/>"), QStringLiteral("broken")).isNull());
    QCOMPARE(collection.lastError(), InvalidDocument);
    QVERIFY(!collection.parse(source("<rss/>"), QStringLiteral("good")).isNull());
    QCOMPARE(collection.lastError(), NoError);
}

void TestParserCollection::lastErrorIsReset()
{
    QCOMPARE(m_collection->lastError(), NoError);
    QVERIFY(m_collection->parse(source("<html/>")).isNull());
    QCOMPARE(m_collection->lastError(), NoParserAccepted);
    QVERIFY(!m_collection->parse(source("<rss/>")).isNull());
    QCOMPARE(m_collection->lastError(), NoError);
}

void TestParserCollection::duplicateFormatIsRefused()
{
    int parserDeleted = 0;
    int mapperDeleted = 0;
    // The format clashes with a registered one but the root differs. Had this parser replaced
    // "rss2", <rss/> would fall through to "alt" and the title below would be "m-alt/alt".
    auto *parser = new FakeParser(QStringLiteral("rss2"), QStringLiteral("feed"), true, &parserDeleted);
    auto *mapper = new FakeMapper(QStringLiteral("dup"), &mapperDeleted);
    QVERIFY(!m_collection->registerParser(parser, mapper));
    // Nothing changed: <feed/> still goes to the Atom parser, <rss/> to the first one.
    QCOMPARE(m_collection->parse(source("<feed/>"))->title(), QStringLiteral("m-atom/atom"));
    QCOMPARE(m_collection->parse(source("<rss/>"))->title(), QStringLiteral("m-rss2/rss2"));
    // Deletes the collection now, so that the counters would show a destructor run by it.
    cleanup();
    // The refused objects were not taken over.
    QCOMPARE(parserDeleted, 0);
    QCOMPARE(mapperDeleted, 0);
    delete parser;
    delete mapper;
}

void TestParserCollection::changeMapper()
{
    int oldDeleted = 0;
    ParserCollectionImpl<Feed> collection;
    // Kept in a variable because the collection lets go of a replaced mapper without deleting it.
    // The caller has to do that, as at the end of this test.
    auto *oldMapper = new FakeMapper(QStringLiteral("old"), &oldDeleted);
    collection.registerParser(new FakeParser(QStringLiteral("rdf"), QStringLiteral("RDF")), oldMapper);
    collection.changeMapper(QStringLiteral("rdf"), new FakeMapper(QStringLiteral("new")));
    QCOMPARE(collection.parse(source("<RDF/>"))->title(), QStringLiteral("new/rdf"));
    QCOMPARE(oldDeleted, 0);
    delete oldMapper;
}

void TestParserCollection::ownership()
{
    // The counters stand outside the block because the destructors that raise them run at its
    // closing brace.
    int parsers = 0;
    int mappers = 0;
    {
        ParserCollectionImpl<Feed> collection;
        collection.registerParser(new FakeParser(QStringLiteral("a"), QStringLiteral("a"), true, &parsers), new FakeMapper(QStringLiteral("a"), &mappers));
        collection.registerParser(new FakeParser(QStringLiteral("b"), QStringLiteral("b"), true, &parsers), new FakeMapper(QStringLiteral("b"), &mappers));
        // No parser has the format "c", yet the collection takes this mapper over: two registered
        // with parsers plus this one make the 3 expected below.
        collection.changeMapper(QStringLiteral("c"), new FakeMapper(QStringLiteral("c"), &mappers));
    }
    QCOMPARE(parsers, 2);
    QCOMPARE(mappers, 3);
}

void TestParserCollection::visitorDefaults()
{
    FakeDocument atomLike(QStringLiteral("x"), true);
    AtomOnlyVisitor atomVisitor;
    NoOpVisitor noOp;
    QVERIFY(atomVisitor.visit(&atomLike));
    QVERIFY(!noOp.visit(&atomLike));
    // Called directly with null, since no fake document presents itself as one of these types. The
    // defaults must answer false without needing the argument.
    QVERIFY(!noOp.visitRSS2Document(nullptr));
    QVERIFY(!noOp.visitRDFDocument(nullptr));
    QVERIFY(!noOp.visitAtomEntryDocument(nullptr));
}

// Runs the tests on a QCoreApplication, without a GUI. The moc output is included after it because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestParserCollection)
#include "tst_parsercollection.moc"
