/*
 * Pairs a resource with a strong handle on its model, turning a null pointer into a null resource
 * so that later calls can dereference m_resource unchecked.
 */
#include "resourcewrapper.h"

namespace Varnel {
namespace RDF {

ResourceWrapper::ResourceWrapper()
    : m_resource(new Resource)
{
}

// Relies on m_resource being declared before m_model: the model is read from the resource after
// the null pointer has been replaced.
ResourceWrapper::ResourceWrapper(ResourcePtr resource)
    : m_resource(resource ? resource : ResourcePtr(new Resource))
    , m_model(m_resource->model())
{
}

ResourceWrapper::ResourceWrapper(const ResourceWrapper &other) = default;
ResourceWrapper::~ResourceWrapper() = default;
ResourceWrapper &ResourceWrapper::operator=(const ResourceWrapper &other) = default;

ResourcePtr ResourceWrapper::resource() const
{
    return m_resource;
}

bool ResourceWrapper::isNull() const
{
    return m_resource->isNull();
}

} // namespace RDF
} // namespace Varnel
