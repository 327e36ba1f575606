#ifndef VARNEL_RDF_NODE_H
#define VARNEL_RDF_NODE_H

#include "../core/export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {
namespace RDF {

class Literal;
class Model;
class Node;
class NodeVisitor;
class Property;
class Resource;
class Sequence;
class Statement;

/** Shared pointer to any graph node. */
typedef QSharedPointer<Node> NodePtr;
/** Shared pointer to a literal. */
typedef QSharedPointer<Literal> LiteralPtr;
/** Shared pointer to a resource (also a property or sequence, see Node::isResource()). */
typedef QSharedPointer<Resource> ResourcePtr;
/** Shared pointer to a property. */
typedef QSharedPointer<Property> PropertyPtr;
/** Shared pointer to a sequence (rdf:Seq). */
typedef QSharedPointer<Sequence> SequencePtr;
/** Shared pointer to a statement. */
typedef QSharedPointer<Statement> StatementPtr;

/**
 * A node of an RDF graph: a literal or a resource (property, sequence). Nodes are handles:
 * copies and clones share one record, so identity, URI, id and model are shared by all of
 * them. A handle without a record is a null node.
 */
class VARNEL_EXPORT Node
{
public:
    virtual ~Node();

    /**
     * Hands @p self (a pointer to this node) to the visitor operation for this node's
     * kind; when that returns false, to the operation for the next more general kind,
     * down to NodeVisitor::visitNode(), whose result is ignored.
     */
    virtual void accept(NodeVisitor *visitor, NodePtr self);

    /** A new handle sharing this node's record; the caller owns it. */
    virtual Node *clone() const = 0;

    /** True when the handle has no record (a default-constructed literal or resource). */
    virtual bool isNull() const = 0;

    /** True for resources, properties and sequences. */
    virtual bool isResource() const = 0;

    /** True for properties only. */
    virtual bool isProperty() const = 0;

    /** True for literals only. */
    virtual bool isLiteral() const = 0;

    /** True for sequences only. */
    virtual bool isSequence() const = 0;

    /** True for a resource created without a URI (a blank node); false for literals. */
    virtual bool isAnon() const = 0;

    /** The process-wide unique id of the node; 0 for a null node. */
    virtual unsigned int id() const = 0;

    /** A literal's text; a null string for resources and null nodes. */
    virtual QString text() const = 0;

    /** Makes the node (and all handles sharing its record) belong to @p model; no effect on literals and null nodes. */
    virtual void setModel(const Model &model) = 0;

    /** Changes the node's id; no effect on a null node. */
    virtual void setId(unsigned int id) = 0;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_NODE_H
