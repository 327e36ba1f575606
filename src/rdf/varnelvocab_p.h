#ifndef VARNEL_RDF_VARNELVOCAB_P_H
#define VARNEL_RDF_VARNELVOCAB_P_H

// Internal: not installed; exported only for the library's own tests.

#include "../core/autotestexport_p.h"
#include "property.h"
#include "resource.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The RSS 1.0 update-schedule module (sy:). One instance per process, made on the first
 * self() and deleted when the application object is destroyed; its terms belong to no
 * model.
 */
class VARNEL_AUTOTEST_EXPORT VarnelVocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static VarnelVocab *self();

    ~VarnelVocab();
    VarnelVocab(const VarnelVocab &) = delete;
    VarnelVocab &operator=(const VarnelVocab &) = delete;

    /** sy:updatePeriod. */
    PropertyPtr updatePeriod() const;

    /** sy:updateFrequency. */
    PropertyPtr updateFrequency() const;

    /** sy:updateBase. */
    PropertyPtr updateBase() const;

private:
    VarnelVocab();

    class VarnelVocabPrivate;
    VarnelVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_VARNELVOCAB_P_H
