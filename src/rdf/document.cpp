/*
 * Presents the channel resource of an RDF graph as a feed document. The simple accessors look up
 * one RSS property of the channel on each call, while items() gathers the item resources of the
 * whole graph and wraps them in order. That order is computed by orderItems() and remembered in
 * the graph's private data by orderedItemResources(), which the two format probes use as well. The
 * probe results and the xml:lang value belong to the single document object instead, so copies
 * carry them over and then go their own way.
 */
#include "document.h"

#include "dublincore.h"
#include "helpers_p.h"
#include "image.h"
#include "item.h"
#include "model.h"
#include "model_p.h"
#include "rssvocab_p.h"
#include "sequence.h"
#include "textinput.h"
#include "varnelinfo.h"

#include "../core/documentvisitor.h"
#include "../core/tools.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace Varnel {
namespace RDF {

class Document::DocumentPrivate
{
public:
    bool itemTitleContainsMarkup = false;
    bool itemTitlesProbed = false;
    bool itemDescriptionContainsMarkup = false;
    bool itemDescriptionsProbed = false;
    Model model;
    QString xmlLang;
};

namespace {

// Enough items to recognise how a feed writes its texts without reading a huge feed.
const int MaxProbedItems = 10;

} // namespace

Document::Document()
    : d(QSharedPointer<DocumentPrivate>::create())
{
    // There is no channel at this point, so this relies on resource() giving an object to ask even
    // for a null wrapper.
    d->model = resource()->model();
}

Document::Document(ResourcePtr resource)
    : ResourceWrapper(resource)
    , d(QSharedPointer<DocumentPrivate>::create())
{
    // The parameter hides the member function of the same name, hence the explicit this.
    d->model = this->resource()->model();
}

Document::Document(const Document &other)
    : SpecificDocument(other)
    , ResourceWrapper(other)
    , d(QSharedPointer<DocumentPrivate>::create(*other.d))
{
}

Document::~Document() = default;

Document &Document::operator=(const Document &other)
{
    if (this != &other) {
        ResourceWrapper::operator=(other);
        d = QSharedPointer<DocumentPrivate>::create(*other.d);
    }
    return *this;
}

bool Document::accept(DocumentVisitor *visitor)
{
    return visitor->visitRDFDocument(this);
}

bool Document::isValid() const
{
    return !isNull();
}

QString Document::title() const
{
    return normalize(impl::stringOf(resource(), RSSVocab::self()->title()));
}

QString Document::link() const
{
    return impl::stringOf(resource(), RSSVocab::self()->link());
}

QString Document::description() const
{
    return normalize(impl::stringOf(resource(), RSSVocab::self()->description()));
}

Image Document::image() const
{
    return Image(resource()->property(RSSVocab::self()->image())->asResource());
}

TextInput Document::textInput() const
{
    return TextInput(resource()->property(RSSVocab::self()->textinput())->asResource());
}

namespace {

// The items of @p channel's graph in the order items() gives them.
QList<ResourcePtr> orderItems(const ResourcePtr &channel, const NodePtr &sequence)
{
    // The rdf:type decides what is an item, not the sequence: a sequence member without the item
    // type never appears, and an item missing from the sequence still does.
    QList<ResourcePtr> resources = channel->model().resourcesWithType(RSSVocab::self()->item());
    const auto byURI = [](const ResourcePtr &a, const ResourcePtr &b) { return a->uri() < b->uri(); };
    // With no usable sequence the URI is the sort key, which gives a repeatable order.
    if (!sequence || !sequence->isSequence()) {
        std::sort(resources.begin(), resources.end(), byURI);
        return resources;
    }

    // Position of each URI in the channel's rdf:Seq, first occurrence wins. Looking the
    // positions up in a hash keeps large feeds linear where a search per item would not.
    QHash<QString, int> positions;
    const QList<NodePtr> members = sequence.staticCast<Sequence>()->items();
    positions.reserve(members.size());
    int position = 0;
    for (const NodePtr &member : members) {
        // A null member (only possible through the API) takes no position, like a literal.
        if (!member || !member->isResource())
            continue;
        const QString uri = static_cast<const Resource *>(member.data())->uri();
        if (!positions.contains(uri))
            positions.insert(uri, position);
        // A repeated member also uses up a number. For the sequence A, B, A, C the positions are A
        // 0, B 1 and C 3; the gap does no harm because only the order of the numbers counts.
        ++position;
    }

    // Ordering by position and then by URI is the URI order refined by the sequence:
    // items missing from the sequence (position -1) come first, among them by URI.
    std::vector<std::pair<int, ResourcePtr>> byPosition;
    byPosition.reserve(resources.size());
    for (const ResourcePtr &item : std::as_const(resources))
        byPosition.emplace_back(positions.value(item->uri(), -1), item);
    // With items A, B, C and a sequence of C, A the keys are A 1, B -1, C 0, so the result is B,
    // C, A.
    std::sort(byPosition.begin(), byPosition.end(), [&byURI](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : byURI(a.second, b.second);
    });

    QList<ResourcePtr> ordered;
    ordered.reserve(resources.size());
    for (const auto &entry : byPosition)
        ordered.append(entry.second);
    return ordered;
}

} // namespace

QList<ResourcePtr> Document::orderedItemResources() const
{
    const ResourcePtr channel = resource();
    const QSharedPointer<Model::ModelPrivate> model = Model::ModelPrivate::of(*channel);
    if (!model)
        return QList<ResourcePtr>(); // what the new, empty model of a channel without one holds
    const NodePtr sequence = model->propertyObject(*channel, RSSVocab::self()->items());

    // items(), the title probe and the description probe all need the order, and every
    // copy of the document the same one: the graph keeps it for as long as neither it nor
    // the sequence changes.
    const Sequence *members = sequence && sequence->isSequence() ? static_cast<const Sequence *>(sequence.data()) : nullptr;
    // Without a sequence both values take fixed defaults, so they compare equal from one call to
    // the next and do not force a new sort.
    const void *membersRecord = members ? Model::ModelPrivate::sequenceRecord(*members) : nullptr;
    const quint64 membersRevision = members ? Model::ModelPrivate::sequenceRevision(*members) : 0;
    Model::ModelPrivate::ItemOrder &memo = model->itemOrder;
    // A difference in one key is enough to rebuild. A key added to this test must also be stored
    // below, or the memo would either never match or match when it should not. The graph holds a
    // single memo, so asking for two channels of one graph in turn sorts again each time.
    if (memo.channel != channel || memo.nodesVersion != model->nodesVersion
        || memo.statementsVersion != model->statementsVersion || memo.sequence != sequence
        || memo.sequenceRecord != membersRecord || memo.sequenceRevision != membersRevision) {
        memo.items = orderItems(channel, sequence);
        memo.channel = channel;
        memo.nodesVersion = model->nodesVersion;
        memo.statementsVersion = model->statementsVersion;
        memo.sequence = sequence;
        memo.sequenceRecord = membersRecord;
        memo.sequenceRevision = membersRevision;
    }
    return memo.items;
}

QList<Item> Document::items() const
{
    const QList<ResourcePtr> resources = orderedItemResources();
    QList<Item> result;
    if (resources.isEmpty())
        return result;
    // The items need a shared pointer to their document, and this object may not be owned by one,
    // so a copy is made. It takes over the probe results already found here; later probes on
    // either object stay with that object. The early return above spares the copy when there are
    // no items.
    const DocumentPtr doc(new Document(*this));
    result.reserve(resources.size());
    for (const ResourcePtr &resource : resources)
        result.append(Item(resource, doc));
    return result;
}

DublinCore Document::dublinCore() const
{
    return DublinCore(resource());
}

VarnelInfo Document::varnelInfo() const
{
    return VarnelInfo(resource());
}

QString Document::xmlLang() const
{
    return d->xmlLang;
}

void Document::setXmlLang(const QString &xmlLang)
{
    // Changes this document only; copies made earlier keep the value they had.
    d->xmlLang = xmlLang;
}

void Document::itemTitleFormat(bool *containsMarkup) const
{
    // The method can be const and still record its result, because only the pointer d is const
    // here, not what it points to.
    if (!d->itemTitlesProbed) {
        const QList<ResourcePtr> resources = orderedItemResources();
        if (!resources.isEmpty()) {
            const PropertyPtr title = RSSVocab::self()->title();
            QString titles;
            // With 25 items the titles at indexes 0 to 9 are read, with 3 items all three. They
            // are joined into one string, so there is one verdict for the feed and not one per
            // title.
            const int n = std::min(int(resources.size()), MaxProbedItems);
            for (int i = 0; i < n; ++i)
                titles += impl::stringOf(resources.at(i), title);
            d->itemTitleContainsMarkup = stringContainsMarkup(titles);
        }
        // Set even when there were no items, so the answer then stays false for this object, also
        // if the graph gains items later.
        d->itemTitlesProbed = true;
    }
    if (containsMarkup)
        *containsMarkup = d->itemTitleContainsMarkup;
}

void Document::itemDescriptionFormat(bool *containsMarkup) const
{
    // Descriptions have their own flag and result, so asking about titles does not read the
    // descriptions, and the other way round.
    if (!d->itemDescriptionsProbed) {
        const QList<ResourcePtr> resources = orderedItemResources();
        if (!resources.isEmpty()) {
            const PropertyPtr description = RSSVocab::self()->description();
            QString descriptions;
            const int n = std::min(int(resources.size()), MaxProbedItems);
            for (int i = 0; i < n; ++i)
                descriptions += impl::stringOf(resources.at(i), description);
            d->itemDescriptionContainsMarkup = stringContainsMarkup(descriptions);
        }
        d->itemDescriptionsProbed = true;
    }
    if (containsMarkup)
        *containsMarkup = d->itemDescriptionContainsMarkup;
}

QString Document::debugInfo() const
{
    QString info = impl::dumpBegin("Document");
    impl::appendLine(info, "title: #", title());
    impl::appendLine(info, "link: #", link());
    impl::appendLine(info, "description: #", description());
    info += dublinCore().debugInfo();
    info += varnelInfo().debugInfo();
    info += image().debugInfo();
    // Fetched once into a local because it is both tested and dumped; a channel without a text
    // input adds no section for it.
    const TextInput input = textInput();
    if (!input.isNull())
        info += input.debugInfo();
    const QList<Item> allItems = items();
    for (const Item &item : allItems)
        info += item.debugInfo();
    info += impl::dumpEnd("Document");
    return info;
}

} // namespace RDF
} // namespace Varnel
