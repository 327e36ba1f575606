#ifndef VARNEL_RDF_RESOURCEWRAPPER_H
#define VARNEL_RDF_RESOURCEWRAPPER_H

#include "model.h"
#include "resource.h"
#include "../core/export.h"

#include <QSharedPointer>

namespace Varnel {
namespace RDF {

/**
 * The value base of the RSS 1.0 document classes: one resource together with a strong
 * handle on its model, which keeps the graph alive as long as any wrapper copy exists.
 * Copies share the resource.
 */
class VARNEL_EXPORT ResourceWrapper
{
public:
    /** A null wrapper: a null resource and a new, empty model. */
    ResourceWrapper();

    /** Wraps @p resource (a null pointer counts as a null resource) and holds its model. */
    explicit ResourceWrapper(ResourcePtr resource);

    /** Shares the other wrapper's resource and model. */
    ResourceWrapper(const ResourceWrapper &other);
    virtual ~ResourceWrapper();
    /** Shares the other wrapper's resource and model. */
    ResourceWrapper &operator=(const ResourceWrapper &other);

    /** The wrapped resource; never a null pointer, but possibly a null resource. */
    ResourcePtr resource() const;

    /** True when the wrapped resource is null. */
    bool isNull() const;

private:
    // Neither changes after construction, so copies hold them directly and share what
    // they point to; a separate record would cost an allocation per wrapper, and every
    // item and module view of a feed is one.
    ResourcePtr m_resource;
    // The nodes refer to their model only weakly; this handle is what keeps it alive.
    Model m_model;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RESOURCEWRAPPER_H
