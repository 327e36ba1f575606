#include "parser.h"

#include "document.h"
#include "literal.h"
#include "model.h"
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

// The namespace URI immediately followed by the local name; a null string for a null element.
QString typeURI(const QDomElement &element)
{
    if (element.isNull())
        return QString();
    return element.namespaceURI() + element.localName();
}

// QDomElement::text() of an element without child elements. A single text or CDATA
// child, by far the most common case, is handed over without copying it, so the graph
// shares the text with the DOM instead of doubling its memory.
QString textOf(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    if (!first.isNull() && first.nextSibling().isNull() && (first.isText() || first.isCDATASection()))
        return first.nodeValue();
    return element.text();
}

// One element being described: what readResource keeps per level of nesting.
struct Frame
{
    ResourcePtr node;
    bool isSequence;
    QDomNode child;             // the child node being looked at
    PropertyPtr pendingPredicate; // set while the child's nested description is read
};

// The predicates of one document, by local name and then namespace. Feeds use a handful
// of property names thousands of times; finding the property by the element's own name
// strings saves building and hashing the full URI for every property element. The
// model's answer for a URI cannot change while the document is read, so caching it is
// exact.
class PredicateCache
{
public:
    PropertyPtr property(Model &model, const QDomElement &element)
    {
        const QString local = element.localName();
        const QString ns = element.namespaceURI();
        QList<std::pair<QString, PropertyPtr>> &candidates = m_byLocalName[local];
        for (const auto &candidate : std::as_const(candidates)) {
            if (candidate.first == ns)
                return candidate.second;
        }
        const PropertyPtr created = model.createProperty(ns + local);
        candidates.append({ns, created});
        return created;
    }

private:
    QHash<QString, QList<std::pair<QString, PropertyPtr>>> m_byLocalName;
};

// Steps 1 to 5 of describing an element: its node and its type statement.
Frame beginResource(Model &model, const QDomElement &element)
{
    const ResourcePtr type = model.createResource(typeURI(element));
    const QString about = element.attribute(aboutAttribute(), QString());
    ResourcePtr node;
    if (*type == *RDFVocab::self()->seq())
        node = model.createSequence(about);
    else
        node = model.createResource(about);
    model.addStatement(node, RDFVocab::self()->type(), type);
    return Frame{node, node->isSequence(), element.firstChild(), PropertyPtr()};
}

void addObject(Model &model, const Frame &frame, const PropertyPtr &predicate, const NodePtr &object)
{
    if (frame.isSequence && *predicate == *RDFVocab::self()->li())
        frame.node.staticCast<Sequence>()->append(object);
    else
        model.addStatement(frame.node, predicate, object);
}

// Describes an element and, through the last child element of each property element,
// everything nested in it. An explicit stack instead of recursion keeps hostile nesting
// from exhausting the call stack while still reading every level.
ResourcePtr readResource(Model &model, PredicateCache &predicates, const QDomElement &element)
{
    std::vector<Frame> stack;
    stack.push_back(beginResource(model, element));
    ResourcePtr finished;

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.pendingPredicate) {
            addObject(model, frame, frame.pendingPredicate, finished);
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
        const PropertyPtr predicate = predicates.property(model, child);
        NodePtr object;
        if (child.hasAttribute(resourceAttribute())) {
            object = model.createResource(child.attribute(resourceAttribute()));
        } else {
            // Only the last child element counts; text beside child elements is ignored.
            const QDomElement last = child.lastChildElement();
            if (last.isNull()) {
                const QString text = textOf(child);
                if (!text.isEmpty())
                    object = model.createLiteral(text);
            }
            if (!object) {
                frame.pendingPredicate = predicate;
                stack.push_back(beginResource(model, last)); // invalidates frame
                continue;
            }
        }
        addObject(model, frame, predicate, object);
        frame.child = frame.child.nextSibling();
    }
    return finished;
}

Model readModel(const QDomDocument &doc)
{
    Model model;
    if (doc.isNull())
        return model;
    PredicateCache predicates;
    for (QDomNode node = doc.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            readResource(model, predicates, node.toElement());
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

    const QList<StatementPtr> statements = model.statements();
    for (const StatementPtr &statement : statements) {
        const QString uri = statement->predicate()->uri();
        if (properties.contains(uri))
            model.addStatement(statement->subject(), targets.value(uri), statement->object());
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
        const unsigned int index = item->property(indexProperty)->asString().toUInt(&ok, 10);
        if (ok)
            byIndex.insert(index, item);
    }

    const SequencePtr sequence = model.createSequence(QString());
    model.addStatement(channel, rss->items(), sequence);
    const PropertyPtr type = RDFVocab::self()->type();
    const PropertyPtr li = RDFVocab::self()->li();
    for (const ResourcePtr &item : std::as_const(byIndex)) {
        sequence->append(item);
        model.addStatement(item, type, rss->item());
        model.addStatement(sequence, li, item);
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
