#ifndef VARNEL_CORE_ENCLOSURE_H
#define VARNEL_CORE_ENCLOSURE_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Enclosure;

/** Shared pointer to an enclosure; never null when handed out by the library. */
typedef QSharedPointer<Enclosure> EnclosurePtr;

/** A media file attached to an item (a podcast episode, for instance). */
class VARNEL_EXPORT Enclosure
{
public:
    virtual ~Enclosure();

    /** True for an absent enclosure. */
    virtual bool isNull() const = 0;

    /** The file's URL; empty when not set. */
    virtual QString url() const = 0;

    /** A title (Atom link title); empty when not set. */
    virtual QString title() const = 0;

    /** The MIME type; empty when not set. */
    virtual QString type() const = 0;

    /** The size in bytes; 0 when not set. */
    virtual int length() const = 0;

    /** The play time in seconds (RSS 2: itunes:duration); 0 when not set. */
    virtual uint duration() const = 0;

    /** A text dump of the enclosure, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ENCLOSURE_H
