#ifndef VARNEL_RSS2_CLOUD_H
#define VARNEL_RSS2_CLOUD_H

#include "../core/elementwrapper.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace RSS2 {

/**
 * The channel's cloud element: where to register for update notifications
 * (rssCloud). Copies share the element.
 */
class VARNEL_EXPORT Cloud : public ElementWrapper
{
public:
    /** Wraps a cloud element; a null element makes a null cloud. */
    explicit Cloud(const QDomElement &element);

    /** The domain attribute (host of the cloud service); a null string when absent. */
    QString domain() const;

    /** The port attribute; -1 when absent or not a 32-bit integer. */
    int port() const;

    /** The path attribute; a null string when absent. */
    QString path() const;

    /** The registerProcedure attribute; a null string when absent. */
    QString registerProcedure() const;

    /** The protocol attribute (xml-rpc, soap, http-post); a null string when absent. */
    QString protocol() const;

    /** A text dump of the cloud, for diagnostics. */
    QString debugInfo() const;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_CLOUD_H
