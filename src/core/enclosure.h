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
 * enclosure element, an Atom link whose rel is "enclosure", a media:content element of
 * either, or a JSON Feed attachment. RSS 1.0 items have none.
 */
class VARNEL_EXPORT Enclosure
{
public:
    virtual ~Enclosure();

    /** True for an absent enclosure (for a JSON Feed attachment: an empty object). */
    virtual bool isNull() const = 0;

    /**
     * The file's URL; empty when not set. RSS 2: url; Atom: href, resolved against
     * xml:base; media:content: url; JSON Feed: url.
     */
    virtual QString url() const = 0;

    /**
     * A title; empty when not set. Atom: the link's title; JSON Feed: title; RSS 2 and
     * media:content: always empty.
     */
    virtual QString title() const = 0;

    /**
     * The MIME type; empty when not set. RSS 2, Atom and media:content: type; JSON Feed:
     * mime_type.
     */
    virtual QString type() const = 0;

    /**
     * The size in bytes; 0 when not set or not a number that fits. RSS 2 and Atom:
     * length; media:content: fileSize; JSON Feed: size_in_bytes.
     */
    virtual int length() const = 0;

    /**
     * The play time in whole seconds; 0 when not set or unreadable. RSS 2: the item's
     * itunes:duration (seconds, m:s or h:m:s), so all enclosures of one item share it;
     * media:content: duration, in RSS 2 then the item's itunes:duration; JSON Feed:
     * duration_in_seconds; Atom links: always 0.
     */
    virtual uint duration() const = 0;

    /** A text dump of the enclosure, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ENCLOSURE_H
