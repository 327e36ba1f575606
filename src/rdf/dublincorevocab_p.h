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
    PropertyPtr contributor() const;

    /** dc:coverage. */
    PropertyPtr coverage() const;

    /** dc:creator. */
    PropertyPtr creator() const;

    /** dc:date. */
    PropertyPtr date() const;

    /** dc:description. */
    PropertyPtr description() const;

    /** dc:format. */
    PropertyPtr format() const;

    /** dc:identifier. */
    PropertyPtr identifier() const;

    /** dc:language. */
    PropertyPtr language() const;

    /** dc:publisher. */
    PropertyPtr publisher() const;

    /** dc:relation. */
    PropertyPtr relation() const;

    /** dc:rights. */
    PropertyPtr rights() const;

    /** dc:source. */
    PropertyPtr source() const;

    /** dc:subject. */
    PropertyPtr subject() const;

    /** dc:title. */
    PropertyPtr title() const;

    /** dc:type. */
    PropertyPtr type() const;

private:
    DublinCoreVocab();

    class DublinCoreVocabPrivate;
    DublinCoreVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_DUBLINCOREVOCAB_P_H
