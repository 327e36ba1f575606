/*
 * Stores an RDF graph as tables of node slots and statement records tied together by integer ids,
 * and answers property lookups from them. Model is a handle to a shared ModelPrivate. Nodes are
 * registered first, by the create functions, addLiteral() or adopt(); insertStatement() then
 * appends a record and an entry in its subject's list. Lookups walk that list for the predicate
 * ids equal to a property, and Literal and Statement objects are made when asked for. Version
 * counters and the model's serial tell whether remembered answers still hold, so a change to
 * nodes, predicates or statements has to raise the matching counter.
 */
#include "model.h"
#include "model_p.h"

#include "node_p.h"
#include "rdfvocab_p.h"
#include "resource_p.h"
#include "sequence_p.h"

#include <atomic>

namespace Varnel {
namespace RDF {

namespace impl {

// The visitor is a member of the ModelPrivate it points to, so the raw pointer lives as long as it
// is needed.
AddToHashesVisitor::AddToHashesVisitor(Model::ModelPrivate *model)
    : m_model(model)
{
}

AddToHashesVisitor::~AddToHashesVisitor() = default;

// The fallback for kinds without a visit of their own; Literal::accept(), for one, calls it when
// visitLiteral() returns false.
bool AddToHashesVisitor::visitNode(NodePtr node)
{
    m_model->registerNode(node);
    return true;
}

bool AddToHashesVisitor::visitResource(ResourcePtr resource)
{
    m_model->registerResource(resource);
    return true;
}

// A property enters three tables: by id, as a resource and as a property. A later createResource()
// with its URI therefore returns this same node.
bool AddToHashesVisitor::visitProperty(PropertyPtr property)
{
    m_model->registerResource(property);
    m_model->properties.insert(property->uri(), property);
    return true;
}

bool AddToHashesVisitor::visitSequence(SequencePtr sequence)
{
    m_model->registerResource(sequence);
    m_model->sequences.insert(sequence->uri(), sequence);
    return true;
}

NodeSlot *NodeTable::find(unsigned int id)
{
    // Unsigned arithmetic: ids below the base wrap around to large offsets.
    const unsigned int offset = id - m_base;
    // With base 100 and 10 slots, id 105 has offset 5 and is in the array, while id 99 wraps to
    // 4294967295 and is looked up in the hash. A slot inside the array may be a gap, which counts
    // as not found.
    if (offset < m_dense.size()) {
        NodeSlot &slot = m_dense[offset];
        return slot.isSet() ? &slot : nullptr;
    }
    if (m_sparse.isEmpty())
        return nullptr;
    const auto it = m_sparse.find(id);
    return it != m_sparse.end() && it->isSet() ? &*it : nullptr;
}

// Returns the slot for an id and creates it when needed. The reference must be used before the
// next call, since growing the array can move the slots.
NodeSlot &NodeTable::slot(unsigned int id)
{
    if (m_dense.empty()) {
        // Id 0 belongs to null nodes. Letting it set the base would place the array far from the
        // ids that real nodes get.
        if (id == 0)
            return m_sparse[id];
        m_base = id;
    }
    const unsigned int offset = id - m_base;
    const size_t size = m_dense.size();
    if (offset < size)
        return m_dense[offset];
    // Small gaps (ids taken by nodes of other graphs meanwhile) are cheaper as empty
    // slots than as hash entries; far-away ids would waste the array.
    if (id >= m_base && offset - size <= 64 + size / 4) {
        m_dense.resize(size_t(offset) + 1);
        return m_dense.back();
    }
    return m_sparse[id];
}

} // namespace impl

namespace {

// Never reused, unlike the addresses of model records. Models are made on any thread.
std::atomic<quint64> s_lastModelSerial{0};

impl::StatementKey keyOf(const ResourcePtr &subject, const PropertyPtr &predicate, const NodePtr &object)
{
    // A null pointer counts as id 0, as the null nodes do. adopt() puts a null node in place of a
    // missing argument, so both ways lead to the same key.
    return impl::StatementKey{subject ? subject->id() : 0u, predicate ? predicate->id() : 0u,
                              object ? object->id() : 0u};
}

} // namespace

// The counter is raised before it is read, so the first serial is 1 and no model has serial 0.
Model::ModelPrivate::ModelPrivate()
    : hashVisitor(this)
    , serial(++s_lastModelSerial)
{
}

Model::ModelPrivate::~ModelPrivate() = default;

// Sets the flag in the shared record, so it holds for every handle of the term. A null resource
// has no record and is skipped.
void Model::ModelPrivate::markTerm(const Resource &term)
{
    if (term.d)
        term.d->sharedTerm = true;
}

// Copies a shared vocabulary term into a record of its own, so that adopt() can tie the copy to a
// model without touching the term that the whole process uses. Returns null for other nodes; the
// caller owns the copy.
Node *Model::ModelPrivate::detachedTerm(const Node &node)
{
    if (!node.isResource())
        return nullptr;
    const Resource &term = static_cast<const Resource &>(node);
    if (!term.d || !term.d->sharedTerm)
        return nullptr;
    Resource *copy = term.isProperty() ? new Property(term.uri()) : new Resource(term.uri());
    // Keeping the id lets adopt() recognise the same term the next time it is added.
    copy->setId(term.id());
    return copy;
}

// A resource refers to its model weakly, so the result is null for a null resource and also once
// the model is gone.
QSharedPointer<Model::ModelPrivate> Model::ModelPrivate::of(const Resource &resource)
{
    return resource.d ? resource.d->model.toStrongRef() : QSharedPointer<ModelPrivate>();
}

const void *Model::ModelPrivate::sequenceRecord(const Sequence &sequence)
{
    return sequence.d.data();
}

// Reads through the record without a check, so the sequence must have one.
quint64 Model::ModelPrivate::sequenceRevision(const Sequence &sequence)
{
    return sequence.d->revision;
}

void Model::ModelPrivate::makeNullNodes()
{
    if (nullNodesMade)
        return;
    // Null nodes ignore setModel(), so these belong to no model.
    nullLiteral = LiteralPtr(new Literal);
    nullProperty = PropertyPtr(new Property);
    nullResource = ResourcePtr(new Resource);
    nullStatement = StatementPtr(new Statement);
    nullNodesMade = true;
}

void Model::ModelPrivate::registerNode(const NodePtr &node)
{
    impl::NodeSlot &slot = nodes.slot(node->id());
    // Entered when the id already stands for another node or for a literal kept as text, for
    // instance when createProperty() takes over the id of a plain resource.
    if (slot.isSet() && slot.node != node) {
        ++nodesVersion;
        // The new node may have another URI or kind, so the grouping of predicates no longer fits;
        // predicateIDs() rebuilds it before its next answer.
        if (slot.predicate)
            predicatesStale = true;
        // The replaced node is kept rather than released, so a raw pointer from resourceNode()
        // does not dangle.
        if (slot.node)
            retired.push_back(std::move(slot.node));
        slot.text = QString();
        slot.lazyLiteral = false;
    }
    slot.node = node;
}

void Model::ModelPrivate::registerResource(const ResourcePtr &resource)
{
    registerNode(resource);
    // The latest node wins: an older resource with this URI is no longer found by URI.
    resources.insert(resource->uri(), resource);
}

// Stores just the text; nodeOf() makes the Literal if someone asks for the node. The returned id
// is meant as the objectID of addStatement().
unsigned int Model::ModelPrivate::addLiteral(const QString &text)
{
    const unsigned int id = impl::takeNodeId();
    impl::NodeSlot &slot = nodes.slot(id);
    slot.text = text;
    slot.lazyLiteral = true;
    return id;
}

// Makes sure that the id of a node is known to this model. Adding a vocabulary term for the first
// time replaces the pointer by a copy with the same id; the second time the id is found and the
// argument stays as it is.
template <typename T>
void Model::ModelPrivate::adopt(QSharedPointer<T> &node)
{
    // A missing node stands for a null one of its kind rather than crashing the model.
    if (!node)
        node.reset(new typename impl::NullOf<T>::type);
    // The node registered under each id is the one lookups return afterwards (possibly
    // another object than the argument, with the same id).
    if (nodes.find(node->id()))
        return;
    // Shared terms have to be tried first, because the clone in the other branch is not meant for
    // them.
    if (Node *copy = detachedTerm(*node))
        node = QSharedPointer<T>(static_cast<T *>(copy));
    else
        node = QSharedPointer<T>(node->clone());
    node->setModel(Model(sharedFromThis()));
    addToHashes(node);
    ++adoptions;
}

unsigned int Model::ModelPrivate::addStatement(ResourcePtr &subject, PropertyPtr &predicate, NodePtr &object)
{
    // All three are adopted before an id is read: this replaces null pointers, which the next line
    // would dereference, and may exchange the pointers, which is why they are taken by reference.
    adopt(subject);
    adopt(predicate);
    adopt(object);
    return insertStatement(*subject, predicate->id(), object->id());
}

// The object must already be registered here, as an id from addLiteral() is; nothing checks or
// adopts it.
unsigned int Model::ModelPrivate::addStatement(ResourcePtr &subject, PropertyPtr &predicate, unsigned int objectID)
{
    adopt(subject);
    adopt(predicate);
    return insertStatement(*subject, predicate->id(), objectID);
}

// Tells whether the id leads back to this subject, by record or by URI. Subject lists are found by
// URI but statement keys hold ids; when the two disagree, one list is not enough to search for
// duplicates and insertStatement() indexes everything.
bool Model::ModelPrivate::isRegisteredSubject(const Resource &subject, unsigned int id) const
{
    const impl::NodeSlot *slot = nodes.find(id);
    if (!slot || !slot->node || !slot->node->isResource())
        return false;
    const Resource *registered = static_cast<const Resource *>(slot->node.data());
    return registered->d == subject.d || registered->uri() == subject.uri();
}

// Returns the position in statements, or DeadEntry when there is no such statement. Short lists
// are scanned, long ones looked up in the hash.
unsigned int Model::ModelPrivate::findStatement(const impl::StatementKey &key, const impl::SubjectList *list) const
{
    // A miss in the hash proves something only if the whole model or this list has been indexed.
    if (indexAll || (list && list->indexed)) {
        const auto it = statementIndex.constFind(key);
        return it != statementIndex.cend() ? *it - 1 : impl::DeadEntry;
    }
    if (!list)
        return impl::DeadEntry;
    for (unsigned int run = list->first; run != impl::NoRun; run = runs[run].next) {
        for (unsigned int i = runs[run].begin; i < runs[run].end; ++i) {
            const impl::SubjectEntry &entry = entries[i];
            // The DeadEntry test has to precede the access to statements. The subject is compared
            // as well, because nodes with different ids but one URI share a list.
            if (entry.predicate == key.predicate && entry.object == key.object && entry.statement != impl::DeadEntry
                && statements[entry.statement].subject == key.subject) {
                return entry.statement;
            }
        }
    }
    return impl::DeadEntry;
}

// Enters the live statements of one list in the hash. From then on insertStatement() must add each
// new key of this list itself, which the flag tells it to do.
void Model::ModelPrivate::indexList(impl::SubjectList &list)
{
    for (unsigned int run = list.first; run != impl::NoRun; run = runs[run].next) {
        for (unsigned int i = runs[run].begin; i < runs[run].end; ++i) {
            const unsigned int index = entries[i].statement;
            if (index != impl::DeadEntry) {
                const impl::StatementRecord &record = statements[index];
                statementIndex.insert(impl::StatementKey{record.subject, record.predicate, record.object}, index + 1);
            }
        }
    }
    list.indexed = true;
}

// A switch for the whole model that is not turned back. Removed records are left out, so that such
// a statement can be added again.
void Model::ModelPrivate::indexAllStatements()
{
    indexAll = true;
    for (unsigned int index = 0; index < statements.size(); ++index) {
        const impl::StatementRecord &record = statements[index];
        if (!record.removed)
            statementIndex.insert(impl::StatementKey{record.subject, record.predicate, record.object}, index + 1);
    }
}

unsigned int Model::ModelPrivate::insertStatement(const Resource &subject, unsigned int predicateID, unsigned int objectID)
{
    const impl::StatementKey key{subject.id(), predicateID, objectID};
    if (!indexAll && !isRegisteredSubject(subject, key.subject))
        indexAllStatements();
    // Nothing further down adds a subject list, so the reference holds to the end of the method.
    impl::SubjectList &list = subjectListFor(subject);
    const unsigned int existing = findStatement(key, &list);
    // A graph is a set: adding a statement again returns the first one and changes no counter.
    if (existing != impl::DeadEntry)
        return existing;

    // Records are marked on removal but not erased, so this position identifies the statement for
    // the life of the model.
    const unsigned int index = unsigned(statements.size());
    statements.push_back(impl::StatementRecord{key.subject, key.predicate, key.object, false});
    ++statementCount;
    ++statementsVersion;
    usePredicate(predicateID);
    if (indexAll || list.indexed)
        statementIndex.insert(key, index + 1);

    const unsigned int position = unsigned(entries.size());
    entries.push_back(impl::SubjectEntry{predicateID, objectID, index});
    // All subjects share entries, and a run is a block [begin, end) of one subject. If A adds two
    // statements, B one and A another, A's first run grows to [0, 2), B gets [2, 3), and A's last
    // entry opens a second run [3, 4) linked from the first.
    if (list.last != impl::NoRun && runs[list.last].end == position) {
        ++runs[list.last].end;
    } else {
        const unsigned int run = unsigned(runs.size());
        runs.push_back(impl::SubjectRun{position, position + 1, impl::NoRun});
        if (list.last == impl::NoRun)
            list.first = run;
        else
            runs[list.last].next = run;
        list.last = run;
    }
    // Beyond a few dozen statements about one resource (a channel listing its items as
    // properties, say) searching the list would make reading quadratic.
    if (++list.size > 32 && !list.indexed && !indexAll)
        indexList(list);
    return index;
}

void Model::ModelPrivate::removeStatement(const impl::StatementKey &key)
{
    // The list of the subject now registered under the subject's id, which is where the
    // statement is unless everything is indexed.
    const auto found = subjectsByURI.constFind(resourceByID(key.subject)->uri());
    // Without a list, findStatement() can succeed only when the whole model is indexed.
    impl::SubjectList *list = found != subjectsByURI.cend() ? &subjects[*found - 1] : nullptr;
    const unsigned int index = findStatement(key, list);
    if (index == impl::DeadEntry)
        return;
    if (list) {
        for (unsigned int run = list->first; run != impl::NoRun; run = runs[run].next) {
            for (unsigned int i = runs[run].begin; i < runs[run].end; ++i) {
                if (entries[i].statement == index)
                    entries[i].statement = impl::DeadEntry;
            }
        }
    }
    statementIndex.remove(key);
    // The record stays in place for the same reason; loops over statements have to skip it.
    statements[index].removed = true;
    --statementCount;
    ++statementsVersion;
}

// Keeps one handle per statement, so repeated lookups return the same object.
StatementPtr Model::ModelPrivate::statementHandle(unsigned int index)
{
    StatementPtr &handle = statementHandles[index];
    if (!handle) {
        // Same as Statement(subject, predicate, object) with the subject in this model,
        // without looking the nodes up again.
        handle = QSharedPointer<Statement>::create();
        const impl::StatementRecord &record = statements[index];
        handle->m_subjectID = record.subject;
        handle->m_predicateID = record.predicate;
        handle->m_objectID = record.object;
        handle->m_model = sharedFromThis();
    }
    return handle;
}

// Notes an id the first time it serves as a predicate. The flag in the slot keeps the list free of
// duplicates.
void Model::ModelPrivate::usePredicate(unsigned int id)
{
    impl::NodeSlot *slot = nodes.find(id);
    if (!slot || slot->predicate)
        return;
    slot->predicate = true;
    predicates.push_back(id);
    // While the grouping is stale there is no need to sort the id in, as reindexPredicates() will
    // go through the whole list.
    if (!predicatesStale)
        indexPredicate(id);
}

// Sorts a predicate by the way it is compared: named properties by URI, anonymous ones by id, and
// ids without a property node as equal to the null property. Raising the version discards
// remembered answers.
void Model::ModelPrivate::indexPredicate(unsigned int id)
{
    const impl::NodeSlot *slot = nodes.find(id);
    const Node *node = slot ? slot->node.data() : nullptr;
    if (node && node->isProperty()) {
        const Resource *property = static_cast<const Resource *>(node);
        if (property->isAnon())
            anonPredicates.append(id);
        else
            namedPredicates[property->uri()].append(id);
    } else {
        otherPredicates.append(id);
    }
    ++predicatesVersion;
}

void Model::ModelPrivate::reindexPredicates()
{
    namedPredicates.clear();
    anonPredicates.clear();
    otherPredicates.clear();
    predicatesStale = false;
    for (const unsigned int id : predicates)
        indexPredicate(id);
    ++predicatesVersion;
}

// Fills ids with the predicates of this graph that equal the property; a URI can have several. An
// empty result means that no statement can match.
void Model::ModelPrivate::predicateIDs(const Resource &property, impl::PredicateIDs &ids)
{
    ids.clear();
    // Has to come before the version is compared below, because rebuilding raises it.
    if (predicatesStale)
        reindexPredicates();
    Resource::ResourcePrivate *p = property.d.data();
    if (!p) {
        // A null property equals the null property that propertyByID() gives for ids
        // whose node is no property.
        ids.append(otherPredicates.constData(), otherPredicates.size());
        return;
    }
    // A record of this model keeps the answer itself; the model keeps it for any other
    // record (see ResourcePrivate::ownerSerial).
    impl::PredicateAnswer &answer =
        p->ownerSerial == serial ? p->predicate : foreignPredicates[p->id % impl::ForeignPredicateSlots];
    // The node id is checked too, since foreign records whose ids leave the same remainder share
    // one slot. A count of 0 is a valid answer and leaves ids empty.
    if (answer.model == serial && answer.version == predicatesVersion && answer.nodeID == p->id) {
        if (answer.count == 1)
            ids.append(answer.predicateID);
        return;
    }

    if (!p->anon) {
        // Named properties compare by URI, and with anonymous ones by id.
        const auto named = namedPredicates.constFind(p->uri);
        if (named != namedPredicates.cend())
            ids = *named;
        for (const unsigned int id : std::as_const(anonPredicates)) {
            const impl::NodeSlot *slot = nodes.find(id);
            if (slot && slot->node && slot->node->id() == p->id)
                ids.append(id);
        }
    } else {
        // Comparison with an anonymous property goes by id even for named predicates, so the
        // groups by URI are of no help and all predicates are tried.
        for (const unsigned int id : predicates) {
            const impl::NodeSlot *slot = nodes.find(id);
            if (slot && slot->node && slot->node->isProperty() && slot->node->id() == p->id)
                ids.append(id);
        }
    }
    // An answer has room for one id; with two or more the search is repeated each time.
    if (ids.size() <= 1)
        answer = impl::PredicateAnswer{serial, predicatesVersion, p->id, ids.isEmpty() ? 0 : ids[0], int(ids.size())};
}

// Finds the subject's list or creates it. The position is remembered in the subject's record,
// which spares later calls the lookup by URI.
impl::SubjectList &Model::ModelPrivate::subjectListFor(const Resource &subject)
{
    Resource::ResourcePrivate *r = subject.d.data();
    if (r && r->ownerSerial != serial)
        r = nullptr; // not ours to write to (see ResourcePrivate::ownerSerial)
    if (r && r->subjectModel == serial)
        return subjects[r->subjectList];
    unsigned int &indexed = subjectsByURI[subject.uri()];
    // A new URI starts at 0, which means "no list yet"; the first list, at position 0, is
    // therefore stored as 1.
    if (!indexed) {
        subjects.push_back(impl::SubjectList{impl::NoRun, impl::NoRun, 0, false});
        indexed = unsigned(subjects.size()); // plus one, as in statementIndex
    }
    if (r) {
        r->subjectModel = serial;
        r->subjectList = indexed - 1;
    }
    return subjects[indexed - 1];
}

// Like subjectListFor(), but creates nothing: null means that no statement was ever added about
// this URI.
const impl::SubjectList *Model::ModelPrivate::subjectListOf(const Resource &resource)
{
    Resource::ResourcePrivate *r = resource.d.data();
    if (r && r->ownerSerial != serial)
        r = nullptr; // not ours to write to (see ResourcePrivate::ownerSerial)
    if (r && r->subjectModel == serial)
        return &subjects[r->subjectList];
    const auto it = subjectsByURI.constFind(resource.uri());
    if (it == subjectsByURI.cend())
        return nullptr;
    // A URI keeps its list for the life of the model, so the answer cannot go stale.
    if (r) {
        r->subjectModel = serial;
        r->subjectList = *it - 1;
    }
    return &subjects[*it - 1];
}

// Turns a literal kept as text into a node under the id it already has, so statements still lead
// to it. The text then lives in the node, which is why textOf() asks the node first. The slot must
// be a set one.
const NodePtr &Model::ModelPrivate::nodeOf(impl::NodeSlot &slot, unsigned int id)
{
    if (!slot.node) {
        slot.node = NodePtr(new Literal(slot.text, id));
        slot.text = QString();
    }
    return slot.node;
}

// An unknown id gives the null literal, not a null pointer.
NodePtr Model::ModelPrivate::nodeByID(unsigned int id)
{
    if (impl::NodeSlot *slot = nodes.find(id))
        return nodeOf(*slot, id);
    makeNullNodes();
    return nullLiteral;
}

ResourcePtr Model::ModelPrivate::resourceByID(unsigned int id)
{
    const impl::NodeSlot *slot = nodes.find(id);
    // A literal still kept as text has no node and is rejected here without making one.
    if (slot && slot->node && slot->node->isResource())
        return slot->node.staticCast<Resource>();
    makeNullNodes();
    return nullResource;
}

PropertyPtr Model::ModelPrivate::propertyByID(unsigned int id)
{
    const impl::NodeSlot *slot = nodes.find(id);
    if (slot && slot->node && slot->node->isProperty())
        return slot->node.staticCast<Property>();
    makeNullNodes();
    return nullProperty;
}

LiteralPtr Model::ModelPrivate::literalByID(unsigned int id)
{
    if (impl::NodeSlot *slot = nodes.find(id)) {
        const NodePtr &node = nodeOf(*slot, id);
        if (node->isLiteral())
            return node.staticCast<Literal>();
    }
    makeNullNodes();
    return nullLiteral;
}

// Reads the text without making a node, which keeps plain text lookups cheap.
QString Model::ModelPrivate::textOf(unsigned int id) const
{
    const impl::NodeSlot *slot = nodes.find(id);
    if (!slot)
        return QString();
    return slot->node ? slot->node->text() : slot->text;
}

const Resource *Model::ModelPrivate::resourceNode(unsigned int id) const
{
    const impl::NodeSlot *slot = nodes.find(id);
    if (slot && slot->node && slot->node->isResource())
        return static_cast<const Resource *>(slot->node.data());
    return nullptr;
}

bool Model::ModelPrivate::resourceHasProperty(const Resource *resource, const PropertyPtr &property)
{
    if (!resource || !property)
        return false;
    // A URI unknown to this model cannot have statements here, so the walk is skipped.
    if (!resources.contains(resource->uri()))
        return false;
    bool found = false;
    // Returning false from the callback ends the walk at the first match; resourceProperties()
    // returns true to see them all.
    forEachProperty(*resource, *property, [&found](const impl::SubjectEntry &) {
        found = true;
        return false;
    });
    return found;
}

// Gives the first matching statement, or the null statement when there is none.
StatementPtr Model::ModelPrivate::resourceProperty(const Resource *resource, const PropertyPtr &property)
{
    if (resource && property) {
        unsigned int index = impl::DeadEntry;
        forEachProperty(*resource, *property, [&index](const impl::SubjectEntry &entry) {
            index = entry.statement;
            return false;
        });
        if (index != impl::DeadEntry)
            return statementHandle(index);
    }
    makeNullNodes();
    return nullStatement;
}

QList<StatementPtr> Model::ModelPrivate::resourceProperties(const Resource *resource, const PropertyPtr &property)
{
    QList<StatementPtr> result;
    if (!resource || !property)
        return result;
    std::vector<unsigned int> found;
    forEachProperty(*resource, *property, [&found](const impl::SubjectEntry &entry) {
        found.push_back(entry.statement);
        return true;
    });
    result.reserve(qsizetype(found.size()));
    for (const unsigned int index : found)
        result.append(statementHandle(index));
    return result;
}

// Looks at the first match alone, even when that has a null text, and makes neither a statement
// nor a literal object.
QString Model::ModelPrivate::propertyText(const Resource &resource, const Resource &property)
{
    QString text;
    forEachProperty(resource, property, [this, &text](const impl::SubjectEntry &entry) {
        // What asString() of the statement gives; the null statement (subject id 0) has
        // no text.
        if (statements[entry.statement].subject != 0)
            text = textOf(entry.object);
        return false;
    });
    return text;
}

// Returns a null pointer when the property is absent, unlike nodeByID(), so callers can tell
// "absent" from a null literal.
NodePtr Model::ModelPrivate::propertyObject(const Resource &resource, const PropertyPtr &property)
{
    if (!resourceHasProperty(&resource, property))
        return NodePtr();
    unsigned int object = 0;
    forEachProperty(resource, *property, [&object](const impl::SubjectEntry &entry) {
        object = entry.object;
        return false;
    });
    return nodeByID(object);
}

QStringList Model::ModelPrivate::propertyTexts(const Resource &resource, const Resource &property)
{
    QStringList texts;
    forEachProperty(resource, property, [this, &texts](const impl::SubjectEntry &entry) {
        if (statements[entry.statement].subject != 0) {
            QString text = textOf(entry.object);
            // Leaves out null texts but keeps empty ones.
            if (!text.isNull())
                texts.append(std::move(text));
        }
        return true;
    });
    return texts;
}

// Scans all statements for the type and remembers the last answer for a named type. The type must
// not be null; Model::resourcesWithType() checks that.
QList<ResourcePtr> Model::ModelPrivate::resourcesWithType(const ResourcePtr &type)
{
    // Anonymous types compare by id, so only named ones are remembered, by URI.
    const bool memorable = !type->isNull() && !type->isAnon();
    // The memo holds as long as no registered node was replaced and no statement was added or
    // removed since.
    if (memorable && typeMemoNodesVersion == nodesVersion && typeMemoStatementsVersion == statementsVersion
        && typeMemoURI == type->uri()) {
        return typeMemo;
    }

    QList<ResourcePtr> result;
    impl::PredicateIDs typeIDs;
    predicateIDs(*RDFVocab::self()->type(), typeIDs);
    if (!typeIDs.isEmpty()) {
        // Goes in the order in which the statements were added, which the result keeps.
        for (const impl::StatementRecord &record : statements) {
            if (record.removed || !typeIDs.contains(record.predicate))
                continue;
            const Resource *object = resourceNode(record.object);
            if (object && *object == *type)
                result.append(resourceByID(record.subject));
        }
    }

    if (memorable) {
        typeMemo = result;
        typeMemoURI = type->uri();
        typeMemoNodesVersion = nodesVersion;
        typeMemoStatementsVersion = statementsVersion;
    }
    return result;
}

Model::Model()
    : d(QSharedPointer<ModelPrivate>::create())
{
}

Model::Model(const QSharedPointer<ModelPrivate> &dd)
    : d(dd)
{
}

// Copies share one ModelPrivate, so a change made through one is seen through all.
Model::Model(const Model &other) = default;
Model::~Model() = default;
Model &Model::operator=(const Model &other) = default;

ResourcePtr Model::createResource(const QString &uri)
{
    // A null URI asks for a new blank node. The hash would match it against a resource
    // with the empty URI (rdf:about=""), merging every anonymous description into that one.
    if (!uri.isNull()) {
        // A hit may be a property or a sequence, since these are registered as resources too.
        const auto it = d->resources.constFind(uri);
        if (it != d->resources.cend())
            return *it;
    }
    const ResourcePtr resource = QSharedPointer<Resource>::create(uri);
    resource->setModel(*this);
    d->registerResource(resource);
    return resource;
}

PropertyPtr Model::createProperty(const QString &uri)
{
    if (!uri.isNull()) {
        const auto it = d->properties.constFind(uri);
        if (it != d->properties.cend())
            return *it;
    }
    const PropertyPtr property = QSharedPointer<Property>::create(uri);
    property->setModel(*this);
    // Keeping the id of the resource that already stands for this URI keeps every
    // statement about that resource pointing at the one node.
    if (!uri.isNull()) {
        const auto resource = d->resources.constFind(uri);
        if (resource != d->resources.cend())
            property->setId((*resource)->id());
    }
    // Has to follow setId(): the node is stored under the id it has now. If the plain resource had
    // id 12, slot 12 now holds the property, and old statements naming 12 lead to it.
    d->registerResource(property);
    d->properties.insert(property->uri(), property);
    return property;
}

SequencePtr Model::createSequence(const QString &uri)
{
    // As in createResource(): an anonymous sequence must not take over the node of a
    // resource with the empty URI (a channel with rdf:about="" would lose its identity).
    if (!uri.isNull()) {
        const auto it = d->sequences.constFind(uri);
        if (it != d->sequences.cend())
            return *it;
    }
    const SequencePtr sequence = QSharedPointer<Sequence>::create(uri);
    sequence->setModel(*this);
    if (!uri.isNull()) {
        const auto resource = d->resources.constFind(uri);
        if (resource != d->resources.cend())
            sequence->setId((*resource)->id());
    }
    d->registerResource(sequence);
    d->sequences.insert(sequence->uri(), sequence);
    return sequence;
}

// Makes a new node on every call. Two literals with equal text have different ids, so statements
// that differ in nothing else are both kept.
LiteralPtr Model::createLiteral(const QString &text)
{
    const LiteralPtr literal = QSharedPointer<Literal>::create(text);
    d->registerNode(literal);
    return literal;
}

// The arguments are copies, so the nodes adopted in their place do not show in the caller's
// pointers. For a duplicate, the handle of the existing statement is returned.
StatementPtr Model::addStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object)
{
    d->makeNullNodes();
    return d->statementHandle(d->addStatement(subject, predicate, object));
}

// Matches by id, not by content: a newly made literal with the same text removes nothing.
void Model::removeStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object)
{
    d->removeStatement(keyOf(subject, predicate, object));
}

void Model::removeStatement(StatementPtr statement)
{
    if (statement)
        removeStatement(statement->subject(), statement->predicate(), statement->object());
}

bool Model::isEmpty() const
{
    // Counts live statements; the table itself still holds the removed ones.
    return d->statementCount == 0;
}

QList<ResourcePtr> Model::resourcesWithType(ResourcePtr type) const
{
    if (!type)
        return QList<ResourcePtr>();
    return d->resourcesWithType(type);
}

QList<StatementPtr> Model::statements() const
{
    QList<StatementPtr> result;
    result.reserve(d->statementCount);
    for (unsigned int i = 0; i < d->statements.size(); ++i) {
        if (!d->statements[i].removed)
            result.append(d->statementHandle(i));
    }
    return result;
}

NodePtr Model::nodeByID(unsigned int id) const
{
    return d->nodeByID(id);
}

ResourcePtr Model::resourceByID(unsigned int id) const
{
    return d->resourceByID(id);
}

PropertyPtr Model::propertyByID(unsigned int id) const
{
    return d->propertyByID(id);
}

LiteralPtr Model::literalByID(unsigned int id) const
{
    return d->literalByID(id);
}

bool Model::resourceHasProperty(const Resource *resource, PropertyPtr property) const
{
    return d->resourceHasProperty(resource, property);
}

StatementPtr Model::resourceProperty(const Resource *resource, PropertyPtr property) const
{
    return d->resourceProperty(resource, property);
}

QList<StatementPtr> Model::resourceProperties(const Resource *resource, PropertyPtr property) const
{
    return d->resourceProperties(resource, property);
}

QString Model::debugInfo() const
{
    QString info;
    for (const impl::StatementRecord &record : d->statements) {
        if (record.removed)
            continue;
        // The two-argument arg() fills both places in one pass, so a "%2" inside the first URI is
        // not replaced.
        info += QStringLiteral("<%1> <%2> ").arg(d->resourceByID(record.subject)->uri(),
                                                  d->propertyByID(record.predicate)->uri());
        // A missing node counts as the null literal that nodeByID() gives for it.
        const impl::NodeSlot *object = d->nodes.find(record.object);
        // A slot without a node is a literal kept as text. Literals are printed in quotes,
        // resources in angle brackets.
        if (!object || !object->node || object->node->isLiteral()) {
            info += QStringLiteral("\"%1\"\n").arg(record.subject != 0 ? d->textOf(record.object) : QString());
        } else {
            const Resource *resource = d->resourceNode(record.object);
            info += QStringLiteral("<%1>\n").arg(record.subject != 0 && resource ? resource->uri() : QString());
        }
    }
    return info;
}

} // namespace RDF
} // namespace Varnel
