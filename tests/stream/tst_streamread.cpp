// The read straight from the tokens against the read through the DOM: for every input the
// project keeps (fixtures, fuzz seeds, example feeds), and for the real-world feeds when
// VARNEL_REALWORLD_CORPUS names their folder, both give the same outcome and the same
// text, specific and JSON dumps.

#include "feedgen.h"
#include "readcompare.h"

#include "../../src/atom/feedatomimpl_p.h"
#include "../../src/rss2/feedrss2impl_p.h"

#include <varnel/core/parsercollectionimpl.h>
#include <varnel/atom/parser.h>
#include <varnel/rss2/parser.h>

#include "../../src/atom/atommapper_p.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using namespace Varnel;

namespace {

// Each read is given this same address, so a difference in the dumps can't come from the address.
const QString Url = QStringLiteral("https://feeds.example.org/blog/feed.xml");

// Walks the folder with its subfolders. With fixturesOnly a path must contain one of the three
// folder names and must not end in an expected-output suffix: tests/rss2/data/a.xml stays,
// tests/rss2/data/a.xml.expected is dropped.
QStringList inputs(const QString &root, bool fixturesOnly)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (fixturesOnly
            && (!(path.contains(QLatin1String("/data/")) || path.contains(QLatin1String("/corpus/"))
                  || path.contains(QLatin1String("/feeds/")))
                || path.endsWith(QLatin1String(".expected")) || path.endsWith(QLatin1String(".text"))
                || path.endsWith(QLatin1String(".specific")) || path.endsWith(QLatin1String(".json"))))
            continue;
        files.append(path);
    }
    // QDirIterator promises no order; sorting keeps the order of the rows the same from run to
    // run.
    files.sort();
    return files;
}

// The two reads build feeds of different C++ types, so the cast tells which one made this feed. A
// null feed casts to null and gives false, so false alone does not prove a read through the DOM.
bool atomFromTree(const FeedPtr &feed)
{
    return dynamic_cast<const FeedAtomImplOf<Atom::impl::TreeFamily> *>(feed.data()) != nullptr;
}

// True for either format, so each feed that atomFromTree() accepts is accepted here as well.
bool readFromTree(const FeedPtr &feed)
{
    return dynamic_cast<const FeedRSS2ImplOf<RSS2::impl::TreeFamily> *>(feed.data()) != nullptr || atomFromTree(feed);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and someReadFromTheTree() depends on
// that: fixtures() must have filled the counters first. Run by itself it finds both at 0 and
// fails.
class TestStreamRead : public QObject
{
    Q_OBJECT

private:
    // Counts files, not reads, and includes the Atom ones: an RSS 2 file read from the tree raises
    // only this counter, an Atom one raises both.
    int m_streamed = 0;
    int m_atomStreamed = 0;

    // A failing QVERIFY returns from this helper only, not from the slot that called it, so
    // callers should do nothing after the call that relies on its success. A file that fails is
    // not counted.
    void compareFile(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Both modes must agree for a file to pass, since strict and lenient reading may treat the
        // same bytes differently.
        for (const DocumentSource::Mode mode : {DocumentSource::Lenient, DocumentSource::Strict}) {
            const QString difference = VarnelTest::compareReads(bytes, Url, mode);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        // One more read, with the default route and not the DOM one, only to see which kind of
        // feed comes out.
        const FeedPtr feed = VarnelTest::readBytes(bytes, Url, false).feed;
        if (readFromTree(feed))
            ++m_streamed;
        if (atomFromTree(feed))
            ++m_atomStreamed;
    }

private slots:
    // Runs after every other slot, so these totals include the corpus files, which
    // someReadFromTheTree() runs too early to see.
    void cleanupTestCase()
    {
        qInfo("in all, %d inputs read from the tree, %d of them Atom", m_streamed, m_atomStreamed);
    }

    void fixtures_data()
    {
        QTest::addColumn<QString>("path");
        const QString root = QStringLiteral(VARNEL_SOURCE_DIR);
        QStringList files;
        for (const QString &dir : {QStringLiteral("/tests"), QStringLiteral("/fuzz/corpus"), QStringLiteral("/examples")})
            files += inputs(root + dir, true);
        // Guards against a moved or renamed folder, which would otherwise just shrink the table
        // unnoticed.
        QVERIFY(files.size() > 100);
        // The extra 1 drops the slash after the root: with root /src, /src/tests/a.xml becomes the
        // row tests/a.xml.
        for (const QString &path : std::as_const(files))
            QTest::newRow(qPrintable(path.mid(root.size() + 1))) << path;
    }

    void fixtures()
    {
        QFETCH(QString, path);
        compareFile(path);
    }

    // The bench's generated feeds, some far longer than a reader's buffer, with every
    // element the generator writes.
    void generated_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const VarnelBench::FeedFormat format : VarnelBench::allFeedFormats()) {
            // No item, a single one and many, for each format the generator knows.
            for (const int items : {0, 1, 60})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(VarnelBench::feedFormatName(format)).arg(items)))
                    << VarnelBench::generateFeed(format, items);
        }
    }

    // Compares directly instead of through compareFile(), so generated feeds don't add to the
    // counters.
    void generated()
    {
        QFETCH(QByteArray, bytes);
        const QString difference = VarnelTest::compareReads(bytes, Url);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The comparison means something only if the default read does take the tree.
    void someReadFromTheTree()
    {
        qInfo("%d inputs read from the tree, %d of them Atom", m_streamed, m_atomStreamed);
        QVERIFY2(m_streamed >= 20, qPrintable(QString::number(m_streamed)));
        QVERIFY2(m_atomStreamed >= 10, qPrintable(QString::number(m_atomStreamed)));
    }

    // A source told to read through the DOM is, and the other way round.
    void switchHolds_data()
    {
        QTest::addColumn<QByteArray>("rss");
        QTest::newRow("rss2") << QByteArray(
            "<rss version=\"2.0\"><channel><title>T</title><item><title>I</title></item></channel></rss>");
        QTest::newRow("atom") << QByteArray("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>T</title>"
                                            "<entry><title>I</title><x:y xmlns:x=\"urn:x\">v</x:y></entry></feed>");
    }

    void switchHolds()
    {
        QFETCH(QByteArray, rss);
        QVERIFY(readFromTree(VarnelTest::readBytes(rss, Url, false).feed));
        const FeedPtr dom = VarnelTest::readBytes(rss, Url, true).feed;
        // Needed before the next check, which a null feed would pass as well.
        QVERIFY(dom);
        QVERIFY(!readFromTree(dom));
        // What only the DOM has comes from it on first use, the same elements.
        const FeedPtr tree = VarnelTest::readBytes(rss, Url, false).feed;
        // value(0) gives a null pointer for an empty list, so each row's document needs at least
        // one item.
        QCOMPARE(tree->items().value(0)->specificItem().isNull(), false);
        QCOMPARE(tree->specificDocument()->isValid(), true);
        // The x:y element in the Atom row gives this comparison something to count.
        QCOMPARE(tree->items().value(0)->additionalProperties().size(), dom->items().value(0)->additionalProperties().size());
    }

    // Atom 0.3 is rewritten in a DOM first, and a stand-alone entry is no feed document:
    // both keep the read through the DOM.
    void atomKeptOnTheDom_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0.3") << QByteArray("<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><title>T</title>"
                                           "<entry><title>I</title></entry></feed>");
        QTest::newRow("0.3 in the 1.0 namespace")
            << QByteArray("<feed version=\"0.3\" xmlns=\"http://www.w3.org/2005/Atom\"><tagline>T</tagline></feed>");
        QTest::newRow("entry") << QByteArray("<entry xmlns=\"http://www.w3.org/2005/Atom\"><title>I</title></entry>");
    }

    void atomKeptOnTheDom()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readFromTree(VarnelTest::readBytes(bytes, Url, false).feed));
        const QString difference = VarnelTest::compareReads(bytes, Url);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A mapper of the application's own gets the DOM-backed document it is written for.
    void ownMapperGetsTheDom()
    {
        class CountingMapper : public Mapper<Feed>
        {
        public:
            // Mutable because map() is const and still has to count.
            mutable int documents = 0;
            FeedPtr map(SpecificDocumentPtr doc) const override
            {
                // The cast gives null for any other kind of document, so the count rises only for
                // an RSS 2 document whose title can be read.
                const auto rss = doc.dynamicCast<RSS2::Document>();
                documents += rss && rss->title() == QLatin1String("T") ? 1 : 0;
                return FeedPtr();
            }
        };
        const QByteArray rss("<rss version=\"2.0\"><channel><title>T</title><item><guid>g</guid></item></channel></rss>");
        ParserCollectionImpl<Feed> own;
        // The raw pointer is kept so the count can be read after parse().
        auto *mapper = new CountingMapper;
        QVERIFY(own.registerParser(new RSS2::Parser, mapper));
        ParseOutcome outcome;
        // The mapper returns a null feed, which parse() passes on as no feed with InvalidDocument.
        QVERIFY(!own.parse(DocumentSource(rss, Url), QString(), &outcome));
        QCOMPARE(mapper->documents, 1);
        QCOMPARE(outcome.error(), InvalidDocument);
    }

    // A parser of the application's own registered before the library's Atom parser keeps
    // every document it accepts: the read without the DOM does not go before it.
    void ownParserFirstKeepsItsDocuments()
    {
        // Accepts everything but leaves the parsing to Atom::Parser, so only the format name
        // "mine" tells which parser was picked.
        class TakeAll : public AbstractParser
        {
        public:
            bool accept(const DocumentSource &) const override { return true; }
            SpecificDocumentPtr parse(const DocumentSource &source) const override { return Atom::Parser().parse(source); }
            QString format() const override { return QStringLiteral("mine"); }
        };
        const QByteArray atom("<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>T</title></feed>");
        ParserCollectionImpl<Feed> own;
        // The order of these two registrations is what is tested; swapped, the library's parser
        // would come first.
        QVERIFY(own.registerParser(new TakeAll, new AtomMapper));
        QVERIFY(own.registerParser(new Atom::Parser, new AtomMapper));
        ParseOutcome outcome;
        const FeedPtr feed = own.parse(DocumentSource(atom, Url), QString(), &outcome);
        QVERIFY(feed);
        QCOMPARE(outcome.format(), QStringLiteral("mine"));
        QVERIFY(!readFromTree(feed));
        QCOMPARE(feed->title(), QStringLiteral("T"));
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        // An unset variable reads as empty too, and both cases skip the test.
        const QString root = qEnvironmentVariable("VARNEL_REALWORLD_CORPUS");
        if (root.isEmpty())
            QSKIP("VARNEL_REALWORLD_CORPUS does not name a folder of feeds");
        QStringList files = inputs(root, false);
        // Keeps only names ending in .xml, in lower case, since endsWith() is case-sensitive by
        // default.
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const QString &f) { return !f.endsWith(QLatin1String(".xml")); }),
                    files.end());
        for (const QString &path : std::as_const(files))
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    void corpus()
    {
        QFETCH(QString, path);
        compareFile(path);
    }
};

// Starts a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestStreamRead)
#include "tst_streamread.moc"
