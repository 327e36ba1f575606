// HttpRetriever against a scripted HTTP/1.1 server on 127.0.0.1 written here: every
// limit ends its fetch with its own outcome and bounded counters, redirects never leave
// http(s), conditional requests come back as "not modified", and a charset on the
// Content-Type decides the encoding.
#include <varnel/loader/loader.h>
#include <varnel/network/httpretriever.h>
#include <varnel/core/feed.h>

#include "../common/httptestserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <zlib.h>

#include <functional>
#include <memory>

using Varnel::HttpRetriever;

namespace {

// The text is 169 bytes of plain ASCII. It has to stay longer than 100 bytes, because /short and
// /short-chunked send its first 100 as a cut body, which ends inside the closing link tag.
const QByteArray feedXml =
    "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Served</title>"
    "<link>http://example.org/</link><item><title>One</title><guid>urn:one</guid></item>"
    "</channel></rss>";

// gzip of @p size zero bytes, compressed a block at a time so that the zeros never exist.
QByteArray gzipZeros(qint64 size)
{
    // Zero-initialising matters: deflateInit2 reads the allocator fields, and null there selects
    // zlib's own allocators.
    z_stream stream{};
    // 15 asks for the full 32 KiB window, and the added 16 makes zlib write a gzip header and
    // trailer instead of its own, which "Content-Encoding: gzip" calls for.
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    for (qint64 done = 0; done < size;) {
        // The last block may be shorter than 1 MiB, so any size comes out exactly. A size of zero
        // skips the loop and gives an empty array, not an empty gzip stream.
        const qint64 n = qMin<qint64>(zeros.size(), size - done);
        done += n;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(n);
        // done already includes this block, so the flush turns to Z_FINISH on the last one. For 64
        // MiB that means 63 rounds with Z_NO_FLUSH and one that also writes the gzip trailer.
        const int flush = done < size ? Z_NO_FLUSH : Z_FINISH;
        // A completely filled buffer may mean that zlib holds more output, so the same input is
        // continued with a fresh buffer. Space left over means this block is used up, or on the
        // last round that the stream has ended.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            // Just the part of the buffer that deflate filled is appended; the rest holds old
            // bytes.
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// Compresses in a single deflate call, for bodies small enough to hold twice in memory, unlike
// gzipZeros() with its block loop.
QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound has to follow deflateInit2, since the bound depends on the chosen settings and
    // the gzip wrapper. With an output buffer of this size one Z_FINISH call is enough to complete
    // the stream.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case. Without the cut, zero bytes would follow the gzip
    // trailer and be sent as part of the body.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

using Request = HttpTestServer::Request;

// Answers by path. Streaming answers stop by themselves after a bounded amount and time,
// and when the client goes away.
class Server : public HttpTestServer
{
public:
    // The marker path is needed up front because /to-file redirects to it. The bomb is built once
    // here: 64 MiB of zeros, 64 times the 1 MiB limit that limits() sets, while deflate packs
    // zeros about a thousandfold. Its compressed size therefore stays far below the limit, and the
    // decoded bytes have to be counted to stop it.
    explicit Server(const QString &markerPath) : m_markerPath(markerPath)
    {
        listen();
        m_bomb = gzipZeros(64 << 20);
    }

    // The total is compared before the next chunk is added, so an answer may pass the cap by up to
    // one chunk.
    static constexpr qint64 streamCap = 256 << 20; // bytes one streaming answer may send

private:
    // The location goes into the header as it is, so callers hand over an already encoded URL or a
    // bare path.
    static void redirect(QTcpSocket *socket, const QByteArray &location)
    {
        send(socket, "302 Found", "text/plain", "moved", "Location: " + location + "\r\n");
    }

    // Calls @p more whenever the socket has little left to write, until it returns false,
    // the client leaves, or the answer reaches its cap.
    void stream(QTcpSocket *socket, std::function<QByteArray()> more)
    {
        // The count lives on the heap because the lambda is copied into the connection below. That
        // copy and the one called directly have to add to the same total.
        auto sent = std::make_shared<qint64>(0);
        auto pump = [socket, more, sent] {
            // At most about 256 KiB is queued ahead of the client, so an endless answer does not
            // pile up in this process. The state test also ends the pumping after
            // disconnectFromHost(): the socket then leaves ConnectedState, and later bytesWritten
            // signals find nothing to do.
            while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (1 << 18)) {
                const QByteArray chunk = more();
                // An empty chunk is the generator's way to say it has finished.
                // disconnectFromHost() still lets bytes already queued go out before the
                // connection closes.
                if (chunk.isEmpty() || *sent > streamCap) {
                    socket->disconnectFromHost();
                    return;
                }
                *sent += chunk.size();
                socket->write(chunk);
            }
        };
        // With the socket as context object the connection disappears together with it, so pump
        // cannot run on a deleted socket.
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
    }

    // Writes @p byte every @p interval ms, @p count times, then closes.
    void drip(QTcpSocket *socket, int interval, int count)
    {
        // The timer is a child of the socket, so a client that goes away takes the timer with it.
        auto *timer = new QTimer(socket);
        auto left = std::make_shared<int>(count);
        connect(timer, &QTimer::timeout, socket, [socket, timer, left] {
            // The counter is tested before it is lowered, so closing takes one tick more than the
            // bytes. A count of 5 at 400 ms writes at 400, 800, 1200, 1600 and 2000 ms and closes
            // at 2400 ms.
            if ((*left)-- <= 0) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write("x");
        });
        timer->start(interval);
    }

    // Picks the answer by exact path or by prefix. Some branches send a complete response through
    // send(), others write raw bytes so that the framing can be wrong or unfinished on purpose.
    // Header names are looked up in lower case.
    void respond(QTcpSocket *socket, const Request &request) override
    {
        const QByteArray rss = "application/rss+xml";
        const QByteArray &path = request.path;
        if (path == "/feed.rss") {
            send(socket, "200 OK", rss, feedXml);
        } else if (path == "/gzip.rss") {
            send(socket, "200 OK", rss, gzip(feedXml), "Content-Encoding: gzip\r\n");
        } else if (path == "/bomb") {
            send(socket, "200 OK", rss, m_bomb, "Content-Encoding: gzip\r\n");
        } else if (path == "/endless") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n");
            // The chunk size line is hexadecimal and has to match the data: 4000 is 0x4000, or
            // 16384 bytes. The closing zero-length chunk is not sent, so the body has no proper
            // end.
            const QByteArray chunk = "4000\r\n" + QByteArray(0x4000, 'a') + "\r\n";
            stream(socket, [chunk] { return chunk; });
        } else if (path == "/huge-length") {
            // Announces 10 GiB. A client that checks the announced length can give up before it
            // reads any body, which is why the row in limits_data() allows zero received bytes.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n"
                          "Content-Length: 10737418240\r\n\r\n");
            const QByteArray chunk(1 << 16, 'a');
            stream(socket, [chunk] { return chunk; });
        } else if (path == "/drip") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: 100\r\n\r\n");
            // Gaps of 400 ms are longer than the 250 ms idle limit of the matching row, so the
            // fetch should end as stalled after the headers or a byte, long before the 100
            // announced bytes could arrive.
            drip(socket, 400, 5);
        } else if (path == "/steady-drip") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: 1000\r\n\r\n");
            // A byte every 20 ms keeps the idle limit from being reached, yet 200 of them take
            // about 4 s. That outlasts the 1500 ms total limit of the row, which is then the one
            // that ends the fetch.
            drip(socket, 20, 200);
        } else if (path.startsWith("/headers/")) {
            // /headers/<count>: that many header lines of 1 kB each
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n");
            // One line comes to 1012 bytes: 10 for the name and separator, 1000 of filler and 2
            // for the line end.
            const QByteArray line = "X-Filler: " + QByteArray(1000, 'h') + "\r\n";
            // mid(9) skips "/headers/". The counter is shared because the generator is copied
            // along with the pump.
            auto lines = std::make_shared<int>(path.mid(9).toInt());
            stream(socket, [line, lines] {
                if (*lines < 0)
                    return QByteArray();
                // For /headers/2 the counter goes 2, 1, 0: two filler lines, then the
                // Content-Length line with the blank line that ends the headers. The counter is
                // then -1, and the next call returns an empty chunk, which closes the connection.
                return (*lines)-- ? line : QByteArray("Content-Length: 0\r\n\r\n");
            });
        } else if (path == "/short") {
            // 100 of the 1000 announced bytes are sent, then the connection closes in the regular
            // way, so the length alone tells that something is missing.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: 1000\r\n\r\n"
                          + feedXml.left(100));
            socket->disconnectFromHost();
        } else if (path == "/short-chunked") {
            // The chunk size 64 is hexadecimal for the 100 bytes that follow. The chunk itself is
            // whole; what the client misses is the zero-length chunk that ends a chunked body.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "64\r\n" + feedXml.left(100) + "\r\n");
            socket->disconnectFromHost();
        } else if (path.startsWith("/moved/")) {
            // /moved/<status>[-<status>...]: one redirect with each status in turn, then
            // the feed with an ETag and a Last-Modified.
            const QList<QByteArray> statuses = path.mid(7).split('-');
            // The path carries the remaining redirects. /moved/301-302 answers 301 with Location
            // /moved/302, and that answers 302 with Location /polled. An empty rest marks the last
            // step.
            const QByteArray rest = statuses.mid(1).join('-');
            send(socket, statuses.first() + " Moved", "text/plain", "moved",
                 "Location: " + (rest.isEmpty() ? QByteArray("/polled") : "/moved/" + rest) + "\r\n");
        } else if (path == "/polled") {
            // This 304 carries no ETag, unlike the one from /etag, so a client that still knows
            // the tag afterwards must have kept the one it sent.
            if (request.headers.value("if-none-match") == "\"p1\"")
                send(socket, "304 Not Modified", rss, QByteArray());
            else
                send(socket, "200 OK", rss, feedXml, "ETag: \"p1\"\r\nLast-Modified: Wed, 21 Oct 2015 07:28:00 GMT\r\n");
        } else if (path == "/close-early") {
            // The request is read, and the connection closed without a byte of answer.
            socket->disconnectFromHost();
        } else if (path == "/loop") {
            redirect(socket, "/loop");
        } else if (path.startsWith("/chain/")) {
            // /chain/5 redirects through 4, 3, 2 and 1 to /chain/0, which serves the feed: five
            // redirects and six requests in all.
            const int left = path.mid(7).toInt();
            if (left > 0)
                redirect(socket, "/chain/" + QByteArray::number(left - 1));
            else
                send(socket, "200 OK", rss, feedXml);
        } else if (path == "/to-file") {
            // The target is a real, readable feed, so following the redirect would give data that
            // looks like a good answer instead of some other error.
            redirect(socket, QUrl::fromLocalFile(m_markerPath).toEncoded());
        } else if (path == "/to-data") {
            // The URL holds the whole feed, percent-encoded. A client that followed it would
            // succeed without any further request, so the test has to look at the outcome and the
            // data.
            redirect(socket, "data:application/rss+xml," + QUrl::toPercentEncoding(QString::fromLatin1(feedXml)));
        } else if (path == "/to-ftp") {
            redirect(socket, "ftp://127.0.0.1/feed.rss");
        } else if (path == "/server-error") {
            send(socket, "500 Internal Server Error", "text/html", "<p>oops</p>");
        } else if (path == "/etag") {
            // Both answers repeat the ETag, so a client can take it from the response even on a
            // 304.
            if (request.headers.value("if-none-match") == "\"v1\"")
                send(socket, "304 Not Modified", rss, QByteArray(), "ETag: \"v1\"\r\n");
            else
                send(socket, "200 OK", rss, feedXml, "ETag: \"v1\"\r\n");
        } else if (path == "/last-modified") {
            // The date is compared as text. A client has to send back the stored value byte for
            // byte, as a reformatted date would get the full feed again.
            const QByteArray stamp = "Wed, 21 Oct 2015 07:28:00 GMT";
            if (request.headers.value("if-modified-since") == stamp)
                send(socket, "304 Not Modified", rss, QByteArray(), "Last-Modified: " + stamp + "\r\n");
            else
                send(socket, "200 OK", rss, feedXml, "Last-Modified: " + stamp + "\r\n");
        } else if (path.startsWith("/typed/")) {
            // /typed/<percent-encoded Content-Type>/<hex body>
            const QList<QByteArray> parts = path.split('/');
            // The path splits into an empty part, "typed", the type and the body, hence the
            // indexes 2 and 3. The type's own slash must arrive as %2F or it would split too. Hex
            // lets a body hold bytes such as 0xE9 that a URL cannot carry directly.
            send(socket, "200 OK", QByteArray::fromPercentEncoding(parts.value(2)), QByteArray::fromHex(parts.value(3)));
        } else {
            // Rows that ask for /missing depend on this fallback: no branch above may take that
            // path.
            send(socket, "404 Not Found", "text/html", "<p>not here</p>");
        }
    }

    QString m_markerPath;
    QByteArray m_bomb;
};

// The result of one fetch() call. data and success hold the arguments of the first report and keep
// their defaults when none came.
struct Fetch
{
    // False when no report came within the time limit, and also when more than one came, so tests
    // check it before the rest.
    bool reported = false;
    QByteArray data;
    bool success = false;
};

// Runs one fetch to its end; the retriever stays alive for its accessors.
Fetch fetch(HttpRetriever &retriever, const QString &url)
{
    // The spy has to exist before retrieve() starts. wait() looks for signals that arrive after it
    // is called, so a report sent from inside retrieve() would not satisfy it: the helper also
    // checks that reports come from the event loop.
    QSignalSpy spy(&retriever, &Varnel::DataRetriever::dataRetrieved);
    retriever.retrieve(QUrl(url));
    Fetch result;
    // 15 s is longer than the largest total limit the limits() rows set, 10 s, so there the
    // retriever's own limit ends a fetch before this one does.
    result.reported = spy.wait(15000);
    if (result.reported) {
        result.data = spy.first().at(0).toByteArray();
        result.success = spy.first().at(1).toBool();
    }
    // Exactly one report, also once the event loop has run a while longer.
    QTest::qWait(20);
    // A second report turns the fetch into an unreported one, so the callers' check of reported
    // fails.
    if (spy.size() > 1)
        result.reported = false;
    return result;
}

} // namespace

// Tests share one server and its request log, and many also one network manager. The server runs
// in the test's own thread, so anything waiting for an answer has to keep the event loop running
// instead of blocking.
class TstHttpRetriever : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fetched_data();
    void fetched();
    void requestHeaders();
    void limits_data();
    void limits();
    void cutChunkedBody();
    void failures_data();
    void failures();
    void pollState_data();
    void pollState();
    void redirects_data();
    void redirects();
    void conditional_data();
    void conditional();
    void charset_data();
    void charset();
    void loaderNotModified();
    void loaderFeed();
    void abortDoesNotReport();
    void unsupportedScheme();
    void dumpConditional_data();
    void dumpConditional();

private:
    QNetworkAccessManager m_network;
    // The directory is deleted with the test object, and the marker file goes with it.
    QTemporaryDir m_dir;
    QString m_marker;
    // Title of the feed in the marker file. redirects() searches the fetched data for it to show
    // that the local file was not read.
    QByteArray m_markerContent = "MARKER-never-to-be-read-7f3a";
    // Created in initTestCase(), because the marker path it takes is not known before. The _data
    // functions may use it, as they run after that.
    std::unique_ptr<Server> m_server;
};

void TstHttpRetriever::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_marker = m_dir.filePath(QStringLiteral("marker.rss"));
    QFile file(m_marker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A feed, so that reading it would even look like success.
    file.write("<rss version=\"2.0\"><channel><title>" + m_markerContent + "</title></channel></rss>");
    file.close();
    m_server.reset(new Server(m_marker));
}

void TstHttpRetriever::fetched_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/feed.rss";
    QTest::newRow("gzip") << "/gzip.rss";
}

void TstHttpRetriever::fetched()
{
    QFETCH(QString, path);
    HttpRetriever retriever(&m_network);
    const Fetch f = fetch(retriever, m_server->url(path));
    QVERIFY(f.reported);
    QVERIFY(f.success);
    QCOMPARE(f.data, feedXml);
    QCOMPARE(retriever.outcome(), HttpRetriever::Fetched);
    // On success the error code is the HTTP status itself.
    QCOMPARE(retriever.errorCode(), 200);
    QCOMPARE(retriever.httpStatus(), 200);
    // The count is of decoded bytes: the gzip row expects the size of the feed too, not that of
    // its compressed form.
    QCOMPARE(retriever.bytesReceived(), qint64(feedXml.size()));
    QCOMPARE(retriever.finalUrl(), QUrl(m_server->url(path)));
    QVERIFY(retriever.errorString().isEmpty());
}

void TstHttpRetriever::requestHeaders()
{
    HttpRetriever retriever(&m_network);
    // /feed.rss ignores validators and answers 200, so both conditional headers can be looked at
    // on a fetch that succeeds.
    retriever.setStoredETag("\"abc\"");
    retriever.setStoredLastModified("Wed, 21 Oct 2015 07:28:00 GMT");
    QVERIFY(fetch(retriever, m_server->url(QStringLiteral("/feed.rss"))).success);
    const Request request = m_server->requests().last();
    QCOMPARE(request.headers.value("user-agent"), QByteArray("Varnel/" VARNEL_VERSION));
    const QByteArray accept = request.headers.value("accept");
    QVERIFY2(accept.startsWith("application/rss+xml, application/atom+xml, application/rdf+xml"), accept);
    QVERIFY2(accept.endsWith("*/*;q=0.1"), accept);
    const QByteArray encoding = request.headers.value("accept-encoding");
    QVERIFY2(encoding.contains("gzip") && encoding.contains("deflate"), encoding);
    QCOMPARE(request.headers.value("if-none-match"), QByteArray("\"abc\""));
    QCOMPARE(request.headers.value("if-modified-since"), QByteArray("Wed, 21 Oct 2015 07:28:00 GMT"));

    retriever.setUserAgent("FeedReader/2");
    // Empty validators have to remove the headers altogether; an If-None-Match with an empty value
    // would still be found by contains(). Using the same retriever also shows that nothing is
    // carried over from the first fetch.
    retriever.setStoredETag(QByteArray());
    retriever.setStoredLastModified(QByteArray());
    QVERIFY(fetch(retriever, m_server->url(QStringLiteral("/feed.rss"))).success);
    QCOMPARE(m_server->requests().last().headers.value("user-agent"), QByteArray("FeedReader/2"));
    QVERIFY(!m_server->requests().last().headers.contains("if-none-match"));
    QVERIFY(!m_server->requests().last().headers.contains("if-modified-since"));
}

void TstHttpRetriever::limits_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("maxReceived"); // bound on bytesReceived()
    QTest::addColumn<int>("idle");           // ms; only the drip rows come near their limits
    QTest::addColumn<int>("total");

    // Has to equal the setMaxBodySize() value in limits(). The rows allow one byte more, since a
    // counter that has just crossed the limit may stand at 1048577.
    const qint64 cap = 1 << 20;
    QTest::newRow("gzip bomb") << "/bomb" << int(HttpRetriever::BodyTooLarge) << cap + 1 << 5000 << 10000;
    QTest::newRow("endless chunked body") << "/endless" << int(HttpRetriever::BodyTooLarge) << cap + 1 << 5000 << 10000;
    QTest::newRow("10 GB Content-Length") << "/huge-length" << int(HttpRetriever::BodyTooLarge) << qint64(0) << 5000 << 10000;
    QTest::newRow("drip slower than the idle limit") << "/drip" << int(HttpRetriever::Stalled) << qint64(100) << 250 << 10000;
    QTest::newRow("steady drip past the time limit") << "/steady-drip" << int(HttpRetriever::TimedOut) << qint64(1000) << 5000 << 1500;
    // 64 lines of 1012 bytes make 64768 bytes, well over the 16384 that limits() allows.
    QTest::newRow("64 kB of headers") << "/headers/64" << int(HttpRetriever::HeadersTooLarge) << qint64(0) << 5000 << 10000;
    QTest::newRow("more header fields than Qt reads") << "/headers/101" << int(HttpRetriever::HeadersTooLarge) << qint64(0) << 5000 << 10000;
    QTest::newRow("body shorter than Content-Length") << "/short" << int(HttpRetriever::ShortBody) << qint64(100) << 5000 << 10000;
    // For HTTP errors the bound is zero although the server does send a small HTML body: an error
    // page must not count as received data.
    QTest::newRow("404") << "/missing" << int(HttpRetriever::HttpError) << qint64(0) << 5000 << 10000;
    QTest::newRow("500") << "/server-error" << int(HttpRetriever::HttpError) << qint64(0) << 5000 << 10000;
}

void TstHttpRetriever::limits()
{
    QFETCH(QString, path);
    QFETCH(int, outcome);
    QFETCH(qint64, maxReceived);
    QFETCH(int, idle);
    QFETCH(int, total);

    // A manager of its own, so that no row inherits another's connections. The time
    // limits are generous but for the row that tests each, so that a busy machine
    // cannot turn one outcome into another.
    QNetworkAccessManager network;
    HttpRetriever retriever(&network);
    retriever.setMaxBodySize(1 << 20);
    retriever.setMaxHeaderSize(16 * 1024);
    retriever.setIdleTimeout(idle);
    retriever.setTimeout(total);
    const Fetch f = fetch(retriever, m_server->url(path));
    QVERIFY(f.reported);
    QVERIFY(!f.success);
    QVERIFY(f.data.isEmpty());
    QCOMPARE(int(retriever.outcome()), outcome);
    QVERIFY2(retriever.bytesReceived() <= maxReceived, QByteArray::number(retriever.bytesReceived()));
    QVERIFY(!retriever.errorString().isEmpty());
    // Codes come from separate ranges: HTTP errors are the positive status, network errors lie
    // between -999 and -1, and the retriever's own outcomes are the negated outcome. The text for
    // an own outcome must not read like that of a network error.
    if (outcome == HttpRetriever::HttpError) {
        QCOMPARE(retriever.errorCode(), retriever.httpStatus());
        QVERIFY(retriever.errorCode() >= 400);
    } else if (outcome == HttpRetriever::NetworkError) {
        QVERIFY(retriever.errorCode() < 0 && retriever.errorCode() > -1000);
    } else {
        QCOMPARE(retriever.errorCode(), -outcome);
        QVERIFY(!HttpRetriever::describeError(retriever.errorCode()).startsWith(QLatin1String("network error")));
    }
}

void TstHttpRetriever::failures_data()
{
    // PLAINPORT stands for the plain server that failures() opens anew for each row, so its number
    // cannot be known here.
    QTest::addColumn<QString>("url");       // "PORT" stands for the test server's port
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");   // errorString(), which the Loader hands on

    // A port nothing listens on: one that was free a moment ago.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    // The port is read before close(), after which serverPort() would return 0.
    const QString refused = QStringLiteral("http://127.0.0.1:%1/feed.rss").arg(probe.serverPort());
    probe.close();

    // The expected code is Qt's own error number negated: ConnectionRefusedError is 1, so the
    // retriever has to report -1.
    QTest::newRow("connection refused") << refused << int(HttpRetriever::NetworkError)
                                        << -int(QNetworkReply::ConnectionRefusedError) << "connection refused";
    // The .invalid domain is reserved for names that do not exist, so the lookup fails whatever
    // the network.
    QTest::newRow("unknown host") << "http://no-such-host.invalid/feed.rss" << int(HttpRetriever::NetworkError)
                                  << -int(QNetworkReply::HostNotFoundError) << "host not found";
    QTest::newRow("https to a plain HTTP port") << "https://127.0.0.1:PLAINPORT/feed.rss" << int(HttpRetriever::NetworkError)
                                                << -int(QNetworkReply::SslHandshakeFailedError) << "TLS handshake failed";
    QTest::newRow("closed before the headers") << "http://127.0.0.1:PORT/close-early" << int(HttpRetriever::NetworkError)
                                               << -int(QNetworkReply::RemoteHostClosedError)
                                               << "connection closed by the server before the answer was complete";
    QTest::newRow("more header fields than Qt reads") << "http://127.0.0.1:PORT/headers/101"
                                                      << int(HttpRetriever::HeadersTooLarge)
                                                      << -int(HttpRetriever::HeadersTooLarge)
                                                      << "no response header fields, or more than Qt reads (100 fields, 128 KiB)";
    // 20 lines of 1012 bytes are 20240 bytes: over the 16 KiB set in failures(), but far fewer
    // fields than Qt's 100. The retriever's own limit is what answers here, with its own message.
    QTest::newRow("headers over the limit") << "http://127.0.0.1:PORT/headers/20" << int(HttpRetriever::HeadersTooLarge)
                                            << -int(HttpRetriever::HeadersTooLarge) << "response headers larger than 16 KiB";
    QTest::newRow("ftp") << "ftp://127.0.0.1:PORT/feed.rss" << int(HttpRetriever::UnsupportedScheme)
                         << -int(HttpRetriever::UnsupportedScheme) << "unsupported URL scheme ftp";
    // The 1 MiB in the message is the limit failures() sets, so the two have to change together.
    QTest::newRow("body over the limit") << "http://127.0.0.1:PORT/endless" << int(HttpRetriever::BodyTooLarge)
                                         << -int(HttpRetriever::BodyTooLarge) << "response larger than 1 MiB";
}

void TstHttpRetriever::failures()
{
    QFETCH(QString, url);
    QFETCH(int, outcome);
    QFETCH(int, code);
    QFETCH(QString, message);

    // Each failure carries its own cause, in the retriever, in its text and in the
    // Loader's outcome.
    QNetworkAccessManager network;
    HttpRetriever retriever(&network);
    retriever.setMaxBodySize(1 << 20);
    retriever.setMaxHeaderSize(16 * 1024);
    // A plain HTTP server as they are met: whatever arrives that is no request (a TLS
    // greeting) gets a 400 and the connection is closed.
    QTcpServer plain;
    QVERIFY(plain.listen(QHostAddress::LocalHost, 0));
    connect(&plain, &QTcpServer::newConnection, this, [&plain] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = plain.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // PLAINPORT goes first because it contains PORT. In the other order "PLAINPORT" would become
    // "PLAIN" followed by the server's port number, and the URL would be broken.
    url.replace(QLatin1String("PLAINPORT"), QString::number(plain.serverPort()));
    url.replace(QLatin1String("PORT"), QString::number(m_server->port()));
    const Fetch f = fetch(retriever, url);
    QVERIFY(f.reported);
    QVERIFY(!f.success);
    QCOMPARE(int(retriever.outcome()), outcome);
    QCOMPARE(retriever.errorCode(), code);
    QCOMPARE(retriever.errorString(), message);
    QCOMPARE(HttpRetriever::describeError(code).isEmpty(), false);

    // -1 is no status the test expects from the Loader, so it marks that loading has not completed
    // yet.
    int status = -1;
    QString loaderMessage;
    Varnel::Loader *loader = Varnel::Loader::create();
    connect(loader, &Varnel::Loader::loadingComplete, this,
            [&](Varnel::Loader *l, const Varnel::FeedPtr &, Varnel::ErrorCode error) {
                status = int(error);
                // The text is copied while the signal is being delivered; the loader is not
                // touched again afterwards.
                loaderMessage = l->outcome().errorMessage();
            });
    // The Loader takes over its retriever, so it gets one from the heap, with the same limits,
    // instead of the one on the stack above.
    auto *second = new HttpRetriever(&network);
    second->setMaxBodySize(1 << 20);
    second->setMaxHeaderSize(16 * 1024);
    loader->loadFrom(QUrl(url), second);
    QTRY_VERIFY_WITH_TIMEOUT(status != -1, 15000);
    QCOMPARE(status, int(Varnel::RetrievalFailed));
    QCOMPARE(loaderMessage, QStringLiteral("retrieval failed: ") + message);

#ifdef VARNEL_DUMP_PATH
    // varnel-dump says the same. The server answers from this thread's event loop, so the
    // tool runs asynchronously. Its own limits are the defaults: the rows about limits
    // set here are the library's.
    if (outcome == HttpRetriever::NetworkError) {
        QProcess dump;
        // Under LeakSanitizer, OpenSSL's own per-thread state is no leak of the tool's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString lsan = environment.value(QStringLiteral("LSAN_OPTIONS"));
        // Options already set in the environment are kept, with the new ones added after a colon,
        // the separator sanitizers use.
        environment.insert(QStringLiteral("LSAN_OPTIONS"), (lsan.isEmpty() ? QString() : lsan + u':')
                                                               + QStringLiteral("print_suppressions=0:suppressions=" VARNEL_LSAN_SUPPRESSIONS));
        dump.setProcessEnvironment(environment);
        dump.start(QStringLiteral(VARNEL_DUMP_PATH), {url});
        QVERIFY(dump.waitForStarted());
        // The macro keeps the event loop turning while it polls, so the server can answer the
        // tool. Blocking in waitForFinished() would leave both waiting for each other.
        QTRY_VERIFY_WITH_TIMEOUT(dump.state() == QProcess::NotRunning, 15000);
        const QString errors = QString::fromUtf8(dump.readAllStandardError());
        // Just the end is compared, since the tool puts its own name and the URL before the
        // message.
        QVERIFY2(errors.endsWith(QStringLiteral(": retrieval failed: ") + message + u'\n'), qPrintable(errors));
        // 5 is the exit code for a failed retrieval, as in the size limit row of
        // dumpConditional_data().
        QCOMPARE(dump.exitCode(), 5);
    }
#endif
}

void TstHttpRetriever::cutChunkedBody()
{
    // A chunked body cut before its last chunk is a failed fetch. Qt 6.4 resends a request
    // whose connection closed early and now and then takes the resent body, cut again, for
    // complete: there each such fetch is marked as an expected failure and tried again,
    // and one of a few tries must still fail as it should, which a retriever that passed
    // cut bodies on never does.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    const int tries = 5;
#else
    // With a single try the tolerant branch below cannot be entered, since attempt < tries is
    // false at once, and the first fetch has to fail. With five tries the first four may be
    // excused and the fifth may not.
    const int tries = 1;
#endif
    for (int attempt = 1; attempt <= tries; ++attempt) {
        QNetworkAccessManager network;
        HttpRetriever retriever(&network);
        const Fetch f = fetch(retriever, m_server->url(QStringLiteral("/short-chunked")));
        QVERIFY(f.reported);
        QVERIFY(retriever.bytesReceived() <= 100);
        if (f.success && attempt < tries) {
            // Excuses just the next check. The branch is entered when success is true, so that
            // check does fail as announced, and Continue lets the test go on to the data.
            QEXPECT_FAIL("", "Qt 6.4 now and then takes a resent, cut chunked body for complete", Continue);
            QVERIFY(!f.success);
            // Even then, never more than one copy of what the server sent.
            QCOMPARE(f.data, feedXml.left(100));
            continue;
        }
        QVERIFY(!f.success);
        QVERIFY(f.data.isEmpty());
        // A chunked answer announces no length, so the cut shows as a connection closed by the
        // server and not as the ShortBody that /short gives.
        QCOMPARE(retriever.outcome(), HttpRetriever::NetworkError);
        QCOMPARE(retriever.errorCode(), -int(QNetworkReply::RemoteHostClosedError));
        return;
    }
}

void TstHttpRetriever::pollState_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("storedETag");
    QTest::addColumn<int>("move");
    QTest::addColumn<QString>("permanent"); // the URL to store for the next poll
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("etag");

    const QByteArray p1 = "\"p1\"";
    QTest::newRow("no redirect") << "/polled" << QByteArray() << int(Varnel::PollState::NotMoved) << "/polled" << 200 << p1;
    QTest::newRow("301") << "/moved/301" << QByteArray() << int(Varnel::PollState::MovedPermanently) << "/polled" << 200 << p1;
    QTest::newRow("308") << "/moved/308" << QByteArray() << int(Varnel::PollState::MovedPermanently) << "/polled" << 200 << p1;
    // After a temporary redirect the next poll has to start from the requested URL again, so that
    // is the one to store, although the feed came from /polled.
    QTest::newRow("302") << "/moved/302" << QByteArray() << int(Varnel::PollState::MovedTemporarily) << "/moved/302" << 200 << p1;
    QTest::newRow("303") << "/moved/303" << QByteArray() << int(Varnel::PollState::MovedTemporarily) << "/moved/303" << 200 << p1;
    QTest::newRow("307") << "/moved/307" << QByteArray() << int(Varnel::PollState::MovedTemporarily) << "/moved/307" << 200 << p1;
    // Permanent as far as the first temporary redirect, and no further.
    QTest::newRow("301 then 302") << "/moved/301-302" << QByteArray() << int(Varnel::PollState::MovedPermanently)
                                  << "/moved/302" << 200 << p1;
    // The first step is already temporary, so the 301 behind it changes nothing and the requested
    // URL stays the one to store.
    QTest::newRow("302 then 301") << "/moved/302-301" << QByteArray() << int(Varnel::PollState::MovedTemporarily)
                                  << "/moved/302-301" << 200 << p1;
    QTest::newRow("308 then 301") << "/moved/308-301" << QByteArray() << int(Varnel::PollState::MovedPermanently)
                                  << "/polled" << 200 << p1;
    // A 304 without validators keeps the ETag that was sent.
    QTest::newRow("304 keeps the stored ETag") << "/polled" << p1 << int(Varnel::PollState::NotMoved) << "/polled" << 304 << p1;
    QTest::newRow("404 keeps the stored ETag") << "/missing" << p1 << int(Varnel::PollState::NotMoved) << "/missing" << 404 << QByteArray();
}

void TstHttpRetriever::pollState()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, storedETag);
    QFETCH(int, move);
    QFETCH(QString, permanent);
    QFETCH(int, status);
    QFETCH(QByteArray, etag);

    // What the Loader hands on after the load, in one value; the next poll starts from it.
    Varnel::PollState state;
    Varnel::Loader *loader = Varnel::Loader::create();
    bool done = false;
    // The state is copied out in the slot, so it stays valid whatever becomes of the loader.
    connect(loader, &Varnel::Loader::loadingComplete, this, [&](Varnel::Loader *l) {
        state = l->pollState();
        done = true;
    });
    auto *retriever = new HttpRetriever(&m_network);
    retriever->setStoredETag(storedETag);
    const QUrl requested(m_server->url(path));
    loader->loadFrom(requested, retriever);
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);

    QVERIFY(!state.isNull());
    QCOMPARE(state.requestedUrl(), requested);
    QCOMPARE(int(state.move()), move);
    QCOMPARE(state.isMovedPermanently(), move == Varnel::PollState::MovedPermanently);
    QCOMPARE(state.permanentUrl(), QUrl(m_server->url(permanent)));
    QCOMPARE(state.httpStatus(), status);
    // Rows with a redirect end at /polled, the last target of each /moved/ chain. The others stay
    // at the path they asked for.
    QCOMPARE(state.finalUrl(), QUrl(m_server->url(status == 200 && move != Varnel::PollState::NotMoved ? "/polled" : path)));
    // The number of statuses follows from the path: /moved/301-302 holds one hyphen, so two
    // redirects are expected.
    QCOMPARE(state.redirectStatuses().size(), path.startsWith(QLatin1String("/moved/")) ? path.count(u'-') + 1 : 0);
    QCOMPARE(state.etag(), etag);
    // The 200 from /polled carries a Last-Modified, while its 304 and the 404 do not.
    QCOMPARE(state.lastModified().isEmpty(), status != 200);

    // The stored state makes the next fetch of the permanent URL conditional.
    if (status == 200) {
        // A fresh retriever gets nothing but the saved state. In the rows that store a /moved/ URL
        // the request is redirected again, so the validators have to reach /polled through the
        // redirects to earn the 304.
        HttpRetriever next(&m_network);
        next.setPollState(state);
        const Fetch f = fetch(next, state.permanentUrl().toString());
        QVERIFY(f.reported);
        QCOMPARE(next.outcome(), HttpRetriever::NotModified);
        // /polled leaves the ETag off its 304, so this value can only come from the state handed
        // in.
        QCOMPARE(next.pollState().etag(), etag);
    }
}

void TstHttpRetriever::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("redirects");
    QTest::addColumn<QString>("finalPath");

    QTest::newRow("5-step chain") << "/chain/5" << int(HttpRetriever::Fetched) << 5 << "/chain/0";
    // The test sets no redirect limit, so 10 is the retriever's default: ten redirects are
    // followed and the eleventh answer ends the fetch.
    QTest::newRow("loop") << "/loop" << int(HttpRetriever::TooManyRedirects) << 10 << "/loop";
    // A refused redirect is not counted, and the final URL stays that of the answer that asked for
    // it.
    QTest::newRow("to file:") << "/to-file" << int(HttpRetriever::RedirectRefused) << 0 << "/to-file";
    QTest::newRow("to data:") << "/to-data" << int(HttpRetriever::RedirectRefused) << 0 << "/to-data";
    QTest::newRow("to ftp:") << "/to-ftp" << int(HttpRetriever::RedirectRefused) << 0 << "/to-ftp";
}

void TstHttpRetriever::redirects()
{
    QFETCH(QString, path);
    QFETCH(int, outcome);
    QFETCH(int, redirects);
    QFETCH(QString, finalPath);

    // The server's log covers all tests, so this test counts from where it stands now.
    const qsizetype before = m_server->requests().size();
    HttpRetriever retriever(&m_network);
    const Fetch f = fetch(retriever, m_server->url(path));
    QVERIFY(f.reported);
    QCOMPARE(int(retriever.outcome()), outcome);
    QCOMPARE(retriever.redirectCount(), redirects);
    QCOMPARE(retriever.finalUrl(), QUrl(m_server->url(finalPath)));
    // Each redirect followed costs one request on top of the first: 6 for the chain, 11 for the
    // loop, 1 where the target was refused.
    QCOMPARE(m_server->requests().size() - before, redirects + 1);
    QVERIFY(!f.data.contains(m_markerContent));
    if (outcome == HttpRetriever::Fetched) {
        QVERIFY(f.success);
        QCOMPARE(f.data, feedXml);
    } else {
        QVERIFY(!f.success);
        QVERIFY(f.data.isEmpty());
    }
}

void TstHttpRetriever::conditional_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("etag");
    QTest::addColumn<QByteArray>("lastModified");

    // Each row uses one validator and leaves the other empty, so a 304 can be traced to the header
    // the row is named after.
    QTest::newRow("If-None-Match") << "/etag" << QByteArray("\"v1\"") << QByteArray();
    QTest::newRow("If-Modified-Since") << "/last-modified" << QByteArray()
                                       << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT");
}

void TstHttpRetriever::conditional()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, etag);
    QFETCH(QByteArray, lastModified);

    // First fetch: store the validators the answer gives.
    HttpRetriever first(&m_network);
    const Fetch full = fetch(first, m_server->url(path));
    QVERIFY(full.success);
    QCOMPARE(full.data, feedXml);
    QCOMPARE(first.etag(), etag);
    QCOMPARE(first.lastModified(), lastModified);
    QVERIFY(!first.isNotModified());

    HttpRetriever second(&m_network);
    second.setStoredETag(first.etag());
    second.setStoredLastModified(first.lastModified());
    const Fetch again = fetch(second, m_server->url(path));
    QVERIFY(again.reported);
    // "Not modified" is reported without success and without data, but it is no error either: the
    // error text stays empty and the code is 304. Callers have to ask isNotModified() to tell it
    // from a failure.
    QVERIFY(!again.success);
    QVERIFY(again.data.isEmpty());
    QCOMPARE(second.outcome(), HttpRetriever::NotModified);
    QVERIFY(second.isNotModified());
    // The same answer has to be readable by name through Qt's property system.
    QVERIFY(second.property("notModified").toBool());
    QCOMPARE(second.errorCode(), 304);
    QCOMPARE(second.etag(), etag);
    QCOMPARE(second.lastModified(), lastModified);
    QVERIFY(second.errorString().isEmpty());
}

void TstHttpRetriever::charset_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray feedUtf8 = "<rss><channel><title>Caf\xC3\xA9</title></channel></rss>";
    QTest::newRow("ISO-8859-1, no declaration")
        << QByteArray("application/rss+xml; charset=ISO-8859-1")
        << QByteArray("<rss><channel><title>Caf\xE9</title></channel></rss>") << feedUtf8;
    // The body holds the single byte 0xE9, which is not valid UTF-8 despite the declaration. Read
    // as the header says, it becomes C3 A9, and the declaration can stay because it now fits the
    // bytes.
    QTest::newRow("header wins over the declaration")
        << QByteArray("application/rss+xml; charset=\"iso-8859-1\"")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><title>Caf\xE9</title></channel></rss>")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + feedUtf8);
    QTest::newRow("no charset: the document decides")
        << QByteArray("application/rss+xml")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss/>")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss/>");
    // The charset in the header is not applied to HTML: the 0xE9 has to come through unconverted.
    QTest::newRow("HTML keeps its bytes")
        << QByteArray("text/html; charset=iso-8859-1")
        << QByteArray("<html><title>Caf\xE9</title></html>")
        << QByteArray("<html><title>Caf\xE9</title></html>");
}

void TstHttpRetriever::charset()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, expected);

    HttpRetriever retriever(&m_network);
    // toPercentEncoding() also encodes the slash in the content type, which keeps the server's
    // split of the path at four parts.
    const QString path = QStringLiteral("/typed/%1/%2").arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                                                QString::fromLatin1(contentType))),
                                                            QString::fromLatin1(body.toHex()));
    const Fetch f = fetch(retriever, m_server->url(path));
    QVERIFY(f.success);
    QCOMPARE(f.data, expected);
    QCOMPARE(retriever.contentType(), contentType);
}

void TstHttpRetriever::loaderNotModified()
{
    auto *retriever = new HttpRetriever(&m_network);
    retriever->setStoredETag("\"v1\"");
    Varnel::Loader *loader = Varnel::Loader::create();
    int calls = 0;
    // Starts at a value other than the expected one, so the comparison below cannot pass by
    // leftover.
    Varnel::ErrorCode status = Varnel::NoError;
    int retrieverError = 0;
    bool feedNull = false;
    connect(loader, &Varnel::Loader::loadingComplete, this,
            [&](Varnel::Loader *l, Varnel::FeedPtr feed, Varnel::ErrorCode error) {
        ++calls;
        status = error;
        retrieverError = l->retrieverError();
        feedNull = feed.isNull();
    });
    loader->loadFrom(QUrl(m_server->url(QStringLiteral("/etag"))), retriever);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QCOMPARE(status, Varnel::NotModified);
    // Pins the number as well as the name, so reordering the enum would fail here.
    QCOMPARE(int(status), 2);
    QCOMPARE(retrieverError, 304);
    QVERIFY(feedNull);
}

void TstHttpRetriever::loaderFeed()
{
    // The charset rule end to end: the é of a Latin-1 feed without declaration.
    auto *retriever = new HttpRetriever; // owns its manager, deleted by the Loader
    QByteArray etag;
    // The ETag is read while the retriever reports, because the Loader deletes the retriever and
    // it may be gone when loading completes.
    connect(retriever, &Varnel::DataRetriever::dataRetrieved, this, [&] { etag = retriever->etag(); });
    Varnel::Loader *loader = Varnel::Loader::create();
    QString title;
    int calls = 0;
    connect(loader, &Varnel::Loader::loadingComplete, this,
            [&](Varnel::Loader *, Varnel::FeedPtr feed, Varnel::ErrorCode error) {
        ++calls;
        // A failed comparison leaves just this lambda, before feed is used, so a null feed is not
        // dereferenced after an error. title then stays empty.
        QCOMPARE(error, Varnel::NoError);
        title = feed->title();
    });
    const QByteArray body = "<rss version=\"2.0\"><channel><title>Caf\xE9</title></channel></rss>";
    loader->loadFrom(QUrl(m_server->url(QStringLiteral("/typed/%1/%2")
                                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                                     QStringLiteral("application/rss+xml; charset=ISO-8859-1"))),
                                                 QString::fromLatin1(body.toHex())))),
                     retriever);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QCOMPARE(title, QStringLiteral("Caf\u00e9"));
    QVERIFY(etag.isEmpty());
}

void TstHttpRetriever::abortDoesNotReport()
{
    HttpRetriever retriever(&m_network);
    QSignalSpy spy(&retriever, &Varnel::DataRetriever::dataRetrieved);
    retriever.retrieve(QUrl(m_server->url(QStringLiteral("/drip"))));
    // The abort comes after about 50 ms, when the request is under way but the first body byte,
    // due 400 ms after the request reached the server, has not been sent.
    QTest::qWait(50);
    retriever.abort();
    // Long enough to pass the time of that first byte, so a retriever that still listened would
    // have had something to react to.
    QTest::qWait(600);
    QCOMPARE(spy.size(), 0);

    // Aborted after the answer is known but before it was reported.
    HttpRetriever early(&m_network);
    QSignalSpy earlySpy(&early, &Varnel::DataRetriever::dataRetrieved);
    // An unsupported scheme is settled without the network, so the report is already waiting for
    // the event loop when abort() is called and has to be dropped.
    early.retrieve(QUrl(QStringLiteral("ftp://127.0.0.1/x")));
    early.abort();
    QTest::qWait(50);
    QCOMPARE(earlySpy.size(), 0);
}

void TstHttpRetriever::unsupportedScheme()
{
    HttpRetriever retriever(&m_network);
    // The file exists and holds a valid feed, so only the scheme can be the reason for the
    // failure.
    const Fetch f = fetch(retriever, QUrl::fromLocalFile(m_marker).toString());
    QVERIFY(f.reported);
    QVERIFY(!f.success);
    QVERIFY(f.data.isEmpty());
    QCOMPARE(retriever.outcome(), HttpRetriever::UnsupportedScheme);
    QCOMPARE(retriever.errorCode(), -int(HttpRetriever::UnsupportedScheme));
}

void TstHttpRetriever::dumpConditional_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorOutput");

    // The tool names the URL in its messages, so the expected text is built from the running
    // server's address.
    const QByteArray label = m_server->url(QStringLiteral("/etag")).toUtf8();
    // Exit code 3 stands for "not modified", apart from 0 for a feed and 5 for a failed retrieval.
    QTest::newRow("stored ETag") << QStringList{"--etag", "\"v1\""} << 3
                                 << QByteArray("varnel-dump: " + label + ": not modified (HTTP 304)\n");
    // "v0" does not match the server's "v1", so the full feed comes back. /etag sends no
    // Last-Modified, which is why that line ends after the colon and space.
    QTest::newRow("other ETag, verbose")
        << QStringList{"--etag", "\"v0\"", "--verbose"} << 0
        << QByteArray("varnel-dump: " + label + ": HTTP 200 from " + label + "\nvarnel-dump: " + label
                      + ": ETag: \"v1\"\nvarnel-dump: " + label + ": Last-Modified: \n");
    // The server announces 169 bytes against a limit of 10, so the message speaks of the announced
    // size and not of bytes already received.
    QTest::newRow("size limit") << QStringList{"--max-size", "10"} << 5
                                << QByteArray("varnel-dump: " + label + ": retrieval failed: response of "
                                              + QByteArray::number(feedXml.size()) + " bytes announced, larger than 10 bytes\n");
}

void TstHttpRetriever::dumpConditional()
{
#ifndef VARNEL_DUMP_PATH
    QSKIP("varnel-dump is not built");
#else
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorOutput);

    // The server answers from this thread's event loop, so the tool runs asynchronously.
    QProcess dump;
    dump.start(QStringLiteral(VARNEL_DUMP_PATH), args << m_server->url(QStringLiteral("/etag")));
    QVERIFY(dump.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(dump.state() == QProcess::NotRunning, 15000);
    QCOMPARE(dump.exitCode(), exitCode);
    // The whole error output is compared, so any extra warning from the tool fails the row.
    QCOMPARE(dump.readAllStandardError(), errorOutput);
    // Standard output holds something exactly when the exit code is 0; a 304 or a failure must
    // leave it empty for scripts that read it.
    QCOMPARE(dump.readAllStandardOutput().isEmpty(), exitCode != 0);
#endif
}

// The guiless main sets up a QCoreApplication, which gives the event loop that sockets and timers
// need without requiring a display.
QTEST_GUILESS_MAIN(TstHttpRetriever)

#include "tst_httpretriever.moc"
