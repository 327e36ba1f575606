#ifndef VARNEL_RSS2_DUMPHELPERS_P_H
#define VARNEL_RSS2_DUMPHELPERS_P_H

// Internal: shared pieces of the RSS 2 format classes' text dumps. Not installed.

#include "../core/dumphelpers_p.h"

#include <QLatin1String>
#include <QString>

namespace Varnel {
namespace RSS2 {
namespace impl {

using Varnel::impl::dumpBegin;
using Varnel::impl::dumpEnd;

/**
 * Appends "label" + value + "#\n" unless @p value is a null string. An element that is
 * present but empty still gets its line, which tells it apart from a missing one (the
 * core's appendField() skips empty values too).
 */
inline void appendPresentField(QString &out, const char *label, const QString &value)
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
