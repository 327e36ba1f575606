#include <varnel/core/datetools.h>

#include "md5_p.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QTimeZone>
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
    void parseRFCDateAgreesWithQDateTime();
    void parseISODateAgreesWithQDateTime();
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
    QTest::newRow("negative-offset") << QStringLiteral("2004-05-12T03:30:00-05:00") << 1084350600u;
    QTest::newRow("leap-day-plus-14") << QStringLiteral("2024-02-29T23:59:59+14:00") << 1709200799u;
    QTest::newRow("offset-past-14-hours") << QStringLiteral("2002-09-07T09:42:31+23:59") << 1031305411u;
    QTest::newRow("year-one-wraps") << QStringLiteral("0001-01-01T00:00:00Z") << 2288912640u;
    QTest::newRow("after-2106-wraps") << QStringLiteral("2106-02-07T06:28:16Z") << 0u;
    QTest::newRow("29-february-2023") << QStringLiteral("2023-02-29T10:30:00Z") << 0u;
    QTest::newRow("second-60") << QStringLiteral("2004-05-12T10:30:60Z") << 0u;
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
    QTest::newRow("one-digit-day-negative-offset") << QStringLiteral("Sat, 7 Sep 2002 09:42:31 -0500") << 1031409751u;
    QTest::newRow("one-digit-day-gmt") << QStringLiteral("Sat, 7 Sep 2002 09:42:31 GMT") << 1031391751u;
    QTest::newRow("leap-day-plus-14") << QStringLiteral("Thu, 29 Feb 2024 23:59:59 +1400") << 1709200799u;
    QTest::newRow("gmt-before-epoch-wraps") << QStringLiteral("Wed, 31 Dec 1969 23:59:59 GMT") << 4294967295u;
    QTest::newRow("year-one-wraps") << QStringLiteral("Mon, 01 Jan 0001 00:00:00 +0000") << 2288912640u;
    QTest::newRow("after-2106-wraps") << QStringLiteral("Sun, 07 Feb 2106 06:28:16 +0000") << 0u;
    QTest::newRow("zone-past-14-hours") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +1500") << 1031337751u;
    QTest::newRow("zone-minutes-60") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 -0060") << 1031395351u;
    // A weekday that does not fit the date makes the whole date invalid.
    QTest::newRow("wrong-weekday") << QStringLiteral("Fri, 07 Sep 2002 09:42:31 +0000") << 0u;
    QTest::newRow("31-february") << QStringLiteral("Sat, 31 Feb 2002 09:42:31 +0000") << 0u;
    QTest::newRow("hour-24") << QStringLiteral("Sat, 07 Sep 2002 24:00:00 +0000") << 0u;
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

namespace {

// The conversion of a QDateTime result as the date tools define it.
uint toEpochThroughQDateTime(QDateTime dt)
{
    if (!dt.isValid())
        return 0;
    if (dt.time() == QTime(0, 0) && dt.timeSpec() == Qt::LocalTime) {
        dt.setTimeZone(QTimeZone::utc());
        dt.setTime(QTime(12, 0));
    }
    return static_cast<uint>(static_cast<quint64>(dt.toMSecsSinceEpoch() / 1000) & 0xffffffffu);
}

// parseRFCDate done the long way, QDateTime for every text.
uint rfcDateThroughQDateTime(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!dt.isValid() && text.endsWith(QLatin1String(" GMT")))
        dt = QDateTime::fromString(text.left(text.size() - 4), Qt::RFC2822Date);
    return toEpochThroughQDateTime(dt);
}

} // namespace

void TestDateTools::parseRFCDateAgreesWithQDateTime()
{
    // The usual "Ddd, DD Mmm YYYY HH:MM:SS +ZZZZ" shape is read without QDateTime; over the
    // calendar, the clock, the zones and the near misses of the shape it must give what
    // QDateTime gives.
    static const char *const weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList texts;
    for (int year = 1; year <= 9999; year += (year < 1960 || year > 2110) ? 97 : 1) {
        for (int month = 1; month <= 12; ++month) {
            const bool everyDay = year % 4 == 0 && year >= 1960 && year <= 2110;
            for (int day = 1; day <= 31; day += (everyDay || day >= 28) ? 1 : 9) {
                // A day past the end of the month gets the weekday of the day it would
                // roll over to, the one a lenient reading would accept.
                const QDate date = QDate(year, month, 1).addDays(day - 1);
                const int weekday = date.dayOfWeek() - 1;
                const QString rest = QString::asprintf(" %s %04d 23:59:59 ", months[month - 1], year);
                for (int w : {weekday, (weekday + 1 + year % 6) % 7}) {
                    const QString head = QLatin1String(weekdays[w]) + QLatin1String(", ");
                    texts << head + QString::asprintf("%02d", day) + rest + QLatin1String("+0000")
                          << head + QString::number(day) + rest + QLatin1String("GMT");
                }
            }
        }
    }
    for (int hour = 0; hour <= 24; ++hour) {
        for (int minute = 0; minute <= 60; minute += 5)
            texts << QString::asprintf("Thu, 01 Jan 1970 %02d:%02d:%02d -0130", hour, minute, (hour * 7) % 61);
    }
    for (int zone = 0; zone <= 9999; zone += 7) {
        texts << QString::asprintf("Wed, 31 Dec 1969 23:59:59 +%04d", zone)
              << QString::asprintf("Sun, 07 Feb 2106 06:28:15 -%04d", zone);
    }
    texts << QStringLiteral("Sat, 07 Sep 2002 09:42:31 gmt") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 UT")
          << QStringLiteral("Sat, 07 Sep 2002 09:42:31 EST") << QStringLiteral("Sat,  07 Sep 2002 09:42:31 +0000")
          << QStringLiteral("sat, 07 Sep 2002 09:42:31 +0000") << QStringLiteral("Sat, 07 SEP 2002 09:42:31 +0000")
          << QStringLiteral("Sat, 07 Sep 2002 09:42 +0000") << QStringLiteral("Sat, 07 Sep 02 09:42:31 +0000")
          << QStringLiteral("Sat 07 Sep 2002 09:42:31 +0000") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +00:00")
          << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +000") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 GMT ")
          << QStringLiteral(" Sat, 07 Sep 2002 09:42:31 GMT") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 -0000")
          << QStringLiteral("Sat, 07 Sep 0000 09:42:31 +0000") << QStringLiteral("Sat, +7 Sep 2002 09:42:31 +0000")
          << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0a00") << QStringLiteral("Sat, 07 Sep 2002 9:42:31 +0000")
          << QStringLiteral("Sat, \u0660\u0667 Sep 2002 09:42:31 +0000");
    for (const QString &text : std::as_const(texts)) {
        if (Varnel::parseRFCDate(text) != rfcDateThroughQDateTime(text))
            QFAIL(qPrintable(QStringLiteral("%1: %2, QDateTime gives %3")
                                 .arg(text)
                                 .arg(Varnel::parseRFCDate(text))
                                 .arg(rfcDateThroughQDateTime(text))));
    }
}

void TestDateTools::parseISODateAgreesWithQDateTime()
{
    // "YYYY-MM-DDTHH:MM:SSZ" and "...+HH:MM" are read without QDateTime; over the calendar,
    // the clock, the zones and the shapes around them it must give what QDateTime gives.
    QStringList texts;
    for (int year = 0; year <= 9999; year += (year < 1960 || year > 2110) ? 89 : 1) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; day += (year % 4 == 0 || day >= 27) ? 1 : 9)
                texts << QString::asprintf("%04d-%02d-%02dT23:59:59Z", year, month, day)
                      << QString::asprintf("%04d-%02d-%02dT00:00:00+01:30", year, month, day);
        }
    }
    for (int hour = 0; hour <= 25; ++hour) {
        for (int minute = 0; minute <= 61; minute += 4)
            texts << QString::asprintf("1970-01-01T%02d:%02d:%02d-05:00", hour, minute, (hour * 7) % 62);
    }
    for (int hours = 0; hours <= 25; ++hours) {
        for (int minutes : {0, 1, 30, 59, 60, 99})
            texts << QString::asprintf("1969-12-31T23:59:59+%02d:%02d", hours, minutes)
                  << QString::asprintf("2106-02-07T06:28:15-%02d:%02d", hours, minutes);
    }
    texts << QStringLiteral("2004-05-12T10:30:00z") << QStringLiteral("2004-05-12t10:30:00Z")
          << QStringLiteral("2004-05-12 10:30:00Z") << QStringLiteral("2004-05-12T10:30:00")
          << QStringLiteral("2004-05-12T10:30:00.5Z") << QStringLiteral("2004-05-12T10:30Z")
          << QStringLiteral("2004-05-12T24:00:00Z") << QStringLiteral("2004-05-12T10:30:00+0200")
          << QStringLiteral("2004-05-12T10:30:00+02") << QStringLiteral("2004-05-12T10:30:00+02:00 ")
          << QStringLiteral("2004-5-12T10:30:00Z") << QStringLiteral("2004-05-12T10:30:00+02-00")
          << QStringLiteral("2004/05/12T10:30:00Z") << QStringLiteral("2004-05-12T00:00:00")
          << QStringLiteral("\uff12004-05-12T10:30:00Z") << QStringLiteral("2004-05-12T10:30:00ZZ");
    for (const QString &text : std::as_const(texts)) {
        const uint viaQt = toEpochThroughQDateTime(QDateTime::fromString(text, Qt::ISODate));
        if (Varnel::parseISODate(text) != viaQt)
            QFAIL(qPrintable(QStringLiteral("%1: %2, QDateTime gives %3").arg(text).arg(Varnel::parseISODate(text)).arg(viaQt)));
    }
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
