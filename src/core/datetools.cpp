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

} // namespace

uint parseISODate(const QString &str)
{
    return toEpoch(QDateTime::fromString(str, Qt::ISODate));
}

uint parseRFCDate(const QString &str)
{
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
