#ifndef VARNEL_RDF_MODEL_P_H
#define VARNEL_RDF_MODEL_P_H

// Internal: not exported, not installed.

#include "literal.h"
#include "model.h"
#include "nodevisitor.h"
#include "property.h"
#include "resource.h"
#include "resource_p.h"
#include "sequence.h"
#include "statement.h"

#include <QDomDocument>
#include <QDomElement>
#include <QEnableSharedFromThis>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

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

// The entry of one node id. A literal read from a document is kept as its text alone
// until someone asks for it as a node: most are only ever read as text, and a node
// costs two allocations.
struct NodeSlot
{
    NodePtr node;
    QString text;             // the literal's text while node is null
    bool lazyLiteral = false; // a literal without a node yet
    bool predicate = false;   // the predicate of some statement

    bool isSet() const { return node || lazyLiteral; }
};

// Nodes by id. The ids of one document's nodes come from one counter and so lie close
// together: they index an array, and only ids far from the rest (vocabulary terms, nodes
// made elsewhere) go to a hash.
class NodeTable
{
public:
    // The slot of @p id when a node is registered under it, else null. Valid until the
    // next slot() call.
    NodeSlot *find(unsigned int id);
    const NodeSlot *find(unsigned int id) const { return const_cast<NodeTable *>(this)->find(id); }
    // The slot of @p id, made empty when missing.
    NodeSlot &slot(unsigned int id);

private:
    std::vector<NodeSlot> m_dense; // ids m_base, m_base + 1, ...
    unsigned int m_base = 0;
    QHash<unsigned int, NodeSlot> m_sparse;
};

// One statement; index into the model's list of them.
struct StatementRecord
{
    unsigned int subject;
    unsigned int predicate;
    unsigned int object;
    bool removed;
};

// One statement in the list of its subject. The predicate and object ids are kept beside
// the statement's index so that property reads scan one small array.
struct SubjectEntry
{
    unsigned int predicate;
    unsigned int object;
    unsigned int statement; // DeadEntry once removed
};

// A stretch of one subject's entries. The statements about a resource arrive one after
// the other, so a subject's entries are nearly always one stretch of the model's entry
// array, and no subject needs an array of its own.
struct SubjectRun
{
    unsigned int begin;
    unsigned int end;
    unsigned int next; // NoRun for the last stretch
};

struct SubjectList
{
    unsigned int first;
    unsigned int last;
    unsigned int size;  // entries, removed ones included
    bool indexed;       // its statements are in the model's statement index
};

const unsigned int NoRun = 0xffffffffu;
const unsigned int DeadEntry = 0xffffffffu;

// The predicate ids that equal one property.
typedef QVarLengthArray<unsigned int, 2> PredicateIDs;

// The answers to predicateIDs() a model keeps for properties of no model (vocabulary
// terms), indexed by node id.
constexpr unsigned int ForeignPredicateSlots = 64;

// The null node that stands for a missing argument of each kind.
template <typename T>
struct NullOf
{
    typedef T type;
};
template <>
struct NullOf<Node>
{
    typedef Literal type;
};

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

class Model::ModelPrivate : public QEnableSharedFromThis<Model::ModelPrivate>
{
public:
    ModelPrivate();
    ~ModelPrivate();
    ModelPrivate(const ModelPrivate &) = delete;
    ModelPrivate &operator=(const ModelPrivate &) = delete;

    // The record behind @p model.
    static ModelPrivate *of(const Model &model) { return model.d.data(); }
    // The model @p resource belongs to; null when none or when it no longer exists.
    static QSharedPointer<ModelPrivate> of(const Resource &resource);
    // Marks @p term as a vocabulary term (see ResourcePrivate::sharedTerm).
    static void markTerm(const Resource &term);
    // A copy of @p node with its URI and id but a record of its own when it is a
    // vocabulary term; null for any other node.
    static Node *detachedTerm(const Node &node);
    // The members' record and its revision, which changes with every append.
    static const void *sequenceRecord(const Sequence &sequence);
    static quint64 sequenceRevision(const Sequence &sequence);

    void makeNullNodes();
    void addToHashes(const NodePtr &node) { hashVisitor.visit(node); }
    // What addToHashes does for a node of a known kind, without the double dispatch.
    void registerNode(const NodePtr &node);
    void registerResource(const ResourcePtr &resource);

    // A literal for @p text that is made a node only when asked for; its id.
    unsigned int addLiteral(const QString &text);

    // addStatement(): adopts nodes of no or another model (the arguments are replaced by
    // the registered clones) and returns the statement's index, an existing one for a
    // known triple.
    unsigned int addStatement(ResourcePtr &subject, PropertyPtr &predicate, NodePtr &object);
    // The same for an object already registered under @p objectID, from the parser.
    unsigned int addStatement(ResourcePtr &subject, PropertyPtr &predicate, unsigned int objectID);
    void removeStatement(const impl::StatementKey &key);
    // The statement at @p index as a handle, the same one on every call.
    StatementPtr statementHandle(unsigned int index);

    NodePtr nodeByID(unsigned int id);
    ResourcePtr resourceByID(unsigned int id);
    PropertyPtr propertyByID(unsigned int id);
    LiteralPtr literalByID(unsigned int id);
    // The node behind @p slot, made for a lazy literal.
    const NodePtr &nodeOf(impl::NodeSlot &slot, unsigned int id);
    // text() of the node with @p id; a null string when there is none.
    QString textOf(unsigned int id) const;
    // The node with @p id when it is a resource, else null.
    const Resource *resourceNode(unsigned int id) const;

    // The entries of the statements whose subject has @p resource's URI; null when none.
    const impl::SubjectList *subjectListOf(const Resource &resource);
    // The predicate ids that equal @p property (Resource equality of the predicates'
    // property nodes). The common answer, one id, is remembered in the property's record.
    void predicateIDs(const Resource &property, impl::PredicateIDs &ids);

    // Calls @p f with each entry about @p resource whose predicate equals @p property, in
    // the order added, until f returns false.
    template <typename F>
    void forEachProperty(const Resource &resource, const Resource &property, F f);

    bool resourceHasProperty(const Resource *resource, const PropertyPtr &property);
    StatementPtr resourceProperty(const Resource *resource, const PropertyPtr &property);
    QList<StatementPtr> resourceProperties(const Resource *resource, const PropertyPtr &property);
    // asString() of resourceProperty(), without making the statement handle.
    QString propertyText(const Resource &resource, const Resource &property);
    // resourceHasProperty() ? resourceProperty()->object() : null, without making the
    // statement a handle.
    NodePtr propertyObject(const Resource &resource, const PropertyPtr &property);
    // The asString() of each of resourceProperties() that is not a null string.
    QStringList propertyTexts(const Resource &resource, const Resource &property);

    // resourcesWithType() for @p type, remembered while the graph stays unchanged: a
    // document asks for its items several times over.
    QList<ResourcePtr> resourcesWithType(const ResourcePtr &type);

    impl::AddToHashesVisitor hashVisitor;
    // Distinguishes the answers this model left in node records from another model's.
    const quint64 serial;

    LiteralPtr nullLiteral;
    PropertyPtr nullProperty;
    ResourcePtr nullResource;
    StatementPtr nullStatement;
    bool nullNodesMade = false;

    impl::NodeTable nodes;
    QHash<QString, ResourcePtr> resources;
    QHash<QString, PropertyPtr> properties;
    QHash<QString, SequencePtr> sequences;
    // Nodes whose table entries other nodes took over: kept for as long as the model
    // lives, so that a sequence's weakly held member stays while its model does.
    std::vector<NodePtr> retired;

    std::vector<impl::StatementRecord> statements;
    qsizetype statementCount = 0; // not removed
    // The statements of long subject lists by key (plus one), or of all lists once
    // indexAll is set; a short list is searched directly, which is cheaper than hashing.
    // That is exact as long as every statement with a given subject id sits in the list
    // of the URI of the node registered under that id, which breaks only when a node of
    // another URI is given that id (setId()): then everything is indexed.
    QHash<impl::StatementKey, unsigned int> statementIndex;
    bool indexAll = false;
    QHash<unsigned int, StatementPtr> statementHandles;

    QHash<QString, unsigned int> subjectsByURI;
    std::vector<impl::SubjectList> subjects;
    std::vector<impl::SubjectRun> runs;
    std::vector<impl::SubjectEntry> entries;

    // The ids used as predicates, and by kind of node: named properties by URI,
    // anonymous properties, and ids whose node is missing or is no property.
    std::vector<unsigned int> predicates;
    QHash<QString, impl::PredicateIDs> namedPredicates;
    QList<unsigned int> anonPredicates;
    QList<unsigned int> otherPredicates;
    bool predicatesStale = false; // a node under one of the ids was replaced
    quint64 predicatesVersion = 1;
    impl::PredicateAnswer foreignPredicates[impl::ForeignPredicateSlots];

    // Counts the nodes of no or another model that addStatement() took in. Their clones
    // replace the table entries for their URIs, so answers of createResource() and
    // createProperty() remembered before may no longer be those the model would give.
    quint64 adoptions = 0;
    // Changes whenever a node of the node table is replaced by another with its id (new
    // ids change no answer for existing ones); never 0, so 0 can mean "not cached".
    quint64 nodesVersion = 1;
    // Changes whenever a statement is added or removed.
    quint64 statementsVersion = 1;
    QString typeMemoURI;
    QList<ResourcePtr> typeMemo;
    quint64 typeMemoNodesVersion = 0;
    quint64 typeMemoStatementsVersion = 0;

    // The channel items in order as RDF::Document worked them out, with what they were
    // worked out from.
    struct ItemOrder
    {
        ResourcePtr channel;
        quint64 nodesVersion = 0;
        quint64 statementsVersion = 0;
        NodePtr sequence;
        const void *sequenceRecord = nullptr;
        quint64 sequenceRevision = 0;
        QList<ResourcePtr> items;
    };
    ItemOrder itemOrder;

    // The elements that described the channel and the items having iTunes, Media RSS or
    // Podcasting 2.0 children, by resource id, and the document they belong to (so that
    // their xml:base stays in reach). The typed values are read from the XML, since
    // attributes and nested elements are not kept in the graph; a feed with none of those
    // children keeps no document.
    QHash<unsigned int, QDomElement> typedSources;
    QDomDocument typedSourceDocument;

private:
    template <typename T>
    void adopt(QSharedPointer<T> &node);
    unsigned int insertStatement(const Resource &subject, unsigned int predicateID, unsigned int objectID);
    // The statement with @p key in @p list (which is where it is, see statementIndex); DeadEntry when none.
    unsigned int findStatement(const impl::StatementKey &key, const impl::SubjectList *list) const;
    void indexList(impl::SubjectList &list);
    void indexAllStatements();
    bool isRegisteredSubject(const Resource &subject, unsigned int id) const;
    void usePredicate(unsigned int id);
    void indexPredicate(unsigned int id);
    void reindexPredicates();
    impl::SubjectList &subjectListFor(const Resource &subject);
};

template <typename F>
void Model::ModelPrivate::forEachProperty(const Resource &resource, const Resource &property, F f)
{
    const impl::SubjectList *list = subjectListOf(resource);
    if (!list)
        return;
    impl::PredicateIDs ids;
    predicateIDs(property, ids);
    if (ids.isEmpty())
        return;
    for (unsigned int run = list->first; run != impl::NoRun; run = runs[run].next) {
        for (unsigned int i = runs[run].begin, end = runs[run].end; i < end; ++i) {
            const impl::SubjectEntry &entry = entries[i];
            if (entry.statement == impl::DeadEntry)
                continue;
            if (ids.size() == 1 ? entry.predicate != ids[0] : !ids.contains(entry.predicate))
                continue;
            if (!f(entry))
                return;
        }
    }
}

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_MODEL_P_H
