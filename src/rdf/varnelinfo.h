#ifndef VARNEL_RDF_VARNELINFO_H
#define VARNEL_RDF_VARNELINFO_H

#include "resourcewrapper.h"
#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The update schedule of a channel (the RSS 1.0 syndication module, sy:): how often the
 * feed is updated, counted from a base date. Copies share the resource.
 */
class VARNEL_EXPORT VarnelInfo : public ResourceWrapper
{
public:
    /** The period that updateFrequency() counts updates in. */
    enum Period {
        Hourly = 0,
        Daily = 1,
        Weekly = 2,
        Monthly = 3,
        Yearly = 4
    };

    /** The update schedule of @p resource. */
    explicit VarnelInfo(ResourcePtr resource);

    /**
     * sy:updatePeriod: exactly "hourly", "weekly", "monthly" or "yearly" give that period;
     * anything else, including a missing value, gives Daily.
     */
    Period updatePeriod() const;

    /**
     * sy:updateFrequency, the number of updates per period: 1 when missing, empty or not a
     * decimal integer; zero and negative numbers are returned as written.
     */
    int updateFrequency() const;

    /** sy:updateBase as seconds since the epoch (UTC); 0 when absent or not parseable. */
    uint updateBase() const;

    /** The schedule as "vnl:" lines (the period only when not Daily); no banner. */
    QString debugInfo() const;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_VARNELINFO_H
