#ifndef VARNEL_RDF_DUBLINCOREVOCAB_P_H
#define VARNEL_RDF_DUBLINCOREVOCAB_P_H

// Internal: not installed; exported only for the library's own tests.

#include "../core/autotestexport_p.h"
#include "property.h"
#include "resource.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The Dublin Core element set 1.1 (dc:). One instance per process, made on the first
 * self() and deleted when the application object is destroyed; its terms belong to no
 * model.
 */
class VARNEL_AUTOTEST_EXPORT DublinCoreVocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static DublinCoreVocab *self();

    ~DublinCoreVocab();
    DublinCoreVocab(const DublinCoreVocab &) = delete;
    DublinCoreVocab &operator=(const DublinCoreVocab &) = delete;

    /** dc:contributor. */
    const PropertyPtr &contributor() const;

    /** dc:coverage. */
    const PropertyPtr &coverage() const;

    /** dc:creator. */
    const PropertyPtr &creator() const;

    /** dc:date. */
    const PropertyPtr &date() const;

    /** dc:description. */
    const PropertyPtr &description() const;

    /** dc:format. */
    const PropertyPtr &format() const;

    /** dc:identifier. */
    const PropertyPtr &identifier() const;

    /** dc:language. */
    const PropertyPtr &language() const;

    /** dc:publisher. */
    const PropertyPtr &publisher() const;

    /** dc:relation. */
    const PropertyPtr &relation() const;

    /** dc:rights. */
    const PropertyPtr &rights() const;

    /** dc:source. */
    const PropertyPtr &source() const;

    /** dc:subject. */
    const PropertyPtr &subject() const;

    /** dc:title. */
    const PropertyPtr &title() const;

    /** dc:type. */
    const PropertyPtr &type() const;

private:
    DublinCoreVocab();

    class DublinCoreVocabPrivate;
    DublinCoreVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_DUBLINCOREVOCAB_P_H
