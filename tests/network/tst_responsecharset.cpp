// The encoding a Content-Type gives a response body: a charset on an XML media type
// wins over the document's declaration, and the body comes out as UTF-8 saying so.
#include "../../src/network/responsecharset_p.h"

#include <QTest>

using namespace Varnel;

// Qt Test runs each slot once per row of the slot named the same with _data appended. toUtf8
// checks the whole conversion of a body, while mediaTypes checks the two header questions behind
// it: is the type XML, and which charset does it name.
class TstResponseCharset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toUtf8_data();
    void toUtf8();
    void mediaTypes_data();
    void mediaTypes();
};

namespace {

// Builds the bytes by shifting, so the result doesn't depend on the byte order of the host. It
// walks UTF-16 code units, so a surrogate pair would come out as two units. For é (U+00E9),
// little-endian gives E9 00 and big-endian 00 E9.
QByteArray utf16(const QString &text, bool littleEndian, bool bom)
{
    QByteArray out;
    if (bom)
        out += littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
    }
    return out;
}

// Unlike utf16(), this works on whole code points, since toUcs4() joins surrogate pairs, and it
// never writes a byte order mark.
QByteArray utf32(const QString &text, bool littleEndian)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        // Held most significant byte first; little-endian output reads the array from its end, so
        // é becomes E9 00 00 00.
        const char bytes[4] = {char(c >> 24), char(c >> 16), char(c >> 8), char(c)};
        for (int i = 0; i < 4; ++i)
            out.append(littleEndian ? bytes[3 - i] : bytes[i]);
    }
    return out;
}

} // namespace

void TstResponseCharset::toUtf8_data()
{
    // Column names and types must match the QFETCH calls in toUtf8(), which look them up at run
    // time.
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("transcoded");

    const QString cafe = QStringLiteral("<t>Caf\u00e9</t>");
    const QByteArray cafeUtf8 = cafe.toUtf8();
    // A lone E9 followed by '<' is not valid UTF-8, which the mislabelled row below relies on. The
    // same bytes serve the KOI8-R row, where E9 is U+0418 instead of é.
    const QByteArray cafeLatin1 = "<t>Caf\xE9</t>";

    QTest::newRow("latin1, no declaration") << QByteArray("application/rss+xml; charset=ISO-8859-1")
                                            << cafeLatin1 << cafeUtf8 << true;
    QTest::newRow("latin1 label")
        << QByteArray("application/atom+xml;charset=latin1") << cafeLatin1 << cafeUtf8 << true;
    // Only the encoding value changes, along with its quotes; the version and standalone parts
    // keep their single quotes.
    QTest::newRow("declaration rewritten")
        << QByteArray("text/xml; charset=iso-8859-1")
        << QByteArray("<?xml version='1.0' encoding='windows-1252' standalone='yes'?>" + cafeLatin1)
        << QByteArray("<?xml version='1.0' encoding=\"UTF-8\" standalone='yes'?>" + cafeUtf8) << true;
    // 93, 80 and 94 map to U+201C, U+20AC and U+201D. 81 has no character assigned in windows-1252
    // and passes through as U+0081 rather than failing the conversion.
    QTest::newRow("windows-1252 quotes and euro")
        << QByteArray("application/xml; charset=windows-1252") << QByteArray("<t>\x93\x80\x94 \x81</t>")
        << QStringLiteral("<t>\u201c\u20ac\u201d \u0081</t>").toUtf8() << true;
    // Strict ISO-8859-1 would make 96 the control character U+0096; the expected en dash shows the
    // windows-1252 table in use.
    QTest::newRow("ISO-8859-1 read as windows-1252")
        << QByteArray("application/rss+xml; charset=ISO-8859-1") << QByteArray("<t>\x96</t>")
        << QStringLiteral("<t>\u2013</t>").toUtf8() << true;
    // The flag is true though the bytes are identical: it reports that the header's charset was
    // applied, not that the body changed.
    QTest::newRow("US-ASCII") << QByteArray("application/rss+xml; charset=us-ascii")
                              << QByteArray("<t>plain</t>") << QByteArray("<t>plain</t>") << true;
    // The body is UTF-8 already, so only the declaration changes. Left as it was, it would make an
    // XML parser read C3 A9 as two Latin-1 characters.
    QTest::newRow("quoted UTF-8 over a latin1 declaration")
        << QByteArray("application/rss+xml; charset=\"UTF-8\"")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + cafeUtf8)
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + cafeUtf8) << true;
    // The fallback returns the body whole, with its old declaration, so a parser can still decode
    // it as ISO-8859-1.
    QTest::newRow("UTF-8 label on bytes that are not UTF-8: the document decides")
        << QByteArray("application/rss+xml; charset=utf-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + cafeLatin1)
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + cafeLatin1) << false;
    QTest::newRow("UTF-8 byte order mark dropped")
        << QByteArray("application/rss+xml; charset=utf-8") << QByteArray("\xEF\xBB\xBF" + cafeUtf8)
        << cafeUtf8 << true;
    // FF FE settles the byte order and must not survive as U+FEFF in the output.
    QTest::newRow("UTF-16 with BOM, little-endian")
        << QByteArray("application/rss+xml; charset=utf-16")
        << utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + cafe, true, true)
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + cafeUtf8) << true;
    // With neither a mark nor an order in the label, the order has to come out as little-endian:
    // the opening bytes 3C 00 are '<' that way, but U+3C00 if read as big-endian.
    QTest::newRow("UTF-16 without BOM, little-endian")
        << QByteArray("application/rss+xml; charset=utf-16") << utf16(cafe, true, false) << cafeUtf8 << true;
    QTest::newRow("UTF-16BE") << QByteArray("application/rss+xml; charset=UTF-16BE")
                              << utf16(cafe, false, false) << cafeUtf8 << true;
    // The explicit length keeps the bytes after the embedded NUL. Three bytes can't be split into
    // two-byte units, so the body comes back untouched.
    QTest::newRow("UTF-16 of odd length: the document decides")
        << QByteArray("application/rss+xml; charset=utf-16le") << QByteArray("<\0t", 3)
        << QByteArray("<\0t", 3) << false;
    QTest::newRow("UTF-32LE") << QByteArray("application/rss+xml; charset=utf-32le")
                              << utf32(cafe, true) << cafeUtf8 << true;
    QTest::newRow("UTF-32 without BOM, big-endian")
        << QByteArray("application/rss+xml; charset=utf-32") << utf32(cafe, false) << cafeUtf8 << true;
    QTest::newRow("unknown charset: the document decides")
        << QByteArray("application/rss+xml; charset=x-no-such-charset") << cafeLatin1 << cafeLatin1 << false;
    // Every label of the library's table is decoded, not only the Unicode and Latin ones.
    QTest::newRow("KOI8-R") << QByteArray("application/rss+xml; charset=koi8-r") << cafeLatin1
                            << QStringLiteral("<t>Caf\u0418</t>").toUtf8() << true;
    // FD tells the tables apart: it is U+0131 in windows-1254 but ý in windows-1252.
    QTest::newRow("ISO-8859-9 is windows-1254")
        << QByteArray("application/rss+xml; charset=iso-8859-9") << QByteArray("<t>\x93\xFD</t>")
        << QStringLiteral("<t>\u201C\u0131</t>").toUtf8() << true;
    QTest::newRow("no charset: the document decides")
        << QByteArray("application/rss+xml") << cafeLatin1 << cafeLatin1 << false;
    // The charset is known here, but the media type isn't XML, so it is not applied.
    QTest::newRow("HTML page keeps its bytes")
        << QByteArray("text/html; charset=iso-8859-1") << cafeLatin1 << cafeLatin1 << false;
    QTest::newRow("text/plain keeps its bytes")
        << QByteArray("text/plain; charset=iso-8859-1") << cafeLatin1 << cafeLatin1 << false;
    // The target merely begins with "xml", so matching on "<?xml" alone would rewrite its
    // encoding='x'. The text after it is still converted.
    QTest::newRow("processing instruction that is not a declaration")
        << QByteArray("application/xml; charset=iso-8859-1")
        << QByteArray("<?xml-stylesheet href='s.xsl' encoding='x'?>" + cafeLatin1)
        << QByteArray("<?xml-stylesheet href='s.xsl' encoding='x'?>" + cafeUtf8) << true;
}

void TstResponseCharset::toUtf8()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, expected);
    QFETCH(bool, transcoded);

    // Starts as the opposite of the expected value, so the last comparison fails if toUtf8() never
    // writes the flag.
    bool wasTranscoded = !transcoded;
    QCOMPARE(ResponseCharset::toUtf8(body, contentType, &wasTranscoded), expected);
    QCOMPARE(wasTranscoded, transcoded);
}

void TstResponseCharset::mediaTypes_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QByteArray>("charset");

    // A missing charset is expected as an empty array; QByteArray compares null and empty as
    // equal.
    QTest::newRow("rss") << QByteArray("application/rss+xml") << true << QByteArray();
    // Covers case, spaces around ';' and '=', and quotes at once; the charset comes back unquoted
    // and in lower case.
    QTest::newRow("upper case, spaces") << QByteArray(" Application/Atom+XML ; Charset = \"ISO-8859-1\" ")
                                        << true << QByteArray("iso-8859-1");
    QTest::newRow("charset after another parameter") << QByteArray("text/xml; q=1; charset=utf-8")
                                                     << true << QByteArray("utf-8");
    QTest::newRow("rdf") << QByteArray("application/rdf+xml") << true << QByteArray();
    QTest::newRow("application/xml") << QByteArray("application/xml") << true << QByteArray();
    // The charset is reported for non-XML types too, so the two functions answer independently.
    QTest::newRow("html") << QByteArray("text/html; charset=utf-8") << false << QByteArray("utf-8");
    QTest::newRow("json feed") << QByteArray("application/feed+json") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TstResponseCharset::mediaTypes()
{
    QFETCH(QByteArray, contentType);
    QFETCH(bool, xml);
    QFETCH(QByteArray, charset);

    QCOMPARE(ResponseCharset::isXmlMediaType(contentType), xml);
    QCOMPARE(ResponseCharset::charsetParameter(contentType), charset);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstResponseCharset)

#include "tst_responsecharset.moc"
