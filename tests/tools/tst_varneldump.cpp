/*
 * Runs the varnel-dump executable as a child process and compares its exit code, standard output
 * and standard error with fixed expectations or with what the library gives here for the same
 * bytes and URL. Fixture files supply the input by path, by file URL, through standard input, or
 * from a small HTTP server living in its own thread. The server has to run apart because the test
 * thread blocks while it waits for the child. Setup therefore finds the fixtures, moves the server
 * to its thread and starts it before the network rows build their URLs; cleanup closes the server
 * before ending that thread.
 */
#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/core/specificdocument.h>
#include <varnel/opml/opmlreader.h>
#include <varnel/writer/feedwriter.h>

#include "../common/httptestserver.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

using namespace Varnel;

namespace {

// Bitwise CRC-32 in its reflected form, as the gzip trailer needs it: start with all ones, feed
// each byte in at the low end, invert at the end. The nine characters "123456789" give 0xcbf43926,
// and empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        // The cast matters where char is signed: a byte such as 0xc3 would otherwise be widened
        // with ones and disturb the upper 24 bits of the sum.
        crc ^= uchar(c);
        // Eight shifts consume the byte just mixed in. 0u - (crc & 1u) is all ones when the low
        // bit is set and zero when it is not, so the polynomial is applied exactly when a one is
        // shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the low bytes of the value, lowest first: 0x1234 in two bytes becomes 34 12. Anything
// above the requested number of bytes is dropped, so the caller has to choose a width that holds
// the value.
void appendLittleEndian(QByteArray *out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->append(char((value >> (8 * i)) & 0xff));
}

// A gzip member holding @p data in stored (uncompressed) deflate blocks: a real gzip
// stream that the client must unpack, without needing a compressor in the test.
QByteArray gzipStored(const QByteArray &data)
{
    // The ten header bytes announce no optional fields, so the first deflate block has to follow
    // directly.
    QByteArray out = QByteArray::fromHex("1f8b08000000000000ff");
    qsizetype pos = 0;
    // The body runs once even for empty data, because a deflate stream has to contain a block
    // marked as the last one. Empty input thus gives a single final block of length 0.
    do {
        // A stored block keeps its length in 16 bits, so longer data is cut up: 70000 bytes become
        // a block of 65535 and one of 4465.
        const qsizetype chunk = qMin<qsizetype>(data.size() - pos, 65535);
        // Decided before pos moves on. Data of exactly 65535 bytes is last in the first round, and
        // the loop then ends without adding an empty block.
        const bool last = pos + chunk == data.size();
        // The low bit of the block's first byte marks the final block and the next two bits, zero,
        // mean stored. The remaining bits are padding, since the length field starts on a byte
        // boundary.
        out.append(char(last ? 1 : 0));
        appendLittleEndian(&out, quint32(chunk), 2);
        // The length is repeated with its bits inverted, and an unpacker rejects the block if the
        // two disagree. A chunk of 5 bytes gives 05 00 and then fa ff.
        appendLittleEndian(&out, quint32(~chunk & 0xffff), 2);
        out.append(data.mid(pos, chunk));
        pos += chunk;
    } while (pos < data.size());
    // The trailer describes the unpacked data and not the blocks: first its checksum, then its
    // size, both in four bytes.
    appendLittleEndian(&out, crc32(data), 4);
    appendLittleEndian(&out, quint32(data.size()), 4);
    return out;
}

// The test's HTTP server, running in its own thread so that the test can block on the
// tool. Every answer closes the connection.
class HttpServer : public HttpTestServer
{
    Q_OBJECT

public:
    // The three bodies are set before the object is moved to the server thread and are not changed
    // afterwards, so respond() can read them there without a lock.
    HttpServer(const QByteArray &feed, const QByteArray &page, const QByteArray &localPage)
        : m_feed(feed), m_page(page), m_localPage(localPage)
    {
    }

public Q_SLOTS:
    // start() and stop() are slots so that the test thread can invoke them by name and have them
    // run in the server's thread, where its sockets belong.
    void start() { listen(); }
    void stop() { close(); }

private:
    // Picks the answer by exact path, the first match winning. The two tests for /gzip.rss depend
    // on their order: the second is reached when the client did not offer gzip, and turns that
    // into a 406 the test will notice. An extra header passed to send() carries its own line end.
    void respond(QTcpSocket *socket, const Request &request) override
    {
        const QByteArray xml = "application/rss+xml";
        if (request.path == "/feed.rss")
            send(socket, "200 OK", xml, m_feed);
        else if (request.path == "/gzip.rss" && request.headers.value("accept-encoding").contains("gzip"))
            send(socket, "200 OK", xml, gzipStored(m_feed), "Content-Encoding: gzip\r\n");
        else if (request.path == "/gzip.rss")
            send(socket, "406 Not Acceptable", "text/plain", "gzip only");
        else if (request.path == "/redirect")
            send(socket, "302 Found", "text/plain", "moved", "Location: /feed.rss\r\n");
        else if (request.path == "/loop")
            send(socket, "302 Found", "text/plain", "moved", "Location: /loop\r\n");
        else if (request.path == "/page.html")
            send(socket, "200 OK", "text/html", m_page);
        else if (request.path == "/linked.html")
            send(socket, "200 OK", "text/html", m_page,
                 "Link: </feed.atom>; rel=\"alternate\"; type=\"application/atom+xml\"; title=\"Atom\"\r\n");
        else if (request.path == "/local.html")
            send(socket, "200 OK", "text/html", m_localPage);
        else if (request.path == "/slow")
            return; // never answers; the tool's timeout has to end the wait
        else
            send(socket, "404 Not Found", "text/html", "<html><body>Not here</body></html>");
    }

    QByteArray m_feed;
    QByteArray m_page;
    // The same page as m_page except that its feed link is a file URL of this machine.
    QByteArray m_localPage;
};

// What one run of the tool left behind, in the form the tests compare.
struct Run
{
    // Stays at -1 when the tool did not start, did not finish in time or crashed, so it cannot be
    // mistaken for an exit code the tool chose.
    int exitCode = -1;
    QByteArray out;
    // Standard error cut at line ends, without the empty piece after the last one; an empty list
    // means the tool wrote nothing there.
    QStringList errorLines;
};

} // namespace

// Qt Test calls initTestCase() first and cleanupTestCase() last, and runs a test once for each row
// added by the slot of the same name ending in _data. A new pair has to keep that naming, or the
// rows are not found.
class TstVarnelDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dumps_data();
    void dumps();
    void json();
    void jsonFormatNames_data();
    void jsonFormatNames();
    void sources_data();
    void sources();
    void failures_data();
    void failures();
    void safeHtml_data();
    void safeHtml();
    void safeHtmlLeavesSpecificDump();
    void help();
    void version();
    void batch_data();
    void batch();
    void jsonLines();
    void sourcesFromStandardInput();
    void repairs();
    void convert_data();
    void convert();
    void subscriptionList();
    void http_data();
    void http();
    void httpRequest();
    void listFeeds_data();
    void listFeeds();

private:
    // Blocks until the tool has ended. The input becomes the whole of its standard input; with the
    // default it meets the end of input at once.
    Run run(const QStringList &args, const QByteArray &input = QByteArray());
    QString fixture(const QString &name) const { return m_dataDir.absoluteFilePath(name); }
    // The URL under which the tool is expected to load a local file. expectedDump() needs the same
    // one, since the URL is part of what the library is given to parse.
    QString fileUrl(const QString &name) const { return QUrl::fromLocalFile(fixture(name)).url(); }
    QByteArray readFixture(const QString &name) const;
    // What the library itself prints for these bytes loaded from this URL.
    static QByteArray expectedDump(const QByteArray &bytes, const QString &url, bool specific = false);
    // Usable once initTestCase() has started the server, because the port is not known before
    // that.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }

    // Absolute, and also the working directory of the tool, which is why the tests can pass bare
    // names such as feed.rss.
    QDir m_dataDir;
    QThread m_serverThread;
    // Lives in m_serverThread and is deleted there when that thread finishes, so nothing here
    // deletes it.
    HttpServer *m_server = nullptr;
};

// A failed check in here keeps the tests from running at all, so a missing tool or fixture shows
// up as one clear failure.
void TstVarnelDump::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(VARNEL_DUMP_PATH)).isExecutable());
    const QString feed = QFINDTESTDATA("data/feed.rss");
    QVERIFY(!feed.isEmpty());
    m_dataDir = QFileInfo(feed).absoluteDir();

    // A page on the network that names a file of this machine as its feed.
    const QByteArray localPage = readFixture(QStringLiteral("page.html")).replace("href=\"feed.rss\"", "href=\"" + fileUrl(QStringLiteral("feed.rss")).toUtf8() + "\"");
    // The replacement changes nothing if the fixture writes its link in another way. The page
    // would then name the network feed again and the row about a local file would test something
    // else, so the result is checked.
    QVERIFY(localPage.contains("file:///"));
    // Created without a parent because Qt does not move an object that has one to another thread.
    m_server = new HttpServer(readFixture(QStringLiteral("feed.rss")), readFixture(QStringLiteral("page.html")),
                              localPage);
    m_server->moveToThread(&m_serverThread);
    // Connected before the thread starts. The deferred deletion is carried out as the thread
    // finishes, while the object still belongs to it.
    connect(&m_serverThread, &QThread::finished, m_server, &QObject::deleteLater);
    // The thread has to be running before the blocking call below: that call waits for the
    // thread's event loop to execute start(), and without the loop it would wait for ever. Once it
    // returns, start() has run and the port can be read.
    m_serverThread.start();
    QMetaObject::invokeMethod(m_server, "start", Qt::BlockingQueuedConnection);
    QVERIFY(m_server->port() != 0);
}

// Also runs after a failed initTestCase(), possibly before the server was made, hence the test for
// null.
void TstVarnelDump::cleanupTestCase()
{
    // Has to come before quit(): the blocking call needs the event loop of the server's thread to
    // be still running.
    if (m_server)
        QMetaObject::invokeMethod(m_server, "stop", Qt::BlockingQueuedConnection);
    m_serverThread.quit();
    // Waits for the thread to end, because destroying a QThread that is still running aborts the
    // program.
    m_serverThread.wait();
}

// Returns an empty array for a file that cannot be opened, which looks the same as an empty file;
// callers notice it through the comparison that follows.
QByteArray TstVarnelDump::readFixture(const QString &name) const
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Parses the bytes in this process and prints them with the library's own debugInfo(), so the
// expected text follows the library and need not be kept in a file.
QByteArray TstVarnelDump::expectedDump(const QByteArray &bytes, const QString &url, bool specific)
{
    const FeedPtr feed = parse(DocumentSource(bytes, url));
    // Avoids using a null feed and returns a text that shows the cause when the comparison fails.
    if (!feed)
        return "(no feed)";
    return (specific ? feed->specificDocument()->debugInfo() : feed->debugInfo()).toUtf8();
}

// Starts the tool in the fixture directory, hands it the input, waits, and collects the two output
// channels separately. Both early returns give back the default result, whose exit code of -1 no
// test accepts as success.
Run TstVarnelDump::run(const QStringList &args, const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(m_dataDir.absolutePath());
    process.start(QStringLiteral(VARNEL_DUMP_PATH), args);
    Run result;
    if (!process.waitForStarted())
        return result;
    process.write(input);
    // Marks the end of input once the written bytes have been passed on. Without it a tool reading
    // standard input to its end would wait until the time limit below.
    process.closeWriteChannel();
    // The limit is in milliseconds, one minute, and is there to end a tool that hangs. It lies
    // well above the one-second timeout that one of the network rows asks for.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Lets the killed process end before the QProcess object is destroyed.
        process.waitForFinished();
        return result;
    }
    // After a crash exitCode() has no meaning, so the exit status is asked first.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Splitting gives at least one piece even for empty text, so last() below has something to
    // return. "a\nb\n" gives a, b and an empty piece, which is removed; a blank line the tool
    // really printed would stay.
    result.errorLines = err.split(u'\n');
    if (result.errorLines.last().isEmpty())
        result.errorLines.removeLast();
    return result;
}

// Two formats times three files make six rows.
void TstVarnelDump::dumps_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");

    for (const char *format : {"text", "specific"}) {
        for (const char *file : {"feed.rss", "feed.atom", "feed.rdf"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(format, file))) << format << file;
    }
}

// The text rows leave out --format on purpose, so they also check that text is the default.
void TstVarnelDump::dumps()
{
    QFETCH(QString, format);
    QFETCH(QString, file);

    const QStringList args = format == QLatin1String("text")
        ? QStringList{file} // the default format
        : QStringList{QStringLiteral("--format"), format, file};
    const Run r = run(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());
    // Compared byte for byte, so the tool may add nothing of its own, not even a newline after the
    // dump.
    QCOMPARE(r.out, expectedDump(readFixture(file), fileUrl(file), format == QLatin1String("specific")));
}

// Checks the values of one known feed and, just as much, the shape of the object: which keys
// exist, and whether a value the feed lacks is null, an empty string or an empty array.
void TstVarnelDump::json()
{
    // Written with an equals sign here, while other tests pass the value as a separate argument;
    // the tool has to take both spellings.
    const Run r = run({QStringLiteral("--format=json"), QStringLiteral("feed.rss")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(r.out.contains("\n    \"")); // pretty-printed
    const QJsonObject feed = doc.object();

    // The complete set of keys, so both an added and a missing key fail the test.
    // QJsonObject::keys() returns them sorted, which is why this list is sorted before comparing.
    QStringList feedKeys = {"format", "title", "link", "description", "language", "copyright",
                            "image", "icon", "authors", "categories", "additionalProperties", "items",
                            "repairs"};
    feedKeys.sort();
    QCOMPARE(feed.keys(), feedKeys);
    QCOMPARE(feed["format"].toString(), "rss2");
    QCOMPARE(feed["title"].toString(), "Varnel News");
    QCOMPARE(feed["language"].toString(), "en");
    QCOMPARE(feed["copyright"].toString(), "Public domain");
    // A missing key would read as undefined, for which isNull() is false, so this asks for an
    // explicit null.
    QVERIFY(feed["icon"].isNull());
    const QJsonObject image = feed["image"].toObject();
    QCOMPARE(image["url"].toString(), "http://example.com/logo.png");
    QCOMPARE(image["title"].toString(), "Logo");
    // Compared as a JSON value because toString() also returns an empty string for null or for a
    // number, and would hide the difference.
    QCOMPARE(image["description"], QJsonValue(""));
    QCOMPARE(image["width"].toInt(), 88);
    QCOMPARE(image["height"].toInt(), 31);
    QCOMPARE(feed["authors"], QJsonValue(QJsonArray()));
    // Always present; a well-formed feed needed no repair.
    QCOMPARE(feed["repairs"], QJsonValue(QJsonArray()));

    const QJsonArray items = feed["items"].toArray();
    QCOMPARE(items.size(), 2);
    const QJsonObject first = items[0].toObject();
    QStringList itemKeys = {"id", "title", "link", "description", "content", "datePublished",
                            "dateUpdated", "authors", "language", "enclosures", "categories",
                            "commentsCount", "commentsLink", "commentsFeed", "commentPostUri",
                            "additionalProperties"};
    itemKeys.sort();
    QCOMPARE(first.keys(), itemKeys);
    QCOMPARE(first["title"].toString(), "First release");
    QCOMPARE(first["id"].toString(), "http://example.com/first");
    QCOMPARE(first["datePublished"].toString(), "2004-05-12T08:30:00Z");
    // Comparing with a JSON number also rejects "3" written as a string.
    QCOMPARE(first["commentsCount"], QJsonValue(3));
    QCOMPARE(first["content"], QJsonValue(""));
    const QJsonObject enclosure = first["enclosures"].toArray().at(0).toObject();
    QCOMPARE(enclosure["url"].toString(), "http://example.com/first.mp3");
    QCOMPARE(enclosure["type"].toString(), "audio/mpeg");
    QCOMPARE(enclosure["length"], QJsonValue(12345));
    QCOMPARE(enclosure["duration"], QJsonValue(0));
    QCOMPARE(enclosure["title"], QJsonValue(""));
    const QJsonObject category = first["categories"].toArray().at(0).toObject();
    QCOMPARE(category["term"].toString(), "releases");
    QCOMPARE(category["scheme"].toString(), "http://example.com/cats");
    // The key ends in the element's local name, with nothing put between that and the part before
    // it. Its value is a list of the elements' own markup.
    const QJsonArray rating = first["additionalProperties"].toObject()["http://example.com/extrating"].toArray();
    QCOMPARE(rating.size(), 1);
    // Start, attribute and end are checked separately, which leaves room for whatever else the
    // start tag holds, such as a namespace declaration.
    QVERIFY2(rating[0].toString().startsWith("<ext:rating") && rating[0].toString().contains("value=\"5\"")
                 && rating[0].toString().endsWith(">great</ext:rating>"),
             qPrintable(rating[0].toString()));

    // An item with little in it has the same keys as a full one. Missing dates and a missing
    // comment count are null, while a missing link is an empty string.
    const QJsonObject second = items[1].toObject();
    QCOMPARE(second.keys(), itemKeys);
    QCOMPARE(second["title"].toString(), QString::fromUtf8("Ünïcödé title"));
    QVERIFY(second["datePublished"].isNull());
    QVERIFY(second["dateUpdated"].isNull());
    QVERIFY(second["commentsCount"].isNull());
    QCOMPARE(second["link"], QJsonValue(""));
}

void TstVarnelDump::jsonFormatNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("icon");

    QTest::newRow("rss2") << "feed.rss" << "rss2" << QString();
    QTest::newRow("atom") << "feed.atom" << "atom" << "http://example.com/icon.png";
    QTest::newRow("rdf") << "feed.rdf" << "rdf" << QString();
    QTest::newRow("jsonfeed") << "feed.json" << "jsonfeed" << QString(); // its icon is the image
}

void TstVarnelDump::jsonFormatNames()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QString, icon);

    const Run r = run({QStringLiteral("--format"), QStringLiteral("json"), file});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject feed = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(feed["format"].toString(), format);
    // An empty icon column stands for a feed without an icon, and the key must then be null, not
    // an object with an empty URL.
    if (icon.isEmpty())
        QVERIFY(feed["icon"].isNull());
    else
        QCOMPARE(feed["icon"].toObject()["url"].toString(), icon);
}

// Five ways of reaching the same feed. The url column is the address the library is expected to be
// given, which can differ from the argument: page.html leads to the URL of feed.rss.
void TstVarnelDump::sources_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("standardInput");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("errorLines");

    QTest::newRow("relative path") << QStringList{"feed.rss"} << false << fileUrl("feed.rss") << QStringList();
    QTest::newRow("absolute path") << QStringList{fixture("feed.rss")} << false << fileUrl("feed.rss")
                                   << QStringList();
    QTest::newRow("file URL") << QStringList{fileUrl("feed.rss")} << false << fileUrl("feed.rss") << QStringList();
    // Bytes from standard input have no address, so the expected dump is parsed with an empty URL.
    QTest::newRow("standard input") << QStringList{"-"} << true << QString() << QStringList();
    QTest::newRow("follow the page's link")
        << QStringList{"--follow", "page.html"} << false << fileUrl("feed.rss")
        << QStringList{"varnel-dump: following feed candidate 1 of 1: " + fileUrl("feed.rss") + " (link element, application/rss+xml, \"Feed\")"};
}

// The expected dump is made from feed.rss in each row, also in the one that names page.html: after
// following the link, nothing of the page may be printed.
void TstVarnelDump::sources()
{
    QFETCH(QStringList, args);
    QFETCH(bool, standardInput);
    QFETCH(QString, url);
    QFETCH(QStringList, errorLines);

    const QByteArray feed = readFixture(QStringLiteral("feed.rss"));
    const Run r = run(args, standardInput ? feed : QByteArray());
    QCOMPARE(r.errorLines, errorLines);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, expectedDump(feed, url));
}

// The exit codes tell the kinds of failure apart: 2 for bad arguments and for sources that cannot
// be read, 6 for input that is not XML, 7 for XML that no parser accepts and 8 for a feed found
// invalid.
void TstVarnelDump::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errorLines"); // regular expressions, one per line

    // The message says why, with the position of an XML error.
    QTest::newRow("not xml") << QStringList{"notxml.txt"} << 6
                             << QStringList{"varnel-dump: notxml\\.txt: not XML: line 2, column \\d+: .+"};
    QTest::newRow("xml but no feed")
        << QStringList{"notafeed.xml"} << 7
        << QStringList{"varnel-dump: notafeed\\.xml: no parser accepted the document \\(root element <html>\\)"};
    QTest::newRow("invalid document") << QStringList{"--format", "json", "invalid.rss"} << 8
                                      << QStringList{"varnel-dump: invalid\\.rss: invalid document: not a valid rss2 document"};
    QTest::newRow("page naming a feed")
        << QStringList{"page.html"} << 6
        << QStringList{"varnel-dump: page\\.html: not XML: line \\d+, column \\d+: .+",
                       "varnel-dump: feed link found: " + QRegularExpression::escape(fileUrl("feed.rss"))};
    QTest::newRow("not xml from standard input")
        << QStringList{"-"} << 6 << QStringList{"varnel-dump: -: not XML: line 1, column \\d+: .+"};
    // With jsonl the failure is reported twice: as a line on standard error, like the other
    // formats, and as an object on standard output, which failures() checks separately.
    QTest::newRow("not xml, jsonl") << QStringList{"--format", "jsonl", "notxml.txt"} << 6
                                    << QStringList{"varnel-dump: notxml\\.txt: not XML: .+"};
    QTest::newRow("missing file") << QStringList{"missing.rss"} << 2
                                  << QStringList{"varnel-dump: missing\\.rss: cannot read: .+ \\(errno 2\\)"};
    // The error numbers are those of the platform: 2 for a path that does not exist and 21 for a
    // directory where a file was expected.
    QTest::newRow("directory") << QStringList{"."} << 2
                               << QStringList{"varnel-dump: \\.: cannot read: .+ \\(errno 21\\)"};
    QTest::newRow("unsupported scheme") << QStringList{"ftp://example.com/feed.rss"} << 2
                                        << QStringList{"varnel-dump: ftp://example\\.com/feed\\.rss: unsupported URL scheme \"ftp\""};

    // A mistake in the arguments adds the usage line after the message. A source that merely
    // cannot be read does not, although the exit code is 2 in both cases.
    const QString usage = QStringLiteral("usage: varnel-dump .*SOURCE\\.\\.\\.");
    QTest::newRow("no source") << QStringList() << 2 << QStringList{"varnel-dump: no SOURCE given", usage};
    QTest::newRow("standard input with --from-stdin")
        << QStringList{"--from-stdin", "-"} << 2
        << QStringList{"varnel-dump: - cannot be a SOURCE with --from-stdin.*", usage};
    // The text failures() sends to standard input is taken as a list of file names here, so it
    // comes back as the name of a file that does not exist.
    QTest::newRow("names from standard input") << QStringList{"--from-stdin"} << 2
                                               << QStringList{"varnel-dump: not xml at all: cannot read: .+ \\(errno 2\\)"};
    QTest::newRow("unknown format") << QStringList{"--format", "xml", "feed.rss"} << 2
                                    << QStringList{"varnel-dump: unknown format \"xml\".*", usage};
    // The option has to come last: followed by another argument, it would take that as its value.
    QTest::newRow("format without value") << QStringList{"feed.rss", "--format"} << 2
                                          << QStringList{"varnel-dump: --format needs a value", usage};
    QTest::newRow("zero timeout") << QStringList{"--timeout", "0", "feed.rss"} << 2
                                  << QStringList{"varnel-dump: invalid timeout \"0\".*", usage};
    QTest::newRow("unknown option") << QStringList{"--no-such-option", "feed.rss"} << 2
                                    << QStringList{"varnel-dump: unknown option --no-such-option", usage};
    QTest::newRow("unknown short option") << QStringList{"-x", "feed.rss"} << 2
                                          << QStringList{"varnel-dump: unknown option -x", usage};
    QTest::newRow("flag with a value") << QStringList{"--follow=yes", "feed.rss"} << 2
                                       << QStringList{"varnel-dump: .*--follow.*", usage};
    QTest::newRow("zero jobs") << QStringList{"--jobs", "0", "feed.rss"} << 2
                               << QStringList{"varnel-dump: invalid job count \"0\".*", usage};
    QTest::newRow("jobs without value") << QStringList{"feed.rss", "--jobs"} << 2
                                        << QStringList{"varnel-dump: --jobs needs a value", usage};
}

void TstVarnelDump::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errorLines);

    // The same input goes to each row; it matters to those that read standard input, as the
    // document for "-" and as a name for --from-stdin.
    const Run r = run(args, "not xml at all");
    QCOMPARE(r.exitCode, exitCode);
    // Only jsonl describes a failure on standard output, in exactly one line. For the other
    // formats that output must stay empty, so a caller never receives half a feed.
    if (args.contains(QStringLiteral("jsonl")))
        QVERIFY2(r.out.startsWith("{") && r.out.endsWith("}\n") && r.out.count('\n') == 1, r.out.constData());
    else
        QCOMPARE(r.out, QByteArray());
    // Compared before the loop, which would otherwise index past the end of a shorter list.
    QCOMPARE(r.errorLines.size(), errorLines.size());
    for (qsizetype i = 0; i < errorLines.size(); ++i) {
        // Anchoring makes the pattern cover the whole line; without it, extra text around the
        // message would go unnoticed.
        const QRegularExpression expected(QRegularExpression::anchoredPattern(errorLines[i]));
        QVERIFY2(expected.match(r.errorLines[i]).hasMatch(), qPrintable(r.errorLines[i]));
    }
}

// The specific format is left out because the flag does not change it;
// safeHtmlLeavesSpecificDump() covers that case.
void TstVarnelDump::safeHtml_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("json") << "json";
    QTest::newRow("jsonl") << "jsonl";
}

// A feed whose HTML fields carry scripts, handlers, a frame and javascript: links, with
// relative URLs under nested xml:base: with --safe-html none of it is left, and every URL
// is absolute; without it the dump shows the fields as the feed wrote them.
void TstVarnelDump::safeHtml()
{
    QFETCH(QString, format);
    const QString file = QStringLiteral("hostile.rss");
    const Run r = run({QStringLiteral("--safe-html"), QStringLiteral("--format"), format, file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());
    for (const char *part : {"<script", "alert(", "msgbox(", "onmouseover", "onerror", "onclick", "javascript:", "<iframe",
                             "evil.example", "\"pic.png", "\"about.html", "\"first/more.html", "\"a.png"})
        QVERIFY2(!r.out.contains(part), part);

    const QString title = QStringLiteral("Hostile News");
    const QString description = QStringLiteral(
        "<b>Bold</b> <a href=\"http://example.org/blog/about.html\" rel=\"noopener noreferrer\">about</a>");
    const QString itemTitle = QStringLiteral("First <img src=\"http://example.org/blog/2024/x\">post");
    const QString itemDescription = QStringLiteral("<p>See <img src=\"http://example.org/blog/2024/pic.png\" alt=\"pic\"></p>");
    const QString content = QStringLiteral(
        "<p><a>bad</a> <a href=\"http://example.org/blog/2024/first/more.html\" rel=\"noopener noreferrer\">more</a></p>"
        "<img srcset=\"http://example.org/blog/2024/a.png 1x, http://example.org/blog/2024/b.png 2x\" "
        "src=\"http://example.org/blog/2024/a.png\">");
    const QString author = QStringLiteral("Ann <b>Author</b>");
    // A second run without the flag supplies the unchanged id for the comparison below and the
    // fields as the feed wrote them for the checks at the end.
    const Run plain = run({QStringLiteral("--format"), format, file});
    QCOMPARE(plain.exitCode, 0);
    // The text dump prints a field as its name and the value between # signs, so each line looked
    // for includes both signs and the line end, and leftover markup after the value would make it
    // fail.
    if (format == QLatin1String("text")) {
        const QString out = QString::fromUtf8(r.out);
        for (const QString &line : {"title: #" + title + u'#', "description: #" + description + u'#',
                                    QStringLiteral("copyright: #<i>CC</i>#"), "title: #" + itemTitle + u'#',
                                    "description: #" + itemDescription + u'#', "content: #" + content + u'#',
                                    "name: #" + author + u'#'})
            QVERIFY2(out.contains(line + u'\n'), qPrintable(line));
    } else {
        if (format == QLatin1String("jsonl"))
            QCOMPARE(r.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject feed = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(feed["title"].toString(), title);
        QCOMPARE(feed["description"].toString(), description);
        QCOMPARE(feed["copyright"].toString(), QStringLiteral("<i>CC</i>"));
        // These values hold raw element markup, as the json() test shows. With the flag the key
        // stays but its object has to be empty.
        QCOMPARE(feed["additionalProperties"], QJsonValue(QJsonObject()));
        const QJsonObject item = feed["items"].toArray().at(0).toObject();
        QCOMPARE(item["title"].toString(), itemTitle);
        QCOMPARE(item["description"].toString(), itemDescription);
        QCOMPARE(item["content"].toString(), content);
        QCOMPARE(item["authors"].toArray().at(0).toObject()["name"].toString(), author);
        // The id is the feed's, not made from the sanitised texts.
        QCOMPARE(item["id"], QJsonDocument::fromJson(plain.out).object()["items"].toArray().at(0).toObject()["id"]);
        QCOMPARE(item["link"].toString(), QStringLiteral("http://example.org/blog/2024/first"));
        // Links outside HTML of other schemes are left empty.
        QCOMPARE(item["commentsLink"], QJsonValue(""));
        const QJsonArray enclosures = item["enclosures"].toArray();
        // An enclosure whose URL is dropped keeps its place in the list with an empty URL, so a
        // reader still sees how many there were.
        QCOMPARE(enclosures.size(), 2);
        QCOMPARE(enclosures.at(0).toObject()["url"], QJsonValue(""));
        QCOMPARE(enclosures.at(1).toObject()["url"], QJsonValue("http://example.org/blog/2024/first.mp3"));
        QCOMPARE(feed["image"].toObject()["url"], QJsonValue(""));
        QCOMPARE(feed["image"].toObject()["link"], QJsonValue("http://example.org/blog/"));
    }

    // Without the flag, the fields as written.
    QVERIFY(plain.out.contains("<script>alert(0)</script>") || plain.out.contains("<script>alert(0)<\\/script>"));
    // Both spellings of the scheme are looked for, since the unsanitised output has to keep the
    // feed's own upper and lower case.
    QVERIFY(plain.out.contains("javascript:alert(5)"));
    QVERIFY(plain.out.contains("JavaScript:alert(7)"));
    if (format == QLatin1String("text"))
        QCOMPARE(plain.out, expectedDump(readFixture(file), fileUrl(file)));
}

// The flag has to be accepted together with the specific format and leave its output exactly as it
// is without it.
void TstVarnelDump::safeHtmlLeavesSpecificDump()
{
    const QString file = QStringLiteral("hostile.rss");
    const Run r = run({QStringLiteral("--safe-html"), QStringLiteral("--format"), QStringLiteral("specific"), file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());
    QCOMPARE(r.out, expectedDump(readFixture(file), fileUrl(file), true));
}

void TstVarnelDump::help()
{
    const Run r = run({QStringLiteral("--help")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());
    QVERIFY2(r.out.startsWith("usage: varnel-dump [--format text|specific|json|jsonl]"), r.out.constData());
    // Checks for fragments, so the help can be reworded around them as long as each of these still
    // appears. The version macro is a string literal, joined to its neighbour when compiled.
    for (const char *word : {"--format text|specific|json", "--format <text|specific|json|jsonl>",
                             "--timeout <SECONDS>", "--follow", "--strict", "--safe-html", "Safe HTML (--safe-html)",
                             "relative URLs made absolute", "Links outside HTML", "The specific output keeps showing", "--jobs <N>", "--from-stdin",
                             "--version", "-h, --help", "errno", "HTTP 404", "Exit status",
                             "the first one that failed", "repairs lists", "\"description\"", "jsonl", "\"source\"",
                             "\"error\": {\"code\"", "repaired: KIND (N times, first on line L)",
                             "A directory is not read", "JSON Feed", "--list-feeds", "connection refused",
                             "varnel-dump/" VARNEL_DUMP_VERSION})
        QVERIFY2(r.out.contains(word), word);
}

void TstVarnelDump::version()
{
    const Run r = run({QStringLiteral("--version")});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errorLines, QStringList());
    QCOMPARE(r.out, QByteArray("varnel-dump " VARNEL_DUMP_VERSION "\n"));
}

// The rows write %1 for the server's address, which http() fills in. The patterns for standard
// error use the escaped address instead, so that the dots in it match just dots.
void TstVarnelDump::http_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("feedUrl"); // the URL the printed feed was loaded from; none if empty
    QTest::addColumn<QStringList>("errorLines"); // regular expressions, one per line

    const QString url = QRegularExpression::escape(base());
    QTest::newRow("feed") << QStringList{"%1/feed.rss"} << 0 << "%1/feed.rss" << QStringList();
    // The server refuses a client that does not offer gzip, so this row passes only if the tool
    // both asks for compressed data and unpacks it.
    QTest::newRow("gzip") << QStringList{"%1/gzip.rss"} << 0 << "%1/gzip.rss" << QStringList();
    // The feed is expected under the URL that was asked for, not under the one the redirect led
    // to.
    QTest::newRow("redirect") << QStringList{"%1/redirect"} << 0 << "%1/redirect" << QStringList();
    QTest::newRow("404") << QStringList{"%1/missing"} << 5 << QString()
                         << QStringList{"varnel-dump: " + url + "/missing: retrieval failed: HTTP 404"};
    // /loop redirects to itself, so it is the tool's own limit that has to end the load.
    QTest::newRow("redirect loop")
        << QStringList{"%1/loop"} << 5 << QString()
        << QStringList{"varnel-dump: " + url + "/loop: retrieval failed: more than 10 redirects"};
    QTest::newRow("page naming a feed")
        << QStringList{"%1/page.html"} << 6 << QString()
        << QStringList{"varnel-dump: " + url + "/page\\.html: not XML: line \\d+, column \\d+: .+",
                       "varnel-dump: feed link found: " + url + "/feed\\.rss"};
    QTest::newRow("follow the page's link")
        << QStringList{"--follow", "%1/page.html"} << 0 << "%1/feed.rss"
        << QStringList{"varnel-dump: following feed candidate 1 of 1: " + url + "/feed\\.rss \\(link element, application/rss\\+xml, \"Feed\"\\)"};
    // This page names one feed in its markup and one in the Link header, and the one in the markup
    // has to be taken first. The server answers 404 for /feed.atom, so the wrong choice could not
    // print a feed.
    QTest::newRow("follow says which of several")
        << QStringList{"--follow", "%1/linked.html"} << 0 << "%1/feed.rss"
        << QStringList{"varnel-dump: following feed candidate 1 of 2: " + url + "/feed\\.rss \\(link element, application/rss\\+xml, \"Feed\"\\)"};
    // The server leaves this request unanswered, so the row lasts about a second and ends with
    // exit code 1 instead of the 5 of a refused or failed retrieval.
    QTest::newRow("slower than the timeout")
        << QStringList{"--timeout", "1", "%1/slow"} << 1 << QString()
        << QStringList{"varnel-dump: " + url + "/slow: no answer within 1 s, load aborted"};
    // A page on the web that names a local file is not followed there.
    QTest::newRow("page naming a local file")
        << QStringList{"--follow", "%1/local.html"} << 6 << QString()
        << QStringList{"varnel-dump: " + url + "/local\\.html: not XML: .+"};

}

void TstVarnelDump::listFeeds_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // %1 is the server's base URL

    // One line for each candidate with four fields separated by tabs: URL, type, title and where
    // it was found. Candidates from the markup come before those from the header.
    QTest::newRow("page and Link header")
        << QStringList{"--list-feeds", "%1/linked.html"} << 0
        << "%1/feed.rss\tapplication/rss+xml\tFeed\tlink element\n%1/feed.atom\tapplication/atom+xml\tAtom\tLink header\n";
    // For a source that is itself a feed, the type field holds the library's format name, rss2,
    // instead of a MIME type.
    QTest::newRow("a feed lists itself")
        << QStringList{"--list-feeds", "%1/feed.rss"} << 0 << "%1/feed.rss\trss2\tVarnel News\tthe source itself\n";
    QTest::newRow("a page naming nothing fails as without it") << QStringList{"--list-feeds", "%1/missing"} << 5 << QString();
    // Listing and following exclude each other, and the tool answers with exit code 2 and no
    // output.
    QTest::newRow("with --follow") << QStringList{"--list-feeds", "--follow", "%1/page.html"} << 2 << QString();
}

void TstVarnelDump::listFeeds()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);

    for (QString &arg : args)
        arg.replace(QLatin1String("%1"), base());
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(r.out), QString(out).replace(QLatin1String("%1"), base()));
}

void TstVarnelDump::http()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, feedUrl);
    QFETCH(QStringList, errorLines);

    for (QString &arg : args)
        arg.replace(QLatin1String("%1"), base());
    const Run r = run(args);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.errorLines.size(), errorLines.size());
    for (qsizetype i = 0; i < errorLines.size(); ++i) {
        const QRegularExpression expected(QRegularExpression::anchoredPattern(errorLines[i]));
        QVERIFY2(expected.match(r.errorLines[i]).hasMatch(), qPrintable(r.errorLines[i]));
    }
    // An empty feedUrl means that nothing may be printed. Otherwise the content is that of
    // feed.rss whichever path served it, and the URL alone changes from row to row.
    if (feedUrl.isEmpty())
        QCOMPARE(r.out, QByteArray());
    else
        QCOMPARE(r.out, expectedDump(readFixture(QStringLiteral("feed.rss")), QString(feedUrl).replace("%1", base())));
}

void TstVarnelDump::httpRequest()
{
    const Run r = run({base() + QStringLiteral("/feed.rss")});
    QCOMPARE(r.exitCode, 0);
    // run() returns after the tool has ended, so the request is already recorded. Earlier tests
    // leave theirs in the same list, hence the use of last().
    const QList<HttpServer::Request> requests = m_server->requests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.last().path, QByteArray("/feed.rss"));
    QCOMPARE(requests.last().headers.value("user-agent"), QByteArray("varnel-dump/" VARNEL_DUMP_VERSION));
    const QByteArray encoding = requests.last().headers.value("accept-encoding");
    QVERIFY2(encoding.contains("gzip"), encoding.constData());
}

void TstVarnelDump::batch_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("sources");

    // Failures of several kinds lie between the successes, and feed.rss appears twice, so the
    // order, the repetition and the choice of the exit code are all visible in the result.
    const QStringList mixed = {"feed.rss", "missing.rss", "feed.atom", "notxml.txt", "page.html", "feed.rdf",
                               ".", "invalid.rss", "feed.rss", "notafeed.xml"};
    const QStringList successes = {"feed.rss", "feed.atom", "feed.rdf", "feed.rss", "feed.atom"};
    for (const char *format : {"text", "specific", "json", "jsonl"}) {
        QTest::addRow("%s, all succeed", format) << QStringList{"--format", format} << successes;
        QTest::addRow("%s, mixed", format) << QStringList{"--format", format} << mixed;
    }
    QTest::newRow("follow") << QStringList{"--follow"} << QStringList{"page.html", "notxml.txt", "page.html"};
    QTest::newRow("one job") << QStringList{"--jobs", "1"} << mixed;
    // 25 sources for 16 jobs: more work than can run at once, so results may be ready in another
    // order than the one they have to be printed in.
    QTest::newRow("many jobs") << QStringList{"--jobs", "16"} << mixed + successes + mixed;
    // "-" appears once, because standard input can be read to its end just one time in a run.
    QTest::newRow("standard input among files") << QStringList() << QStringList{"feed.atom", "-", "feed.rdf"};
    QTest::newRow("network and files")
        << QStringList{"--follow", "--jobs", "3"}
        << QStringList{"%1/feed.rss", "feed.atom", "%1/missing", "%1/page.html", "page.html", "%1/gzip.rss",
                       "%1/local.html", "notxml.txt"};
}

// Several SOURCEs print exactly what each prints alone, in the order given, and the
// status is that of the first failure.
void TstVarnelDump::batch()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, sources);

    for (QString &source : sources)
        source.replace(QLatin1String("%1"), base());
    const QByteArray input = readFixture(QStringLiteral("feed.rss"));

    QByteArray out;
    QStringList errorLines;
    int exitCode = 0;
    for (const QString &source : std::as_const(sources)) {
        const Run alone = run(options + QStringList{source}, input);
        // Rejects a run that crashed or timed out, whose -1 would otherwise become the expected
        // code.
        QVERIFY(alone.exitCode >= 0);
        out += alone.out;
        errorLines += alone.errorLines;
        // Keeps the first code that is not zero. In the mixed rows this is the 2 of missing.rss,
        // whatever the later sources return.
        if (exitCode == 0)
            exitCode = alone.exitCode;
    }
    // Without this, a tool that printed nothing at all would pass the comparison below.
    QVERIFY(!out.isEmpty());

    const Run r = run(options + sources, input);
    QCOMPARE(r.errorLines, errorLines);
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
}

void TstVarnelDump::jsonLines()
{
    const Run r = run({QStringLiteral("--format"), QStringLiteral("jsonl"), QStringLiteral("feed.rss"),
                       QStringLiteral("missing.rss"), QStringLiteral("notxml.txt"), QStringLiteral("feed.atom")});
    // Two sources fail, with 2 and with 6, and the earlier one decides. The good feed after them
    // does not reset the code.
    QCOMPARE(r.exitCode, 2);
    const QList<QByteArray> lines = r.out.split('\n');
    // Four objects and the empty piece after the final newline. More pieces would mean that an
    // object was spread over several lines.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QByteArray());

    QList<QJsonObject> objects;
    for (const QByteArray &line : lines.mid(0, 4)) {
        QJsonParseError error;
        objects << QJsonDocument::fromJson(line, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
    }

    // A feed is the object --format json prints, with its source.
    for (int i : {0, 3}) {
        const QString file = i == 0 ? QStringLiteral("feed.rss") : QStringLiteral("feed.atom");
        QJsonObject expected = QJsonDocument::fromJson(run({QStringLiteral("--format=json"), file}).out).object();
        QVERIFY(!expected.isEmpty());
        // The source is the argument as it was given, not the file URL the feed was loaded from.
        expected.insert(QStringLiteral("source"), file);
        QCOMPARE(objects[i], expected);
    }

    // A failure is its source and the error it has alone.
    QCOMPARE(objects[1].keys(), (QStringList{"error", "source"}));
    QCOMPARE(objects[1]["source"].toString(), "missing.rss");
    QCOMPARE(objects[1]["error"].toObject()["code"], QJsonValue(2));
    QVERIFY2(QRegularExpression(QStringLiteral("^cannot read: .+ \\(errno 2\\)$"))
                 .match(objects[1]["error"].toObject()["message"].toString()).hasMatch(),
             qPrintable(objects[1]["error"].toObject()["message"].toString()));
    QCOMPARE(objects[2]["source"].toString(), "notxml.txt");
    QCOMPARE(objects[2]["error"].toObject()["code"], QJsonValue(6));
    QVERIFY(objects[2]["error"].toObject()["message"].toString().startsWith("not XML: line 2, column "));
    QCOMPARE(objects[2]["error"].toObject().keys(), (QStringList{"code", "message"}));
}

// The list mixes LF and CRLF line ends and has a blank line; the carriage return must not become
// part of the name, and the blank line must not count as a source. The source on the command line
// comes before those from the list, as the second run spells out.
void TstVarnelDump::sourcesFromStandardInput()
{
    const Run named = run({QStringLiteral("--from-stdin"), QStringLiteral("feed.rdf")},
                          "feed.rss\nfeed.atom\r\n\nnotafeed.xml\n");
    const Run given = run({QStringLiteral("feed.rdf"), QStringLiteral("feed.rss"), QStringLiteral("feed.atom"),
                           QStringLiteral("notafeed.xml")});
    QCOMPARE(named.exitCode, 7);
    QCOMPARE(named.errorLines, given.errorLines);
    QCOMPARE(named.out, given.out);
    // Makes sure that the two outputs are not equal merely because both are empty.
    QVERIFY(named.out.contains("Varnel News"));
}

// A feed that is not well-formed XML is repaired and printed, with one line per kind of
// repair; --strict refuses it.
void TstVarnelDump::convert_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("to");
    for (const char *file : {"feed.rss", "feed.atom", "feed.rdf", "feed.json"}) {
        for (const char *to : {"rss2", "atom", "jsonfeed"})
            QTest::newRow(qPrintable(QStringLiteral("%1 --to %2").arg(file, to))) << file << to;
    }
}

// Converts with the tool and with the library's writer and expects the same bytes. Each problem
// the writer reports must give one line on standard error, and none if the format could hold
// everything.
void TstVarnelDump::convert()
{
    QFETCH(QString, file);
    QFETCH(QString, to);
    const Run r = run({QStringLiteral("--to"), to, file});
    QCOMPARE(r.exitCode, 0);

    // The tool prints what the library writes, and says on standard error what was lost.
    const FeedPtr feed = parse(DocumentSource(readFixture(file), fileUrl(file)));
    QVERIFY(feed);
    // formatFromName() reports through this flag whether it knew the name, so a misspelt row fails
    // here instead of comparing some other format.
    bool known = false;
    const FeedWriter::Format format = FeedWriter::formatFromName(to, &known);
    QVERIFY(known);
    const WriteResult written = FeedWriter(format).write(feed);
    QCOMPARE(r.out, written.data());
    QStringList notes;
    for (const WriteProblem &problem : written.problems())
        notes << QStringLiteral("varnel-dump: %1: written: %2").arg(file, problem.description());
    QCOMPARE(r.errorLines, notes);

    // The printed feed is the one asked for, and it is a feed the tool reads again.
    const FeedPtr back = parse(DocumentSource(r.out, QStringLiteral("http://example.invalid/converted")), to);
    QVERIFY(back);
    // Title and number of items are compared and no more, since a target format may be unable to
    // hold other fields, which is what the notes above are about.
    QCOMPARE(back->title(), feed->title());
    QCOMPARE(back->items().size(), feed->items().size());
}

void TstVarnelDump::subscriptionList()
{
    const QString file = QStringLiteral("subscriptions.opml");
    // Blank lines before the declaration, a bare '&' in the title and in a URL and an
    // HTML entity: an export as some applications write them.
    const OpmlReadResult read = readOpml(readFixture(file));
    // The library's reading shows that the fixture does need repairs and supplies the number the
    // JSON output is checked against.
    QVERIFY(read.ok);
    QVERIFY(!read.repairs.isEmpty());

    const Run text = run({file});
    QCOMPARE(text.exitCode, 0);
    // The list is printed as it stands, children indented by two spaces, including entries
    // reported as skipped on standard error.
    QCOMPARE(QString::fromUtf8(text.out),
             QString::fromUtf8("# Subscription list: Podcasts & News\n"
                               "News\n"
                               "  Daily \u2014 Edition <http://news.example/daily.xml>\n"
                               "  Daily again <http://news.example/daily.xml>\n"
                               "Old mirror <ftp://mirror.example/feed.xml>\n"
                               "A note without a feed\n"
                               "Talk & Tea <https://tea.example/feed?a=1&b=2>\n"));
    const QStringList skipped{"varnel-dump: subscriptions.opml: skipped: News/Daily again: duplicate of an earlier "
                              "http://news.example/daily.xml",
                              "varnel-dump: subscriptions.opml: skipped: Old mirror: xmlUrl ftp://mirror.example/feed.xml "
                              "is not http(s)",
                              "varnel-dump: subscriptions.opml: skipped: A note without a feed: no xmlUrl"};
    // There must be at least one more line than the skipped ones, which are expected last. With
    // five lines the loop checks the first two as repairs, and the final three are compared
    // exactly. The number of repair lines is left open, because repairs of one kind share a line.
    QVERIFY2(text.errorLines.size() > skipped.size(), qPrintable(text.errorLines.join(u'\n')));
    for (const QString &line : text.errorLines.mid(0, text.errorLines.size() - skipped.size()))
        QVERIFY2(line.startsWith(QLatin1String("varnel-dump: subscriptions.opml: repaired: ")), qPrintable(line));
    QCOMPARE(text.errorLines.mid(text.errorLines.size() - skipped.size()), skipped);

    const Run json = run({QStringLiteral("--format"), QStringLiteral("json"), file});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(json.errorLines, text.errorLines);
    const QJsonObject list = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(list["format"].toString(), "opml");
    QCOMPARE(list["title"].toString(), "Podcasts & News");
    QCOMPARE(list["repairs"].toArray().size(), read.repairs.size());
    const QJsonArray outlines = list["outlines"].toArray();
    // Counts the top level: the folder, the old mirror, the note and the tea feed. The two daily
    // entries are the folder's children.
    QCOMPARE(outlines.size(), 4);
    const QJsonObject folder = outlines[0].toObject();
    QCOMPARE(folder["categories"], QJsonValue(QJsonArray{"/World", "/Local/Town"}));
    const QJsonArray children = folder["children"].toArray();
    QCOMPARE(children.size(), 2);
    QCOMPARE(children[0].toObject()["text"].toString(), QString::fromUtf8("Daily \u2014 Edition"));
    QCOMPARE(children[0].toObject()["htmlUrl"].toString(), "http://news.example/");
    const QJsonObject tea = outlines[3].toObject();
    QCOMPARE(tea["xmlUrl"].toString(), "https://tea.example/feed?a=1&b=2");
    // An attribute the list format does not define is passed on instead of being lost.
    QCOMPARE(tea["attributes"], QJsonValue(QJsonObject{{"custom", "kept"}}));
    const QJsonArray issues = list["skipped"].toArray();
    QCOMPARE(issues.size(), 3);
    QCOMPARE(issues[0].toObject()["reason"].toString(), "duplicate");
    // The position gives the index at each level: the first outline, and in it the second child.
    QCOMPARE(issues[0].toObject()["position"], QJsonValue(QJsonArray{0, 1}));
    QCOMPARE(issues[0].toObject()["path"].toString(), "News/Daily again");
    QCOMPARE(issues[1].toObject()["reason"].toString(), "not an http(s) URL");
    QCOMPARE(issues[2].toObject()["reason"].toString(), "no xmlUrl");
}

void TstVarnelDump::repairs()
{
    const QString file = QStringLiteral("repairable.rss");
    const QByteArray bytes = readFixture(file);
    ParseOutcome outcome;
    QVERIFY(parse(DocumentSource(bytes, fileUrl(file)), QString(), &outcome));
    const QList<XmlRepair> repairs = outcome.repairs();
    // The fixture's faults: two undeclared entities (lines 3 and 5) and a bare '&' (line 4).
    QList<XmlRepair::Kind> kinds;
    for (const XmlRepair &repair : repairs)
        kinds << repair.kind();
    QCOMPARE(kinds, (QList<XmlRepair::Kind>{XmlRepair::UndeclaredEntity, XmlRepair::BareAmpersand,
                                             XmlRepair::UndeclaredEntity}));
    QCOMPARE(repairs[0].line(), 3);

    const Run text = run({file});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out, expectedDump(bytes, fileUrl(file)));
    // The tool does the grouping: the first and third repair become one line with their number and
    // first position, while the single ampersand is given with its own description. Three repairs
    // thus make two lines.
    QCOMPARE(text.errorLines,
             (QStringList{"varnel-dump: repairable.rss: repaired: "
                              + XmlRepair::kindDescription(XmlRepair::UndeclaredEntity) + " (2 times, first on line 3)",
                          "varnel-dump: repairable.rss: repaired: " + repairs[1].description()}));

    // The JSON formats list all three repairs one by one, and still write the grouped lines to
    // standard error.
    for (const char *format : {"json", "jsonl"}) {
        const Run r = run({QStringLiteral("--format"), QString::fromLatin1(format), file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.errorLines, text.errorLines);
        const QJsonArray array = QJsonDocument::fromJson(r.out).object()["repairs"].toArray();
        QCOMPARE(array.size(), repairs.size());
        for (qsizetype i = 0; i < repairs.size(); ++i) {
            const QJsonObject expected{{"kind", XmlRepair::kindDescription(repairs[i].kind())},
                                       {"line", repairs[i].line()},
                                       {"detail", repairs[i].detail()},
                                       {"description", repairs[i].description()}};
            QCOMPARE(array[i].toObject(), expected);
        }
    }

    const Run strict = run({QStringLiteral("--strict"), file});
    QCOMPARE(strict.exitCode, 6);
    QCOMPARE(strict.out, QByteArray());
    QCOMPARE(strict.errorLines.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^varnel-dump: repairable\\.rss: not XML: line 3, column \\d+: .+$"))
                 .match(strict.errorLines.first()).hasMatch(),
             qPrintable(strict.errorLines.first()));

    // The refused file comes first, so its object is the first line of the output, and its code 6
    // remains the exit code although the feed after it is sound.
    const Run strictLines = run({QStringLiteral("--strict"), QStringLiteral("--format=jsonl"), file, QStringLiteral("feed.rss")});
    QCOMPARE(strictLines.exitCode, 6);
    const QJsonObject refused = QJsonDocument::fromJson(strictLines.out.split('\n').first()).object();
    QCOMPARE(refused["error"].toObject()["code"], QJsonValue(6));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstVarnelDump)

#include "tst_varneldump.moc"
