/*
 * Builds an enclosure's text dump from the virtual accessors, so one implementation serves every
 * subclass that does not override it; empty strings and zero numbers leave no line.
 */
#include "enclosure.h"

#include "dumphelpers_p.h"

namespace Varnel {

Enclosure::~Enclosure() = default;

QString Enclosure::debugInfo() const
{
    QString info = impl::banner("Enclosure", true);
    impl::appendField(info, "url: #", url());
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "type: #", type());
    const int len = length();
    if (len != 0)
        info += QLatin1String("length: #") + QString::number(len) + QLatin1String("#\n");
    const uint dur = duration();
    if (dur != 0) {
        const uint hours = dur / 3600;
        const uint minutes = (dur % 3600) / 60;
        const uint seconds = (dur % 3600) % 60;
        // The parts are not zero-padded: 3725 seconds gives "duration: #3725 (1:2:5)#".
        info += QStringLiteral("duration: #%1 (%2:%3:%4)#\n").arg(dur).arg(hours).arg(minutes).arg(seconds);
    }
    info += impl::banner("Enclosure", false);
    return info;
}

} // namespace Varnel
