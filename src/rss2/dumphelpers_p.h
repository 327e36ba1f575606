#ifndef VARNEL_RSS2_DUMPHELPERS_P_H
#define VARNEL_RSS2_DUMPHELPERS_P_H

// Internal: shared pieces of the RSS 2 format classes' text dumps. Not installed.

#include <QLatin1String>
#include <QString>

namespace Varnel {
namespace RSS2 {
namespace impl {

/** "### <name>: " and 19 '#', plus a line feed. */
inline QString beginBanner(const char *name)
{
    return QLatin1String("### ") + QLatin1String(name) + QLatin1String(": ###################\n");
}

/** "### <name> end " and 16 '#', plus a line feed. */
inline QString endBanner(const char *name)
{
    return QLatin1String("### ") + QLatin1String(name) + QLatin1String(" end ################\n");
}

/**
 * Appends "label" + value + "#\n" unless @p value is a null string. An element that is
 * present but empty still gets its line, which tells it apart from a missing one.
 */
inline void appendField(QString &out, const char *label, const QString &value)
{
    if (value.isNull())
        return;
    out += QLatin1String(label);
    out += value;
    out += QLatin1String("#\n");
}

/** Appends "label" + the number in decimal + "#\n". */
inline void appendNumber(QString &out, const char *label, qint64 value)
{
    out += QLatin1String(label);
    out += QString::number(value);
    out += QLatin1String("#\n");
}

} // namespace impl
} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_DUMPHELPERS_P_H
