#include "parser_p.h"

#include "contentvocab_p.h"
#include "document.h"
#include "helpers_p.h"
#include "literal.h"
#include "model.h"
#include "model_p.h"
#include "property.h"
#include "rdfvocab_p.h"
#include "resource.h"
#include "rss09vocab.h"
#include "rssvocab_p.h"
#include "sequence.h"
#include "statement.h"

#include "../core/documentsource.h"
#include "../core/elementwrapper_p.h"
#include "../core/namespaces.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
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
    QDomNode described;         // that nested element, or null
    int itemIndex;              // position of an RSS 0.9 item, or -1
};

// Numbers the RSS 0.9 items: each gets its position among all RSS 0.9 item elements of
// the document, in document order, which the reader records as the item's last
// statement, in the library's namespace. The DOM belongs to the caller and stays as it
// is. The reader reports every node to it in document order, before looking at the
// node's children, and hands over what it does not read, so the DOM is walked once
// instead of once more just to find items, which in an RSS 1.0 feed are never there.
class ItemNumbering
{
public:
    ItemNumbering()
        : m_rss09(RSS09Vocab::self()->namespaceURI())
    {
    }

    // The names of an element the reader has reached: the item's position, or -1 for
    // anything else.
    int reach(const QString &ns, const QString &local)
    {
        if (local == QLatin1String("item") && ns == m_rss09)
            return m_next++;
        return -1;
    }

    // A node the reader does not look into, with everything in it.
    void skip(const QDomNode &node)
    {
        // Text and comments, the usual case, contain nothing.
        if (!node.isElement() && !node.hasChildNodes())
            return;
        QDomNode current = node;
        for (;;) {
            if (current.isElement())
                reach(knownNamespace(current.namespaceURI()), current.localName());
            const QDomNode first = current.firstChild();
            if (!first.isNull()) {
                current = first;
                continue;
            }
            while (current != node && current.nextSibling().isNull())
                current = current.parentNode();
            if (current == node)
                return;
            current = current.nextSibling();
        }
    }

    // The children of @p element, which the reader does not look into.
    void skipChildren(const QDomElement &element)
    {
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            skip(child);
    }

private:
    QString m_rss09;
    int m_next = 0;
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
    Ptr node(const QString &ns, const QString &local, Create create)
    {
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
    Reader(Model &m, ItemNumbering &n, const QString &indexNs, const QString &indexLocal)
        : model(m)
        , graph(Model::ModelPrivate::of(m))
        , numbering(n)
        , indexNamespace(indexNs)
        , indexName(indexLocal)
        , rdfType(RDFVocab::self()->type())
        , rdfLi(RDFVocab::self()->li())
        , rdfSeq(RDFVocab::self()->seq())
        , htmlValues{RSSVocab::self()->title(), RSSVocab::self()->description(), ContentVocab::self()->encoded(),
                     RSS09Vocab::self()->title(), RSS09Vocab::self()->description()}
    {
    }

    // Whether @p predicate is a text publishers write HTML into, their markup sometimes
    // unescaped.
    bool holdsHtml(const PropertyPtr &predicate) const
    {
        for (const PropertyPtr &p : htmlValues) {
            if (*p == *predicate)
                return true;
        }
        return false;
    }

    PropertyPtr predicate(const QString &ns, const QString &local)
    {
        checkAdoptions();
        return predicates.node(ns, local, [this](const QString &uri) { return model.createProperty(uri); });
    }

    ResourcePtr type(const QString &ns, const QString &local)
    {
        checkAdoptions();
        return types.node(ns, local, [this](const QString &uri) { return model.createResource(uri); });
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
    ItemNumbering &numbering;
    QString indexNamespace;
    QString indexName;
    PropertyPtr rdfType;
    PropertyPtr rdfLi;
    ResourcePtr rdfSeq;
    QList<PropertyPtr> htmlValues;
    QString rdfNamespace = RDFVocab::self()->namespaceURI();
    NameCache<PropertyPtr> predicates;
    NameCache<ResourcePtr> types;
    quint64 adoptions = 0;
};

// Steps 1 to 5 of describing an element: its node and its type statement.
Frame beginResource(Reader &reader, const QDomElement &element)
{
    ResourcePtr type;
    int itemIndex = -1;
    if (element.isNull()) {
        // A null element has a null type URI, which makes a new anonymous node each time.
        type = reader.model.createResource(QString());
    } else {
        const QString ns = knownNamespace(element.namespaceURI());
        const QString local = element.localName();
        type = reader.type(ns, local);
        itemIndex = reader.numbering.reach(ns, local);
    }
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
    return Frame{node, node->isSequence(), element.firstChild(), PropertyPtr(), QDomNode(), itemIndex};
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

// Whether @p ns, spelt as knownNamespace() spells it, has typed values (iTunes, Media RSS,
// Podcasting 2.0).
bool isTypedNamespace(const QString &ns)
{
    static const QString itunes = itunesNamespace();
    static const QString media = mediaNamespace();
    static const QString podcast = podcastNamespace();
    // Their lengths differ from those of the vocabularies an RSS 1.0 feed mostly uses.
    const qsizetype size = ns.size();
    if (size != itunes.size() && size != media.size() && size != podcast.size())
        return false;
    return ns == itunes || ns == media || ns == podcast;
}

// Describes an element and, through the last child element of each property element,
// everything nested in it. An explicit stack instead of recursion keeps hostile nesting
// from exhausting the call stack while still reading every level. Sets *@p typedChildren
// when @p element itself has a child in a namespace with typed values.
ResourcePtr readResource(Reader &reader, const QDomElement &element, bool *typedChildren)
{
    std::vector<Frame> stack;
    stack.push_back(beginResource(reader, element));
    ResourcePtr finished;

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.pendingPredicate) {
            addObject(reader, frame, frame.pendingPredicate, finished);
            frame.pendingPredicate.reset();
            for (QDomNode rest = frame.described.nextSibling(); !rest.isNull(); rest = rest.nextSibling())
                reader.numbering.skip(rest);
            frame.described = QDomNode();
            frame.child = frame.child.nextSibling();
            continue;
        }
        while (!frame.child.isNull() && !frame.child.isElement()) {
            reader.numbering.skip(frame.child);
            frame.child = frame.child.nextSibling();
        }
        if (frame.child.isNull()) {
            // An item's position comes after all it says itself.
            if (frame.itemIndex >= 0) {
                ResourcePtr subject = frame.node;
                PropertyPtr predicate = reader.predicate(reader.indexNamespace, reader.indexName);
                reader.graph->addStatement(subject, predicate, reader.graph->addLiteral(QString::number(frame.itemIndex)));
            }
            finished = frame.node;
            stack.pop_back();
            continue;
        }

        const QDomElement child = frame.child.toElement();
        const QString ns = knownNamespace(child.namespaceURI());
        if (stack.size() == 1 && !*typedChildren && isTypedNamespace(ns))
            *typedChildren = true;
        const QString local = child.localName();
        PropertyPtr predicate = reader.predicate(ns, local);
        reader.numbering.reach(ns, local);
        if (child.hasAttribute(resourceAttribute())) {
            reader.numbering.skipChildren(child);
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
            // A title, description or encoded content with child elements is HTML written
            // in unescaped, not a nested description: its children are kept as markup.
            if (!last.isNull() && reader.holdsHtml(predicate)
                && !child.hasAttributeNS(reader.rdfNamespace, QStringLiteral("parseType"))) {
                last = QDomElement();
                text = Varnel::impl::htmlText(child);
                reader.numbering.skipChildren(child);
            } else if (last.isNull()) {
                text = child.text();
                reader.numbering.skipChildren(child);
            } else {
                for (QDomNode before = first; before != last; before = before.nextSibling())
                    reader.numbering.skip(before);
            }
        }
        if (last.isNull() && !text.isEmpty()) {
            if (isMember(reader, frame, predicate)) {
                addObject(reader, frame, predicate, reader.model.createLiteral(text));
            } else {
                // Most literals are only ever read as text: the model keeps them as such
                // until someone asks for the node.
                ResourcePtr subject = frame.node;
                reader.graph->addStatement(subject, predicate, reader.graph->addLiteral(text));
            }
            frame.child = frame.child.nextSibling();
            continue;
        }
        frame.pendingPredicate = predicate;
        frame.described = last;
        stack.push_back(beginResource(reader, last)); // invalidates frame
    }
    return finished;
}

// Reads the graph and numbers the RSS 0.9 items on the way.
Model readModel(const QDomDocument &doc, const QString &indexNamespace, const QString &indexName)
{
    Model model;
    if (doc.isNull())
        return model;
    ItemNumbering numbering;
    Reader reader(model, numbering, indexNamespace, indexName);
    const QDomElement root = doc.documentElement();
    QDomNode node = doc.firstChild();
    for (; !node.isNull() && node != root; node = node.nextSibling())
        numbering.skip(node);
    if (!root.isNull())
        numbering.reach(knownNamespace(root.namespaceURI()), root.localName());
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement()) {
            numbering.skip(child);
            continue;
        }
        // The channel and the items are the elements at the top; the first element that
        // describes a resource is the one its typed values are read from.
        bool typedChildren = false;
        const QDomElement element = child.toElement();
        const ResourcePtr resource = readResource(reader, element, &typedChildren);
        if (typedChildren && resource && !reader.graph->typedSources.contains(resource->id())) {
            reader.graph->typedSources.insert(resource->id(), element);
            reader.graph->typedSourceDocument = doc;
        }
    }
    for (node = root.nextSibling(); !node.isNull(); node = node.nextSibling())
        numbering.skip(node);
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

// The xml:lang in effect on the channel element that describes @p channelURI (the first
// channel element when none names it), else on the root.
QString channelLanguage(const QDomElement &root, const QString &channelURI)
{
    const QString xmlNs = xmlNamespace();
    QDomElement channel;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() != QLatin1String("channel"))
            continue;
        if (channel.isNull())
            channel = child;
        if (child.attribute(aboutAttribute()) == channelURI) {
            channel = child;
            break;
        }
    }
    if (!channel.isNull() && channel.hasAttributeNS(xmlNs, QStringLiteral("lang")))
        return channel.attributeNS(xmlNs, QStringLiteral("lang"));
    return root.attributeNS(xmlNs, QStringLiteral("lang"));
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
    return !root.isNull() && knownNamespace(root.namespaceURI()) == RDFVocab::self()->namespaceURI();
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    const QDomDocument doc = source.asDomDocument();
    if (doc.isNull())
        return SpecificDocumentPtr(new Document);

    // The RSS 0.9 items are numbered while the graph is read.
    Model model = readModel(doc, d->internalNamespace, d->indexName);

    if (!model.resourcesWithType(RSS09Vocab::self()->channel()).isEmpty()) {
        mapRSS09Literals(model);
        mapRSS09Resources(model, d->internalNamespace + d->indexName);
    }

    const QList<ResourcePtr> channels = model.resourcesWithType(RSSVocab::self()->channel());
    if (channels.isEmpty())
        return SpecificDocumentPtr(new Document);
    auto *document = new Document(channels.first());
    document->setXmlLang(channelLanguage(doc.documentElement(), channels.first()->uri()));
    return SpecificDocumentPtr(document);
}

QString Parser::format() const
{
    return QStringLiteral("rdf");
}

} // namespace RDF
} // namespace Varnel
