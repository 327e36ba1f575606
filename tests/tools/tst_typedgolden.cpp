// Golden files for the typed iTunes, Media RSS and Podcasting 2.0 values: each input
// data/typed/<name>.xml beside <name>.typed.expected, the JSON that varnel-dump writes for
// those values, of the feed and of each item (with its title to tell them apart). Adding
// a case needs only the two files. On a mismatch the actual JSON is written beside the
// test program as <name>.typed.actual.

#include "typedjson.h"

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/item.h>
#include <varnel/core/parsercollection.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Varnel;

namespace {

QByteArray typedDump(const FeedPtr &feed)
{
    QJsonObject feedObject;
    addTypedValues(feedObject, feed);
    QJsonArray items;
    const QList<ItemPtr> list = feed->items();
    for (const ItemPtr &item : list) {
        QJsonObject object{{QStringLiteral("title"), item->title()}};
        addTypedValues(object, item);
        items.append(object);
    }
    const QJsonObject root{{QStringLiteral("feed"), feedObject}, {QStringLiteral("items"), items}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestTypedGolden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
};

void TestTypedGolden::golden_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString dataDir = QFINDTESTDATA("data/typed");
    QVERIFY2(!dataDir.isEmpty(), "data/typed not found");
    const QDir dir(dataDir);
    const QStringList inputs = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    const QStringList expected = dir.entryList({QStringLiteral("*.typed.expected")}, QDir::Files, QDir::Name);
    QVERIFY(!inputs.isEmpty());
    // An expected file without its input is a case that no longer runs.
    for (const QString &file : expected)
        QVERIFY2(inputs.contains(file.chopped(15) + QStringLiteral(".xml")), qPrintable(file));
    for (const QString &input : inputs) {
        const QString name = input.chopped(4);
        QTest::newRow(qPrintable(name)) << dir.filePath(input) << dir.filePath(name + QStringLiteral(".typed.expected"));
    }
}

void TestTypedGolden::golden()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QByteArray bytes = readFile(input);
    QVERIFY(!bytes.isEmpty());
    const FeedPtr feed = parse(DocumentSource(bytes, QUrl::fromLocalFile(input).toString()));
    QVERIFY2(feed, "the fixture does not parse");
    const QByteArray actual = typedDump(feed);
    QVERIFY2(QFile::exists(expected), qPrintable(expected + QStringLiteral(" is missing")));
    const QByteArray wanted = readFile(expected);
    if (actual != wanted) {
        QFile out(QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(expected).completeBaseName()
                                                                        + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    QCOMPARE(QString::fromUtf8(actual), QString::fromUtf8(wanted));
}

QTEST_GUILESS_MAIN(TestTypedGolden)
#include "tst_typedgolden.moc"
