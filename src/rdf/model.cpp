#include "model.h"
#include "model_p.h"

#include "rdfvocab.h"

#include <algorithm>
#include <vector>

namespace Varnel {
namespace RDF {

namespace impl {

AddToHashesVisitor::AddToHashesVisitor(Model::ModelPrivate *model)
    : m_model(model)
{
}

AddToHashesVisitor::~AddToHashesVisitor() = default;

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

} // namespace impl

namespace {

impl::StatementKey keyOf(const ResourcePtr &subject, const PropertyPtr &predicate, const NodePtr &object)
{
    return impl::StatementKey{subject ? subject->id() : 0u, predicate ? predicate->id() : 0u,
                              object ? object->id() : 0u};
}

} // namespace

Model::ModelPrivate::ModelPrivate()
    : hashVisitor(new impl::AddToHashesVisitor(this))
{
}

Model::ModelPrivate::~ModelPrivate()
{
    // Tearing down a feed's graph frees hundreds of thousands of small objects. Left to
    // the tables, that happens in hash order, which is random in memory; releasing the
    // last references in address order (roughly the order of allocation) instead keeps
    // the teardown from missing the cache on nearly every object.
    std::vector<NodePtr> nodesByAddress;
    nodesByAddress.reserve(nodes.size());
    for (auto it = nodes.begin(); it != nodes.end(); ++it)
        nodesByAddress.push_back(std::move(it.value()));
    std::vector<StatementPtr> statementsByAddress;
    statementsByAddress.reserve(statements.size());
    for (auto it = statements.begin(); it != statements.end(); ++it)
        statementsByAddress.push_back(std::move(it.value()));
    nodes.clear();
    statements.clear();
    statementsBySubject.clear();
    resources.clear();
    properties.clear();
    sequences.clear();
    std::sort(nodesByAddress.begin(), nodesByAddress.end(),
              [](const NodePtr &a, const NodePtr &b) { return std::less<const Node *>()(a.data(), b.data()); });
    std::sort(statementsByAddress.begin(), statementsByAddress.end(),
              [](const StatementPtr &a, const StatementPtr &b) { return std::less<const Statement *>()(a.data(), b.data()); });
    nodesByAddress.clear();
    statementsByAddress.clear();
    delete hashVisitor;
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

QList<ResourcePtr> Model::ModelPrivate::resourcesWithType(const ResourcePtr &type)
{
    // Anonymous types compare by id, so only named ones are remembered, by URI.
    const bool memorable = !type->isNull() && !type->isAnon();
    if (memorable && typeMemoNodesVersion == nodesVersion && typeMemoStatementsVersion == statementsVersion
        && typeMemoURI == type->uri()) {
        return typeMemo;
    }

    QList<ResourcePtr> result;
    const PropertyPtr rdfType = RDFVocab::self()->type();
    for (auto it = statements.cbegin(), end = statements.cend(); it != end; ++it) {
        const impl::StatementKey &key = it.key();
        if (!predicateEquals(key.predicate, *rdfType))
            continue;
        const auto object = nodes.constFind(key.object);
        if (object == nodes.cend() || !(*object)->isResource())
            continue;
        if (*static_cast<const Resource *>(object->data()) != *type)
            continue;
        result.append(resourceByID(key.subject));
    }

    if (memorable) {
        typeMemo = result;
        typeMemoURI = type->uri();
        typeMemoNodesVersion = nodesVersion;
        typeMemoStatementsVersion = statementsVersion;
    }
    return result;
}

QList<impl::SubjectEntry> &Model::ModelPrivate::statementsOf(const QString &uri)
{
    if (!lastSubjectList || uri != lastSubjectURI) {
        lastSubjectList = &statementsBySubject[uri];
        lastSubjectURI = uri;
        // A described resource gets a handful of statements in a row; room for several
        // from the start saves rounds of growing the list.
        if (lastSubjectList->capacity() == 0)
            lastSubjectList->reserve(8);
    }
    return *lastSubjectList;
}

const Resource *Model::ModelPrivate::predicateNode(unsigned int id) const
{
    if (predicateMemoVersion != nodesVersion) {
        predicateMemo.clear();
        predicateMemoVersion = nodesVersion;
    }
    const auto memo = predicateMemo.constFind(id);
    if (memo != predicateMemo.cend())
        return *memo;
    const auto it = nodes.constFind(id);
    if (it == nodes.cend())
        return nullptr; // not remembered: the id may still get a node
    const Resource *predicate = (*it)->isProperty() ? static_cast<const Resource *>(it->data()) : nullptr;
    predicateMemo.insert(id, predicate);
    return predicate;
}

const Node *Model::ModelPrivate::cachedNode(unsigned int id, const Node *&cache, quint64 &version) const
{
    if (version != nodesVersion) {
        const auto it = nodes.constFind(id);
        if (it == nodes.cend())
            return nullptr;
        cache = it->data();
        version = nodesVersion;
    }
    return cache;
}

NodePtr Model::ModelPrivate::nodeByID(unsigned int id)
{
    const auto it = nodes.constFind(id);
    if (it != nodes.cend())
        return *it;
    makeNullNodes();
    return nullLiteral;
}

ResourcePtr Model::ModelPrivate::resourceByID(unsigned int id)
{
    const auto it = nodes.constFind(id);
    if (it != nodes.cend() && (*it)->isResource())
        return it->staticCast<Resource>();
    makeNullNodes();
    return nullResource;
}

PropertyPtr Model::ModelPrivate::propertyByID(unsigned int id)
{
    const auto it = nodes.constFind(id);
    if (it != nodes.cend() && (*it)->isProperty())
        return it->staticCast<Property>();
    makeNullNodes();
    return nullProperty;
}

LiteralPtr Model::ModelPrivate::literalByID(unsigned int id)
{
    const auto it = nodes.constFind(id);
    if (it != nodes.cend() && (*it)->isLiteral())
        return it->staticCast<Literal>();
    makeNullNodes();
    return nullLiteral;
}

bool Model::ModelPrivate::resourceHasProperty(const Resource *resource, const PropertyPtr &property)
{
    if (!resource || !property)
        return false;
    const QString uri = resource->uri();
    if (!resources.contains(uri))
        return false;
    const auto it = statementsBySubject.constFind(uri);
    if (it == statementsBySubject.cend())
        return false;
    for (const impl::SubjectEntry &entry : *it) {
        if (predicateEquals(entry.predicateID, *property))
            return true;
    }
    return false;
}

StatementPtr Model::ModelPrivate::resourceProperty(const Resource *resource, const PropertyPtr &property)
{
    if (resource && property) {
        const auto it = statementsBySubject.constFind(resource->uri());
        if (it != statementsBySubject.cend()) {
            for (const impl::SubjectEntry &entry : *it) {
                if (predicateEquals(entry.predicateID, *property))
                    return entry.statement;
            }
        }
    }
    makeNullNodes();
    return nullStatement;
}

QList<StatementPtr> Model::ModelPrivate::resourceProperties(const Resource *resource, const PropertyPtr &property)
{
    QList<StatementPtr> result;
    if (!resource || !property)
        return result;
    const auto it = statementsBySubject.constFind(resource->uri());
    if (it == statementsBySubject.cend())
        return result;
    for (const impl::SubjectEntry &entry : *it) {
        if (predicateEquals(entry.predicateID, *property))
            result.append(entry.statement);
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

Model::Model(const Model &other) = default;
Model::~Model() = default;
Model &Model::operator=(const Model &other) = default;

ResourcePtr Model::createResource(const QString &uri)
{
    // A null URI asks for a new blank node. The hash would match it against a resource
    // with the empty URI (rdf:about=""), merging every anonymous description into that one.
    if (!uri.isNull()) {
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

LiteralPtr Model::createLiteral(const QString &text)
{
    const LiteralPtr literal = QSharedPointer<Literal>::create(text);
    d->registerNode(literal);
    return literal;
}

StatementPtr Model::addStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object)
{
    d->makeNullNodes();

    // A missing node stands for a null one of its kind rather than crashing the model.
    if (!subject)
        subject = ResourcePtr(new Resource);
    if (!predicate)
        predicate = PropertyPtr(new Property);
    if (!object)
        object = NodePtr(new Literal);

    // The node registered under each id, which is the one lookups return afterwards
    // (possibly another object than the argument, with the same id).
    if (!d->nodes.contains(subject->id())) {
        subject = ResourcePtr(subject->clone());
        subject->setModel(*this);
        d->addToHashes(subject);
    }
    if (!d->nodes.contains(predicate->id())) {
        predicate = PropertyPtr(predicate->clone());
        predicate->setModel(*this);
        d->addToHashes(predicate);
    }
    const Node *objectNode;
    const auto objectIt = d->nodes.constFind(object->id());
    if (objectIt == d->nodes.cend()) {
        object = NodePtr(object->clone());
        object->setModel(*this);
        d->addToHashes(object);
        objectNode = object.data();
    } else {
        objectNode = objectIt->data();
    }

    const impl::StatementKey key = keyOf(subject, predicate, object);
    StatementPtr &slot = d->statements[key];
    if (slot)
        return slot;

    // Same as Statement(subject, predicate, object), whose subject now belongs to this
    // model, without making a model handle for every statement.
    const StatementPtr statement = QSharedPointer<Statement>::create();
    statement->m_subjectID = key.subject;
    statement->m_predicateID = key.predicate;
    statement->m_objectID = key.object;
    statement->m_model = d;
    statement->m_objectNode = objectNode;
    statement->m_objectVersion = d->nodesVersion;
    ++d->statementsVersion;
    slot = statement;
    d->statementsOf(subject->uri()).append(impl::SubjectEntry{key.predicate, statement});
    return statement;
}

void Model::removeStatement(ResourcePtr subject, PropertyPtr predicate, NodePtr object)
{
    const impl::StatementKey key = keyOf(subject, predicate, object);
    const auto it = d->statements.constFind(key);
    if (it != d->statements.cend()) {
        const StatementPtr statement = *it;
        const auto list = d->statementsBySubject.find(d->resourceByID(key.subject)->uri());
        if (list != d->statementsBySubject.end()) {
            list->removeIf([&statement](const impl::SubjectEntry &entry) { return entry.statement == statement; });
        }
    }
    if (d->statements.remove(key))
        ++d->statementsVersion;
}

void Model::removeStatement(StatementPtr statement)
{
    if (statement)
        removeStatement(statement->subject(), statement->predicate(), statement->object());
}

bool Model::isEmpty() const
{
    return d->statements.isEmpty();
}

QList<ResourcePtr> Model::resourcesWithType(ResourcePtr type) const
{
    if (!type)
        return QList<ResourcePtr>();
    return d->resourcesWithType(type);
}

QList<StatementPtr> Model::statements() const
{
    return d->statements.values();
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
    for (const StatementPtr &statement : std::as_const(d->statements)) {
        info += QStringLiteral("<%1> <%2> ").arg(statement->subject()->uri(), statement->predicate()->uri());
        if (statement->object()->isLiteral())
            info += QStringLiteral("\"%1\"\n").arg(statement->asString());
        else
            info += QStringLiteral("<%1>\n").arg(statement->asResource()->uri());
    }
    return info;
}

} // namespace RDF
} // namespace Varnel
