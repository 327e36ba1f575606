#ifndef VARNEL_CORE_ENCLOSURE_H
#define VARNEL_CORE_ENCLOSURE_H

#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class Enclosure;

/** Shared pointer to an enclosure; never null when handed out by the library. */
typedef QSharedPointer<Enclosure> EnclosurePtr;

/**
 * A media file attached to an item (a podcast episode, for instance): an RSS 2
 * enclosure element or an Atom link whose rel is "enclosure". RSS 1.0 items have none.
 */
class VARNEL_EXPORT Enclosure
{
public:
    virtual ~Enclosure();

    /** True for an absent enclosure. */
    virtual bool isNull() const = 0;

    /** The file's URL; empty when not set. RSS 2: url; Atom: href, resolved against xml:base. */
    virtual QString url() const = 0;

    /** A title; empty when not set. Atom: the link's title; RSS 2: always empty. */
    virtual QString title() const = 0;

    /** The MIME type; empty when not set. RSS 2 and Atom: type. */
    virtual QString type() const = 0;

    /** The size in bytes; 0 when not set or not a number. RSS 2 and Atom: length. */
    virtual int length() const = 0;

    /**
     * The play time in seconds; 0 when not set or unreadable. RSS 2: the item's
     * itunes:duration (seconds, m:s or h:m:s), so all enclosures of one item share it;
     * Atom: always 0.
     */
    virtual uint duration() const = 0;

    /** A text dump of the enclosure, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ENCLOSURE_H
