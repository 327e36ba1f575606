// Golden dumps. For every data/<case>.xml:
//   <case>.expected       is the dump of the Atom document: the FeedDocument the parser
//                         returns, or, for an entry root, an EntryDocument built on it;
//   <case>.feed.expected  (optional) is the dump of the abstract Feed from Varnel::parse.
// Adding a case needs only the files.

#include <varnel/atom/constants.h>
#include <varnel/atom/entrydocument.h>
#include <varnel/atom/parser.h>
#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parsercollection.h>

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Varnel;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. dump() catches a missing input through its null root, and dump_data() checks that the
// expected files exist.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestAtomDumps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dump_data();
    void dump();
};

// Turns each fixture into one row or two. The abstractFeed flag tells dump() which of the two
// dumps the expected file holds.
void TestAtomDumps::dump_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("abstractFeed");

    const QString dataDir = QFINDTESTDATA("data");
    QVERIFY2(!dataDir.isEmpty(), "data directory not found");
    const QDir dir(dataDir);
    // Sorted by name, so the rows run in the same order on different file systems.
    const QStringList cases = dir.entryList(QStringList{QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QVERIFY(!cases.isEmpty());
    for (const QString &file : cases) {
        // Cuts off the four characters of ".xml": "a.xml" becomes "a", from which "a.expected" and
        // "a.feed.expected" are built.
        const QString base = file.chopped(4);
        const QString documentExpected = dir.filePath(base + QStringLiteral(".expected"));
        const QString feedExpected = dir.filePath(base + QStringLiteral(".feed.expected"));
        // A fixture without its dump fails here, so a forgotten file does not go unnoticed.
        QVERIFY2(QFile::exists(documentExpected), qPrintable(base + QStringLiteral(" has no .expected file")));
        QTest::newRow(qPrintable(base)) << dir.filePath(file) << documentExpected << false;
        if (QFile::exists(feedExpected))
            QTest::newRow(qPrintable(base + QStringLiteral(" (feed)"))) << dir.filePath(file) << feedExpected << true;
    }
}

void TestAtomDumps::dump()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, abstractFeed);

    // The root is examined first because it decides, along with the flag, which object gets
    // dumped.
    const DocumentSource source(readFile(input), QUrl::fromLocalFile(input).toString());
    const QDomElement root = source.asDomDocument().documentElement();
    QVERIFY2(!root.isNull(), "fixture is not well-formed");

    QString actual;
    if (abstractFeed) {
        const FeedPtr feed = Varnel::parse(source);
        QVERIFY2(feed, qPrintable(QStringLiteral("parse failed with error %1").arg(parserCollection()->lastError())));
        actual = feed->debugInfo();
    } else if (root.localName() == QLatin1String("entry") && root.namespaceURI() == Atom::atom1Namespace()) {
        actual = Atom::EntryDocument(root).debugInfo();
    } else {
        const SpecificDocumentPtr doc = Atom::Parser().parse(source);
        QVERIFY(doc->isValid());
        actual = doc->debugInfo();
    }
    // Both sides are compared as decoded text and must match exactly, line ends and trailing
    // blanks included.
    QCOMPARE(actual, QString::fromUtf8(readFile(expected)));
}

QTEST_GUILESS_MAIN(TestAtomDumps)
#include "tst_dumps.moc"
