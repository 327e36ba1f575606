/*
 * Checks the date parsers and the MD5 helper in two ways: against tables of texts with fixed
 * results, and against QDateTime over large generated sets of texts. A parser's answer is a count
 * of seconds since 1970 in an unsigned 32-bit value, with 0 meaning no date, so the tables state
 * refusals as 0. For the generated sets, small adapters turn what QDateTime reads into the same
 * form, and a shared helper returns the first text on which the two sides part. Shapes that the
 * lenient reading adds are pinned down in a table with one column for each parser.
 */
#include <varnel/core/datetools.h>

#include "md5_p.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QTimeZone>
#include <QTest>

using namespace Varnel;

// Qt Test runs the private slots as tests in the order of declaration. A slot whose name ends in
// _data is not a test itself: it fills the table for the slot of the same name without the suffix,
// which then runs once for each row.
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
    void feedDateShapes_data();
    void feedDateShapes();
    void md5HexDigest_data();
    void md5HexDigest();
};

void TestDateTools::parseISODate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("expected");

    // Midnight UTC of that day is 1084320000, and 12 hours of 3600 seconds make 1084363200.
    QTest::newRow("date-only-is-noon-utc") << QStringLiteral("2004-05-12") << 1084363200u;
    // A midnight written out is a time like any other: without a zone, the reader's local
    // time; only a text without any time is the day at noon UTC.
    const uint localMidnight = uint(QDateTime(QDate(2004, 5, 12), QTime(0, 0)).toSecsSinceEpoch());
    // The expected value was worked out at run time from the machine's own zone, so these four
    // rows hold wherever the test runs. Separator, missing seconds and the basic form without
    // dashes must make no difference to it.
    QTest::newRow("local-midnight-is-local-time") << QStringLiteral("2004-05-12T00:00:00") << localMidnight;
    QTest::newRow("local-midnight-no-seconds") << QStringLiteral("2004-05-12T00:00") << localMidnight;
    QTest::newRow("local-midnight-blank") << QStringLiteral("2004-05-12 00:00:00") << localMidnight;
    QTest::newRow("local-midnight-basic") << QStringLiteral("20040512T000000") << localMidnight;
    QTest::newRow("zulu") << QStringLiteral("2004-05-12T10:30:00Z") << 1084357800u;
    // A zone east of UTC is ahead of it, so its offset is subtracted: 10:30 at +02:00 is 08:30
    // UTC, which is 1084320000 + 30600. The row with -05:00 below reaches the same instant from
    // 03:30 by adding.
    QTest::newRow("offset") << QStringLiteral("2004-05-12T10:30:00+02:00") << 1084350600u;
    // Midnight with an explicit zone is an instant, not a calendar day.
    QTest::newRow("utc-midnight-stays") << QStringLiteral("2004-05-12T00:00:00Z") << 1084320000u;
    // The fraction is dropped, not rounded: 10:30:00.750 gives the same value as 10:30:00.
    QTest::newRow("fraction") << QStringLiteral("2004-05-12T10:30:00.750Z") << 1084357800u;
    // Second 1 and not second 0, because 0 could not be told from a refusal.
    QTest::newRow("epoch") << QStringLiteral("1970-01-01T00:00:01Z") << 1u;
    QTest::newRow("negative-offset") << QStringLiteral("2004-05-12T03:30:00-05:00") << 1084350600u;
    QTest::newRow("leap-day-plus-14") << QStringLiteral("2024-02-29T23:59:59+14:00") << 1709200799u;
    // Offsets are taken up to 23:59, beyond those in civil use: 1031391751 less 86340 seconds is
    // 1031305411. An offset of 24:00 is refused, as feedDateShapes shows.
    QTest::newRow("offset-past-14-hours") << QStringLiteral("2002-09-07T09:42:31+23:59") << 1031305411u;
    // 2023 is no leap year, so the day does not exist and must not roll over to 1 March.
    QTest::newRow("29-february-2023") << QStringLiteral("2023-02-29T10:30:00Z") << 0u;
    QTest::newRow("second-60") << QStringLiteral("2004-05-12T10:30:60Z") << 0u;
    // This parser refuses the other family's texts; trying both is the work of parseDate.
    QTest::newRow("rfc-text") << QStringLiteral("Wed, 12 May 2004 08:30:00 +0000") << 0u;
    QTest::newRow("garbage") << QStringLiteral("yesterday") << 0u;
    QTest::newRow("empty") << QString() << 0u;
    // A string holding one NUL character has length 1, so a check for an empty text alone does not
    // catch it.
    QTest::newRow("nul") << QString(QChar(0)) << 0u;
}

void TestDateTools::parseISODate()
{
    QFETCH(QString, text);
    QFETCH(uint, expected);
    QCOMPARE(Varnel::parseISODate(text), expected);
}

// The first rows write one instant, 08:30 UTC, in several ways, so they share the expected value
// 1084350600. The later rows go on to the limits of the zone and to texts that give no date.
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
    // The offset is applied though no real zone has it: 1031391751 less 15 hours, or 54000
    // seconds, is 1031337751.
    QTest::newRow("zone-past-14-hours") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +1500") << 1031337751u;
    // Sixty minutes in the zone are taken as one hour: 1031391751 + 3600 is 1031395351.
    QTest::newRow("zone-minutes-60") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 -0060") << 1031395351u;
    // The weekday is a valid name, so it is the day of the month that has to make this one fail.
    QTest::newRow("31-february") << QStringLiteral("Sat, 31 Feb 2002 09:42:31 +0000") << 0u;
    QTest::newRow("hour-24") << QStringLiteral("Sat, 07 Sep 2002 24:00:00 +0000") << 0u;
    QTest::newRow("iso-text") << QStringLiteral("2004-05-12T10:30:00Z") << 0u;
    QTest::newRow("lowercase-gmt-not-stripped-helpfully") << QStringLiteral("garbage gmt") << 0u;
    // Taking the zone name off this text leaves nothing to read, which must end in no date as
    // well.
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

// What the date tools give where QDateTime reads the text: its instant (a bare day, with
// @p dateOnly, at noon UTC), or no date when a time value cannot hold it. -1 where
// QDateTime reads nothing, which leaves the text to the lenient readers.
qint64 throughQDateTime(QDateTime dt, bool dateOnly = false)
{
    // The answer -1 is kept apart from 0 so that a caller can tell a text QDateTime cannot read
    // from one whose instant is out of range.
    if (!dt.isValid())
        return -1;
    // Setting the zone keeps the date and the clock as they are, where a conversion to UTC could
    // move the bare day to the one before or after. The clock is then put to noon, so "2004-05-12"
    // becomes 1084363200 on a machine in any zone.
    if (dateOnly && dt.time() == QTime(0, 0) && dt.timeSpec() == Qt::LocalTime) {
        dt.setTimeZone(QTimeZone::utc());
        dt.setTime(QTime(12, 0));
    }
    // The division drops the milliseconds, so a fraction of a second has no influence on the
    // result.
    const qint64 secs = dt.toMSecsSinceEpoch() / 1000;
    // The limit is the largest unsigned 32-bit number, 4294967295, or 2106-02-07T06:28:15Z. This
    // bound is also what lets disagreement() cast the result to uint without wrapping.
    return secs >= 0 && secs <= qint64(0xffffffffu) ? secs : 0;
}

qint64 rfcDateThroughQDateTime(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text, Qt::RFC2822Date);
    // Only a text that QDateTime refuses as it stands gets a second try without its last four
    // characters, the blank and "GMT". The expected values need the shortened text to be read as
    // UTC.
    if (!dt.isValid() && text.endsWith(QLatin1String(" GMT")))
        dt = QDateTime::fromString(text.left(text.size() - 4), Qt::RFC2822Date);
    return throughQDateTime(dt);
}

qint64 isoDateThroughQDateTime(const QString &text)
{
    // A text without a capital T counts as a possible bare day. One with a blank as separator,
    // such as "2004-05-12 10:30:00Z", lands here too, but throughQDateTime leaves it alone because
    // its clock is not at midnight.
    return throughQDateTime(QDateTime::fromString(text, Qt::ISODate), !text.contains(QLatin1Char('T')));
}

// The first of @p texts on which @p parse does not give what @p viaQDateTime says, as a
// message; empty when there is none. Where QDateTime gives no date, @p parse must give
// none either, unless @p onlyWhereRead (texts that the lenient readers may take).
QString disagreement(const QStringList &texts, uint (*parse)(const QString &),
                     qint64 (*viaQDateTime)(const QString &), bool onlyWhereRead)
{
    for (const QString &text : texts) {
        const qint64 viaQt = viaQDateTime(text);
        // With onlyWhereRead set, both kinds of missing answer are passed over: -1 for an unread
        // text and 0 for an instant out of range. QDateTime's silence says nothing there about
        // what the lenient readers may do.
        if (onlyWhereRead && viaQt <= 0)
            continue;
        // In the strict mode both -1 and 0 turn into an expected 0, since the parsers have a
        // single way to say that there is no date.
        const uint expected = viaQt < 0 ? 0u : uint(viaQt);
        // The first failure ends the run, so a systematic error over thousands of texts gives one
        // short message.
        if (parse(text) != expected)
            return QStringLiteral("%1: %2, expected %3").arg(text).arg(parse(text)).arg(expected);
    }
    return QString();
}

} // namespace

// Texts are gathered in three sweeps, over the calendar, the clock and the zones, and checked in
// one go. Texts with a wrong weekday are kept in a list of pairs, because their measure is the
// same text with the right weekday and not QDateTime.
void TestDateTools::parseRFCDateAgreesWithQDateTime()
{
    // The usual "Ddd, DD Mmm YYYY HH:MM:SS +ZZZZ" shape is read without QDateTime; over the
    // calendar, the clock and the zones it must give what QDateTime gives, and no date
    // where QDateTime's instant is out of range or QDateTime reads nothing. The one thing
    // the lenient reader adds on these texts is that a wrong weekday is ignored.
    static const char *const weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList texts;
    QList<QPair<QString, QString>> wrongWeekdays; // (text, the same with the right weekday)
    for (int year = 1; year <= 9999; year += (year < 1960 || year > 2110) ? 97 : 1) {
        for (int month = 1; month <= 12; ++month) {
            const bool everyDay = year % 4 == 0 && year >= 1960 && year <= 2110;
            // Where not each day is taken, the days are 1, 10, 19 and then 28 to 31, so the ends
            // of the months are covered in full, including days that a month does not have.
            for (int day = 1; day <= 31; day += (everyDay || day >= 28) ? 1 : 9) {
                // A day past the end of the month gets the weekday of the day it would
                // roll over to, the one a rolling reading would accept.
                const QDate date = QDate(year, month, 1).addDays(day - 1);
                // dayOfWeek() counts from 1 for Monday, while the table starts with Monday at
                // index 0.
                const int weekday = date.dayOfWeek() - 1;
                // The last second of the day is used, where an error of one second or more upwards
                // would change the date.
                const QString rest = QString::asprintf(" %s %04d 23:59:59 ", months[month - 1], year);
                // The shift is 1 plus a number from 0 to 5, so it lies between 1 and 6 and can
                // never come back to the right day modulo 7. A year divisible by 6 gives the
                // following weekday, and a remainder of 5 gives the one before.
                const int wrongDay = (weekday + 1 + year % 6) % 7;
                // Each date is written twice: with a two-digit day and a numeric zone, and with an
                // unpadded day and the zone name. Between them they cover both lengths of the day
                // and both forms of zone.
                for (const QString &tail : {QString::asprintf("%02d", day) + rest + QLatin1String("+0000"),
                                            QString::number(day) + rest + QLatin1String("GMT")}) {
                    const QString right = QLatin1String(weekdays[weekday]) + QLatin1String(", ") + tail;
                    texts << right;
                    wrongWeekdays.append({QLatin1String(weekdays[wrongDay]) + QLatin1String(", ") + tail, right});
                }
            }
        }
    }
    // Hour 24 and minute 60 are in the sweep on purpose, as values just past the range. The zone
    // -0130 puts the start of the day at 5400 seconds, so no valid clock time falls before 1970.
    // The seconds vary with the hour: hour 9 gives 63 % 61, or 2.
    for (int hour = 0; hour <= 24; ++hour) {
        for (int minute = 0; minute <= 60; minute += 5)
            texts << QString::asprintf("Thu, 01 Jan 1970 %02d:%02d:%02d -0130", hour, minute, (hour * 7) % 61);
    }
    // Both instants sit at an edge of the range, and the zone pushes them outwards. The first is
    // second -1 even at +0000, and the second is 4294967295 at -0000 and beyond the limit with any
    // larger offset. A parser that wrapped would turn -1 into 4294967295 instead of giving no
    // date.
    for (int zone = 0; zone <= 9999; zone += 7) {
        texts << QString::asprintf("Wed, 31 Dec 1969 23:59:59 +%04d", zone)
              << QString::asprintf("Sun, 07 Feb 2106 06:28:15 -%04d", zone);
    }
    QString failure = disagreement(texts, Varnel::parseRFCDate, rfcDateThroughQDateTime, false);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Both sides may be 0 here: 31 February has no date with either weekday, and the wrong weekday
    // must not change that.
    for (const auto &pair : std::as_const(wrongWeekdays)) {
        if (Varnel::parseRFCDate(pair.first) != Varnel::parseRFCDate(pair.second))
            QFAIL(qPrintable(QStringLiteral("%1: %2, with the right weekday %3")
                                 .arg(pair.first)
                                 .arg(Varnel::parseRFCDate(pair.first))
                                 .arg(Varnel::parseRFCDate(pair.second))));
    }

    // Near misses of the shape: where QDateTime reads an instant in range, the same. What
    // the others give is in feedDateShapes.
    const QStringList nearMisses = {
        QStringLiteral("Sat, 07 Sep 2002 09:42:31 gmt"),    QStringLiteral("Sat, 07 Sep 2002 09:42:31 UT"),
        QStringLiteral("Sat, 07 Sep 2002 09:42:31 EST"),    QStringLiteral("Sat,  07 Sep 2002 09:42:31 +0000"),
        QStringLiteral("sat, 07 Sep 2002 09:42:31 +0000"),  QStringLiteral("Sat, 07 SEP 2002 09:42:31 +0000"),
        QStringLiteral("Sat, 07 Sep 2002 09:42 +0000"),     QStringLiteral("Sat, 07 Sep 02 09:42:31 +0000"),
        QStringLiteral("Sat 07 Sep 2002 09:42:31 +0000"),   QStringLiteral("Sat, 07 Sep 2002 09:42:31 +00:00"),
        QStringLiteral("Sat, 07 Sep 2002 09:42:31 +000"),   QStringLiteral("Sat, 07 Sep 2002 09:42:31 GMT "),
        QStringLiteral(" Sat, 07 Sep 2002 09:42:31 GMT"),   QStringLiteral("Sat, 07 Sep 2002 09:42:31 -0000"),
        QStringLiteral("Sat, 07 Sep 0000 09:42:31 +0000"),  QStringLiteral("Sat, +7 Sep 2002 09:42:31 +0000"),
        QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0a00"),  QStringLiteral("Sat, 07 Sep 2002 9:42:31 +0000"),
        QStringLiteral("Sat, \u0660\u0667 Sep 2002 09:42:31 +0000")};
    // Lenient mode of the check: a text for which the reference gives -1 or 0 is skipped, so a
    // pass says nothing about how that text is parsed.
    failure = disagreement(nearMisses, Varnel::parseRFCDate, rfcDateThroughQDateTime, true);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Built like the RFC test, with sweeps over calendar, clock and zones. It needs no list of weekday
// pairs, as these texts carry no weekday.
void TestDateTools::parseISODateAgreesWithQDateTime()
{
    // "YYYY-MM-DDTHH:MM:SSZ" and "...+HH:MM" are read without QDateTime; over the calendar,
    // the clock and the zones it must give what QDateTime gives, and no date where
    // QDateTime's instant is out of range or QDateTime reads nothing (these texts hold
    // nothing else the lenient reader would take).
    QStringList texts;
    for (int year = 0; year <= 9999; year += (year < 1960 || year > 2110) ? 89 : 1) {
        // Months 0 and 13 and days 0 and 32 are included, so each field is tried just below and
        // just above its range.
        for (int month = 0; month <= 13; ++month) {
            // Years divisible by 4 get each day; the others get 0, 9, 18 and then 27 to 32. Each
            // date comes with two clocks: the last second of the day in UTC, and midnight at
            // +01:30, which is 22:30 UTC on the day before. The second makes the offset cross the
            // borders of days, months and years, so 1 January leads back into December.
            for (int day = 0; day <= 32; day += (year % 4 == 0 || day >= 27) ? 1 : 9)
                texts << QString::asprintf("%04d-%02d-%02dT23:59:59Z", year, month, day)
                      << QString::asprintf("%04d-%02d-%02dT00:00:00+01:30", year, month, day);
        }
    }
    // Hours 24 and 25 and minute 60 must give no date unless QDateTime reads them. The zone -05:00
    // puts midnight at 18000 seconds, so the valid times of this day stay clear of the lower edge.
    for (int hour = 0; hour <= 25; ++hour) {
        for (int minute = 0; minute <= 61; minute += 4)
            texts << QString::asprintf("1970-01-01T%02d:%02d:%02d-05:00", hour, minute, (hour * 7) % 62);
    }
    // As with the RFC zones, the offsets push two edge instants out of range; of all these texts
    // only the one with -00:00 has a date. The minutes 60 and 99 and the hours 24 and 25 are
    // themselves no valid offsets.
    for (int hours = 0; hours <= 25; ++hours) {
        for (int minutes : {0, 1, 30, 59, 60, 99})
            texts << QString::asprintf("1969-12-31T23:59:59+%02d:%02d", hours, minutes)
                  << QString::asprintf("2106-02-07T06:28:15-%02d:%02d", hours, minutes);
    }
    // The strict mode demands 0 from the parser for each text that QDateTime refuses or places out
    // of range.
    QString failure = disagreement(texts, Varnel::parseISODate, isoDateThroughQDateTime, false);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // Near misses of the shape: where QDateTime reads an instant in range, the same. What
    // the others give is in feedDateShapes.
    const QStringList nearMisses = {
        QStringLiteral("2004-05-12T10:30:00z"),       QStringLiteral("2004-05-12t10:30:00Z"),
        QStringLiteral("2004-05-12 10:30:00Z"),       QStringLiteral("2004-05-12T10:30:00"),
        QStringLiteral("2004-05-12T10:30:00.5Z"),     QStringLiteral("2004-05-12T10:30Z"),
        QStringLiteral("2004-05-12T24:00:00Z"),       QStringLiteral("2004-05-12T10:30:00+0200"),
        QStringLiteral("2004-05-12T10:30:00+02"),     QStringLiteral("2004-05-12T10:30:00+02:00 "),
        QStringLiteral("2004-5-12T10:30:00Z"),        QStringLiteral("2004-05-12T10:30:00+02-00"),
        QStringLiteral("2004/05/12T10:30:00Z"),       QStringLiteral("2004-05-12T00:00:00"),
        QStringLiteral("\uff12004-05-12T10:30:00Z"), QStringLiteral("2004-05-12T10:30:00ZZ")};
    // In this mode a near miss counts only if QDateTime reads it to an instant above 0 that fits
    // the range; the rest are passed over.
    failure = disagreement(nearMisses, Varnel::parseISODate, isoDateThroughQDateTime, true);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The format is a plain int in the table, which lets a row carry a number that is no named
// DateFormat.
void TestDateTools::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("expected");

    // The format only says which parser goes first. Here the RFC reading fails and the ISO one
    // supplies the date; the next row goes the other way round.
    QTest::newRow("iso-via-rfc-fallback") << QStringLiteral("2004-05-12T10:30:00Z") << int(RFC822) << 1084357800u;
    QTest::newRow("rfc-via-iso-fallback") << QStringLiteral("Wed, 12 May 2004 08:30:00 GMT") << int(ISO8601) << 1084350600u;
    QTest::newRow("iso-first") << QStringLiteral("2004-05-12") << int(ISO8601) << 1084363200u;
    // The value 7 must neither fail nor pick the RFC order; the text is still read as an ISO day
    // at noon UTC.
    QTest::newRow("unknown-format-value-is-iso") << QStringLiteral("2004-05-12") << 7 << 1084363200u;
    QTest::newRow("empty-rfc") << QString() << int(RFC822) << 0u;
    QTest::newRow("empty-iso") << QString() << int(ISO8601) << 0u;
    // When both readings fail the answer is 0, the same as for an empty text.
    QTest::newRow("neither") << QStringLiteral("soon") << int(RFC822) << 0u;
}

void TestDateTools::parseDate()
{
    QFETCH(QString, text);
    QFETCH(int, format);
    QFETCH(uint, expected);
    QCOMPARE(Varnel::parseDate(text, static_cast<DateFormat>(format)), expected);
}

void TestDateTools::feedDateShapes_data()
{
    // What each parser makes of the date shapes feeds carry beside the textbook ones; 0 in
    // a column is the other family's text, a field out of range or an instant a time value
    // cannot hold. parseDate is checked against the two columns in both orders.
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("rfc");
    QTest::addColumn<uint>("iso");

    // 2002-09-07T00:00:01Z, and 09:42:31Z of that day.
    const uint sep7 = 1031356801u;
    // 9 hours, 42 minutes and 30 seconds after sep7: 1031356801 + 34950 is 1031391751.
    const uint sep7Later = 1031391751u;
    // 2004-05-12T08:30:00Z, and 12:00:00Z of that day.
    const uint may12 = 1084350600u;
    // Three and a half hours, or 12600 seconds, after may12.
    const uint may12Noon = 1084363200u;
    // The reader's local time, for ISO texts with a time but no zone.
    const uint may12LocalTen = uint(QDateTime(QDate(2004, 5, 12), QTime(10, 30)).toSecsSinceEpoch());

    // RFC 822 zones by name: RFC 2822's North American ones, UT, and military letters as
    // UTC; the common names of other zones; a name not known gives no date.
    QTest::newRow("rfc-est") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 EST") << sep7 + 5 * 3600 << 0u;
    // Zones west of UTC are behind it, so the offset is added: 00:00:01 EDT is 04:00:01 UTC, sep7
    // + 14400.
    QTest::newRow("rfc-edt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 EDT") << sep7 + 4 * 3600 << 0u;
    QTest::newRow("rfc-cst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 CST") << sep7 + 6 * 3600 << 0u;
    QTest::newRow("rfc-cdt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 CDT") << sep7 + 5 * 3600 << 0u;
    QTest::newRow("rfc-mst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 MST") << sep7 + 7 * 3600 << 0u;
    QTest::newRow("rfc-mdt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 MDT") << sep7 + 6 * 3600 << 0u;
    QTest::newRow("rfc-pst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 PST") << sep7 + 8 * 3600 << 0u;
    QTest::newRow("rfc-pdt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 PDT") << sep7 + 7 * 3600 << 0u;
    QTest::newRow("rfc-est-lower-case") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 est") << sep7 + 5 * 3600 << 0u;
    QTest::newRow("rfc-ut") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 UT") << sep7 << 0u;
    QTest::newRow("rfc-utc") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 UTC") << sep7 << 0u;
    QTest::newRow("rfc-military-z") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 Z") << sep7 << 0u;
    QTest::newRow("rfc-military-a") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 A") << sep7 << 0u;
    QTest::newRow("rfc-military-n") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 N") << sep7 << 0u;
    // J is the one letter that the military scheme gives to no zone, so it is refused while A, N
    // and Z are read.
    QTest::newRow("rfc-military-j-is-none") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 J") << 0u << 0u;
    // Zones east of UTC are subtracted, which here leads into the day before: 00:00:01 CEST is
    // 22:00:01 UTC on 6 September.
    QTest::newRow("rfc-cest") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 CEST") << sep7 - 2 * 3600 << 0u;
    QTest::newRow("rfc-cet") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 CET") << sep7 - 3600 << 0u;
    QTest::newRow("rfc-bst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 BST") << sep7 - 3600 << 0u;
    // The name is shared by several zones; the row fixes it at 5 hours 30 minutes ahead, or 19800
    // seconds.
    QTest::newRow("rfc-ist-is-india") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 IST") << sep7 - 19800 << 0u;
    QTest::newRow("rfc-eest") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 EEST") << sep7 - 3 * 3600 << 0u;
    QTest::newRow("rfc-msk") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 MSK") << sep7 - 3 * 3600 << 0u;
    QTest::newRow("rfc-jst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 JST") << sep7 - 9 * 3600 << 0u;
    QTest::newRow("rfc-kst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 KST") << sep7 - 9 * 3600 << 0u;
    QTest::newRow("rfc-aest") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 AEST") << sep7 - 10 * 3600 << 0u;
    QTest::newRow("rfc-aedt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 AEDT") << sep7 - 11 * 3600 << 0u;
    QTest::newRow("rfc-nzst") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 NZST") << sep7 - 12 * 3600 << 0u;
    QTest::newRow("rfc-nzdt") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 NZDT") << sep7 - 13 * 3600 << 0u;
    QTest::newRow("rfc-nst-half-hour") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 NST") << sep7 + 12600 << 0u;
    QTest::newRow("rfc-cest-lower-case") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 cest") << sep7 - 7200 << 0u;
    // An unknown name must not be passed over and read as UTC, since the instant could then be
    // hours off without notice.
    QTest::newRow("rfc-unknown-name") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 XYZ") << 0u << 0u;
    QTest::newRow("rfc-unknown-long-name") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 ABCDE") << 0u << 0u;
    // The 12-hour clock.
    QTest::newRow("rfc-pm-cest") << QStringLiteral("Sat, 07 Sep 2002 8:19 pm CEST") << 1031422740u << 0u;
    // 8:19 pm is 20:19, or 73140 seconds into the day, and 1031356800 + 73140 is 1031429940. The
    // row before has the same clock in CEST and so lies 7200 seconds earlier.
    QTest::newRow("rfc-pm-upper-case-offset") << QStringLiteral("Sat, 07 Sep 2002 08:19:00 PM +0000") << 1031429940u << 0u;
    QTest::newRow("rfc-12-am-is-0-h") << QStringLiteral("Sat, 07 Sep 2002 12:00:01 am GMT") << sep7 << 0u;
    // Twelve is the odd hour of this clock: 12 am is hour 0 and 12 pm is hour 12, so adding 12 to
    // each pm hour would be wrong here.
    QTest::newRow("rfc-12-pm-is-noon") << QStringLiteral("Sat, 07 Sep 2002 12:00:01 pm") << sep7 + 12 * 3600 << 0u;
    QTest::newRow("rfc-am-dotted") << QStringLiteral("Sat, 07 Sep 2002 9:42:31 a.m. UT") << sep7Later << 0u;
    // With am or pm the hour has to be from 1 to 12, so 13 pm and, in the next row, 0 am give no
    // date.
    QTest::newRow("rfc-13-pm") << QStringLiteral("Sat, 07 Sep 2002 13:00:00 pm GMT") << 0u << 0u;
    QTest::newRow("rfc-0-am") << QStringLiteral("Sat, 07 Sep 2002 0:00:01 am GMT") << 0u << 0u;
    // 20:30 at +12:00 is 08:30 UTC, so the 12-hour clock and the offset both have to be applied.
    QTest::newRow("iso-pm") << QStringLiteral("2004-05-12 8:30 pm +12:00") << 0u << may12;
    QTest::newRow("iso-zone-name") << QStringLiteral("2004-05-12 10:30:00 CEST") << 0u << may12;
    // An unknown zone gives no date; it does not fall back to local time as a missing zone does.
    QTest::newRow("iso-unknown-zone-name") << QStringLiteral("2004-05-12 10:30:00 XYZ") << 0u << 0u;
    QTest::newRow("rfc-gmt-lower-case") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 gmt") << sep7Later << 0u;
    QTest::newRow("rfc-name-too-long") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 Pacific") << 0u << 0u;
    // Numeric zones with a colon, or after GMT.
    QTest::newRow("rfc-offset-colon") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 +02:00") << sep7 - 7200 << 0u;
    QTest::newRow("rfc-offset-colon-zero") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +00:00") << sep7Later << 0u;
    // The offset after the name counts. Stopping at GMT would give sep7 itself, two hours too
    // late.
    QTest::newRow("rfc-gmt-plus-offset") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 GMT+02:00") << sep7 - 7200 << 0u;
    QTest::newRow("rfc-utc-minus-offset") << QStringLiteral("Sat, 07 Sep 2002 00:00:01 UTC-0330") << sep7 + 12600 << 0u;
    // A numeric zone needs all its digits. Three digits or a letter among them refuse the whole
    // text instead of being read as far as they go.
    QTest::newRow("rfc-offset-3-digits") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +000") << 0u << 0u;
    QTest::newRow("rfc-offset-not-a-number") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0a00") << 0u << 0u;
    // The weekday: not checked, in any case, full or abbreviated, with or without comma.
    QTest::newRow("rfc-wrong-weekday") << QStringLiteral("Tue, 07 Sep 2002 00:00:01 GMT") << sep7 << 0u;
    QTest::newRow("rfc-wrong-weekday-offset") << QStringLiteral("Fri, 07 Sep 2002 09:42:31 +0000") << sep7Later << 0u;
    QTest::newRow("rfc-no-comma") << QStringLiteral("Sat 07 Sep 2002 09:42:31 +0000") << sep7Later << 0u;
    QTest::newRow("rfc-weekday-lower-case") << QStringLiteral("sat, 07 Sep 2002 09:42:31 +0000") << sep7Later << 0u;
    QTest::newRow("rfc-names-upper-case") << QStringLiteral("WED, 12 MAY 2004 08:30:00 GMT") << may12 << 0u;
    QTest::newRow("rfc-month-upper-case") << QStringLiteral("Sat, 07 SEP 2002 09:42:31 +0000") << sep7Later << 0u;
    QTest::newRow("rfc-full-names") << QStringLiteral("Sunday, 12 December 2004 08:30:00 GMT") << 1102840200u << 0u;
    QTest::newRow("rfc-full-names-lower-case") << QStringLiteral("wednesday, 12 may 2004 08:30:00 +0000") << may12 << 0u;
    QTest::newRow("rfc-sept") << QStringLiteral("Sat, 07 Sept 2002 09:42:31 +0000") << sep7Later << 0u;
    // The weekday need not fit the date, but it has to be a weekday's name; the next row asks the
    // same of the month.
    QTest::newRow("rfc-not-a-weekday") << QStringLiteral("Sar, 07 Sep 2002 09:42:31 +0000") << 0u << 0u;
    QTest::newRow("rfc-not-a-month") << QStringLiteral("Sat, 07 Sepo 2002 09:42:31 +0000") << 0u << 0u;
    // The clock, comments, spacing.
    QTest::newRow("rfc-one-digit-hour") << QStringLiteral("Sat, 07 Sep 2002 9:42:31 +0000") << sep7Later << 0u;
    QTest::newRow("rfc-comment") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0000 (UTC)") << sep7Later << 0u;
    QTest::newRow("rfc-nested-comment") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 GMT (Greenwich (Mean) Time)")
                                        << sep7Later << 0u;
    // A comment that is never closed spoils the text, although a full date and zone stand before
    // it.
    QTest::newRow("rfc-comment-left-open") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0000 (UTC") << 0u << 0u;
    QTest::newRow("rfc-trailing-blank") << QStringLiteral("Sat, 07 Sep 2002 09:42:31 GMT ") << sep7Later << 0u;
    // An RFC text without a zone is read as UTC, unlike an ISO text with a time and no zone, which
    // is local time.
    QTest::newRow("rfc-no-zone-is-utc") << QStringLiteral("Sat 07 Sep 2002 09:42:31") << sep7Later << 0u;
    // A date without a time is the day at noon UTC, like an ISO date without one.
    QTest::newRow("rfc-no-time") << QStringLiteral("Wed, 12 May 2004") << may12Noon << 0u;
    QTest::newRow("rfc-no-time-no-weekday") << QStringLiteral("12 May 2004") << may12Noon << 0u;
    // Years of two or three digits, as RFC 2822 reads them.
    QTest::newRow("rfc-2-digit-year") << QStringLiteral("Wed, 12 May 04 08:30:00 GMT") << may12 << 0u;
    QTest::newRow("rfc-2-digit-year-offset") << QStringLiteral("Sat, 07 Sep 02 09:42:31 +0000") << sep7Later << 0u;
    // Two-digit years up to 49 belong to the 2000s, and 50 to 99 to the 1900s. So 49 is 2049,
    // close to the top of the range, while 50 in the next row is 1950, which lies before the first
    // second and gives no date.
    QTest::newRow("rfc-2-digit-year-49") << QStringLiteral("Fri, 31 Dec 49 23:59:59 GMT") << 2524607999u << 0u;
    QTest::newRow("rfc-2-digit-year-50") << QStringLiteral("Sun, 01 Jan 50 00:00:00 GMT") << 0u << 0u;
    QTest::newRow("rfc-2-digit-year-99") << QStringLiteral("Wed, 12 May 99 08:30:00 +0000") << 926497800u << 0u;
    // A three-digit year counts from 1900: 104 is 2004.
    QTest::newRow("rfc-3-digit-year") << QStringLiteral("Wed, 12 May 104 08:30:00 GMT") << may12 << 0u;
    QTest::newRow("rfc-year-0000") << QStringLiteral("Sat, 07 Sep 0000 09:42:31 +0000") << 0u << 0u;
    // These are digits to Unicode but not ASCII digits, and they must not be read as the number
    // 07.
    QTest::newRow("rfc-arabic-indic-digits") << QStringLiteral("Sat, \u0660\u0667 Sep 2002 09:42:31 +0000") << 0u << 0u;

    // ISO 8601 and W3C-DTF.
    QTest::newRow("iso-fraction") << QStringLiteral("2004-05-12T08:30:00.123456789Z") << 0u << may12;
    // A comma starts a fraction as a dot does, and the half second is dropped: 10:30:00,5 at
    // +02:00 is 08:30:00 UTC.
    QTest::newRow("iso-fraction-comma-space-offset") << QStringLiteral("2004-05-12 10:30:00,5 +02:00") << 0u << may12;
    QTest::newRow("iso-space-for-t") << QStringLiteral("2004-05-12 08:30:00Z") << 0u << may12;
    QTest::newRow("iso-lower-case") << QStringLiteral("2004-05-12t08:30:00z") << 0u << may12;
    QTest::newRow("iso-no-seconds") << QStringLiteral("2004-05-12T08:30Z") << 0u << may12;
    QTest::newRow("iso-no-seconds-offset") << QStringLiteral("2004-05-12T10:30+02:00") << 0u << may12;
    QTest::newRow("iso-trailing-blank") << QStringLiteral("2004-05-12T10:30:00+02:00 ") << 0u << may12;
    QTest::newRow("iso-utc-word") << QStringLiteral("2004-05-12 08:30:00 UTC") << 0u << may12;
    QTest::newRow("iso-basic") << QStringLiteral("20040512T083000Z") << 0u << may12;
    QTest::newRow("iso-basic-no-seconds") << QStringLiteral("20040512T0830Z") << 0u << may12;
    QTest::newRow("iso-basic-offset") << QStringLiteral("20040512T103000+0200") << 0u << may12;
    QTest::newRow("iso-basic-fraction") << QStringLiteral("20040512T083000.25Z") << 0u << may12;
    // Eight digits alone are a day, read at noon UTC like the form with dashes.
    QTest::newRow("iso-basic-date-only") << QStringLiteral("20040512") << 0u << may12Noon;
    QTest::newRow("iso-basic-local") << QStringLiteral("20040512T103000") << 0u << may12LocalTen;
    QTest::newRow("iso-month-one-digit") << QStringLiteral("2004-5-12T08:30:00Z") << 0u << may12;
    QTest::newRow("iso-month-one-digit-local") << QStringLiteral("2004-5-12T10:30:00") << 0u << may12LocalTen;
    // One-digit month and day: ten days before may12Noon, and 1084363200 - 864000 is 1083499200.
    QTest::newRow("iso-month-day-one-digit") << QStringLiteral("2004-5-2") << 0u << 1083499200u;
    QTest::newRow("iso-one-digit-hour") << QStringLiteral("2004-05-12T8:30:00Z") << 0u << may12;
    // The year and month, or the year alone: the first day, at noon UTC.
    QTest::newRow("iso-year-month") << QStringLiteral("2004-05") << 0u << 1083412800u;
    QTest::newRow("iso-year-month-one-digit") << QStringLiteral("2004-5") << 0u << 1083412800u;
    // 1 January 2004 at noon UTC. Four digits are a year, eight are a day, and the five in the
    // next row are neither.
    QTest::newRow("iso-year") << QStringLiteral("2004") << 0u << 1072958400u;
    QTest::newRow("iso-year-5-digits") << QStringLiteral("20040") << 0u << 0u;
    QTest::newRow("iso-fullwidth-digit") << QStringLiteral("\uff12004-05-12T10:30:00Z") << 0u << 0u;
    QTest::newRow("iso-two-zones") << QStringLiteral("2004-05-12T10:30:00ZZ") << 0u << 0u;
    QTest::newRow("iso-offset-minus-as-colon") << QStringLiteral("2004-05-12T10:30:00+02-00") << 0u << 0u;
    QTest::newRow("iso-offset-24-hours") << QStringLiteral("2004-05-12T10:30:00+24:00") << 0u << 0u;
    // A bare day stands for noon UTC already; a zone makes sense only after a time, so this text
    // is refused.
    QTest::newRow("iso-zone-without-time") << QStringLiteral("2004-05-12Z") << 0u << 0u;

    // Fields out of range are no date in either family, however lenient the reading.
    QTest::newRow("rfc-30-february") << QStringLiteral("Sat, 30 Feb 2002 09:42:31 GMT") << 0u << 0u;
    QTest::newRow("rfc-hour-25") << QStringLiteral("Sat, 07 Sep 2002 25:00:00 GMT") << 0u << 0u;
    QTest::newRow("rfc-minute-60") << QStringLiteral("Sat 07 Sep 2002 09:60:00 GMT") << 0u << 0u;
    QTest::newRow("rfc-second-60") << QStringLiteral("Sat, 07 Sep 2002 09:42:60 GMT") << 0u << 0u;
    // No comma and no time, so the range check on the day is tried on a looser shape than the
    // usual one.
    QTest::newRow("rfc-day-32") << QStringLiteral("Sat 32 Sep 2002") << 0u << 0u;
    QTest::newRow("iso-30-february") << QStringLiteral("2004-02-30") << 0u << 0u;
    QTest::newRow("iso-30-february-basic") << QStringLiteral("20040230T083000Z") << 0u << 0u;
    QTest::newRow("iso-hour-25") << QStringLiteral("2004-05-12T25:00:00Z") << 0u << 0u;
    QTest::newRow("iso-hour-25-basic") << QStringLiteral("20040512T250000Z") << 0u << 0u;
    QTest::newRow("iso-minute-60") << QStringLiteral("2004-05-12T10:60Z") << 0u << 0u;
    QTest::newRow("iso-month-13") << QStringLiteral("2004-13") << 0u << 0u;
    QTest::newRow("iso-month-0") << QStringLiteral("2004-0") << 0u << 0u;

    // Instants a time value cannot hold are no date, never one wrapped into range.
    QTest::newRow("iso-year-one") << QStringLiteral("0001-01-01T00:00:00Z") << 0u << 0u;
    QTest::newRow("iso-before-epoch") << QStringLiteral("1969-12-31T23:59:59Z") << 0u << 0u;
    // The local clock reads 1970, but taking off the hour gives second -1800. The range has to be
    // checked after the offset is applied.
    QTest::newRow("iso-before-epoch-by-offset") << QStringLiteral("1970-01-01T00:30:00+01:00") << 0u << 0u;
    // Noon of that day is still 43200 seconds before the first second, so the shift to noon does
    // not rescue it.
    QTest::newRow("iso-day-before-epoch") << QStringLiteral("1969-12-31") << 0u << 0u;
    QTest::newRow("iso-year-before-epoch") << QStringLiteral("1969") << 0u << 0u;
    QTest::newRow("iso-first-second") << QStringLiteral("1970-01-01T00:00:01Z") << 0u << 1u;
    QTest::newRow("iso-last-second") << QStringLiteral("2106-02-07T06:28:15Z") << 0u << 4294967295u;
    QTest::newRow("iso-after-last-second") << QStringLiteral("2106-02-07T06:28:16Z") << 0u << 0u;
    // This row catches wrapping where the one before cannot: 06:28:16 is 4294967296, which wraps
    // to 0 and so looks like a refusal, while one second later would wrap to 1 and pass for a
    // date.
    QTest::newRow("iso-after-2106") << QStringLiteral("2106-02-07T06:28:17Z") << 0u << 0u;
    // The day begins inside the range, but its noon lies after 06:28:15, the last second that
    // fits.
    QTest::newRow("iso-day-after-2106") << QStringLiteral("2106-02-07") << 0u << 0u;
    // The first day of the month at noon still fits, 498495 seconds below the limit.
    QTest::newRow("iso-month-of-2106") << QStringLiteral("2106-02") << 0u << 4294468800u;
    QTest::newRow("rfc-1900") << QStringLiteral("Mon, 01 Jan 1900 00:00:00 GMT") << 0u << 0u;
    QTest::newRow("rfc-before-epoch") << QStringLiteral("Wed, 31 Dec 1969 23:59:59 GMT") << 0u << 0u;
    QTest::newRow("rfc-before-epoch-by-offset") << QStringLiteral("Thu, 01 Jan 1970 00:30:00 +0100") << 0u << 0u;
    QTest::newRow("rfc-year-one") << QStringLiteral("Mon, 01 Jan 0001 00:00:00 +0000") << 0u << 0u;
    QTest::newRow("rfc-last-second") << QStringLiteral("Sun, 07 Feb 2106 06:28:15 +0000") << 4294967295u << 0u;
    QTest::newRow("rfc-after-last-second") << QStringLiteral("Sun, 07 Feb 2106 06:28:16 +0000") << 0u << 0u;
    // Without the comma and with UT as its zone, this text is off the usual shape, so the upper
    // limit is tried on the lenient reading too.
    QTest::newRow("rfc-after-2106-lenient") << QStringLiteral("Sun 07 Feb 2106 06:28:16 UT") << 0u << 0u;
}

void TestDateTools::feedDateShapes()
{
    QFETCH(QString, text);
    QFETCH(uint, rfc);
    QFETCH(uint, iso);
    QCOMPARE(Varnel::parseRFCDate(text), rfc);
    QCOMPARE(Varnel::parseISODate(text), iso);
    // The expected result is the first parser's answer if it has one, else the other's. For a text
    // that neither reads, both columns are 0 and so is the result.
    QCOMPARE(Varnel::parseDate(text, RFC822), rfc != 0 ? rfc : iso);
    QCOMPARE(Varnel::parseDate(text, ISO8601), iso != 0 ? iso : rfc);
}

void TestDateTools::md5HexDigest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // A null string is hashed like zero bytes, which gives the well-known MD5 of empty input.
    QTest::newRow("empty") << QString() << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // Precomposed and decomposed e-acute are different bytes, so different digests.
    QTest::newRow("nfc") << QStringLiteral("\u00e9")
                         << QString::fromLatin1(QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex());
    // The expected digests come from the UTF-8 bytes spelled out here, so the two rows fix both
    // the encoding and that the text is not normalised before hashing.
    QTest::newRow("nfd") << QStringLiteral("e\u0301")
                         << QString::fromLatin1(QCryptographicHash::hash("e\xcc\x81", QCryptographicHash::Md5).toHex());
}

void TestDateTools::md5HexDigest()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString digest = Varnel::md5HexDigest(text);
    QCOMPARE(digest, expected);
    // An MD5 digest has 16 bytes, each written as two hex digits, so leading zeros must be kept.
    QCOMPARE(digest.size(), 32);
    // The shared hasher is reset between calls.
    QCOMPARE(Varnel::md5HexDigest(text), expected);
    QVERIFY(Varnel::md5HexDigest(QStringLiteral("\u00e9")) != Varnel::md5HexDigest(QStringLiteral("e\u0301")));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// declared in a source file, which is why the moc output is included after this line.
QTEST_GUILESS_MAIN(TestDateTools)
#include "tst_datetools.moc"
