// Golden files: data/<case>.rdf is parsed and the dump compared with data/<case>.expected.
// Cases named feed_* compare the abstract feed's dump, document_* the RDF document's.
#include "rdftest.h"

#include <varnel/core/feed.h>
#include <varnel/core/specificdocument.h>

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Varnel;

class TestDumps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs dump_data() with dump() by name and runs dump() once for each row added.
    void dump_data();
    void dump();
};

void TestDumps::dump_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QDir dir(QFINDTESTDATA("data"));
    const QStringList cases = dir.entryList({QStringLiteral("*.rdf")}, QDir::Files, QDir::Name);
    // Fails when no *.rdf file is found, so a wrong data directory cannot pass as a run without
    // cases.
    QVERIFY(!cases.isEmpty());
    for (const QString &file : cases) {
        // Drops ".rdf": feed_a.rdf gives the row feed_a, compared with feed_a.expected.
        const QString name = file.chopped(4);
        QTest::newRow(qPrintable(name)) << dir.filePath(file) << dir.filePath(name + QStringLiteral(".expected"));
    }
}

void TestDumps::dump()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFile in(input);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(input));
    QFile out(expected);
    QVERIFY2(out.open(QIODevice::ReadOnly), qPrintable(expected + QStringLiteral(" is missing")));

    const FeedPtr feed = Varnel::parse(DocumentSource(in.readAll(), input));
    QVERIFY(feed);
    const QString name = QFileInfo(input).fileName();
    QString actual;
    // The prefix picks the dump. Another prefix must fail here, or an empty string would be
    // compared.
    if (name.startsWith(QLatin1String("feed_")))
        actual = feed->debugInfo();
    else if (name.startsWith(QLatin1String("document_")))
        actual = feed->specificDocument()->debugInfo();
    else
        QFAIL("case names begin with feed_ or document_");
    // The comparison is exact, line ends included, since neither file is opened in text mode.
    QCOMPARE(actual, QString::fromUtf8(out.readAll()));
}

QTEST_GUILESS_MAIN(TestDumps)
#include "tst_dumps.moc"
