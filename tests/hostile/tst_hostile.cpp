// Hostile documents, generated here rather than committed: each gives the outcome its row
// states (a feed, or the parse error code), never a crash, and never leaks a local file
// into the output.
#include <varnel/varnel.h>

#include <QTemporaryDir>
#include <QTest>

using namespace Varnel;

namespace {

// Reads everything a feed reader would, so that lazy code runs too.
QString readAll(const FeedPtr &feed)
{
    // The text gathered here is searched for leaked file content by externalEntityStaysOutside(),
    // so what this function does not read goes unchecked there.
    QString out = feed->debugInfo() + feed->specificDocument()->debugInfo();
    for (const ItemPtr &item : feed->items()) {
        // The call is made for the work behind it. Adding the count to the text puts its result to
        // use.
        const auto props = item->additionalProperties();
        out += QString::number(props.size());
    }
    return out;
}

// The one value a row reads back to show its feed came through whole: @p field names it.
QString readBack(const FeedPtr &feed, const QString &field)
{
    const QList<ItemPtr> items = feed->items();
    if (field == QLatin1String("title"))
        return feed->title();
    if (field == QLatin1String("title length"))
        return QString::number(feed->title().size());
    if (field == QLatin1String("items"))
        return QString::number(items.size());
    // The fields above need no item. Those below call first() or last(), which must not be called
    // on an empty list, so a feed without items answers with a text that fails the row's
    // comparison instead of crashing the test.
    if (items.isEmpty())
        return QStringLiteral("no item");
    if (field == QLatin1String("first item title"))
        return items.first()->title();
    if (field == QLatin1String("last item link"))
        return items.last()->link();
    // Gives the length, not the URL itself, so that a failing row for the 20 MB attribute prints a
    // number and not the whole string.
    if (field == QLatin1String("enclosure url length")) {
        const QList<EnclosurePtr> enclosures = items.first()->enclosures();
        return enclosures.isEmpty() ? QStringLiteral("no enclosure") : QString::number(enclosures.first()->url().size());
    }
    if (field == QLatin1String("item properties"))
        return QString::number(items.first()->additionalProperties().size());
    // A misspelt field name in a row ends here and fails the comparison with its name in the
    // message.
    return QStringLiteral("unknown field ") + field;
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void documents_data();
    void documents();
    void externalEntityStaysOutside();

private:
    // Holds the file that externalEntityStaysOutside() writes. QTemporaryDir removes the directory
    // when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestHostile::initTestCase()
{
    // Qt Test runs initTestCase() before the other slots and skips them if it fails, so no test
    // runs without a usable directory.
    QVERIFY(m_dir.isValid());
}

void TestHostile::documents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // NoError means a feed comes back; any other code, no feed.
    QTest::addColumn<int>("error");
    // For a feed, what readBack() gives for these fields, in order.
    QTest::addColumn<QStringList>("fields");
    // Paired with fields by position: values.at(i) is what readBack() must return for
    // fields.at(i). Both stay empty in rows that expect no feed.
    QTest::addColumn<QStringList>("values");

    // An opened prefix: whoever appends to it has to close both channel and rss.
    const QByteArray channel = "<rss><channel><title>t</title>";
    QTest::newRow("empty") << QByteArray() << int(NotXml) << QStringList() << QStringList();
    QTest::newRow("whitespace") << QByteArray(" \n\t \r\n") << int(NotXml) << QStringList() << QStringList();
    QTest::newRow("nul-bytes") << QByteArray(4096, '\0') << int(NotXml) << QStringList() << QStringList();
    // The explicit size keeps the bytes after the embedded NUL. Built from the pointer alone, the
    // array would end at "a" and test a truncated document instead.
    QTest::newRow("nul-inside") << QByteArray("<rss><channel><title>a\0b</title></channel></rss>", 49) << int(NotXml) << QStringList() << QStringList();
    // Bytes that are not UTF-8 in a feed are read as windows-1252 by the repair pass.
    QTest::newRow("invalid-utf8") << QByteArray("<rss><channel><title>\xff\xfe\xc3\x28\xa0\xa1</title></channel></rss>") << int(NoError)
        << QStringList{"title"} << QStringList{QStringLiteral("\u00FF\u00FE\u00C3(\u00A0\u00A1")};
    QTest::newRow("utf16-bom") << []{
        const QString s = QStringLiteral("<rss><channel><title>caf\u00e9</title><item><title>x</title></item></channel></rss>");
        QByteArray b("\xff\xfe");
        // Each QChar is two bytes, hence the doubled size. utf16() gives the host's byte order,
        // which agrees with the FF FE mark on a little-endian machine.
        b.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        return b;
    }() << int(NoError)
        << QStringList{"title", "items", "first item title"} << QStringList{QStringLiteral("caf\u00E9"), "1", "x"};
    // Each entity holds ten references to the one before: l1 is 10 times "lol", l2 is 100 times,
    // and l9 would be 10^9 times, or 3,000,000,000 characters, from a document of about a
    // kilobyte. The row expects a refusal, not an expansion.
    QTest::newRow("billion-laughs") << [] {
        QByteArray dtd = "<!DOCTYPE rss [<!ENTITY l0 \"lol\">";
        for (int i = 1; i < 10; ++i)
            dtd += "<!ENTITY l" + QByteArray::number(i) + " \"" + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        return dtd + "]><rss><channel><title>&l9;</title></channel></rss>";
    }() << int(NotXml) << QStringList() << QStringList();
    // One level of entities, with no nesting: 20000 references to 4000 characters make 80,000,000.
    // Unlike the nested case above, this is expected to be expanded in full and accepted.
    QTest::newRow("quadratic-blowup") << [] {
        return "<!DOCTYPE rss [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]><rss><channel><title>"
            + QByteArray("&a;").repeated(20000) + "</title></channel></rss>";
    }() << int(NoError)
        << QStringList{"title length"} << QStringList{"80000000"};
    QTest::newRow("attribute-20mb") << channel + "<item><enclosure url=\"" + QByteArray(20 * 1024 * 1024, 'x') + "\"/></item></channel></rss>" << int(NoError)
        << QStringList{"items", "enclosure url length"} << QStringList{"1", "20971520"};
    // Declares 5000 prefixes on the root and uses each once in the item, so the item must end up
    // with 5000 separate properties, none merged or dropped.
    QTest::newRow("namespace-declarations") << [] {
        QByteArray root = "<rss";
        for (int i = 0; i < 5000; ++i)
            root += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
        QByteArray items;
        for (int i = 0; i < 5000; ++i)
            items += "<n" + QByteArray::number(i) + ":x>v</n" + QByteArray::number(i) + ":x>";
        return root + "><channel><item>" + items + "</item></channel></rss>";
    }() << int(NoError)
        << QStringList{"items", "item properties"} << QStringList{"1", "5000"};
    // The 100000 opened tags are never closed, so this is not well-formed at whatever depth the
    // parser gives up. What matters is that such nesting ends in an error code and not in an
    // exhausted stack.
    QTest::newRow("deep-rss2-description") << channel + "<item><description>" + QByteArray("<b>").repeated(100000) + "</description></item></channel></rss>" << int(NotXml) << QStringList() << QStringList();
    QTest::newRow("deep-rdf-property") << "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns=\"http://purl.org/rss/1.0/\">"
            "<channel rdf:about=\"c\"><title>" + QByteArray("<x>").repeated(100000) + "</title></channel></rdf:RDF>" << int(NotXml) << QStringList() << QStringList();
    QTest::newRow("deep-atom03") << "<feed version=\"0.3\" xmlns=\"http://purl.org/atom/ns#\"><entry><content>"
            + QByteArray("<div>").repeated(1000000) + "</content></entry></feed>" << int(NotXml) << QStringList() << QStringList();
    // With no channel link to resolve against, the relative link must come back as written, not
    // joined to the source URL that documents() passes.
    QTest::newRow("many-items-no-channel-link") << channel + QByteArray("<item><link>a/b</link></item>").repeated(20000) + "</channel></rss>" << int(NoError)
        << QStringList{"items", "last item link"} << QStringList{"20000", "a/b"};
}

void TestHostile::documents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, values);
    const FeedPtr feed = Varnel::parse(DocumentSource(bytes, QStringLiteral("http://example.org/feed")));
    // Asked for right after the parse, before another one can replace the result.
    QCOMPARE(int(parserCollection()->lastError()), error);
    QCOMPARE(bool(feed), error == NoError);
    if (!feed)
        return;
    // Run for its side effect first: walking the feed sets off the lazy code even in rows whose
    // fields touch little of it.
    QVERIFY(!readAll(feed).isNull());
    QVERIFY(!fields.isEmpty());
    // Guards values.at(i) below against running past the end when a row lists fewer values than
    // fields.
    QCOMPARE(fields.size(), values.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(readBack(feed, fields.at(i)), values.at(i));
}

void TestHostile::externalEntityStaysOutside()
{
    const QString secretPath = m_dir.filePath(QStringLiteral("secret.txt"));
    QFile secret(secretPath);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-MARKER");
    // Closing flushes the marker to disk. If it were still buffered, a parser that did open the
    // file would find it empty and the test would pass wrongly.
    secret.close();

    const QByteArray url = QUrl::fromLocalFile(secretPath).toEncoded();
    // Three ways to point at the file: an entity with a file URL, an entity with a bare path
    // inside other text, and the file as the external DTD subset, which needs no reference in the
    // body.
    const QList<QByteArray> docs = {
        "<!DOCTYPE rss [<!ENTITY x SYSTEM \"" + url + "\">]><rss><channel><title>&x;</title></channel></rss>",
        "<!DOCTYPE rss [<!ENTITY x SYSTEM \"" + secretPath.toUtf8() + "\">]><rss><channel><title>a&x;b</title></channel></rss>",
        "<!DOCTYPE rss SYSTEM \"" + url + "\"><rss><channel><title>t</title></channel></rss>",
    };
    for (const QByteArray &doc : docs) {
        // Each is well-formed, so a feed must come back for the check to mean anything.
        const FeedPtr feed = Varnel::parse(DocumentSource(doc, QString()));
        QVERIFY(feed);
        QVERIFY(!readAll(feed).contains(QLatin1String("TOP-SECRET-MARKER")));
    }
}

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
