#include <varnel/core/datetools.h>

#include "md5_p.h"

#include <QCryptographicHash>
#include <QTest>

using namespace Varnel;

class TestDateTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseISODate_data();
    void parseISODate();
    void parseRFCDate_data();
    void parseRFCDate();
    void parseDate_data();
    void parseDate();
    void md5HexDigest_data();
    void md5HexDigest();
};

void TestDateTools::parseISODate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("expected");

    QTest::newRow("date-only-is-noon-utc") << QStringLiteral("2004-05-12") << 1084363200u;
    QTest::newRow("local-midnight-is-noon-utc") << QStringLiteral("2004-05-12T00:00:00") << 1084363200u;
    QTest::newRow("zulu") << QStringLiteral("2004-05-12T10:30:00Z") << 1084357800u;
    QTest::newRow("offset") << QStringLiteral("2004-05-12T10:30:00+02:00") << 1084350600u;
    // Midnight with an explicit zone is an instant, not a calendar day.
    QTest::newRow("utc-midnight-stays") << QStringLiteral("2004-05-12T00:00:00Z") << 1084320000u;
    QTest::newRow("fraction") << QStringLiteral("2004-05-12T10:30:00.750Z") << 1084357800u;
    QTest::newRow("epoch") << QStringLiteral("1970-01-01T00:00:01Z") << 1u;
    // No clamping: before 1970 wraps around.
    QTest::newRow("before-epoch-wraps") << QStringLiteral("1969-12-31T23:59:59Z") << 4294967295u;
    QTest::newRow("rfc-text") << QStringLiteral("Wed, 12 May 2004 08:30:00 +0000") << 0u;
    QTest::newRow("garbage") << QStringLiteral("yesterday") << 0u;
    QTest::newRow("empty") << QString() << 0u;
    QTest::newRow("nul") << QString(QChar(0)) << 0u;
}

void TestDateTools::parseISODate()
{
    QFETCH(QString, text);
    QFETCH(uint, expected);
    QCOMPARE(Varnel::parseISODate(text), expected);
}

void TestDateTools::parseRFCDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("expected");

    QTest::newRow("numeric-offset") << QStringLiteral("Wed, 12 May 2004 08:30:00 +0000") << 1084350600u;
    QTest::newRow("gmt") << QStringLiteral("Wed, 12 May 2004 08:30:00 GMT") << 1084350600u;
    QTest::newRow("positive-offset") << QStringLiteral("Wed, 12 May 2004 10:30:00 +0200") << 1084350600u;
    QTest::newRow("no-weekday") << QStringLiteral("12 May 2004 08:30:00 +0000") << 1084350600u;
    QTest::newRow("sep-2002-gmt") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 GMT") << 1031391751u;
    QTest::newRow("iso-text") << QStringLiteral("2004-05-12T10:30:00Z") << 0u;
    QTest::newRow("lowercase-gmt-not-stripped-helpfully") << QStringLiteral("garbage gmt") << 0u;
    QTest::newRow("only-gmt") << QStringLiteral(" GMT") << 0u;
    QTest::newRow("empty") << QString() << 0u;
}

void TestDateTools::parseRFCDate()
{
    QFETCH(QString, text);
    QFETCH(uint, expected);
    QCOMPARE(Varnel::parseRFCDate(text), expected);
}

void TestDateTools::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("expected");

    QTest::newRow("iso-via-rfc-fallback") << QStringLiteral("2004-05-12T10:30:00Z") << int(RFC822) << 1084357800u;
    QTest::newRow("rfc-via-iso-fallback") << QStringLiteral("Wed, 12 May 2004 08:30:00 GMT") << int(ISO8601) << 1084350600u;
    QTest::newRow("iso-first") << QStringLiteral("2004-05-12") << int(ISO8601) << 1084363200u;
    QTest::newRow("unknown-format-value-is-iso") << QStringLiteral("2004-05-12") << 7 << 1084363200u;
    QTest::newRow("empty-rfc") << QString() << int(RFC822) << 0u;
    QTest::newRow("empty-iso") << QString() << int(ISO8601) << 0u;
    QTest::newRow("neither") << QStringLiteral("soon") << int(RFC822) << 0u;
}

void TestDateTools::parseDate()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(uint, expected);
    QCOMPARE(Varnel::parseDate(text, static_cast<DateFormat>(format)), expected);
}

void TestDateTools::md5HexDigest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // Precomposed and decomposed e-acute are different bytes, so different digests.
    QTest::newRow("nfc") << QStringLiteral("\u00e9")
                         << QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex());
    QTest::newRow("nfd") << QStringLiteral("e\u0301")
                         << QString::fromLatin1(QCryptographicHash::hash("e\xcc\x81", QCryptographicHash::Md5).toHex());
}

void TestDateTools::md5HexDigest()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString digest = Varnel::md5HexDigest(text);
    QCOMPARE(digest, expected);
    QCOMPARE(digest.size(), 32);
    // The shared hasher is reset between calls.
    QCOMPARE(Varnel::md5HexDigest(text), expected);
    QVERIFY(Varnel::md5HexDigest(QStringLiteral("\u00e9")) != Varnel::md5HexDigest(QStringLiteral("e\u0301")));
}

QTEST_GUILESS_MAIN(TestDateTools)
#include "tst_datetools.moc"
