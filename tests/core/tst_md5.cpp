/*
 * Checks md5HexDigest() from eight threads at once, taking QCryptographicHash as the reference for
 * each text.
 */
#include "md5_p.h"

#include <QCryptographicHash>
#include <QList>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace Varnel;

class TestMd5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digestsOnManyThreads();
};

// Ids of items without one are digests: threads parsing at once must not mix their
// input into each other's digests.
void TestMd5::digestsOnManyThreads()
{
    constexpr int Threads = 8;
    constexpr int Rounds = 4000;
    // Shared by all threads, hence atomic; comparisons are only counted there and judged in the
    // main thread.
    std::atomic<int> wrong{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back(QThread::create([t, &wrong] {
            for (int i = 0; i < Rounds; ++i) {
                // Thread and item number make each text distinct, and the length varies from one
                // to seven copies: item 9 gets 1 + 9 % 7 = 3.
                const QString text = QStringLiteral("thread %1 item %2 ").arg(t).arg(i).repeated(1 + i % 7);
                const QString expected = QString::fromLatin1(
                    QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
                if (md5HexDigest(text) != expected)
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
