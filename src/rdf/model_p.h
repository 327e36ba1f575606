#ifndef VARNEL_RDF_MODEL_P_H
#define VARNEL_RDF_MODEL_P_H

// Internal: not exported, not installed.

#include "literal.h"
#include "model.h"
#include "nodevisitor.h"
#include "property.h"
#include "resource.h"
#include "sequence.h"
#include "statement.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Varnel {
namespace RDF {
namespace impl {

// A statement is identified by its three node ids. The key is kept as numbers rather
// than as a formatted string: a feed has several statements per item, and a string key
// would cost an allocation for every one of them.
struct StatementKey
{
    unsigned int subject;
    unsigned int predicate;
    unsigned int object;
};

inline bool operator==(const StatementKey &a, const StatementKey &b)
{
    return a.subject == b.subject && a.predicate == b.predicate && a.object == b.object;
}

inline size_t qHash(const StatementKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.subject, key.predicate, key.object);
}

// One statement in the list of its subject. The predicate id is kept beside the
// statement so that property lookups scan one small array instead of visiting every
// statement of the subject.
struct SubjectEntry
{
    unsigned int predicateID;
    StatementPtr statement;
};

} // namespace impl
} // namespace RDF
} // namespace Varnel

Q_DECLARE_TYPEINFO(Varnel::RDF::impl::SubjectEntry, Q_RELOCATABLE_TYPE);

namespace Varnel {
namespace RDF {
namespace impl {

// Registers nodes in the tables of the model it belongs to.
class AddToHashesVisitor : public NodeVisitor
{
public:
    explicit AddToHashesVisitor(Model::ModelPrivate *model);
    ~AddToHashesVisitor() override;

    bool visitNode(NodePtr node) override;
    bool visitResource(ResourcePtr resource) override;
    bool visitProperty(PropertyPtr property) override;
    bool visitSequence(SequencePtr sequence) override;

private:
    Model::ModelPrivate *m_model;
};

} // namespace impl

class Model::ModelPrivate
{
public:
    ModelPrivate();
    ~ModelPrivate();
    ModelPrivate(const ModelPrivate &) = delete;
    ModelPrivate &operator=(const ModelPrivate &) = delete;

    void makeNullNodes();
    void addToHashes(const NodePtr &node) { hashVisitor->visit(node); }

    // What addToHashes does for a node of a known kind, without the double dispatch.
    void registerNode(const NodePtr &node)
    {
        NodePtr &slot = nodes[node->id()];
        if (slot)
            ++nodesVersion;
        slot = node;
    }
    void registerResource(const ResourcePtr &resource)
    {
        registerNode(resource);
        resources.insert(resource->uri(), resource);
    }

    // The statement list of the subject with @p uri, created when missing.
    QList<impl::SubjectEntry> &statementsOf(const QString &uri);

    // The node with @p id when it is a property, else null; memoised while the node
    // table stays unchanged, since statements share a handful of predicates.
    const Resource *predicateNode(unsigned int id) const;

    // *propertyByID(id) == property, without handing out pointers.
    bool predicateEquals(unsigned int id, const Resource &property) const
    {
        const Resource *predicate = predicateNode(id);
        return predicate ? *predicate == property : property.isNull();
    }

    // The node with @p id, or null; @p cache and @p version remember the answer for as
    // long as no node of the table is replaced.
    const Node *cachedNode(unsigned int id, const Node *&cache, quint64 &version) const;

    // resourcesWithType() for @p type, remembered while the graph stays unchanged: a
    // document asks for its items several times over.
    QList<ResourcePtr> resourcesWithType(const ResourcePtr &type);

    NodePtr nodeByID(unsigned int id);
    ResourcePtr resourceByID(unsigned int id);
    PropertyPtr propertyByID(unsigned int id);
    LiteralPtr literalByID(unsigned int id);
    bool resourceHasProperty(const Resource *resource, const PropertyPtr &property);
    StatementPtr resourceProperty(const Resource *resource, const PropertyPtr &property);
    QList<StatementPtr> resourceProperties(const Resource *resource, const PropertyPtr &property);

    LiteralPtr nullLiteral;
    PropertyPtr nullProperty;
    ResourcePtr nullResource;
    StatementPtr nullStatement;
    QHash<impl::StatementKey, StatementPtr> statements;
    QHash<QString, QList<impl::SubjectEntry>> statementsBySubject;
    QHash<unsigned int, NodePtr> nodes;
    QHash<QString, ResourcePtr> resources;
    QHash<QString, PropertyPtr> properties;
    QHash<QString, SequencePtr> sequences;
    bool nullNodesMade = false;
    impl::AddToHashesVisitor *hashVisitor;

    // Changes whenever a node of the node table is replaced by another with its id (new
    // ids change no answer for existing ones); never 0, so 0 can mean "not cached".
    quint64 nodesVersion = 1;
    // Changes whenever a statement is added or removed.
    quint64 statementsVersion = 1;
    QString typeMemoURI;
    QList<ResourcePtr> typeMemo;
    quint64 typeMemoNodesVersion = 0;
    quint64 typeMemoStatementsVersion = 0;
    mutable QHash<unsigned int, const Resource *> predicateMemo;
    mutable quint64 predicateMemoVersion = 0;

    // The list statementsOf() handed out last. Statements arrive grouped by subject, so
    // this saves hashing the subject's URI for most of them; every insertion into the
    // table goes through statementsOf(), which keeps the pointer valid.
    QList<impl::SubjectEntry> *lastSubjectList = nullptr;
    QString lastSubjectURI;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_MODEL_P_H
