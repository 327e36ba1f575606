// Whole dumps compared with golden files. Every data/<case>.xml is parsed through the
// parse entry and its dump compared with data/<case>.expected, or with each of
// data/<case>.<dump>.expected when one fixture is checked through both dumps. An
// expected file's first line says which dump it holds: "# Feed begin ..." for the feed,
// "### Document: ..." for the RSS 2 document behind it. Adding a case needs no code.

#include "rss2testhelpers.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Varnel;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Shows the first differing line, which says far more than two long strings.
QString firstDifference(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QString al = i < a.size() ? a.at(i) : QStringLiteral("<missing>");
        const QString el = i < e.size() ? e.at(i) : QStringLiteral("<missing>");
        if (al != el)
            return QStringLiteral("line %1:\n  actual:   %2\n  expected: %3").arg(i + 1).arg(al, el);
    }
    return QString();
}

} // namespace

class TestRss2Dumps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
};

void TestRss2Dumps::golden_data()
{
    QTest::addColumn<QString>("xmlPath");
    QTest::addColumn<QString>("expectedPath");

    const QString dataDir = QFINDTESTDATA("data");
    QVERIFY2(!dataDir.isEmpty(), "data folder not found");
    const QDir dir(dataDir);
    const QStringList cases = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QVERIFY2(!cases.isEmpty(), "no golden cases");
    for (const QString &xml : cases) {
        const QString base = xml.chopped(4);
        QStringList expected = dir.entryList({base + QStringLiteral(".expected"), base + QStringLiteral(".*.expected")},
                                             QDir::Files, QDir::Name);
        // A fixture without any expected file is a mistake, not a case to skip.
        if (expected.isEmpty())
            expected.append(base + QStringLiteral(".expected"));
        for (const QString &e : expected) {
            const QString row = e.chopped(int(qstrlen(".expected")));
            QTest::newRow(qPrintable(row)) << dir.filePath(xml) << dir.filePath(e);
        }
    }
}

void TestRss2Dumps::golden()
{
    QFETCH(QString, xmlPath);
    QFETCH(QString, expectedPath);

    QVERIFY2(QFile::exists(expectedPath), qPrintable(QStringLiteral("missing ") + expectedPath));
    const QByteArray bytes = readFile(xmlPath);
    const QString expected = QString::fromUtf8(readFile(expectedPath));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!expected.isEmpty());

    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("http://example.org/feed.rss")));
    QCOMPARE(int(parserCollection()->lastError()), int(NoError));
    QVERIFY(feed);

    QString actual;
    if (expected.startsWith(QLatin1String("# Feed begin ")))
        actual = feed->debugInfo();
    else if (expected.startsWith(QLatin1String("### Document: ")))
        actual = feed->specificDocument()->debugInfo();
    else
        QFAIL("expected file starts with neither dump's banner");

    // A dump is pure text, so a mismatch is shown as the first line that differs.
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
}

QTEST_GUILESS_MAIN(TestRss2Dumps)
#include "tst_dumps.moc"
