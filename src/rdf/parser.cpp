#include "parser.h"

#include "document.h"
#include "literal.h"
#include "model.h"
#include "helpers_p.h"
#include "model_p.h"
#include "property.h"
#include "rdfvocab.h"
#include "resource.h"
#include "rss09vocab.h"
#include "rssvocab.h"
#include "sequence.h"
#include "statement.h"

#include "../core/documentsource.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QHash>
#include <QList>
#include <QMap>

#include <vector>

namespace Varnel {
namespace RDF {

class Parser::ParserPrivate
{
public:
    // RSS 0.9 has no item sequence; the document order of its items travels through the
    // graph as a property in a namespace of the library's own.
    const QString internalNamespace = QStringLiteral("http://varnel.invalid/rdf/internal#");
    const QString indexName = QStringLiteral("itemIndex");
};

namespace {

const QString &aboutAttribute()
{
    static const QString name = QStringLiteral("about");
    return name;
}

const QString &resourceAttribute()
{
    static const QString name = QStringLiteral("resource");
    return name;
}

// One element being described: what readResource keeps per level of nesting.
struct Frame
{
    ResourcePtr node;
    bool isSequence;
    QDomNode child;             // the child node being looked at
    PropertyPtr pendingPredicate; // set while the child's nested description is read
};

// Resources of one document by element name, local name first and then namespace. Feeds
// use a handful of element names thousands of times; finding the node by the element's
// own name strings saves building and hashing the full URI for every element. While the
// model takes in no foreign node, its answer for a URI stays the one remembered, or a
// node with the same id, which makes the same statements.
template <typename Ptr>
class NameCache
{
public:
    void clear() { m_byLocalName.clear(); }

    template <typename Create>
    Ptr node(const QDomElement &element, Create create)
    {
        const QString local = element.localName();
        const QString ns = element.namespaceURI();
        QList<std::pair<QString, Ptr>> &candidates = m_byLocalName[local];
        for (const auto &candidate : std::as_const(candidates)) {
            if (candidate.first == ns)
                return candidate.second;
        }
        const QString uri = ns + local;
        const Ptr created = create(uri);
        // A null URI makes a new anonymous node every time.
        if (!uri.isNull())
            candidates.append({ns, created});
        return created;
    }

private:
    QHash<QString, QList<std::pair<QString, Ptr>>> m_byLocalName;
};

// What reading one document needs at hand.
struct Reader
{
    explicit Reader(Model &m)
        : model(m)
        , graph(Model::ModelPrivate::of(m))
        , rdfType(RDFVocab::self()->type())
        , rdfLi(RDFVocab::self()->li())
        , rdfSeq(RDFVocab::self()->seq())
    {
    }

    PropertyPtr predicate(const QDomElement &element)
    {
        checkAdoptions();
        return predicates.node(element, [this](const QString &uri) { return model.createProperty(uri); });
    }

    ResourcePtr type(const QDomElement &element)
    {
        // A null element has a null type URI, which makes a new anonymous node each time.
        if (element.isNull())
            return model.createResource(QString());
        checkAdoptions();
        return types.node(element, [this](const QString &uri) { return model.createResource(uri); });
    }

    // The first statement takes in the vocabulary's rdf:type, whose clone then stands for
    // that URI.
    void checkAdoptions()
    {
        if (adoptions != graph->adoptions) {
            predicates.clear();
            types.clear();
            adoptions = graph->adoptions;
        }
    }

    Model &model;
    Model::ModelPrivate *graph;
    PropertyPtr rdfType;
    PropertyPtr rdfLi;
    ResourcePtr rdfSeq;
    NameCache<PropertyPtr> predicates;
    NameCache<ResourcePtr> types;
    quint64 adoptions = 0;
};

// Steps 1 to 5 of describing an element: its node and its type statement.
Frame beginResource(Reader &reader, const QDomElement &element)
{
    ResourcePtr type = reader.type(element);
    const QString about = element.attribute(aboutAttribute(), QString());
    ResourcePtr node;
    if (*type == *reader.rdfSeq)
        node = reader.model.createSequence(about);
    else
        node = reader.model.createResource(about);
    // The statements themselves are only made into handles when someone asks for them.
    NodePtr object = type;
    ResourcePtr subject = node;
    reader.graph->addStatement(subject, reader.rdfType, object);
    return Frame{node, node->isSequence(), element.firstChild(), PropertyPtr()};
}

bool isMember(const Reader &reader, const Frame &frame, const PropertyPtr &predicate)
{
    return frame.isSequence && *predicate == *reader.rdfLi;
}

void addObject(Reader &reader, const Frame &frame, PropertyPtr predicate, NodePtr object)
{
    if (isMember(reader, frame, predicate)) {
        frame.node.staticCast<Sequence>()->append(object);
    } else {
        ResourcePtr subject = frame.node;
        reader.graph->addStatement(subject, predicate, object);
    }
}

// Describes an element and, through the last child element of each property element,
// everything nested in it. An explicit stack instead of recursion keeps hostile nesting
// from exhausting the call stack while still reading every level.
ResourcePtr readResource(Reader &reader, const QDomElement &element)
{
    std::vector<Frame> stack;
    stack.push_back(beginResource(reader, element));
    ResourcePtr finished;

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.pendingPredicate) {
            addObject(reader, frame, frame.pendingPredicate, finished);
            frame.pendingPredicate.reset();
            frame.child = frame.child.nextSibling();
            continue;
        }
        while (!frame.child.isNull() && !frame.child.isElement())
            frame.child = frame.child.nextSibling();
        if (frame.child.isNull()) {
            finished = frame.node;
            stack.pop_back();
            continue;
        }

        const QDomElement child = frame.child.toElement();
        PropertyPtr predicate = reader.predicate(child);
        if (child.hasAttribute(resourceAttribute())) {
            addObject(reader, frame, predicate, reader.model.createResource(child.attribute(resourceAttribute())));
            frame.child = frame.child.nextSibling();
            continue;
        }
        // Only the last child element counts; text beside child elements is ignored.
        QDomElement last;
        QString text;
        const QDomNode first = child.firstChild();
        if (!first.isNull() && first.nextSibling().isNull() && (first.isText() || first.isCDATASection())) {
            // A single text or CDATA child, by far the most common case: no child element
            // to look for, and the text is handed over without copying it, so the graph
            // shares it with the DOM instead of doubling its memory.
            text = first.nodeValue();
        } else {
            last = child.lastChildElement();
            if (last.isNull())
                text = child.text();
        }
        if (last.isNull()) {
            if (!text.isEmpty()) {
                if (isMember(reader, frame, predicate)) {
                    addObject(reader, frame, predicate, reader.model.createLiteral(text));
                } else {
                    // Most literals are only ever read as text: the model keeps them as
                    // such until someone asks for the node.
                    ResourcePtr subject = frame.node;
                    reader.graph->addStatement(subject, predicate, reader.graph->addLiteral(text));
                }
                frame.child = frame.child.nextSibling();
                continue;
            }
        }
        frame.pendingPredicate = predicate;
        stack.push_back(beginResource(reader, last)); // invalidates frame
    }
    return finished;
}

Model readModel(const QDomDocument &doc)
{
    Model model;
    if (doc.isNull())
        return model;
    Reader reader(model);
    for (QDomNode node = doc.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            readResource(reader, node.toElement());
    }
    return model;
}

void mapRSS09Literals(Model &model)
{
    const RSS09Vocab *rss09 = RSS09Vocab::self();
    const RSSVocab *rss = RSSVocab::self();
    const QHash<QString, PropertyPtr> targets = {
        {rss09->title()->uri(), rss->title()},
        {rss09->description()->uri(), rss->description()},
        {rss09->link()->uri(), rss->link()},
        {rss09->name()->uri(), rss->name()},
        {rss09->url()->uri(), rss->url()},
        {rss09->image()->uri(), rss->image()},
        {rss09->textinput()->uri(), rss->textinput()},
    };
    const QStringList properties = rss09->properties();

    // The statements as they are before this adds any, read from the graph's records
    // rather than as handles, which the model would keep for the rest of its life.
    Model::ModelPrivate *graph = Model::ModelPrivate::of(model);
    const size_t count = graph->statements.size();
    for (size_t i = 0; i < count; ++i) {
        const impl::StatementRecord record = graph->statements[i];
        if (record.removed)
            continue;
        const QString uri = graph->propertyByID(record.predicate)->uri();
        if (!properties.contains(uri))
            continue;
        ResourcePtr subject = graph->resourceByID(record.subject);
        PropertyPtr target = targets.value(uri);
        graph->addStatement(subject, target, record.object);
    }

    const QList<ResourcePtr> channels = model.resourcesWithType(rss09->channel());
    if (!channels.isEmpty())
        model.addStatement(channels.first(), RDFVocab::self()->type(), rss->channel());
}

void mapRSS09Resources(Model &model, const QString &indexPropertyURI)
{
    const RSSVocab *rss = RSSVocab::self();
    const QList<ResourcePtr> items = model.resourcesWithType(RSS09Vocab::self()->item());
    if (items.isEmpty())
        return;
    const QList<ResourcePtr> channels = model.resourcesWithType(rss->channel());
    if (channels.isEmpty())
        return;
    const ResourcePtr channel = channels.first();

    const PropertyPtr indexProperty = model.createProperty(indexPropertyURI);
    QMap<unsigned int, ResourcePtr> byIndex;
    for (const ResourcePtr &item : items) {
        bool ok = false;
        const unsigned int index = impl::stringOf(item, indexProperty).toUInt(&ok, 10);
        if (ok)
            byIndex.insert(index, item);
    }

    Model::ModelPrivate *graph = Model::ModelPrivate::of(model);
    SequencePtr sequence = model.createSequence(QString());
    ResourcePtr subject = channel;
    PropertyPtr predicate = rss->items();
    NodePtr object = sequence;
    graph->addStatement(subject, predicate, object);
    PropertyPtr type = RDFVocab::self()->type();
    PropertyPtr li = RDFVocab::self()->li();
    for (const ResourcePtr &item : std::as_const(byIndex)) {
        sequence->append(item);
        subject = item;
        object = rss->item();
        graph->addStatement(subject, type, object);
        subject = sequence;
        object = item;
        graph->addStatement(subject, li, object);
    }
}

} // namespace

Parser::Parser()
    : d(new ParserPrivate)
{
}

Parser::~Parser()
{
    delete d;
}

bool Parser::accept(const DocumentSource &source) const
{
    const QDomDocument doc = source.asDomDocument();
    if (doc.isNull())
        return false;
    const QDomElement root = doc.documentElement();
    return !root.isNull() && root.namespaceURI() == RDFVocab::self()->namespaceURI();
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    QDomDocument doc = source.asDomDocument();
    if (doc.isNull())
        return SpecificDocumentPtr(new Document);

    // Collect first: a live node list would be rebuilt after every change to the tree.
    const QDomNodeList found = doc.elementsByTagNameNS(RSS09Vocab::self()->namespaceURI(), QStringLiteral("item"));
    QList<QDomElement> rss09Items;
    rss09Items.reserve(found.size());
    for (int i = 0; i < found.size(); ++i)
        rss09Items.append(found.item(i).toElement());
    for (int i = 0; i < rss09Items.size(); ++i) {
        QDomElement index = doc.createElementNS(d->internalNamespace, d->indexName);
        rss09Items[i].appendChild(index);
        index.appendChild(doc.createTextNode(QString::number(i)));
    }

    Model model = readModel(doc);

    if (!model.resourcesWithType(RSS09Vocab::self()->channel()).isEmpty()) {
        mapRSS09Literals(model);
        mapRSS09Resources(model, d->internalNamespace + d->indexName);
    }

    const QList<ResourcePtr> channels = model.resourcesWithType(RSSVocab::self()->channel());
    if (channels.isEmpty())
        return SpecificDocumentPtr(new Document);
    return SpecificDocumentPtr(new Document(channels.first()));
}

QString Parser::format() const
{
    return QStringLiteral("rdf");
}

} // namespace RDF
} // namespace Varnel
