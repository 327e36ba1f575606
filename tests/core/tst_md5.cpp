#include "md5_p.h"

#include <QList>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Varnel;

namespace {

struct Digest
{
    QString text;
    QString md5;
};

// Digests worked out apart from this library. The texts beyond ASCII show that the UTF-8
// bytes are hashed, not Latin-1 or UTF-16 ones.
const QList<Digest> &knownDigests()
{
    static const QList<Digest> digests = {
        {QString(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e")},
        {QStringLiteral("a"), QStringLiteral("0cc175b9c0f1b6a831c399e269772661")},
        {QStringLiteral("The quick brown fox jumps over the lazy dog"), QStringLiteral("9e107d9d372bb6826bd81d3542a419d6")},
        {QString(1000, QLatin1Char('x')), QStringLiteral("398533d48111e9f664b1f64cb10c4b63")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("70350f6027bce3713f6b76473084309b")},
        {QStringLiteral("\u00E9"), QStringLiteral("66ddcd97cfdeabb2f6fb8a999b4bc76f")},
        {QStringLiteral("caf\u00E9 au lait"), QStringLiteral("fc5cb9a755e6ec14c33bda8d9cb442fa")},
        {QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln \u2013 5 \u20AC"), QStringLiteral("9536d647efee1f53101b47c484305a25")},
        {QStringLiteral("\u65E5\u672C\u8A9E\u306E\u30D5\u30A3\u30FC\u30C9"), QStringLiteral("17542a92943588f4c1ae5c3318748015")},
        {QStringLiteral("\U0001F600 emoji"), QStringLiteral("937948e47e1dfa66901634dea84a7092")},
    };
    return digests;
}

} // namespace

class TestMd5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digests_data();
    void digests();
    void digestsOnManyThreads();
};

void TestMd5::digests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("md5");
    const QStringList names = {"empty", "one letter", "pangram", "1000 letters", "NUL inside",
                               "e acute", "latin-1 text", "german with euro", "japanese", "emoji"};
    const QList<Digest> &digests = knownDigests();
    QCOMPARE(names.size(), digests.size());
    for (qsizetype i = 0; i < digests.size(); ++i)
        QTest::newRow(qPrintable(names.at(i))) << digests.at(i).text << digests.at(i).md5;
}

void TestMd5::digests()
{
    QFETCH(QString, text);
    QFETCH(QString, md5);
    QCOMPARE(md5HexDigest(text), md5);
}

// Ids of items without one are digests: threads parsing at once must not mix their
// input into each other's digests. Each thread walks the known digests from a different
// place, so at any moment the threads hash different texts.
void TestMd5::digestsOnManyThreads()
{
    constexpr int Threads = 8;
    constexpr int Rounds = 4000;
    const QList<Digest> &digests = knownDigests();
    std::atomic<int> wrong{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back(QThread::create([t, &wrong, &digests] {
            for (int i = 0; i < Rounds; ++i) {
                const Digest &digest = digests.at((t + i) % digests.size());
                if (md5HexDigest(digest.text) != digest.md5)
                    ++wrong;
            }
        }));
    }
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(TestMd5)
#include "tst_md5.moc"
