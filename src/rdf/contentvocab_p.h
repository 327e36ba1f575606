#ifndef VARNEL_RDF_CONTENTVOCAB_P_H
#define VARNEL_RDF_CONTENTVOCAB_P_H

// Internal: not installed; exported only for the library's own tests.

#include "../core/autotestexport_p.h"
#include "property.h"
#include "resource.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The RSS 1.0 content module (content:). One instance per process, made on the first
 * self() and deleted when the application object is destroyed; its terms belong to no
 * model.
 */
class VARNEL_AUTOTEST_EXPORT ContentVocab
{
public:
    /** The instance, created on first use; not synchronised. */
    static ContentVocab *self();

    ~ContentVocab();
    ContentVocab(const ContentVocab &) = delete;
    ContentVocab &operator=(const ContentVocab &) = delete;

    /** content:encoded. */
    PropertyPtr encoded() const;

private:
    ContentVocab();

    class ContentVocabPrivate;
    ContentVocabPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_CONTENTVOCAB_P_H
