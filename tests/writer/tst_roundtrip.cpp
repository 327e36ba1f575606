// Read -> write -> read over every feed fixture of the project (and, when
// VARNEL_REALWORLD_CORPUS names a folder, every feed in it), in each written format: the
// model read back equals the one written, but for what the write reported.

#include "../common/modelcompare.h"

#include <varnel/varnel.h>
#include <varnel/writer/feedwriter.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace Varnel;

// Lets a Format travel in a QVariant, which addColumn() and QFETCH need for the format column.
Q_DECLARE_METATYPE(Varnel::FeedWriter::Format)

namespace {

// These names serve twice: as the format name handed to parse(), and in the comparison with
// FormatVisitor's names, so the spellings must agree.
const char *formatName(FeedWriter::Format format)
{
    switch (format) {
    case FeedWriter::RSS2: return "rss2";
    case FeedWriter::Atom: return "atom";
    case FeedWriter::JSONFeed: return "jsonfeed";
    }
    // Reached for a value outside the enum. Without a default label in the switch, a compiler can
    // warn when a new format is not handled.
    return "";
}

QStringList feedFiles(const QString &root, bool recursive)
{
    QStringList files;
    const QStringList patterns{QStringLiteral("*.xml"), QStringLiteral("*.json"), QStringLiteral("*.rss"),
                               QStringLiteral("*.rdf"), QStringLiteral("*.atom")};
    QDirIterator it(root, patterns, QDir::Files, recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order; sorting gives the rows the same order on each run and
    // machine.
    files.sort();
    return files;
}

// Makes three rows per file, named by the path relative to root and the written format, such as
// "writer/data/rss2_media_only.xml -> atom".
void addRows(const QStringList &files, const QString &root)
{
    for (const QString &file : files) {
        for (FeedWriter::Format format : {FeedWriter::RSS2, FeedWriter::Atom, FeedWriter::JSONFeed}) {
            const QString name = QDir(root).relativeFilePath(file) + QLatin1String(" -> ") + QLatin1String(formatName(format));
            QTest::newRow(name.toUtf8().constData()) << file << format;
        }
    }
}

// accept() calls the method for the document's concrete type. A kind without an override here
// leaves name empty, which equals no written format's name.
class FormatVisitor : public DocumentVisitor
{
public:
    bool visitRSS2Document(RSS2::Document *) override { name = "rss2"; return true; }
    bool visitAtomFeedDocument(Atom::FeedDocument *) override { name = "atom"; return true; }
    bool visitJSONFeedDocument(JSONFeed::Document *) override { name = "jsonfeed"; return true; }
    const char *name = "";
};

QString sourceFormatName(const Feed &feed)
{
    FormatVisitor visitor;
    feed.specificDocument()->accept(&visitor);
    return QLatin1String(visitor.name);
}

// The fixtures of all the subsystems (tests/<subsystem>/data/ and below) and the bundled
// sample feeds.
QStringList fixtureFiles()
{
    QStringList files;
    const QDir tests(QStringLiteral(VARNEL_TESTS_DIR));
    for (const QString &sub : tests.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString data = tests.filePath(sub + QLatin1String("/data"));
        if (QDir(data).exists())
            files += feedFiles(data, true);
    }
    // The samples lie outside the tests folder, so their row names begin with "../".
    const QString samples = tests.filePath(QStringLiteral("../examples/feeds"));
    if (QDir(samples).exists())
        files += feedFiles(samples, false);
    return files;
}

} // namespace

class tst_RoundTrip : public QObject
{
    Q_OBJECT

private:
    // Not a slot, so Qt Test does not run it as a test. fixtures() and corpus() call it, and
    // QFETCH then reads the current row of whichever test is running.
    void roundTrip();

private slots:
    void fixtures_data();
    void fixtures() { roundTrip(); }
    void corpus_data();
    void corpus() { roundTrip(); }
    void mediaOnly_data();
    void mediaOnly();
};

void tst_RoundTrip::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FeedWriter::Format>("format");
    const QStringList files = fixtureFiles();
    // A wrong VARNEL_TESTS_DIR would yield few files or none; this makes that a failure rather
    // than a quiet pass.
    QVERIFY(files.size() > 20);
    addRows(files, QStringLiteral(VARNEL_TESTS_DIR));
}

void tst_RoundTrip::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FeedWriter::Format>("format");
    const QString root = qEnvironmentVariable("VARNEL_REALWORLD_CORPUS");
    if (root.isEmpty() || !QDir(root).exists()) {
        // The empty path makes roundTrip() skip with a message that names the variable.
        QTest::newRow("no corpus") << QString() << FeedWriter::RSS2;
        return;
    }
    addRows(feedFiles(root, true), root);
}

void tst_RoundTrip::roundTrip()
{
    QFETCH(QString, file);
    QFETCH(FeedWriter::Format, format);
    if (file.isEmpty())
        QSKIP("VARNEL_REALWORLD_CORPUS does not name a folder of feeds");

    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const FeedPtr original = parse(DocumentSource(bytes, QUrl::fromLocalFile(file).toString()));
    if (!original)
        QSKIP("not a feed (a fixture of a parse failure)");

    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::KeepDerivedIds | FeedWriter::UpdatedFromItems | FeedWriter::FeedIdFromLink);
    const WriteResult written = writer.write(original);
    QVERIFY(!written.data().isEmpty());
    // A second write by the same writer must give the same bytes, so writing may leave nothing
    // behind in the writer or the feed that alters the output.
    QCOMPARE(writer.write(original).data(), written.data());

    // Written XML is well-formed as it stands: read strictly, never repaired.
    const DocumentSource source(written.data(), QStringLiteral("http://example.invalid/written"), DocumentSource::Strict);
    const FeedPtr reread = parse(source, QLatin1String(formatName(format)));
    // Shows the start of the document that could not be read, capped at 2000 bytes to keep the log
    // usable.
    QVERIFY2(reread, written.data().left(2000).constData());
    QVERIFY(source.repairs().isEmpty());

    // True when the source was already in the format being written. An RSS 1.0 source is false in
    // all three rows.
    const bool sameFormat = QLatin1String(formatName(format)) == sourceFormatName(*original);
    VarnelTest::ModelCompare compare(written, sameFormat);
    // The comparison gets the WriteResult as well, so that a difference the writer reported is not
    // counted as one.
    const QStringList differences = compare.compare(*original, *reread);
    QVERIFY2(differences.isEmpty(), differences.join(QLatin1Char('\n')).toUtf8().constData());
}

void tst_RoundTrip::mediaOnly_data()
{
    QTest::addColumn<FeedWriter::Format>("format");
    // No JSON Feed row: that format has no place for media elements, and the test rests on them
    // being written.
    QTest::newRow("rss2") << FeedWriter::RSS2;
    QTest::newRow("atom") << FeedWriter::Atom;
}

void tst_RoundTrip::mediaOnly()
{
    // A feed that says everything in Media RSS is written without a loss: the enclosures,
    // descriptions, categories and image the readers took from the media elements are
    // taken from them again, and the enclosures keep their play times.
    QFETCH(FeedWriter::Format, format);
    const QString file = QStringLiteral(VARNEL_TESTS_DIR "/writer/data/rss2_media_only.xml");
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const FeedPtr original = parse(DocumentSource(in.readAll(), QUrl::fromLocalFile(file).toString()));
    QVERIFY(original);
    // Pins the fixture itself: the second item must yield two enclosures, the first lasting 94
    // seconds, or the checks below would prove little.
    QCOMPARE(original->items().at(1)->enclosures().size(), 2);
    QCOMPARE(original->items().at(1)->enclosures().at(0)->duration(), 94u);

    FeedWriter writer(format);
    writer.setFallbacks(FeedWriter::UpdatedFromItems | FeedWriter::FeedIdFromLink);
    const WriteResult written = writer.write(original);
    for (const WriteProblem &problem : written.problems()) {
        // Atom entries need an author, which this feed does not name.
        QVERIFY2(problem.kind() == WriteProblem::FallbackUsed
                     || (problem.kind() == WriteProblem::MissingRequired && problem.field() == QLatin1String("authors")),
                 qPrintable(problem.description()));
    }
    // The enclosures came from media elements, so writing them as enclosures too would state them
    // twice.
    QVERIFY(!written.data().contains(format == FeedWriter::RSS2 ? "<enclosure" : "rel=\"enclosure\""));
    const FeedPtr reread = parse(DocumentSource(written.data(), QStringLiteral("http://example.invalid/written"), DocumentSource::Strict),
                                 QLatin1String(formatName(format)));
    QVERIFY(reread);
    VarnelTest::ModelCompare compare(written, format == FeedWriter::RSS2);
    const QStringList differences = compare.compare(*original, *reread);
    QVERIFY2(differences.isEmpty(), differences.join(QLatin1Char('\n')).toUtf8().constData());
    // An empty list of differences could still hide reported ones; zero here means that nothing
    // had to be excused.
    QCOMPARE(compare.reported(), 0);
}

QTEST_GUILESS_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
