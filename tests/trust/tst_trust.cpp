#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/specificdocument.h>
#include <varnel/core/specificitem.h>

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>

using namespace Varnel;

namespace {

const char *const fixtures[] = {
    "rss2_xhtml_body_xmlbase.xml",
    "atom_xhtml_content_xmlbase.xml",
    "atom03_feed.xml",
    "rss09_items.rdf",
    "rss10_items.rdf",
};

QString additional(const QMultiMap<QString, QDomElement> &properties)
{
    QString out;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        out += it.key() + QLatin1Char('=') + it.value().text() + QLatin1Char('\n');
    return out;
}

// Reads every field of the feed, its items and its specific document, and returns what
// was read.
QString readEverything(const FeedPtr &feed)
{
    QString out = feed->debugInfo();
    out += feed->specificDocument()->debugInfo();
    out += additional(feed->additionalProperties());
    const QList<ItemPtr> items = feed->items();
    for (const ItemPtr &item : items) {
        out += item->id() + QLatin1Char('\n') + item->content() + QLatin1Char('\n');
        out += additional(item->additionalProperties());
        if (!item->specificItem())
            out += QLatin1String("no specific item\n");
    }
    return out;
}

QByteArray fixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestTrust : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsingLeavesTheSourceAlone_data();
    void parsingLeavesTheSourceAlone();
    void sameOutputInEveryProcess();
};

void TestTrust::parsingLeavesTheSourceAlone_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : fixtures)
        QTest::newRow(name) << QFINDTESTDATA(QStringLiteral("data/") + QLatin1String(name));
}

void TestTrust::parsingLeavesTheSourceAlone()
{
    QFETCH(QString, path);
    const QByteArray bytes = fixture(path);
    QVERIFY(!bytes.isEmpty());
    const QString url = QUrl::fromLocalFile(path).url();
    const DocumentSource source(bytes, url);
    const QString before = source.asDomDocument().toString();
    QVERIFY(!before.isEmpty());

    const FeedPtr feed = Varnel::parse(source);
    QVERIFY(feed);
    QVERIFY(!feed->items().isEmpty());
    const QString read = readEverything(feed);
    QCOMPARE(source.asDomDocument().toString(), before);

    // The same source again, a copy of it and a new source of the same bytes all give
    // what the first parse gave, and still leave the DOM alone.
    const FeedPtr again = Varnel::parse(source);
    QVERIFY(again);
    QCOMPARE(readEverything(again), read);
    const DocumentSource copy(source);
    const FeedPtr fromCopy = Varnel::parse(copy);
    QVERIFY(fromCopy);
    QCOMPARE(readEverything(fromCopy), read);
    QCOMPARE(source.asDomDocument().toString(), before);
    const FeedPtr fresh = Varnel::parse(DocumentSource(bytes, url));
    QVERIFY(fresh);
    QCOMPARE(readEverything(fresh), read);
}

void TestTrust::sameOutputInEveryProcess()
{
    QStringList paths;
    for (const char *name : fixtures) {
        paths << QFINDTESTDATA(QStringLiteral("data/") + QLatin1String(name));
        QVERIFY(!paths.last().isEmpty());
    }

    // Qt takes QT_HASH_SEED=0 as a fixed seed and makes a new random one for every
    // process without it; the markup of elements with several attributes would come out
    // in a different order in nearly every such run.
    auto run = [&paths](bool fixedSeed) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_HASH_SEED"));
        if (fixedSeed)
            env.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TRUSTDUMP_PATH), paths);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString::fromUtf8(process.readAllStandardError()).prepend(QStringLiteral("failed: "));
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    const QString fixed = run(true);
    QVERIFY2(!fixed.startsWith(QLatin1String("failed")), qPrintable(fixed));
    // What is compared holds the ids built from markup and the markup itself.
    QCOMPARE(fixed.count(QStringLiteral("id: hash:")), 8);
    for (int round = 0; round < 6; ++round)
        QCOMPARE(run(false), fixed);
    QVERIFY(fixed.contains(QStringLiteral("<xhtml:p xmlns:xhtml=\"http://www.w3.org/1999/xhtml\" class=\"lead\" dir=\"ltr\" id=\"p1\" lang=\"en\" title=\"First\"")));
    QVERIFY(fixed.contains(QStringLiteral("xml:base=\"http://example.org/entries/\"")));
}

QTEST_GUILESS_MAIN(TestTrust)
#include "tst_trust.moc"
