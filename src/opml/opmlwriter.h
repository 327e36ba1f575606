#ifndef VARNEL_OPML_OPMLWRITER_H
#define VARNEL_OPML_OPMLWRITER_H

#include "subscriptionlist.h"

#include "../core/export.h"

#include <QByteArray>

namespace Varnel {

/**
 * Writes @p list as OPML 2.0, UTF-8: the head elements in their order, each outline's
 * known attributes first and then the others in their order. The same list gives the
 * same bytes; readOpml() of them gives @p list again.
 */
VARNEL_EXPORT QByteArray writeOpml(const SubscriptionList &list);

} // namespace Varnel

#endif // VARNEL_OPML_OPMLWRITER_H
