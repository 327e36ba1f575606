// The README and the guide promise what the code, the package files and the test script
// do: every error code in the tables, every logging category, the consumer snippet that
// the test script builds, each example a project of its own that the script builds, and
// JSON Feed named wherever the formats are listed.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString sourceFile(const QString &relative)
{
    QFile file(QStringLiteral(VARNEL_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The "NAME = VALUE," lines of enum @p name in @p header.
QList<QPair<QString, int>> enumerators(const QString &header, const QString &name)
{
    QList<QPair<QString, int>> found;
    const QString text = sourceFile(header);
    const int start = text.indexOf(QStringLiteral("enum ") + name + QStringLiteral(" {"));
    if (start < 0)
        return found;
    const QString body = text.mid(start, text.indexOf(u'}', start) - start);
    static const QRegularExpression line(QStringLiteral("^\\s*(\\w+) = (\\d+),?"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append({m.captured(1), m.captured(2).toInt()});
    }
    return found;
}

} // namespace

class TestDocumentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorCodesInTheGuide_data();
    void errorCodesInTheGuide();
    void loggingCategories();
    void consumerSnippet();
    void examples_data();
    void examples();
    void jsonFeedNamed_data();
    void jsonFeedNamed();
};

void TestDocumentation::errorCodesInTheGuide_data()
{
    QTest::addColumn<QString>("row"); // the start of the guide's table row

    const QList<QPair<QString, int>> status = enumerators(QStringLiteral("src/core/global.h"), QStringLiteral("ErrorCode"));
    QVERIFY(status.size() >= 7);
    for (const auto &[name, value] : status)
        QTest::newRow(qPrintable(name)) << QStringLiteral("| %1 | `%2` |").arg(value).arg(name);

    const QList<QPair<QString, int>> outcomes =
        enumerators(QStringLiteral("src/network/httpretriever.h"), QStringLiteral("Outcome"));
    QVERIFY(outcomes.size() >= 13);
    for (const auto &[name, value] : outcomes) {
        if (value > 1000)
            QTest::newRow(qPrintable(name)) << QStringLiteral("| -%1 | `%2` |").arg(value).arg(name);
    }
}

void TestDocumentation::errorCodesInTheGuide()
{
    QFETCH(QString, row);
    QVERIFY2(sourceFile(QStringLiteral("docs/guide.md")).contains(u'\n' + row), qPrintable(row));
}

void TestDocumentation::loggingCategories()
{
    // Every category the library declares, named in the guide's table.
    static const QRegularExpression declaration(QStringLiteral("Q_LOGGING_CATEGORY\\(\\w+, \"([\\w.]+)\""));
    QStringList categories;
    for (const QString &dir : {QStringLiteral("src/core"), QStringLiteral("src/loader"), QStringLiteral("src/network")}) {
        const QDir folder(QStringLiteral(VARNEL_SOURCE_DIR "/") + dir);
        for (const QString &name : folder.entryList({QStringLiteral("*.cpp")})) {
            for (auto it = declaration.globalMatch(sourceFile(dir + u'/' + name)); it.hasNext();)
                categories.append(it.next().captured(1));
        }
    }
    QCOMPARE(categories.size(), 3);
    const QString guide = sourceFile(QStringLiteral("docs/guide.md"));
    for (const QString &category : std::as_const(categories)) {
        QVERIFY2(category.startsWith(QLatin1String("varnel.")), qPrintable(category));
        QVERIFY2(guide.contains(QStringLiteral("| `%1` |").arg(category)), qPrintable(category));
    }
}

void TestDocumentation::consumerSnippet()
{
    // The guide quotes loadurl's CMakeLists.txt whole, and the test script builds loadurl
    // on its own against the installed package: what a reader copies is what was built.
    const QString snippet = sourceFile(QStringLiteral("examples/loadurl/CMakeLists.txt"));
    QVERIFY(snippet.contains(QLatin1String("find_package(Varnel 0.1 REQUIRED COMPONENTS Network)")));
    QVERIFY(snippet.count(u'\n') <= 12);
    QVERIFY(sourceFile(QStringLiteral("docs/guide.md")).contains(QStringLiteral("```cmake\n") + snippet + QStringLiteral("```\n")));
}

void TestDocumentation::examples_data()
{
    QTest::addColumn<QString>("name");
    const QDir folder(QStringLiteral(VARNEL_SOURCE_DIR "/examples"));
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (QFile::exists(folder.filePath(name + QStringLiteral("/main.cpp"))))
            QTest::newRow(qPrintable(name)) << name;
    }
    QVERIFY(names.contains(QLatin1String("feeds")));
}

void TestDocumentation::examples()
{
    QFETCH(QString, name);
    // A project of its own that finds the installed package...
    const QString project = sourceFile(QStringLiteral("examples/%1/CMakeLists.txt").arg(name));
    QVERIFY(project.startsWith(QLatin1String("cmake_minimum_required(")));
    QVERIFY(project.contains(QStringLiteral("project(%1 ").arg(name)));
    QVERIFY(project.contains(QLatin1String("find_package(Varnel ")));
    // ...that the test script builds so, and this build too.
    static const QRegularExpression loop(QStringLiteral("for example in ([\\w ]+); do"));
    const QRegularExpressionMatch m = loop.match(sourceFile(QStringLiteral("scripts/run-tests.sh")));
    QVERIFY(m.hasMatch());
    QVERIFY2(m.captured(1).split(u' ').contains(name), qPrintable(m.captured(1)));
    QVERIFY(sourceFile(QStringLiteral("examples/CMakeLists.txt")).contains(QStringLiteral("add_subdirectory(%1 ").arg(name)));
}

void TestDocumentation::jsonFeedNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("part"); // the text before which JSON Feed must be named

    QTest::newRow("README introduction") << "README.md" << "## Set-up";
    QTest::newRow("guide introduction") << "docs/guide.md" << "## Build and install";
    QTest::newRow("umbrella header") << "src/varnel.h" << "#include";
    QTest::newRow("pkg-config description") << "cmake/varnel.pc.in" << "Version:";
    QTest::newRow("printfeed example") << "examples/printfeed/main.cpp" << "#include";
}

void TestDocumentation::jsonFeedNamed()
{
    QFETCH(QString, file);
    QFETCH(QString, part);
    const QString text = sourceFile(file);
    const int end = text.indexOf(part);
    QVERIFY2(end > 0, qPrintable(part));
    QVERIFY(text.left(end).contains(QLatin1String("JSON Feed")));
    // And a JSON Feed ships among the example feeds.
    QVERIFY(!QDir(QStringLiteral(VARNEL_SOURCE_DIR "/examples/feeds")).entryList({QStringLiteral("*.json")}).isEmpty());
}

QTEST_GUILESS_MAIN(TestDocumentation)
#include "tst_documentation.moc"
