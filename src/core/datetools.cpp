#include "datetools.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace Varnel {

namespace {

uint toEpoch(QDateTime dt)
{
    if (!dt.isValid())
        return 0;
    // A bare date (or a midnight without zone) names a calendar day, not an instant in
    // the reader's time zone: pin it to noon UTC so the day survives any offset.
    if (dt.time() == QTime(0, 0) && dt.timeSpec() == Qt::LocalTime) {
        dt.setTimeZone(QTimeZone::utc());
        dt.setTime(QTime(12, 0));
    }
    return static_cast<uint>(static_cast<quint64>(dt.toMSecsSinceEpoch() / 1000) & 0xffffffffu);
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar (the one
// QDate uses), for years from 1 on.
qint64 daysFromCivil(int year, int month, int day)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

int daysInMonth(int year, int month)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The value of @p count ASCII digits at @p pos, or -1.
int digits(QStringView s, qsizetype pos, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Position of the three letters at @p pos in @p names (three letters each), or -1.
int nameIndex(QStringView s, qsizetype pos, const char16_t *names, int count)
{
    for (int i = 0; i < count; ++i) {
        if (s[pos].unicode() == names[3 * i] && s[pos + 1].unicode() == names[3 * i + 1]
            && s[pos + 2].unicode() == names[3 * i + 2])
            return i;
    }
    return -1;
}

// Reads the one shape nearly every RSS date has, "Sat, 07 Sep 2002 09:42:31 +0200" (the
// day also in one digit, the zone also as GMT), into seconds since the epoch. Parsing
// through QDateTime costs many times more. Only a fully consistent date is read here: a
// weekday that does not fit the date, a day past the end of its month, a time or zone
// out of range, or any other shape returns false and is left to QDateTime, so that
// every text gets the value QDateTime gives it.
bool readCommonRfcDate(QStringView s, qint64 *secs)
{
    const qsizetype n = s.size();
    if (n < 28 || n > 31 || s[3] != u',' || s[4] != u' ')
        return false;
    const qsizetype dayDigits = s[6] == u' ' ? 1 : 2;
    const qsizetype p = 5 + dayDigits;
    const bool gmt = s.endsWith(u" GMT");
    if (n != p + (gmt ? 22 : 24))
        return false;
    const int day = digits(s, 5, int(dayDigits));
    if (day < 1 || s[p] != u' ' || s[p + 4] != u' ' || s[p + 9] != u' ' || s[p + 12] != u':'
        || s[p + 15] != u':' || s[p + 18] != u' ')
        return false;
    const int month = nameIndex(s, p + 1, u"JanFebMarAprMayJunJulAugSepOctNovDec", 12) + 1;
    const int year = digits(s, p + 5, 4);
    const int hour = digits(s, p + 10, 2);
    const int minute = digits(s, p + 13, 2);
    const int second = digits(s, p + 16, 2);
    if (month < 1 || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    if (day > daysInMonth(year, month))
        return false;

    int offset = 0;
    if (!gmt) {
        const char16_t sign = s[p + 19].unicode();
        const int offsetHours = digits(s, p + 20, 2);
        const int offsetMinutes = digits(s, p + 22, 2);
        if ((sign != u'+' && sign != u'-') || offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0
            || offsetMinutes > 59)
            return false;
        offset = (offsetHours * 60 + offsetMinutes) * 60 * (sign == u'-' ? -1 : 1);
    }

    const qint64 days = daysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday; the names start with Monday.
    const int weekday = int(((days % 7) + 7 + 3) % 7);
    if (nameIndex(s, 0, u"MonTueWedThuFriSatSun", 7) != weekday)
        return false;
    *secs = days * 86400 + hour * 3600 + minute * 60 + second - offset;
    return true;
}

// Reads "2004-05-12T10:30:00Z" and "2004-05-12T10:30:00+02:00", the shapes Atom and
// Dublin Core dates nearly always have, into seconds since the epoch, under the same rule
// as above: any other shape (a fraction of a second, no zone, lower-case letters, a
// space for the T) and any field out of range returns false and is left to QDateTime.
bool readCommonIsoDate(QStringView s, qint64 *secs)
{
    const qsizetype n = s.size();
    if ((n != 20 && n != 25) || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':'
        || s[16] != u':')
        return false;
    const int year = digits(s, 0, 4);
    const int month = digits(s, 5, 2);
    const int day = digits(s, 8, 2);
    const int hour = digits(s, 11, 2);
    const int minute = digits(s, 14, 2);
    const int second = digits(s, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return false;
    if (day > daysInMonth(year, month))
        return false;

    int offset = 0;
    if (n == 20) {
        if (s[19] != u'Z')
            return false;
    } else {
        const char16_t sign = s[19].unicode();
        const int offsetHours = digits(s, 20, 2);
        const int offsetMinutes = digits(s, 23, 2);
        if ((sign != u'+' && sign != u'-') || s[22] != u':' || offsetHours < 0 || offsetHours > 14
            || offsetMinutes < 0 || offsetMinutes > 59)
            return false;
        offset = (offsetHours * 60 + offsetMinutes) * 60 * (sign == u'-' ? -1 : 1);
    }
    *secs = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
    return true;
}

} // namespace

uint parseISODate(const QString &str)
{
    qint64 secs = 0;
    if (readCommonIsoDate(str, &secs))
        return static_cast<uint>(static_cast<quint64>(secs) & 0xffffffffu);
    return toEpoch(QDateTime::fromString(str, Qt::ISODate));
}

uint parseRFCDate(const QString &str)
{
    qint64 secs = 0;
    if (readCommonRfcDate(str, &secs))
        return static_cast<uint>(static_cast<quint64>(secs) & 0xffffffffu);
    QDateTime dt = QDateTime::fromString(str, Qt::RFC2822Date);
    if (!dt.isValid() && str.endsWith(QLatin1String(" GMT")))
        dt = QDateTime::fromString(str.left(str.size() - 4), Qt::RFC2822Date);
    return toEpoch(dt);
}

uint parseDate(const QString &str, DateFormat hint)
{
    if (str.isEmpty())
        return 0;
    if (hint == RFC822) {
        const uint t = parseRFCDate(str);
        return t != 0 ? t : parseISODate(str);
    }
    const uint t = parseISODate(str);
    return t != 0 ? t : parseRFCDate(str);
}

QString dateTimeToString(uint date)
{
    if (date == 0)
        return QString();
    QDateTime dt;
    dt.setMSecsSinceEpoch(qint64(date) * 1000);
    return dt.toUTC().toString(QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

} // namespace Varnel
