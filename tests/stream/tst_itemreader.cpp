#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/parseoutcome.h>
#include <varnel/stream/itemreader.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString Url = QStringLiteral("https://example.com/feed/");

// What parse() gives for the whole document: the error and each item's dump.
struct WholeRead
{
    Varnel::ErrorCode error = Varnel::NoError;
    QStringList items;
    QStringList ids;
};

WholeRead readWhole(const QByteArray &bytes)
{
    WholeRead read;
    Varnel::ParseOutcome outcome;
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(bytes, Url), QString(), &outcome);
    read.error = outcome.error();
    if (feed) {
        const QList<Varnel::ItemPtr> items = feed->items();
        for (const Varnel::ItemPtr &item : items) {
            read.items.append(item->debugInfo());
            read.ids.append(item->id());
        }
    }
    return read;
}

QStringList readItems(Varnel::ItemReader &reader)
{
    QStringList items;
    while (const Varnel::ItemPtr item = reader.next())
        items.append(item->debugInfo());
    return items;
}

// A feed of @p count items, each with a text of @p padding bytes, in RSS 2 or Atom.
QByteArray bigFeed(bool atom, int count, int padding, const QByteArray &brokenItemText = QByteArray(),
                   int brokenItem = -1)
{
    QByteArray out = atom ? "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:base=\"https://example.org/blog/\">"
                            "<title>Big</title><id>urn:big</id><updated>2024-01-01T00:00:00Z</updated>"
                          : "<rss version=\"2.0\"><channel><title>Big</title><link>https://example.org/</link>"
                            "<description>d</description>";
    const QByteArray pad(padding, 'x');
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray text = i == brokenItem ? brokenItemText : pad;
        if (atom)
            out += "<entry><title>Entry " + n + "</title><id>urn:e" + n + "</id><link href=\"e" + n
                + "\"/><updated>2024-01-01T00:00:00Z</updated><content>" + text + "</content></entry>";
        else
            out += "<item><title>Item " + n + "</title><guid>g" + n + "</guid><description>" + text
                + "</description></item>";
    }
    out += atom ? "</feed>" : "</channel></rss>";
    return out;
}

// Bytes that, like a socket or a pipe, can be read only once.
class Pipe : public QIODevice
{
public:
    explicit Pipe(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_bytes.size()) - m_offset);
        memcpy(data, m_bytes.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

} // namespace

class TestItemReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every golden fixture of the project, and documents made for the edges of the cut.
    void sameItemsAsParse_data();
    void sameItemsAsParse();
    // The same documents read only up to a limit, or up to an item the caller has.
    void earlyStops_data();
    void earlyStops();

    void streamsWellFormedFeeds_data();
    void streamsWellFormedFeeds();
    void firstItemsBeforeTheEnd_data();
    void firstItemsBeforeTheEnd();
    void stopsAtAKnownItem();
    void feedFieldsFirst();
    void brokenAfterItemsReadWhole();
    void brokenAfterItemsOnAPipe();
    void unreadableAfterItems();
    void afterTheRootAtAChunkEnd_data();
    void afterTheRootAtAChunkEnd();
    void redecodedAfterItems();
    void notAFeed_data();
    void notAFeed();
};

void TestItemReader::sameItemsAsParse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QDir tests(QStringLiteral(VARNEL_TESTS_DIR));
    int fixtures = 0;
    const QStringList folders = tests.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        const QDir data(tests.filePath(folder + QStringLiteral("/data")));
        if (!data.exists())
            continue;
        const QStringList files = data.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            if (file.endsWith(QLatin1String(".expected")))
                continue;
            const QString base = file.left(file.lastIndexOf(QLatin1Char('.')));
            if (!data.exists(base + QStringLiteral(".feed.expected"))
                && !data.exists(base + QStringLiteral(".document.expected")))
                continue;
            QFile in(data.filePath(file));
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + file)) << in.readAll();
            ++fixtures;
        }
    }
    QVERIFY2(fixtures > 20, "the golden fixtures were not found");

    // Namespaces and xml:base declared on the ancestors of the items, and used inside them.
    QTest::newRow("atom-scope")
        << QByteArray("<?xml version=\"1.0\"?><a:feed xmlns:a=\"http://www.w3.org/2005/Atom\" "
                      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xml:base=\"https://example.org/x/\" "
                      "xml:lang=\"de\"><a:title>T</a:title><a:id>urn:f</a:id><a:author><a:name>Feed "
                      "Author</a:name></a:author><a:updated>2024-01-01T00:00:00Z</a:updated>"
                      "<a:entry xml:base=\"y/\"><a:title type=\"html\">&lt;b&gt;B&lt;/b&gt; &amp; "
                      "c</a:title><a:id>urn:1</a:id><a:link href=\"p.html\"/><dc:subject>s</dc:subject>"
                      "<a:updated>2024-01-02T00:00:00Z</a:updated><a:content type=\"xhtml\"><div "
                      "xmlns=\"http://www.w3.org/1999/xhtml\"><p>one<!-- c --> <a href=\"q\">two</a></p>"
                      "</div></a:content></a:entry><a:entry><a:title>2</a:title><a:id>urn:2</a:id>"
                      "<a:updated>2024-01-03T00:00:00Z</a:updated></a:entry></a:feed>");
    QTest::newRow("rss2-cdata-and-text")
        << QByteArray("<rss version=\"2.0\" xmlns:content=\"http://purl.org/rss/1.0/modules/content/\">"
                      "<channel xml:base=\"https://example.org/\"><title>T</title><link>/</link>"
                      "<description>D</description><item><title><![CDATA[A <b>bold</b> ]]]]><![CDATA[> "
                      "title]]></title><link>a</link><description>x &amp;amp; y\r\n z</description>"
                      "<content:encoded><![CDATA[<p>Hi</p>]]></content:encoded></item><item>"
                      "<title attr=\"a&#10;b\">Plain &lt; text</title></item></channel></rss>");
    // Elements of the channel after its items belong to the feed, not to an item.
    QTest::newRow("rss2-fields-after-items")
        << QByteArray("<rss version=\"2.0\"><channel><title>T</title><item><title>1</title></item>"
                      "<item><title>2</title></item><link>https://example.org/</link></channel></rss>");
    QTest::newRow("rss2-no-items")
        << QByteArray("<rss version=\"2.0\"><channel><title>T</title><link>https://example.org/</link>"
                      "<description>D</description></channel></rss>");
    // How item titles are written is told by the first ten items, whatever comes later.
    QByteArray markupLate = bigFeed(false, 12, 10);
    markupLate.replace("<title>Item 11</title>", "<title>Item &lt;b&gt;11&lt;/b&gt;</title>");
    markupLate.replace("<title>Item ", "<title>A &amp; B, item ");
    QTest::newRow("rss2-markup-past-probe") << markupLate;
    QByteArray markupEarly = bigFeed(false, 12, 10);
    markupEarly.replace("<title>Item 9</title>", "<title>Item &lt;b&gt;9&lt;/b&gt; &amp; more</title>");
    markupEarly.replace("<title>Item 0</title>", "<title><![CDATA[Item 0 & zero]]></title>");
    QTest::newRow("rss2-markup-in-probe") << markupEarly;
    QTest::newRow("rss2-namespaced")
        << QByteArray("<rss xmlns=\"http://backend.userland.com/rss2\"><channel><title>T</title><item>"
                      "<title>A &amp; B</title></item><item xmlns=\"\"><title>C</title></item></channel></rss>");
    // An rss root in a namespace of the publisher's own, which is then the RSS one.
    QTest::newRow("rss2-own-namespace")
        << QByteArray("<rss version=\"2.0\" xmlns=\"https://example.org/rss-spec\"><channel><title>T</title>"
                      "<item><title>A</title></item><item><title>B</title></item></channel></rss>");
    QTest::newRow("rss2-broken-late") << bigFeed(false, 6, 30000, "a &nbsp; b", 4);
    QTest::newRow("atom-broken-late") << bigFeed(true, 6, 30000, "<p>unclosed", 5);
    QTest::newRow("rss2-latin1-c1-bytes")
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>") + bigFeed(false, 3, 10, "it\x92s \x80 caf\xe9", 1);
    QTest::newRow("rss1")
        << QByteArray("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                      "xmlns=\"http://purl.org/rss/1.0/\"><channel rdf:about=\"https://example.org/\">"
                      "<title>T</title><link>https://example.org/</link><description>D</description>"
                      "<items><rdf:Seq><rdf:li rdf:resource=\"https://example.org/1\"/></rdf:Seq></items>"
                      "</channel><item rdf:about=\"https://example.org/1\"><title>1</title>"
                      "<link>https://example.org/1</link></item></rdf:RDF>");
    QTest::newRow("json") << QByteArray("{\"version\": \"https://jsonfeed.org/version/1.1\", \"title\": \"T\", "
                                        "\"items\": [{\"id\": \"1\", \"title\": \"One\"}]}");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray("<rss version=\"2.0\"><channel><title>T</title><item><title>1");
}

void TestItemReader::sameItemsAsParse()
{
    QFETCH(QByteArray, bytes);
    const WholeRead whole = readWhole(bytes);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    const Varnel::FeedPtr feed = reader.feed();
    QCOMPARE(reader.error(), whole.error);
    QCOMPARE(feed.isNull(), whole.error != Varnel::NoError);
    const QStringList items = readItems(reader);
    QCOMPARE(items.size(), whole.items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items.at(i), whole.items.at(i));
    QCOMPARE(reader.itemsRead(), items.size());
    QCOMPARE(reader.error(), whole.error);
}

void TestItemReader::earlyStops_data()
{
    sameItemsAsParse_data();
}

void TestItemReader::earlyStops()
{
    QFETCH(QByteArray, bytes);
    const WholeRead whole = readWhole(bytes);
    const int count = int(whole.items.size());

    QList<int> limits = {1, (count + 1) / 2};
    if (count > 2)
        limits.append(count - 1);
    for (const int limit : std::as_const(limits)) {
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Varnel::ItemReader reader(&buffer, Url);
        reader.setMaximumItems(limit);
        const QStringList items = readItems(reader);
        QCOMPARE(items, whole.items.mid(0, limit));
        QCOMPARE(reader.itemsRead(), int(items.size()));
        QVERIFY(!reader.next());
        QCOMPARE(reader.itemsRead(), int(items.size()));
        QCOMPARE(reader.error(), whole.error);
    }

    // Stopping at the item already known: the first item with its id, wherever that is.
    if (count == 0)
        return;
    const QString known = whole.ids.at(count / 2);
    const int stop = int(whole.ids.indexOf(known));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    QStringList items;
    while (const Varnel::ItemPtr item = reader.next()) {
        items.append(item->debugInfo());
        if (item->id() == known)
            break;
    }
    QCOMPARE(items, whole.items.mid(0, stop + 1));
    QCOMPARE(reader.error(), Varnel::NoError);
}

void TestItemReader::streamsWellFormedFeeds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("streaming");
    QTest::newRow("rss2") << bigFeed(false, 3, 10) << true;
    QTest::newRow("atom") << bigFeed(true, 3, 10) << true;
    QTest::newRow("rss2-needs-repair") << bigFeed(false, 3, 10, "&nbsp;", 0) << false;
    QTest::newRow("rss2-dtd") << QByteArray("<!DOCTYPE rss [<!ENTITY e \"x\">]>") + bigFeed(false, 3, 10) << false;
    QTest::newRow("rss2-utf8-declared") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + bigFeed(false, 3, 10) << true;
    // The library reads ISO-8859-1 as windows-1252; the XML reader would not.
    QTest::newRow("rss2-latin1-declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + bigFeed(false, 3, 10, "it\x92s", 1) << false;
}

void TestItemReader::streamsWellFormedFeeds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, streaming);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    QVERIFY(reader.next());
    QCOMPARE(reader.isStreaming(), streaming);
    QCOMPARE(readItems(reader).size(), 2);
}

void TestItemReader::firstItemsBeforeTheEnd_data()
{
    QTest::addColumn<bool>("atom");
    QTest::addColumn<int>("maximum");
    QTest::newRow("rss2-first-1") << false << 1;
    QTest::newRow("rss2-first-3") << false << 3;
    QTest::newRow("atom-first-1") << true << 1;
    QTest::newRow("atom-first-3") << true << 3;
}

// Each item is larger than what the reader takes from the device at once, so a reader
// that read ahead to the end would be seen to. (RSS 2 reads its first ten items ahead.)
void TestItemReader::firstItemsBeforeTheEnd()
{
    QFETCH(bool, atom);
    QFETCH(int, maximum);
    QByteArray bytes = bigFeed(atom, 80, 100000);
    const WholeRead whole = readWhole(bytes);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    reader.setMaximumItems(maximum);
    QCOMPARE(reader.maximumItems(), maximum);
    const QStringList items = readItems(reader);
    QCOMPARE(items, whole.items.mid(0, maximum));
    QVERIFY(reader.isStreaming());
    QVERIFY2(buffer.pos() < bytes.size() / 4, qPrintable(QString::number(buffer.pos())));
    QVERIFY(!reader.next());
    QCOMPARE(reader.error(), Varnel::NoError);
}

void TestItemReader::stopsAtAKnownItem()
{
    QByteArray bytes = bigFeed(false, 80, 100000);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    const QString known = QStringLiteral("g2");
    int read = 0;
    while (const Varnel::ItemPtr item = reader.next()) {
        ++read;
        if (item->id() == known)
            break;
    }
    QCOMPARE(read, 3);
    QVERIFY2(buffer.pos() < bytes.size() / 4, qPrintable(QString::number(buffer.pos())));
}

void TestItemReader::feedFieldsFirst()
{
    QByteArray bytes = bigFeed(true, 40, 100000);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    const Varnel::FeedPtr feed = reader.feed();
    QVERIFY(feed);
    QCOMPARE(feed->title(), QStringLiteral("Big"));
    QVERIFY(feed->items().isEmpty());
    QVERIFY(buffer.pos() < 2 * 64 * 1024);
    QCOMPARE(reader.feed(), feed);
}

// After items are out, a fault further on sends the reader back to the start of a device
// that can seek; the items it already gave are not given again.
void TestItemReader::brokenAfterItemsReadWhole()
{
    QByteArray bytes = bigFeed(false, 20, 100000, "x &nbsp; y", 15);
    const WholeRead whole = readWhole(bytes);
    QCOMPARE(whole.items.size(), 20);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    QStringList items;
    for (int i = 0; i < 3; ++i) {
        const Varnel::ItemPtr item = reader.next();
        QVERIFY(item);
        items.append(item->debugInfo());
    }
    QVERIFY(reader.isStreaming());
    items += readItems(reader);
    QVERIFY(!reader.isStreaming());
    QCOMPARE(items, whole.items);
}

// A device that cannot seek cannot be read whole once items are out: the reader ends
// with NotXml after the items it could give, which are those parse() gives.
void TestItemReader::brokenAfterItemsOnAPipe()
{
    QByteArray bytes = bigFeed(false, 20, 100000, "x &nbsp; y", 15);
    const WholeRead whole = readWhole(bytes);
    Pipe pipe(bytes);
    QVERIFY(pipe.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&pipe, Url);
    const QStringList items = readItems(reader);
    QCOMPARE(reader.error(), Varnel::NotXml);
    QVERIFY(!reader.errorMessage().isEmpty());
    QVERIFY(items.size() >= 3 && items.size() < whole.items.size());
    QCOMPARE(items, whole.items.mid(0, items.size()));
}

// Bytes that are not UTF-8 in an element name of a late entry: parse() reads no feed at
// all. The reader has handed out the entries before it by the time it meets them, and
// then ends with parse()'s error.
void TestItemReader::unreadableAfterItems()
{
    QByteArray bytes = bigFeed(true, 20, 100000, "<b\xe0\x8b\x86 x=\"y\"/>", 15);
    const WholeRead whole = readWhole(bytes);
    QVERIFY(whole.error != Varnel::NoError);
    const WholeRead good = readWhole(bigFeed(true, 20, 100000));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    const QStringList items = readItems(reader);
    QCOMPARE(reader.error(), whole.error);
    QVERIFY(!reader.errorMessage().isEmpty());
    QVERIFY(!items.isEmpty() && items.size() <= 15);
    QCOMPARE(items, good.items.mid(0, items.size()));
}

// A UTF-8 feed whose late entry has more bytes that are not UTF-8 than the feed has UTF-8
// characters: parse() reads it all as windows-1252 (and then mends what that made of
// UTF-8 where it can). The entries handed out before the reader met those bytes keep their
// UTF-8 reading; the rest are parse()'s.
void TestItemReader::redecodedAfterItems()
{
    QByteArray bytes = bigFeed(true, 20, 100000, "caf\xe9 cr\xe8" "me br\xfbl\xe9" "e", 15);
    bytes.replace("<title>Entry 0</title>", "<title>\xc3\x9c 0</title>");
    const WholeRead whole = readWhole(bytes);
    QCOMPARE(whole.error, Varnel::NoError);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    const Varnel::ItemPtr first = reader.next();
    QVERIFY(first);
    QVERIFY(reader.isStreaming());
    QCOMPARE(first->title(), QString::fromUtf8("\xc3\x9c 0"));
    QStringList items = {first->debugInfo()};
    items += readItems(reader);
    QVERIFY(!reader.isStreaming());
    QCOMPARE(reader.error(), Varnel::NoError);
    QCOMPARE(items.size(), whole.items.size());
    QCOMPARE(items.mid(15), whole.items.mid(15));
}

void TestItemReader::afterTheRootAtAChunkEnd_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("streaming");
    QTest::newRow("blanks") << QByteArray("\n\n") << true;
    QTest::newRow("comment") << QByteArray("\n<!-- served in 3 ms -->\n") << true;
    QTest::newRow("element") << QByteArray("\n<rss version=\"2.0\"><channel/></rss>") << false;
    QTest::newRow("text") << QByteArray("trailing words") << false;
}

// The XML reader takes the document to end where the root ends when no more bytes are in
// hand then; what follows in the device still counts, as it does for parse().
void TestItemReader::afterTheRootAtAChunkEnd()
{
    QFETCH(QByteArray, after);
    QFETCH(bool, streaming);
    const qsizetype plain = bigFeed(false, 3, 10).size();
    QByteArray bytes = bigFeed(false, 3, 10, QByteArray(64 * 1024 - plain + 10, 'y'), 0);
    QCOMPARE(bytes.size(), qsizetype(64 * 1024));
    bytes += after;
    const WholeRead whole = readWhole(bytes);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    QCOMPARE(readItems(reader), whole.items);
    QCOMPARE(reader.error(), whole.error);
    QCOMPARE(reader.isStreaming(), streaming);
}

void TestItemReader::notAFeed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("html") << QByteArray("<html><body>no feed</body></html>");
    QTest::newRow("not-xml") << QByteArray("this is not xml");
    QTest::newRow("empty") << QByteArray();
}

void TestItemReader::notAFeed()
{
    QFETCH(QByteArray, bytes);
    const WholeRead whole = readWhole(bytes);
    QVERIFY(whole.error != Varnel::NoError);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    Varnel::ItemReader reader(&buffer, Url);
    QVERIFY(!reader.next());
    QVERIFY(!reader.feed());
    QCOMPARE(reader.error(), whole.error);
    QVERIFY(!reader.errorMessage().isEmpty());
}

QTEST_GUILESS_MAIN(TestItemReader)

#include "tst_itemreader.moc"
