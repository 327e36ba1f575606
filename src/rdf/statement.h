#ifndef VARNEL_RDF_STATEMENT_H
#define VARNEL_RDF_STATEMENT_H

#include "model.h"
#include "node.h"
#include "../core/export.h"

#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

namespace Varnel {
namespace RDF {

/**
 * A triple (subject, predicate, object). A statement stores only the three node ids and a
 * weak reference to its model, and looks the nodes up in the model on every access; once
 * the model is gone every access yields a null node or a null string.
 */
class VARNEL_EXPORT Statement
{
public:
    /** The null statement: all ids 0, no model. */
    Statement();

    /** A statement of the model @p subject belongs to, on the ids of the three nodes. */
    Statement(ResourcePtr subject, PropertyPtr predicate, NodePtr object);

    /** A statement on the same triple of the same model. */
    Statement(const Statement &other);
    virtual ~Statement();
    /** Takes over the other statement's triple and model. */
    Statement &operator=(const Statement &other);

    /** True when all three ids are equal. */
    virtual bool operator==(const Statement &other) const;

    /** True for the null statement (subject id 0). */
    virtual bool isNull() const;

    /** The subject; a null resource when it is not in the model or the model is gone. */
    virtual ResourcePtr subject() const;

    /** The predicate; a null property when it is not in the model or the model is gone. */
    virtual PropertyPtr predicate() const;

    /** The object; a null literal when it is not in the model or the model is gone. */
    virtual NodePtr object() const;

    /** The object when it is a resource; a null resource otherwise. */
    virtual ResourcePtr asResource() const;

    /**
     * The text of a literal object; a null string for a resource object, for the null
     * statement and when the model is gone.
     */
    virtual QString asString() const;

private:
    friend class Model;
    friend class Model::ModelPrivate;

    // A statement never changes after construction, so copies hold the few fields
    // themselves: a model keeps one statement per triple and a feed has many of them,
    // and a separate shared record would double their allocations.
    unsigned int m_subjectID = 0;
    unsigned int m_predicateID = 0;
    unsigned int m_objectID = 0;
    QWeakPointer<Model::ModelPrivate> m_model;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_STATEMENT_H
