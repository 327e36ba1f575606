#ifndef VARNEL_RDF_RSS09VOCAB_H
#define VARNEL_RDF_RSS09VOCAB_H

#include "property.h"
#include "resource.h"
#include "../core/export.h"

#include <QString>
#include <QStringList>

namespace Varnel {
namespace RDF {

/**
 * The RSS 0.9 classes and properties, which the parser rewrites into their RSS 1.0
 * counterparts. One instance per process, made on the first self() and deleted when the
 * application object is destroyed; its terms belong to no model.
 */
class VARNEL_EXPORT RSS09Vocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static RSS09Vocab *self();

    /** Builds a set of terms of its own; self() is the shared one. */
    RSS09Vocab();
    ~RSS09Vocab();
    RSS09Vocab(const RSS09Vocab &) = delete;
    RSS09Vocab &operator=(const RSS09Vocab &) = delete;

    /** The namespace URI. */
    const QString &namespaceURI() const;

    /** The RSS 0.9 title property. */
    PropertyPtr title() const;

    /** The RSS 0.9 description property. */
    PropertyPtr description() const;

    /** The RSS 0.9 link property. */
    PropertyPtr link() const;

    /** The RSS 0.9 name property. */
    PropertyPtr name() const;

    /** The RSS 0.9 url property. */
    PropertyPtr url() const;

    /** The RSS 0.9 image property. */
    PropertyPtr image() const;

    /** The RSS 0.9 textinput property. */
    PropertyPtr textinput() const;

    /** The RSS 0.9 item class. */
    ResourcePtr item() const;

    /** The RSS 0.9 channel class. */
    ResourcePtr channel() const;

    /** The URIs of the item and channel classes, in this order. */
    QStringList classes() const;

    /** The URIs of title, link, description, name, url, image and textinput, in this order. */
    QStringList properties() const;

private:
    class RSS09VocabPrivate;
    RSS09VocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RSS09VOCAB_H
