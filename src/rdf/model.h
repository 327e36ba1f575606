#ifndef VARNEL_RDF_MODEL_H
#define VARNEL_RDF_MODEL_H

#include "node.h"
#include "../core/export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Varnel {
namespace RDF {

/**
 * An RDF graph: it creates nodes (one per URI and kind), stores statements and answers
 * lookups by hash. Copies share one graph, which lives as long as any handle does; nodes
 * and statements refer to it only weakly.
 * The graph is not synchronised: a model and its nodes belong to one thread at a time.
 */
class VARNEL_EXPORT Model
{
public:
    /** A new, empty graph. */
    Model();

    /** Shares the other handle's graph. */
    Model(const Model &other);
    virtual ~Model();
    /** Shares the other handle's graph. */
    Model &operator=(const Model &other);

    /**
     * The resource of this model for @p uri, created when there is none; a null @p uri
     * always creates a new anonymous resource.
     */
    virtual ResourcePtr createResource(const QString &uri = QString());

    /**
     * The property of this model for @p uri, created when there is none (always for a null
     * @p uri). A new property takes the id of a resource with the same URI and replaces it
     * in the URI table.
     */
    virtual PropertyPtr createProperty(const QString &uri);

    /** The sequence for @p uri, created when there is none (always for a null @p uri); like createProperty() otherwise. */
    virtual SequencePtr createSequence(const QString &uri = QString());

    /** A new literal for @p text; literals are never shared. */
    virtual LiteralPtr createLiteral(const QString &text);

    /**
     * Adds the statement and returns it; an equal statement (same three ids) already in the
     * model is returned instead. Nodes of no or another model are adopted: the model keeps
     * a clone, which shares the node's record, so the node then belongs to this model.
     */
    virtual StatementPtr addStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object);

    /** Removes the statement on the three nodes' ids, if any; nodes stay in the model. */
    virtual void removeStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object);

    /** Removes the statement on @p statement's subject, predicate and object, if any. */
    virtual void removeStatement(StatementPtr statement);

    /** True when the model holds no statement. */
    virtual bool isEmpty() const;

    /** The subjects of all rdf:type statements whose object equals @p type, in no defined order. */
    virtual QList<ResourcePtr> resourcesWithType(ResourcePtr type) const;

    /** All statements, in no defined order. */
    virtual QList<StatementPtr> statements() const;

    /** The node with @p id; a null literal when there is none. */
    virtual NodePtr nodeByID(unsigned int id) const;

    /** The resource with @p id; a null resource when there is none or the node is no resource. */
    virtual ResourcePtr resourceByID(unsigned int id) const;

    /** The property with @p id; a null property when there is none or the node is no property. */
    virtual PropertyPtr propertyByID(unsigned int id) const;

    /** The literal with @p id; a null literal when there is none or the node is no literal. */
    virtual LiteralPtr literalByID(unsigned int id) const;

    /**
     * True when @p resource is in the model and is the subject of a statement whose
     * predicate equals @p property.
     */
    virtual bool resourceHasProperty(const Resource *resource, PropertyPtr property) const;

    /**
     * The first statement, in the order added, with @p resource's URI as subject and a
     * predicate equal to @p property; the null statement when there is none.
     */
    virtual StatementPtr resourceProperty(const Resource *resource, PropertyPtr property) const;

    /** All such statements, in the order added; empty when none. */
    virtual QList<StatementPtr> resourceProperties(const Resource *resource, PropertyPtr property) const;

    /**
     * One line per statement: "<subject> <predicate> " followed by "\"text\"" for a literal
     * object or "<uri>" for a resource; empty for an empty model.
     */
    virtual QString debugInfo() const;

    /** Internal record of the graph. */
    class ModelPrivate;

private:
    friend class Resource;
    friend class Statement;
    explicit Model(const QSharedPointer<ModelPrivate> &dd);

    QSharedPointer<ModelPrivate> d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_MODEL_H
