#ifndef VARNEL_CORE_FEED_H
#define VARNEL_CORE_FEED_H

#include "category.h"
#include "global.h"
#include "image.h"
#include "item.h"
#include "person.h"
#include "specificdocument.h"
#include "varnel_export.h"

#include <QDomElement>
#include <QList>
#include <QMultiMap>
#include <QSharedPointer>
#include <QString>

namespace Varnel {

/**
 * A parsed feed in format-neutral form. Accessors compute their values from the
 * document on each call and never return null pointers.
 */
class VARNEL_EXPORT Feed
{
public:
    virtual ~Feed();

    /** The format's own document; reach it with a DocumentVisitor. */
    virtual SpecificDocumentPtr specificDocument() const = 0;

    /** The items in document order; new objects on each call. Empty when none. */
    virtual QList<ItemPtr> items() const = 0;

    /** The feed's categories; empty when none. */
    virtual QList<CategoryPtr> categories() const = 0;

    /** The feed's title; empty when not set. */
    virtual QString title() const = 0;

    /** The feed's web site; empty when not set. */
    virtual QString link() const = 0;

    /** The feed's description as HTML; empty when not set. */
    virtual QString description() const = 0;

    /** The feed's image (logo); an image whose isNull() is true when not set. */
    virtual ImagePtr image() const = 0;

    /** The feed's icon (Atom only); an image whose isNull() is true when not set. */
    virtual ImagePtr icon() const = 0;

    /** The feed's authors; empty when not set. */
    virtual QList<PersonPtr> authors() const = 0;

    /** The feed's language; empty when not set. */
    virtual QString language() const = 0;

    /** The copyright statement; empty when not set. */
    virtual QString copyright() const = 0;

    /**
     * Elements the format classes do not interpret, keyed by namespace URI immediately
     * followed by local name; empty when there are none.
     */
    virtual QMultiMap<QString, QDomElement> additionalProperties() const = 0;

    /** A text dump of the feed and everything in it, for diagnostics. */
    virtual QString debugInfo() const;
};

} // namespace Varnel

#endif // VARNEL_CORE_FEED_H
