#ifndef VARNEL_TESTS_COMMON_GOLDENRUNNER_H
#define VARNEL_TESTS_COMMON_GOLDENRUNNER_H

// Golden files, laid out the same way for every format. A case is an input file
// data/<name>.<ext> (any extension) beside one or both of
//   <name>.feed.expected      the abstract Feed's debugInfo() from Varnel::parse;
//   <name>.document.expected  the specific document's debugInfo().
// Each expected file is one row of the data table, compared byte for byte. Cases are
// found by scanning the folder, so adding one needs only the files; an input without
// an expected file, or an expected file without its input, fails the table.
//
// A test program declares golden_data() { GoldenRunner::addRows(QFINDTESTDATA("data")); }
// and golden() { GoldenRunner::compare(); }, QFINDTESTDATA being called there so that it
// looks beside the program's own source.

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>
#include <varnel/core/specificdocument.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

namespace GoldenRunner {

inline QString feedSuffix() { return QStringLiteral(".feed.expected"); }
inline QString documentSuffix() { return QStringLiteral(".document.expected"); }

/**
 * The document dump of @p source for formats whose parse entry hands out the document;
 * fails the test (and returns a null string) when the parse or the document fails.
 */
inline QString parsedDocumentDump(const Varnel::DocumentSource &source)
{
    const Varnel::FeedPtr feed = Varnel::parse(source);
    if (!feed) {
        QTest::qFail(qPrintable(QStringLiteral("parse failed with error %1")
                                    .arg(int(Varnel::parserCollection()->lastError()))),
                     __FILE__, __LINE__);
        return QString();
    }
    const Varnel::SpecificDocumentPtr document = feed->specificDocument();
    if (!document || !document->isValid()) {
        QTest::qFail("the feed's document is not valid", __FILE__, __LINE__);
        return QString();
    }
    return document->debugInfo();
}

/** How a format turns an input into its document dump. */
using DocumentDump = QString (*)(const Varnel::DocumentSource &source);

/** Adds one row ("<name>.feed" or "<name>.document") per expected file in @p dataDir. */
inline void addRows(const QString &dataDir)
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("feedDump");

    QVERIFY2(!dataDir.isEmpty(), "data folder not found");
    const QDir dir(dataDir);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    const QString expectedSuffix = QStringLiteral(".expected");

    QStringList inputs;
    QSet<QString> expectedFiles;
    for (const QString &file : files) {
        if (file.endsWith(expectedSuffix))
            expectedFiles.insert(file);
        else
            inputs.append(file);
    }
    QVERIFY2(!inputs.isEmpty(), "no golden cases");

    QSet<QString> used;
    for (const QString &input : inputs) {
        const QString name = QFileInfo(input).completeBaseName();
        bool any = false;
        for (const QString &suffix : {documentSuffix(), feedSuffix()}) {
            const QString expected = name + suffix;
            if (!expectedFiles.contains(expected))
                continue;
            QVERIFY2(!used.contains(expected), qPrintable(expected + QStringLiteral(" has two inputs")));
            used.insert(expected);
            any = true;
            QTest::newRow(qPrintable(expected.chopped(expectedSuffix.size())))
                << dir.filePath(input) << dir.filePath(expected) << (suffix == feedSuffix());
        }
        QVERIFY2(any, qPrintable(input + QStringLiteral(" has no expected dump")));
    }
    for (const QString &expected : expectedFiles)
        QVERIFY2(used.contains(expected),
                 qPrintable(expected + QStringLiteral(" belongs to no input (or is not .feed/.document)")));
}

namespace Detail {

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The first differing line says far more than two long dumps side by side.
inline QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray al = i < a.size() ? a.at(i) : QByteArray("<missing>");
        const QByteArray el = i < e.size() ? e.at(i) : QByteArray("<missing>");
        if (al != el)
            return QStringLiteral("line %1:\n  actual:   %2\n  expected: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(al), QString::fromUtf8(el));
    }
    return QString();
}

} // namespace Detail

/** Compares the current row's dump with its expected file; @p documentDump makes the document dump. */
inline void compare(DocumentDump documentDump = parsedDocumentDump)
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, feedDump);

    const QByteArray bytes = Detail::readFile(input);
    const QByteArray expectedBytes = Detail::readFile(expected);
    QVERIFY2(!bytes.isEmpty(), qPrintable(input + QStringLiteral(" is empty or unreadable")));
    QVERIFY2(!expectedBytes.isEmpty(), qPrintable(expected + QStringLiteral(" is empty or unreadable")));

    // A fixed URL, so that no dump can depend on where the tree is checked out.
    const Varnel::DocumentSource source(bytes, QStringLiteral("http://example.org/") + QFileInfo(input).fileName());
    QString actual;
    if (feedDump) {
        const Varnel::FeedPtr feed = Varnel::parse(source);
        QCOMPARE(int(Varnel::parserCollection()->lastError()), int(Varnel::NoError));
        QVERIFY(feed);
        actual = feed->debugInfo();
    } else {
        actual = documentDump(source);
        if (QTest::currentTestFailed())
            return;
    }
    const QByteArray actualBytes = actual.toUtf8();
    QVERIFY2(actualBytes == expectedBytes, qPrintable(Detail::firstDifference(actualBytes, expectedBytes)));
}

} // namespace GoldenRunner

#endif // VARNEL_TESTS_COMMON_GOLDENRUNNER_H
