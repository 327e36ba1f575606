// Every charset label through both doors a feed comes in by, its own encoding
// declaration and the charset of an HTTP response: the same label must give the same
// characters whichever door it used.

#include "charset_p.h"
#include "../../src/network/responsecharset_p.h"

#include <varnel/varnel.h>

#include <QStringDecoder>
#include <QTest>

#include <vector>

using namespace Varnel;

namespace {

struct Family
{
    const char *encoding;
    std::vector<const char *> labels;
};

// The browsers' label list, encoding by encoding, as the Encoding Standard gives it.
const Family BrowserLabels[] = {
    {"UTF-8", {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"}},
    {"IBM866", {"866", "cp866", "csibm866", "ibm866"}},
    {"ISO-8859-2", {"csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592", "iso_8859-2", "iso_8859-2:1987", "l2", "latin2"}},
    {"ISO-8859-3", {"csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593", "iso_8859-3", "iso_8859-3:1988", "l3", "latin3"}},
    {"ISO-8859-4", {"csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594", "iso_8859-4", "iso_8859-4:1988", "l4", "latin4"}},
    {"ISO-8859-5", {"csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5", "iso88595", "iso_8859-5", "iso_8859-5:1988"}},
    {"ISO-8859-6", {"arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic", "ecma-114", "iso-8859-6", "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6", "iso88596", "iso_8859-6", "iso_8859-6:1987"}},
    {"ISO-8859-7", {"csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7", "iso-ir-126", "iso8859-7", "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek"}},
    {"ISO-8859-8", {"csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e", "iso-ir-138", "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual"}},
    {"ISO-8859-8-I", {"csiso88598i", "iso-8859-8-i", "logical"}},
    {"ISO-8859-10", {"csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910", "l6", "latin6"}},
    {"ISO-8859-13", {"iso-8859-13", "iso8859-13", "iso885913"}},
    {"ISO-8859-14", {"iso-8859-14", "iso8859-14", "iso885914"}},
    {"ISO-8859-15", {"csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9"}},
    {"ISO-8859-16", {"iso-8859-16"}},
    {"KOI8-R", {"cskoi8r", "koi", "koi8", "koi8-r", "koi8_r"}},
    {"KOI8-U", {"koi8-ru", "koi8-u"}},
    {"macintosh", {"csmacintosh", "mac", "macintosh", "x-mac-roman"}},
    {"windows-874", {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"}},
    {"windows-1250", {"cp1250", "windows-1250", "x-cp1250"}},
    {"windows-1251", {"cp1251", "windows-1251", "x-cp1251"}},
    {"windows-1252", {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252", "x-cp1252"}},
    {"windows-1253", {"cp1253", "windows-1253", "x-cp1253"}},
    {"windows-1254", {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599", "iso_8859-9", "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"}},
    {"windows-1255", {"cp1255", "windows-1255", "x-cp1255"}},
    {"windows-1256", {"cp1256", "windows-1256", "x-cp1256"}},
    {"windows-1257", {"cp1257", "windows-1257", "x-cp1257"}},
    {"windows-1258", {"cp1258", "windows-1258", "x-cp1258"}},
    {"x-mac-cyrillic", {"x-mac-cyrillic", "x-mac-ukrainian"}},
    {"GBK", {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk", "iso-ir-58", "x-gbk"}},
    {"gb18030", {"gb18030"}},
    {"Big5", {"big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5"}},
    {"EUC-JP", {"cseucpkdfmtjapanese", "euc-jp", "x-euc-jp"}},
    {"ISO-2022-JP", {"csiso2022jp", "iso-2022-jp"}},
    {"Shift_JIS", {"csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis", "windows-31j", "x-sjis"}},
    {"EUC-KR", {"cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "ksc_5601", "windows-949"}},
    {"replacement", {"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext", "iso-2022-kr", "replacement"}},
    {"UTF-16BE", {"unicodefffe", "utf-16be"}},
    {"UTF-16LE", {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"}},
    {"x-user-defined", {"x-user-defined"}},
};

// Older labels feeds write that the browsers' list lacks, read as browsers read their kin.
const Family OtherLabels[] = {
    {"windows-1252", {"latin-1", "iso646-us", "cp367", "ibm367", "us", "csascii"}},
    {"UTF-32", {"utf-32", "utf32"}},
    {"UTF-32LE", {"utf-32le"}},
    {"UTF-32BE", {"utf-32be"}},
};

QByteArray inUtf16or32(const QString &text, const char *encoding)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// A one-item channel whose title holds @p sample, declaring @p label; the whole document
// in @p wide (UTF-16 or UTF-32) when that is not null.
QByteArray document(const QByteArray &label, const QByteArray &sample, const char *wide)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"" + label + "\"?>\n<rss version=\"2.0\"><channel><title>";
    const QByteArray tail = "</title><link>http://example.org/</link><item><title>i</title></item></channel></rss>\n";
    if (!wide)
        return head + sample + tail;
    return inUtf16or32(QString::fromLatin1(head) + QString::fromUtf8(sample) + QString::fromLatin1(tail), wide);
}

QString titleOf(const QByteArray &bytes)
{
    const FeedPtr feed = parse(DocumentSource(bytes, QStringLiteral("http://example.org/feed")));
    return feed ? feed->title() : QStringLiteral("<no feed>");
}

} // namespace

class TstCharsetDoors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameCodecBothDoors_data();
    void sameCodecBothDoors();
    void labelsKnown();
};

void TstCharsetDoors::initTestCase()
{
    // A label no decoder here knows leaves its bytes to the XML parser, which may warn.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}

void TstCharsetDoors::sameCodecBothDoors_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("encoding");

    for (const Family &family : BrowserLabels) {
        for (const char *label : family.labels)
            QTest::newRow(label) << QByteArray(label) << QString::fromLatin1(family.encoding);
    }
    for (const Family &family : OtherLabels) {
        for (const char *label : family.labels)
            QTest::newRow(label) << QByteArray(label) << QString::fromLatin1(family.encoding);
    }
}

void TstCharsetDoors::sameCodecBothDoors()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, encoding);

    // Two bytes every legacy encoding here defines: two letters (or a double-byte
    // character); the Unicode encodings carry "\u00E9\u201C" in the document's own form.
    QByteArray sample = "\xE0\xE1";
    QByteArray wide;
    if (encoding == QLatin1String("UTF-8"))
        sample = "\xC3\xA9\xE2\x80\x9C";
    else if (encoding == QLatin1String("ISO-2022-JP"))
        sample = "\x1B$B0!\x1B(B";
    else if (encoding == QLatin1String("windows-1252"))
        sample = "\x93\xE0\x94";   // curly quotes, never C1 controls, whatever the label
    else if (encoding == QLatin1String("replacement"))
        sample = "ab";      // the seven-bit encodings browsers refuse: plain letters
    else if (encoding.startsWith(QLatin1String("UTF-16")) || encoding.startsWith(QLatin1String("UTF-32"))) {
        sample = "\xC3\xA9\xE2\x80\x9C";
        const bool noOrder = encoding == QLatin1String("UTF-32") || label == "utf-16" || label == "unicode";
        wide = noOrder ? QByteArray(encoding.startsWith(QLatin1String("UTF-32")) ? "UTF-32LE" : "UTF-16LE")
                       : encoding.toLatin1();
    }
    const QByteArray bytes = document(label, sample, wide.isEmpty() ? nullptr : wide.constData());

    const impl::Charset charset = impl::charsetForLabel(label);
    const bool known = charset.encoding != impl::Encoding::Unknown;

    const QString viaFile = titleOf(bytes);
    bool transcoded = false;
    const QString viaHttp = titleOf(ResponseCharset::toUtf8(bytes, "application/rss+xml; charset=" + label, &transcoded));

    QCOMPARE(viaHttp, viaFile);
    if (encoding == QLatin1String("windows-1252")) {
        QCOMPARE(viaFile, QStringLiteral("\u201C\u00E0\u201D"));
        // Read so in a file, a byte the label could not hold is a repair to report.
        const QList<XmlRepair> repairs = DocumentSource(bytes, QString()).repairs();
        if (charset.range == impl::LabelRange::Full) {
            QVERIFY(repairs.isEmpty());
        } else {
            QCOMPARE(repairs.size(), 1);
            QCOMPARE(repairs.first().description(),
                     QStringLiteral("bytes not valid %1 read as windows-1252 (line 2)").arg(QString::fromLatin1(label)));
        }
    }
    if (known) {
        QVERIFY(transcoded);
        QVERIFY2(!viaFile.contains(QChar::ReplacementCharacter), qPrintable(viaFile));
        // What Qt's own decoder of the named encoding makes of the bytes.
        QStringDecoder reference(encoding == QLatin1String("UTF-32") ? "UTF-32LE" : qPrintable(encoding));
        if (wide.isEmpty() && reference.isValid() && encoding != QLatin1String("windows-1252")
            && encoding != QLatin1String("replacement"))
            QCOMPARE(viaFile, reference.decode(sample));
    }
}

void TstCharsetDoors::labelsKnown()
{
    // Every label of an encoding this Qt decodes is known, in any case and with spaces
    // around it; the windows-1252 labels read 0x80-0x9F with windows-1252's table.
    for (const Family &family : BrowserLabels) {
        const bool decodable = QStringDecoder(family.encoding).isValid()
                && qstrcmp(family.encoding, "replacement") != 0;
        for (const char *label : family.labels) {
            const impl::Charset charset = impl::charsetForLabel(" " + QByteArray(label).toUpper() + "\t");
            if (decodable)
                QVERIFY2(charset.encoding != impl::Encoding::Unknown, label);
            if (qstrcmp(family.encoding, "windows-1252") == 0) {
                QCOMPARE(int(charset.encoding), int(impl::Encoding::Windows1252));
                QString text;
                QVERIFY(impl::decodeCharset(charset, "\x93\x80\xE9", &text));
                QCOMPARE(text, QStringLiteral("\u201C\u20AC\u00E9"));
            }
        }
    }
    QCOMPARE(int(impl::charsetForLabel("x-no-such-charset").encoding), int(impl::Encoding::Unknown));
    QCOMPARE(int(impl::charsetForLabel("").encoding), int(impl::Encoding::Unknown));
}

QTEST_MAIN(TstCharsetDoors)

#include "tst_charsetdoors.moc"
