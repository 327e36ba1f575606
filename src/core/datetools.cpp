#include "datetools.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace Varnel {

namespace {

// A time value holds 1970-01-01T00:00:00Z to 2106-02-07T06:28:15Z. An instant outside
// that is no date: its low 32 bits would be a real-looking date decades away.
uint timeValue(qint64 secs)
{
    return secs >= 0 && secs <= qint64(0xffffffffu) ? uint(secs) : 0;
}

// Every ISO 8601 time is written after a T (or a blank) and holds a colon or is longer
// than any date: without those the text is a date alone.
bool isDateOnlyIso(const QString &str)
{
    const QStringView trimmed = QStringView(str).trimmed();
    if (trimmed.size() > 10)
        return false;
    for (const QChar c : trimmed) {
        if (c == u'T' || c == u't' || c == u':')
            return false;
    }
    return true;
}

// @p isoText: the ISO 8601 text @p dt was read from, null for a text whose midnight is
// always written out.
uint toEpoch(QDateTime dt, const QString *isoText)
{
    if (!dt.isValid())
        return 0;
    // A bare date names a calendar day, not an instant in the reader's time zone: pin it
    // to noon UTC so the day survives any offset. A midnight the text writes out is an
    // instant like any other time.
    if (isoText && dt.time() == QTime(0, 0) && dt.timeSpec() == Qt::LocalTime && isDateOnlyIso(*isoText)) {
        dt.setTimeZone(QTimeZone::utc());
        dt.setTime(QTime(12, 0));
    }
    return timeValue(dt.toMSecsSinceEpoch() / 1000);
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

struct CivilTime
{
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// These two are always inlined: the readers of the common shapes use them on nearly every
// feed date, and calls there cost a fifth of their time.
Q_ALWAYS_INLINE bool isValid(const CivilTime &t)
{
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= daysInMonth(t.year, t.month)
        && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Seconds since the epoch of a civil time @p offset seconds east of UTC.
Q_ALWAYS_INLINE qint64 secondsAt(const CivilTime &t, int offset)
{
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second - offset;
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
    CivilTime t;
    t.day = digits(s, 5, int(dayDigits));
    if (t.day < 1 || s[p] != u' ' || s[p + 4] != u' ' || s[p + 9] != u' ' || s[p + 12] != u':'
        || s[p + 15] != u':' || s[p + 18] != u' ')
        return false;
    t.month = nameIndex(s, p + 1, u"JanFebMarAprMayJunJulAugSepOctNovDec", 12) + 1;
    t.year = digits(s, p + 5, 4);
    t.hour = digits(s, p + 10, 2);
    t.minute = digits(s, p + 13, 2);
    t.second = digits(s, p + 16, 2);
    if (!isValid(t))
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

    const qint64 days = daysFromCivil(t.year, t.month, t.day);
    // 1970-01-01 was a Thursday; the names start with Monday.
    const int weekday = int(((days % 7) + 7 + 3) % 7);
    if (nameIndex(s, 0, u"MonTueWedThuFriSatSun", 7) != weekday)
        return false;
    *secs = secondsAt(t, offset);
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
    CivilTime t;
    t.year = digits(s, 0, 4);
    t.month = digits(s, 5, 2);
    t.day = digits(s, 8, 2);
    t.hour = digits(s, 11, 2);
    t.minute = digits(s, 14, 2);
    t.second = digits(s, 17, 2);
    if (!isValid(t))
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
    *secs = secondsAt(t, offset);
    return true;
}

// The readers below take the shapes the two above and QDateTime leave out, the ones real
// feeds carry all the same. They run only when those gave no date, so they never change a
// date that is read otherwise, and they cost nothing on the common shapes.

// A forward-only reader over the text, for the lenient parsers.
class Scanner
{
public:
    explicit Scanner(QStringView text) : m_text(text.trimmed()) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    char16_t peek() const { return atEnd() ? u'\0' : m_text[m_pos].unicode(); }
    bool peekDigit() const { return isDigit(peek()); }
    bool peekLetter() const { return isLetter(peek()); }

    // Takes @p word (lower-case ASCII) in any case when it is a whole word there.
    bool takeWord(QLatin1StringView word)
    {
        const qsizetype end = m_pos + word.size();
        if (end > m_text.size() || (end < m_text.size() && isLetter(m_text[end].unicode()))
            || m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        m_pos = end;
        return true;
    }

    bool take(char16_t c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // Skips blanks and tabs; returns whether there was any.
    bool skipSpace()
    {
        const qsizetype start = m_pos;
        while (peek() == u' ' || peek() == u'\t')
            ++m_pos;
        return m_pos != start;
    }

    // The value of a run of @p minDigits to @p maxDigits ASCII digits that is not followed
    // by a further digit, or -1 (nothing taken). @p count receives the run's length.
    int number(int minDigits, int maxDigits, int *count = nullptr)
    {
        qsizetype end = m_pos;
        while (end < m_text.size() && isDigit(m_text[end].unicode()))
            ++end;
        const int length = int(end - m_pos);
        if (length < minDigits || length > maxDigits)
            return -1;
        const int value = digits(m_text, m_pos, length);
        m_pos = end;
        if (count)
            *count = length;
        return value;
    }

    // Skips a run of digits of any length; returns whether there was one.
    bool skipDigits()
    {
        const qsizetype start = m_pos;
        while (peekDigit())
            ++m_pos;
        return m_pos != start;
    }

    QStringView word()
    {
        const qsizetype start = m_pos;
        while (peekLetter())
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Skips "(...)" comments, nested ones included, and the blanks around them; false for
    // a comment left open.
    bool skipComments()
    {
        skipSpace();
        while (take(u'(')) {
            int depth = 1;
            while (depth > 0) {
                if (atEnd())
                    return false;
                const char16_t c = peek();
                ++m_pos;
                depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            }
            skipSpace();
        }
        return true;
    }

private:
    static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
    static bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// Index of the name that @p word abbreviates, in any case and to no fewer than three
// letters ("Sep", "Sept", "september", "WED"), or -1.
int fullNameIndex(QStringView word, const char *const names[], int count)
{
    if (word.size() < 3)
        return -1;
    for (int i = 0; i < count; ++i) {
        const QLatin1StringView name(names[i]);
        if (word.size() <= name.size() && name.left(word.size()).compare(word, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const char *const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char *const weekdayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// "+02:00", "+0200", "+02" or "+2" after the sign, as seconds east of UTC.
bool readOffset(Scanner &in, int *offset)
{
    const char16_t sign = in.peek();
    if (!in.take(u'+') && !in.take(u'-'))
        return false;
    int length = 0;
    int hours = in.number(1, 4, &length);
    int minutes = 0;
    if (length == 4) {
        minutes = hours % 100;
        hours /= 100;
    } else if (length == 3 || hours < 0) {
        return false;
    } else if (in.take(u':')) {
        minutes = in.number(2, 2);
    }
    if (hours > 23 || minutes < 0 || minutes > 59)
        return false;
    *offset = (hours * 60 + minutes) * 60 * (sign == u'-' ? -1 : 1);
    return true;
}

// "am" or "pm" after a time of the 12-hour clock, with or without dots ("p.m."): the hour
// turned into the 24-hour one (12 am is 0 h, 12 pm noon). False for an hour outside 1 to
// 12 beside either; true and nothing taken when neither is there.
bool readMeridiem(Scanner &in, CivilTime &t)
{
    const char16_t first = in.peek() | 0x20;
    if (first != u'a' && first != u'p')
        return true;
    bool pm = false;
    if (in.takeWord(QLatin1StringView("pm")) || in.takeWord(QLatin1StringView("p.m.")))
        pm = true;
    else if (!in.takeWord(QLatin1StringView("am")) && !in.takeWord(QLatin1StringView("a.m.")))
        return true;
    if (t.hour < 1 || t.hour > 12)
        return false;
    t.hour = t.hour % 12 + (pm ? 12 : 0);
    in.skipSpace();
    return true;
}

// A zone name as seconds east of UTC. Beside RFC 822's names, the common abbreviations of
// other zones; a name with two meanings gets the one most feeds that write it mean (IST
// is India's, not Ireland's or Israel's; CST and AST stay RFC 822's American ones). False
// for a name not in the table.
bool zoneOffsetOf(QStringView name, int *offset)
{
    // Set up once, lengths and all: no strlen() over the table for every name looked up.
    static const struct
    {
        QStringView name;
        int minutes;
    } namedZones[] = {
        {u"UT", 0}, {u"UTC", 0}, {u"GMT", 0}, {u"EST", -300}, {u"EDT", -240}, {u"CST", -360},
        {u"CDT", -300}, {u"MST", -420}, {u"MDT", -360}, {u"PST", -480}, {u"PDT", -420}, {u"AKST", -540},
        {u"AKDT", -480}, {u"HST", -600}, {u"AST", -240}, {u"ADT", -180}, {u"NST", -210}, {u"NDT", -150},
        {u"BRT", -180}, {u"ART", -180}, {u"WET", 0}, {u"WEST", 60}, {u"BST", 60}, {u"IST", 330},
        {u"CET", 60}, {u"CEST", 120}, {u"MET", 60}, {u"MEST", 120}, {u"MEZ", 60}, {u"MESZ", 120},
        {u"EET", 120}, {u"EEST", 180}, {u"MSK", 180}, {u"SAST", 120}, {u"WAT", 60}, {u"EAT", 180},
        {u"PKT", 300}, {u"ICT", 420}, {u"WIB", 420}, {u"SGT", 480}, {u"HKT", 480}, {u"PHT", 480},
        {u"AWST", 480}, {u"JST", 540}, {u"KST", 540}, {u"ACST", 570}, {u"ACDT", 630}, {u"AEST", 600},
        {u"AEDT", 660}, {u"NZST", 720}, {u"NZDT", 780},
    };
    for (const auto &zone : namedZones) {
        if (zone.name.size() == name.size() && zone.name.compare(name, Qt::CaseInsensitive) == 0) {
            *offset = zone.minutes * 60;
            return true;
        }
    }
    return false;
}

// A calendar day without a time, as the noon-UTC instant every date-only text stands for.
uint calendarDay(const CivilTime &t)
{
    return isValid(t) ? timeValue(daysFromCivil(t.year, t.month, t.day) * 86400 + 12 * 3600) : 0;
}

// The zone after an RFC 822 time as seconds east of UTC: a numeric offset, "GMT+02:00",
// or a name. Military letters are taken for UTC, as RFC 2822 says to, since their signs
// were published the wrong way round; a name not in the table gives no date rather than
// one hours off.
bool readRfcZone(Scanner &in, int *offset)
{
    *offset = 0;
    if (in.peek() == u'+' || in.peek() == u'-')
        return readOffset(in, offset);
    const QStringView name = in.word();
    if (name.size() == 1)
        return name.compare(QLatin1StringView("J"), Qt::CaseInsensitive) != 0;
    if (!zoneOffsetOf(name, offset))
        return false;
    if (*offset == 0 && (in.peek() == u'+' || in.peek() == u'-'))
        return readOffset(in, offset);
    return true;
}

// "[Weekday[,]] D Month YY[YY] [H:MM[:SS] [zone]] [(comment)]": the weekday in any case,
// full or abbreviated and not checked against the date; a 2-digit year as RFC 2822 reads
// it; no zone as UTC; no time as the day itself.
Q_NEVER_INLINE uint readLenientRfcDate(QStringView text)
{
    Scanner in(text);
    if (in.peekLetter()) {
        if (fullNameIndex(in.word(), weekdayNames, 7) < 0)
            return 0;
        in.take(u'.');
        const bool comma = in.take(u',');
        if (!in.skipSpace() && !comma)
            return 0;
    }
    CivilTime t;
    t.day = in.number(1, 2);
    if (t.day < 0 || !(in.skipSpace() || in.take(u'-')))
        return 0;
    t.month = fullNameIndex(in.word(), monthNames, 12) + 1;
    in.take(u'.');
    if (t.month < 1 || !(in.skipSpace() || in.take(u'-')))
        return 0;
    int yearDigits = 0;
    t.year = in.number(2, 4, &yearDigits);
    if (yearDigits == 2)
        t.year += t.year < 50 ? 2000 : 1900;
    else if (yearDigits == 3)
        t.year += 1900;
    if (t.year < 0)
        return 0;
    if (!in.skipSpace() && !in.atEnd())
        return 0;
    if (in.atEnd())
        return calendarDay(t);

    t.hour = in.number(1, 2);
    if (t.hour < 0 || !in.take(u':') || (t.minute = in.number(2, 2)) < 0)
        return 0;
    if (in.take(u':') && (t.second = in.number(2, 2)) < 0)
        return 0;
    int offset = 0;
    in.skipSpace();
    if (!readMeridiem(in, t))
        return 0;
    if (!in.atEnd() && in.peek() != u'(' && !readRfcZone(in, &offset))
        return 0;
    if (!in.skipComments() || !in.atEnd() || !isValid(t))
        return 0;
    return timeValue(secondsAt(t, offset));
}

// ISO 8601 and W3C-DTF beyond "YYYY-MM-DDTHH:MM:SS" and its zone: the year alone or with
// its month (the first day of it, as a date-only text), a month or day without its
// leading zero, the basic form "20040512T083000Z", a space or a lower-case t before the
// time, no seconds, a fraction of a second (dropped), "+0200" and "+02" zones. A time
// without a zone is the reader's local time, as QDateTime takes it.
Q_NEVER_INLINE uint readLenientIsoDate(QStringView text)
{
    Scanner in(text);
    CivilTime t;
    int yearDigits = 0;
    t.year = in.number(4, 8, &yearDigits);
    if (yearDigits == 8) {
        t.day = t.year % 100;
        t.month = t.year / 100 % 100;
        t.year /= 10000;
    } else if (yearDigits != 4) {
        return 0;
    } else if (in.take(u'-')) {
        t.month = in.number(1, 2);
        if (t.month < 0)
            return 0;
        if (in.atEnd())
            return calendarDay(t);
        if (!in.take(u'-') || (t.day = in.number(1, 2)) < 0)
            return 0;
    } else {
        return in.atEnd() ? calendarDay(t) : 0;
    }
    if (in.atEnd())
        return calendarDay(t);

    if (!in.take(u'T') && !in.take(u't') && !in.skipSpace())
        return 0;
    int hourDigits = 0;
    const int clock = in.number(1, 6, &hourDigits);
    if (hourDigits == 6 || hourDigits == 4) {
        // Basic form: hhmm or hhmmss.
        const int hhmm = hourDigits == 6 ? clock / 100 : clock;
        t.second = hourDigits == 6 ? clock % 100 : 0;
        t.hour = hhmm / 100;
        t.minute = hhmm % 100;
    } else if (hourDigits == 0 || hourDigits > 2 || !in.take(u':') || (t.minute = in.number(2, 2)) < 0) {
        return 0;
    } else {
        t.hour = clock;
        if (in.take(u':') && (t.second = in.number(2, 2)) < 0)
            return 0;
    }
    if ((in.take(u'.') || in.take(u',')) && !in.skipDigits())
        return 0;

    in.skipSpace();
    if (!readMeridiem(in, t))
        return 0;
    int offset = 0;
    bool zoned = true;
    if (in.take(u'Z') || in.take(u'z')) {
    } else if (in.peek() == u'+' || in.peek() == u'-') {
        if (!readOffset(in, &offset))
            return 0;
    } else if (in.peekLetter()) {
        if (!zoneOffsetOf(in.word(), &offset))
            return 0;
    } else {
        zoned = false;
    }
    if (!in.atEnd() || !isValid(t))
        return 0;
    if (zoned)
        return timeValue(secondsAt(t, offset));
    // No zone: the reader's local time, under the same rules as the QDateTime reading.
    return toEpoch(QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)), nullptr);
}

} // namespace

uint parseISODate(const QString &str)
{
    qint64 secs = 0;
    if (readCommonIsoDate(str, &secs))
        return timeValue(secs);
    const uint t = toEpoch(QDateTime::fromString(str, Qt::ISODate), &str);
    return t != 0 ? t : readLenientIsoDate(str);
}

uint parseRFCDate(const QString &str)
{
    qint64 secs = 0;
    if (readCommonRfcDate(str, &secs))
        return timeValue(secs);
    QDateTime dt = QDateTime::fromString(str, Qt::RFC2822Date);
    if (!dt.isValid() && str.endsWith(QLatin1String(" GMT")))
        dt = QDateTime::fromString(str.left(str.size() - 4), Qt::RFC2822Date);
    // QDateTime reads a 2-digit year as that year of the first century, which is out of
    // range and so 0 here: the lenient reader then reads it as RFC 2822 says.
    const uint t = toEpoch(dt, nullptr);
    return t != 0 ? t : readLenientRfcDate(str);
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
    // Straight to UTC: going through local time would take the C library's time zone
    // lock (and a stat() of /etc/localtime) on every call, which serialises threads.
    return QDateTime::fromMSecsSinceEpoch(qint64(date) * 1000, Qt::UTC).toString(QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

} // namespace Varnel
