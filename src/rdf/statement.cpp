/*
 * Implements a triple as three node ids plus a weak model reference. The constructor reads the ids
 * out of the nodes and lets the nodes go; the accessors lock the model and ask it for the node
 * again, falling back to a fresh null node when the lock fails.
 */
#include "statement.h"

#include "literal.h"
#include "model_p.h"
#include "property.h"
#include "resource.h"

namespace Varnel {
namespace RDF {

Statement::Statement() = default;

Statement::Statement(ResourcePtr subject, PropertyPtr predicate, NodePtr object)
{
    // The model comes from the subject alone, so the predicate and object ids are looked up there
    // too. A null subject leaves id 0 and no model, which makes the statement null whatever the
    // other two are.
    if (subject) {
        m_subjectID = subject->id();
        m_model = subject->model().d;
    }
    if (predicate)
        m_predicateID = predicate->id();
    if (object)
        m_objectID = object->id();
}

Statement::Statement(const Statement &other) = default;
Statement::~Statement() = default;
Statement &Statement::operator=(const Statement &other) = default;

bool Statement::operator==(const Statement &other) const
{
    // The model is not compared: ids 3, 5, 7 in two different models count as equal.
    return m_subjectID == other.m_subjectID && m_predicateID == other.m_predicateID
        && m_objectID == other.m_objectID;
}

bool Statement::isNull() const
{
    return m_subjectID == 0;
}

ResourcePtr Statement::subject() const
{
    // The strong reference keeps the model alive until the lookup has returned.
    if (const QSharedPointer<Model::ModelPrivate> m = m_model.toStrongRef())
        return m->resourceByID(m_subjectID);
    return ResourcePtr(new Resource);
}

PropertyPtr Statement::predicate() const
{
    if (const QSharedPointer<Model::ModelPrivate> m = m_model.toStrongRef())
        return m->propertyByID(m_predicateID);
    return PropertyPtr(new Property);
}

NodePtr Statement::object() const
{
    if (const QSharedPointer<Model::ModelPrivate> m = m_model.toStrongRef())
        return m->nodeByID(m_objectID);
    return NodePtr(new Literal);
}

ResourcePtr Statement::asResource() const
{
    if (!isNull()) {
        if (const QSharedPointer<Model::ModelPrivate> m = m_model.toStrongRef()) {
            // Literals and unknown ids fail this test and get the null resource below.
            if (m->resourceNode(m_objectID))
                return m->resourceByID(m_objectID);
        }
    }
    return ResourcePtr(new Resource);
}

QString Statement::asString() const
{
    if (isNull())
        return QString();
    // Without a node for the id the model answers with its null literal, whose text is a
    // null string as well.
    if (const QSharedPointer<Model::ModelPrivate> m = m_model.toStrongRef())
        return m->textOf(m_objectID);
    return QString();
}

} // namespace RDF
} // namespace Varnel
