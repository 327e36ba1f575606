#ifndef VARNEL_RDF_RSSVOCAB_P_H
#define VARNEL_RDF_RSSVOCAB_P_H

// Internal: not installed; exported only for the library's own tests.

#include "../core/autotestexport_p.h"
#include "property.h"
#include "resource.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The RSS 1.0 classes and properties. One instance per process, made on the first self()
 * and deleted when the application object is destroyed; its terms belong to no model.
 */
class VARNEL_AUTOTEST_EXPORT RSSVocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static RSSVocab *self();

    ~RSSVocab();
    RSSVocab(const RSSVocab &) = delete;
    RSSVocab &operator=(const RSSVocab &) = delete;

    /** The RSS 1.0 title property. */
    PropertyPtr title() const;

    /** The RSS 1.0 link property. */
    PropertyPtr link() const;

    /** The RSS 1.0 description property. */
    PropertyPtr description() const;

    /** The RSS 1.0 name property. */
    PropertyPtr name() const;

    /** The RSS 1.0 url property. */
    PropertyPtr url() const;

    /** The RSS 1.0 image property. */
    PropertyPtr image() const;

    /** The RSS 1.0 textinput property. */
    PropertyPtr textinput() const;

    /** The RSS 1.0 items property. */
    PropertyPtr items() const;

    /** The RSS 1.0 channel class. */
    ResourcePtr channel() const;

    /** The RSS 1.0 item class. */
    ResourcePtr item() const;

private:
    RSSVocab();

    class RSSVocabPrivate;
    RSSVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RSSVOCAB_P_H
