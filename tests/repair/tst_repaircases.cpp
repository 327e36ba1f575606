// Repair cases as fixture pairs: data/<name>.xml (any extension) beside
// <name>.repaired.expected, which holds the repairs the document source reports, one
// description a line after "repairs:", then the feed's whole dump. Adding a case needs
// only the two files; the parse fuzz target reads the same folder as seeds. With
// VARNEL_WRITE_EXPECTED=1 in the environment, a missing expected file is written from
// the current output (to be read through before it is committed) and the row is skipped.

#include "../common/goldenrunner.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/xmlrepair.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTest>

namespace {

const QString ExpectedSuffix = QStringLiteral(".repaired.expected");

QString repairedDump(const QByteArray &bytes, const QString &name)
{
    const Varnel::DocumentSource source(bytes, QStringLiteral("http://example.org/") + name);
    Varnel::ParseOutcome outcome;
    const Varnel::FeedPtr feed = Varnel::parse(source, QString(), &outcome);
    // The outcome's list: the source's repairs and what the parse added (a cut item left out).
    QString out = QStringLiteral("repairs:\n");
    for (const Varnel::XmlRepair &repair : feed ? outcome.repairs() : source.repairs())
        out += repair.description() + QLatin1Char('\n');
    if (!feed)
        return out + QStringLiteral("no feed: error %1\n").arg(int(Varnel::parserCollection()->lastError()));
    return out + feed->debugInfo();
}

} // namespace

class TestRepairCases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cases_data();
    void cases();
};

void TestRepairCases::cases_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString dataDir = QFINDTESTDATA("data");
    QVERIFY2(!dataDir.isEmpty(), "data folder not found");
    const QDir dir(dataDir);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QStringList inputs;
    QStringList expectedFiles;
    for (const QString &file : files)
        (file.endsWith(ExpectedSuffix) ? expectedFiles : inputs).append(file);
    QVERIFY2(!inputs.isEmpty(), "no repair cases");
    QStringList names;
    for (const QString &input : inputs)
        names.append(QFileInfo(input).completeBaseName());
    for (const QString &file : expectedFiles)
        QVERIFY2(names.contains(file.chopped(ExpectedSuffix.size())), qPrintable(file + QStringLiteral(" belongs to no input")));
    for (const QString &input : inputs) {
        const QString name = QFileInfo(input).completeBaseName();
        QTest::newRow(qPrintable(name)) << dir.filePath(input) << dir.filePath(name + ExpectedSuffix);
    }
}

void TestRepairCases::cases()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    const QByteArray bytes = GoldenRunner::Detail::readFile(input);
    QVERIFY2(!bytes.isEmpty(), qPrintable(input + QStringLiteral(" is empty or unreadable")));
    const QByteArray actual = repairedDump(bytes, QFileInfo(input).fileName()).toUtf8();
    if (!QFileInfo::exists(expected) && qEnvironmentVariableIntValue("VARNEL_WRITE_EXPECTED") == 1) {
        QFile out(expected);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(actual) == actual.size());
        QSKIP("expected file written");
    }
    const QByteArray expectedBytes = GoldenRunner::Detail::readFile(expected);
    QVERIFY2(!expectedBytes.isEmpty(), qPrintable(expected + QStringLiteral(" is missing, empty or unreadable")));
    QVERIFY2(actual == expectedBytes, qPrintable(GoldenRunner::Detail::firstDifference(actual, expectedBytes)));
}

QTEST_GUILESS_MAIN(TestRepairCases)
#include "tst_repaircases.moc"
