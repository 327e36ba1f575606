#ifndef VARNEL_CORE_DUMPHELPERS_P_H
#define VARNEL_CORE_DUMPHELPERS_P_H

// Internal: shared pieces of the text dumps of the abstract model and the format classes.

#include <QString>

namespace Varnel {
namespace impl {

/** "# <name> begin " or "# <name> end " padded with '#' to 35 characters, plus a line feed. */
inline QString banner(const char *name, bool begin)
{
    QString line = QLatin1String("# ") + QLatin1String(name) + (begin ? QLatin1String(" begin ") : QLatin1String(" end "));
    if (line.size() < 35)
        line += QString(35 - line.size(), QLatin1Char('#'));
    line += QLatin1Char('\n');
    return line;
}

/** "### <name>: " and 19 '#', plus a line feed: where a format class's dump begins. */
inline QString dumpBegin(const char *className)
{
    return QLatin1String("### ") + QLatin1String(className) + QLatin1String(": ###################\n");
}

/** "### <name> end " and 16 '#', plus a line feed: where a format class's dump ends. */
inline QString dumpEnd(const char *className)
{
    return QLatin1String("### ") + QLatin1String(className) + QLatin1String(" end ################\n");
}

/** Appends "label#value#\n" when @p value is not empty. */
inline void appendField(QString &out, const char *label, const QString &value)
{
    if (value.isEmpty())
        return;
    out += QLatin1String(label);
    out += value;
    out += QLatin1String("#\n");
}

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_DUMPHELPERS_P_H
