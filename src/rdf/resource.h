#ifndef VARNEL_RDF_RESOURCE_H
#define VARNEL_RDF_RESOURCE_H

#include "model.h"
#include "node.h"
#include "statement.h"
#include "../core/export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Varnel {
namespace RDF {

/**
 * A resource of the graph, named by a URI or anonymous (a blank node with a generated
 * URI). A resource answers questions about its properties by asking the model it belongs
 * to, which it refers to only weakly.
 */
class VARNEL_EXPORT Resource : public Node
{
public:
    /** A null resource: null URI, id 0, no model. */
    Resource();

    /**
     * A resource for @p uri, stored unchanged, with a fresh node id. A null @p uri makes an
     * anonymous resource whose URI is a new braced UUID; an empty one a named resource.
     */
    explicit Resource(const QString &uri);

    /** Shares the other resource's record. */
    Resource(const Resource &other);
    ~Resource() override;

    /** Shares the other resource's record. */
    Resource &operator=(const Resource &other);

    /**
     * Graph identity: a null resource equals only a null resource; when either side is
     * anonymous the ids are compared, otherwise the URIs (exactly). Models are not compared.
     */
    bool operator==(const Resource &other) const;

    /** The negation of operator==. */
    bool operator!=(const Resource &other) const;

    /** Calls visitor->visitResource(); when that returns false, visitor->visitNode(). */
    void accept(NodeVisitor *visitor, NodePtr self) override;

    /** A new resource sharing this one's record. */
    Resource *clone() const override;

    /** True for a default-constructed resource. */
    bool isNull() const override;
    /** Always true. */
    bool isResource() const override;
    /** False; true in Property. */
    bool isProperty() const override;
    /** Always false. */
    bool isLiteral() const override;
    /** False; true in Sequence. */
    bool isSequence() const override;
    /** True when created without a URI. */
    bool isAnon() const override;
    /** The node id; 0 for a null resource. */
    unsigned int id() const override;
    /** Always a null string. */
    QString text() const override;
    /** Refers (weakly) to @p model from now on; no effect on a null resource. */
    void setModel(const Model &model) override;
    /** Changes the id of this resource and of all handles sharing its record; nothing on a null resource. */
    void setId(unsigned int id) override;

    /**
     * The model the resource belongs to; a new, empty model when the resource is null,
     * belongs to none, or its model no longer exists.
     */
    virtual Model model() const;

    /** True when the model has a statement with this subject and @p property; false without a model. */
    virtual bool hasProperty(PropertyPtr property) const;

    /**
     * The first statement, in the order added, with this subject and @p property; a null
     * statement when there is none or the model no longer exists.
     */
    virtual StatementPtr property(PropertyPtr property) const;

    /** All statements with this subject and @p property, in the order added; empty when none. */
    virtual QList<StatementPtr> properties(PropertyPtr property) const;

    /** The URI (the generated one for an anonymous resource); a null string for a null resource. */
    virtual QString uri() const;

private:
    friend class Model::ModelPrivate;
    class ResourcePrivate;
    QSharedPointer<ResourcePrivate> d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_RESOURCE_H
