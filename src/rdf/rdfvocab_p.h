#ifndef VARNEL_RDF_RDFVOCAB_P_H
#define VARNEL_RDF_RDFVOCAB_P_H

// Internal: not installed; exported only for the library's own tests.

#include "../core/autotestexport_p.h"
#include "property.h"
#include "resource.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The RDF syntax terms the model and the parser compare nodes with. One instance per
 * process, made on the first self() and deleted when the application object is destroyed;
 * its terms belong to no model.
 */
class VARNEL_AUTOTEST_EXPORT RDFVocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static RDFVocab *self();

    ~RDFVocab();
    RDFVocab(const RDFVocab &) = delete;
    RDFVocab &operator=(const RDFVocab &) = delete;

    /** The namespace URI. */
    QString namespaceURI() const;

    /** the rdf:Seq class. */
    ResourcePtr seq() const;

    /** rdf:type. */
    PropertyPtr type() const;

    /** rdf:li. */
    PropertyPtr li() const;

private:
    RDFVocab();

    class RDFVocabPrivate;
    RDFVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RDFVOCAB_P_H
