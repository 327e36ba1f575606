#ifndef VARNEL_RDF_NODEVISITOR_H
#define VARNEL_RDF_NODEVISITOR_H

#include "node.h"
#include "../core/export.h"

namespace Varnel {
namespace RDF {

/**
 * Typed access to graph nodes. A kind-specific operation that returns false hands the
 * node on to the more general one: property and sequence to resource, resource and
 * literal to node. All defaults do nothing and return false.
 */
class VARNEL_EXPORT NodeVisitor
{
public:
    /** Pure, so that only subclasses are made; it still has a body. */
    virtual ~NodeVisitor() = 0;

    /** Calls node->accept(this, node); nothing for a null pointer. */
    virtual void visit(NodePtr node);

    /** Called for literals; false by default. */
    virtual bool visitLiteral(LiteralPtr literal);

    /** The last stop of every node; false by default. */
    virtual bool visitNode(NodePtr node);

    /** Called for properties; false by default. */
    virtual bool visitProperty(PropertyPtr property);

    /** Called for resources, and for properties and sequences not handled above; false by default. */
    virtual bool visitResource(ResourcePtr resource);

    /** Called for sequences; false by default. */
    virtual bool visitSequence(SequencePtr sequence);
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_NODEVISITOR_H
