#include "jsonfeedversion_p.h"

#include <QStringView>

namespace Varnel {
namespace impl {

bool isJsonFeedVersion(const QString &version)
{
    QStringView v(version);
    if (v.startsWith(QLatin1String("https://")))
        v = v.mid(8);
    else if (v.startsWith(QLatin1String("http://")))
        v = v.mid(7);
    else
        return false;
    if (v.endsWith(QLatin1Char('/')))
        v.chop(1);
    return v == QLatin1String("jsonfeed.org/version/1") || v == QLatin1String("jsonfeed.org/version/1.1");
}

} // namespace impl
} // namespace Varnel
