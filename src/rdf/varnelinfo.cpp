/*
 * Turns a channel's update schedule from RDF text into an enum, a count and a time. Each getter
 * fetches its string through impl::stringOf() with a VarnelVocab property, converts it and falls
 * back to a default when the text is of no use. debugInfo() prints the converted values, not the
 * text of the feed.
 */
#include "varnelinfo.h"

#include "helpers_p.h"
#include "varnelvocab_p.h"

#include "../core/datetools.h"

namespace Varnel {
namespace RDF {

namespace {

QString periodName(VarnelInfo::Period period)
{
    switch (period) {
    case VarnelInfo::Hourly:
        return QStringLiteral("hourly");
    case VarnelInfo::Daily:
        return QStringLiteral("daily");
    case VarnelInfo::Weekly:
        return QStringLiteral("weekly");
    case VarnelInfo::Monthly:
        return QStringLiteral("monthly");
    case VarnelInfo::Yearly:
        return QStringLiteral("yearly");
    }
    // Reached only for a value that is none of the enumerators; the word matches the fallback of
    // updatePeriod().
    return QStringLiteral("daily");
}

} // namespace

VarnelInfo::VarnelInfo(ResourcePtr resource)
    : ResourceWrapper(resource)
{
}

VarnelInfo::Period VarnelInfo::updatePeriod() const
{
    // The comparisons below are case-sensitive, so "Hourly" ends up as Daily. "daily" needs no
    // test of its own because it takes the same final return.
    const QString period = impl::stringOf(resource(), VarnelVocab::self()->updatePeriod());
    if (period == QLatin1String("hourly"))
        return Hourly;
    if (period == QLatin1String("weekly"))
        return Weekly;
    if (period == QLatin1String("monthly"))
        return Monthly;
    if (period == QLatin1String("yearly"))
        return Yearly;
    return Daily;
}

int VarnelInfo::updateFrequency() const
{
    const QString frequency = impl::stringOf(resource(), VarnelVocab::self()->updateFrequency());
    if (frequency.isEmpty())
        return 1;
    bool ok = false;
    // Base 10 and the int range decide: "4" gives 4 and "-2" gives -2, while "2.5" and
    // "99999999999" fail to convert and give 1.
    const int value = frequency.toInt(&ok, 10);
    return ok ? value : 1;
}

uint VarnelInfo::updateBase() const
{
    return parseDate(impl::stringOf(resource(), VarnelVocab::self()->updateBase()), ISO8601);
}

QString VarnelInfo::debugInfo() const
{
    QString info;
    const Period period = updatePeriod();
    // An explicit "daily", a missing period and an unknown word all leave this line out, so the
    // dump does not tell them apart.
    if (period != Daily)
        info += QStringLiteral("vnl:updatePeriod: #%1#\n").arg(periodName(period));
    info += QStringLiteral("vnl:updateFrequency: #%1#\n").arg(QString::number(updateFrequency()));
    const QString base = dateTimeToString(updateBase());
    if (!base.isNull())
        info += QStringLiteral("vnl:updateBase: #%1#\n").arg(base);
    return info;
}

} // namespace RDF
} // namespace Varnel
