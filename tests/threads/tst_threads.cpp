#include "feedgen.h"
#include "feedwalker.h"

#include <varnel/varnel.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Varnel;

namespace {

struct Input
{
    QString name;
    QByteArray bytes;
};

// Everything a reader of the feed can see: the abstract dump (every field of the feed and
// its items), the format's own dump, the outcome, and the walker's sum over every
// accessor (ids, dates, persons, enclosures, additional properties...).
QString fingerprint(const Input &input)
{
    const DocumentSource source(input.bytes, QStringLiteral("http://example.org/") + input.name);
    ParseOutcome outcome;
    const FeedPtr feed = parse(source, QString(), &outcome);
    QString text = QStringLiteral("%1|%2|%3|").arg(int(outcome.error())).arg(outcome.format(), outcome.errorMessage());
    text += QString::number(outcome.repairs().size()) + QLatin1Char('|');
    if (!feed)
        return text;
    VarnelFuzz::FeedWalker walker;
    text += QString::number(walker.walk(feed)) + QLatin1Char('|');
    text += feed->debugInfo();
    text += feed->specificDocument()->debugInfo();
    for (const ItemPtr &item : feed->items())
        text += item->id() + QLatin1Char('|');
    // The same items read one at a time from a device.
    QByteArray bytes = input.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ItemReader reader(&buffer, source.url());
    while (const ItemPtr item = reader.next())
        text += item->debugInfo();
    return text;
}

QList<Input> inputs()
{
    QList<Input> list;
    const QString root = QStringLiteral(VARNEL_SOURCE_DIR);
    const QStringList folders = {root + QStringLiteral("/examples/feeds"), root + QStringLiteral("/tests")};
    const QStringList suffixes = {QStringLiteral("xml"), QStringLiteral("rss"), QStringLiteral("rdf"),
                                  QStringLiteral("atom"), QStringLiteral("json")};
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!suffixes.contains(QFileInfo(path).suffix()) || path.contains(QLatin1String("/hostile/")))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                list.append({QDir(root).relativeFilePath(path), file.readAll()});
        }
    }
    for (const VarnelBench::FeedFormat format : VarnelBench::allFeedFormats()) {
        for (const int items : {0, 1, 25})
            list.append({QStringLiteral("generated-%1-%2").arg(VarnelBench::feedFormatName(format)).arg(items),
                         VarnelBench::generateFeed(format, items)});
    }
    std::sort(list.begin(), list.end(), [](const Input &a, const Input &b) { return a.name < b.name; });
    return list;
}

} // namespace

class TestThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstUseOnEightThreads();
    void sameResultsOnEightThreads();
    void domOfOneFeedOnEightThreads();

private:
    QList<Input> m_inputs;
    QStringList m_expected;
};

void TestThreads::initTestCase()
{
    // Documents that are not XML log a warning each time they are parsed.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    m_inputs = inputs();
    QVERIFY2(m_inputs.size() > 40, qPrintable(QString::number(m_inputs.size())));
}

// Nothing has parsed yet in this process: the collection, the RDF vocabularies and every
// other thing made on first use are made while eight threads ask for them at once.
void TestThreads::firstUseOnEightThreads()
{
    QList<Input> generated;
    for (const Input &input : std::as_const(m_inputs)) {
        if (input.name.startsWith(QLatin1String("generated-")) && input.name.endsWith(QLatin1String("-25")))
            generated.append(input);
    }
    QVERIFY(generated.size() >= 3);
    std::atomic<int> feeds{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&generated, &feeds, &go, t] {
            while (!go.load())
                std::this_thread::yield();
            const Input &input = generated[t % generated.size()];
            if (parse(DocumentSource(input.bytes, QString())))
                ++feeds;
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(feeds.load(), 8);
}

void TestThreads::sameResultsOnEightThreads()
{
    for (const Input &input : std::as_const(m_inputs))
        m_expected.append(fingerprint(input));


    constexpr int Threads = 8;
    constexpr int Rounds = 200;
    const int count = int(m_inputs.size());
    std::atomic<int> parses{0};
    std::vector<QString> firstDifference(Threads);
    // Plain threads: joining them is a synchronisation ThreadSanitizer sees, which is not
    // true of QThread::wait() in an uninstrumented Qt.
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([this, t, count, &parses, &firstDifference] {
            for (int round = 0; round < Rounds; ++round) {
                // Each thread walks the inputs in its own order, so that different
                // formats and the same documents meet on different threads.
                const int index = (round * (2 * t + 1) + t * 7) % count;
                const QString result = fingerprint(m_inputs[index]);
                ++parses;
                if (result != m_expected[index] && firstDifference[t].isEmpty())
                    firstDifference[t] = m_inputs[index].name;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        QVERIFY2(firstDifference[t].isEmpty(), qPrintable(QStringLiteral("thread %1 read %2 differently").arg(t).arg(firstDifference[t])));
    QCOMPARE(parses.load(), Threads * Rounds);
}

// What only the DOM gives of an item: its additional properties and its specific item.
// The specific items share their document with the feed's others, so, like everything
// reached from one feed, they are read on one thread: here, after the threads are done.
QString domFingerprint(const ItemPtr &item, const SpecificItemPtr &specific)
{
    QString text = QStringList(item->additionalProperties().keys()).join(u',');
    if (const auto *rss = dynamic_cast<const RSS2::Item *>(specific.data()))
        text += rss->debugInfo();
    return text;
}

// A feed read without the DOM builds it once, on first use, for the feed and all its
// items: the items of one feed, each on one thread, ask for it at the same time.
void TestThreads::domOfOneFeedOnEightThreads()
{
    const QByteArray bytes = VarnelBench::generateFeed(VarnelBench::FeedFormat::Rss2, 40);
    DocumentSource throughDom(bytes, QString());
    throughDom.setReadThroughDom(true);
    QStringList expected;
    for (const ItemPtr &item : parse(throughDom)->items())
        expected.append(domFingerprint(item, item->specificItem()));
    QCOMPARE(expected.size(), 40);

    constexpr int Threads = 8;
    for (int round = 0; round < 20; ++round) {
        const FeedPtr feed = parse(DocumentSource(bytes, QString()));
        const QList<ItemPtr> items = feed->items();
        std::atomic<bool> go{false};
        std::vector<SpecificItemPtr> specifics(size_t(items.size()));
        std::vector<QStringList> keys(Threads);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&items, &go, &specifics, &keys, t] {
                while (!go.load())
                    std::this_thread::yield();
                for (qsizetype i = t; i < items.size(); i += Threads) {
                    specifics[size_t(i)] = items.at(i)->specificItem();
                    keys[size_t(t)].append(QStringList(items.at(i)->additionalProperties().keys()).join(u','));
                }
            });
        }
        go = true;
        for (std::thread &thread : threads)
            thread.join();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(domFingerprint(items.at(i), specifics[size_t(i)]), expected.at(i));
            QVERIFY(expected.at(i).startsWith(keys[size_t(i % Threads)].at(i / Threads)));
        }
    }
}

QTEST_GUILESS_MAIN(TestThreads)
#include "tst_threads.moc"
