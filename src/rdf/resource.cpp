/*
 * Implements a graph node as a thin handle on a shared record, where a missing record means a null
 * resource. Property queries go through the record's weak model reference: each call takes a
 * strong one, passes this resource to the model and returns its answer. Unless setModel() has
 * named a model that still exists, the queries give empty results.
 */
#include "resource.h"

#include "model.h"
#include "model_p.h"
#include "nodevisitor.h"
#include "resource_p.h"
#include "statement.h"

namespace Varnel {
namespace RDF {

Resource::Resource() = default;

Resource::Resource(const QString &uri)
    : d(QSharedPointer<ResourcePrivate>::create(uri))
{
}

Resource::Resource(const Resource &other) = default;
Resource::~Resource() = default;

Resource &Resource::operator=(const Resource &other)
{
    d = other.d;
    return *this;
}

bool Resource::operator==(const Resource &other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    // Ids decide as soon as one side is anonymous: an anonymous resource with id 7 differs from a
    // named one with id 9, whatever their URIs. Two named resources with ids 3 and 5 but the same
    // URI are equal.
    if (d->anon || other.d->anon)
        return d->id == other.d->id;
    return d->uri == other.d->uri;
}

bool Resource::operator!=(const Resource &other) const
{
    return !operator==(other);
}

void Resource::accept(NodeVisitor *visitor, NodePtr self)
{
    if (!visitor->visitResource(self.staticCast<Resource>()))
        Node::accept(visitor, self);
}

Resource *Resource::clone() const
{
    return new Resource(*this);
}

bool Resource::isNull() const
{
    return !d;
}

bool Resource::isResource() const
{
    return true;
}

bool Resource::isProperty() const
{
    return false;
}

bool Resource::isLiteral() const
{
    return false;
}

bool Resource::isSequence() const
{
    return false;
}

bool Resource::isAnon() const
{
    return d && d->anon;
}

unsigned int Resource::id() const
{
    return d ? d->id : 0;
}

QString Resource::text() const
{
    return QString();
}

void Resource::setModel(const Model &model)
{
    if (d) {
        d->model = model.d;
        // Written together with the weak reference so that both name the same model; a model
        // without a record gives 0, meaning none.
        d->ownerSerial = model.d ? model.d->serial : 0;
    }
}

void Resource::setId(unsigned int id)
{
    if (d)
        d->id = id;
}

Model Resource::model() const
{
    if (d) {
        if (const QSharedPointer<Model::ModelPrivate> m = d->model.toStrongRef())
            return Model(m);
    }
    // This model is not stored in the record, so statements added to it are not found through this
    // resource.
    return Model();
}

bool Resource::hasProperty(PropertyPtr property) const
{
    if (!d)
        return false;
    // The strong reference keeps the model alive until the lookup returns. It is null when the
    // model is gone, and the && then skips the call.
    const QSharedPointer<Model::ModelPrivate> m = d->model.toStrongRef();
    return m && m->resourceHasProperty(this, property);
}

StatementPtr Resource::property(PropertyPtr property) const
{
    if (d) {
        if (const QSharedPointer<Model::ModelPrivate> m = d->model.toStrongRef())
            return m->resourceProperty(this, property);
    }
    // A null statement object, not a null pointer, so callers can use the result without checking
    // the pointer.
    return StatementPtr(new Statement);
}

QList<StatementPtr> Resource::properties(PropertyPtr property) const
{
    if (d) {
        if (const QSharedPointer<Model::ModelPrivate> m = d->model.toStrongRef())
            return m->resourceProperties(this, property);
    }
    return QList<StatementPtr>();
}

QString Resource::uri() const
{
    return d ? d->uri : QString();
}

} // namespace RDF
} // namespace Varnel
