/*
 * Specialises Resource for predicates. It adds no state of its own, so copies and clones share the
 * base record, and accept() tries visitProperty() before falling back to visitResource() and then
 * visitNode().
 */
#include "property.h"

#include "nodevisitor.h"

namespace Varnel {
namespace RDF {

Property::Property() = default;

Property::Property(const QString &uri)
    : Resource(uri)
{
}

Property::Property(const Property &other) = default;
Property::~Property() = default;
Property &Property::operator=(const Property &other) = default;

void Property::accept(NodeVisitor *visitor, NodePtr self)
{
    // The cast is unchecked, so self must point to a Property.
    if (!visitor->visitProperty(self.staticCast<Property>()))
        Resource::accept(visitor, self);
}

Property *Property::clone() const
{
    return new Property(*this);
}

bool Property::isProperty() const
{
    return true;
}

} // namespace RDF
} // namespace Varnel
