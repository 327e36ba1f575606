#include "sequence.h"
#include "sequence_p.h"

#include "nodevisitor.h"

#include <QSet>

namespace Varnel {
namespace RDF {

namespace {

// Sequences searched before a cycle is assumed; a member held weakly without need stays
// listed as long as anything else (such as its model) holds it, so guessing costs little,
// while an exhaustive search over a hostile graph could take quadratic time.
const int MaxSearchedSequences = 4096;

} // namespace

Sequence::Sequence(const QString &uri)
    : Resource(uri)
    , d(QSharedPointer<SequencePrivate>::create())
{
}

Sequence::Sequence(const Sequence &other) = default;
Sequence::~Sequence() = default;

Sequence &Sequence::operator=(const Sequence &other)
{
    Resource::operator=(other);
    d = other.d;
    return *this;
}

void Sequence::accept(NodeVisitor *visitor, NodePtr self)
{
    if (!visitor->visitSequence(self.staticCast<Sequence>()))
        Resource::accept(visitor, self);
}

Sequence *Sequence::clone() const
{
    return new Sequence(*this);
}

bool Sequence::isSequence() const
{
    return true;
}

void Sequence::append(NodePtr node)
{
    ++d->revision;
    const Sequence *member = node && node->isSequence() ? dynamic_cast<const Sequence *>(node.data()) : nullptr;
    if (!member) {
        // Literals and plain resources hold nothing, so they cannot lead back here.
        d->items.append(node);
        return;
    }

    // Would the member, through the members it holds strongly, lead back to this
    // sequence? Then holding it strongly would make a cycle that nothing frees: a graph
    // whose rdf:Seq lists itself would outlive its model.
    const SequencePrivate *target = d.data();
    bool closesCycle = member->d.data() == target;
    if (!closesCycle && target->containers > 0) {
        QSet<const SequencePrivate *> seen;
        QList<const SequencePrivate *> pending{member->d.data()};
        while (!pending.isEmpty() && !closesCycle) {
            const SequencePrivate *current = pending.takeLast();
            if (seen.contains(current))
                continue;
            seen.insert(current);
            if (seen.size() > MaxSearchedSequences) {
                closesCycle = true;
                break;
            }
            for (const Sequence *next : current->sequenceMembers) {
                if (next->d.data() == target) {
                    closesCycle = true;
                    break;
                }
                pending.append(next->d.data());
            }
        }
    }

    if (closesCycle) {
        d->weak.append(SequencePrivate::WeakMember{d->items.size(), node.toWeakRef(), member->d == d});
        d->items.append(NodePtr());
        return;
    }
    ++member->d->containers;
    d->sequenceMembers.append(member);
    d->items.append(node);
}

QList<NodePtr> Sequence::items() const
{
    if (d->weak.isEmpty())
        return d->items;
    QList<NodePtr> result;
    result.reserve(d->items.size());
    auto weak = d->weak.cbegin();
    for (qsizetype i = 0; i < d->items.size(); ++i) {
        if (weak != d->weak.cend() && weak->index == i) {
            NodePtr node = weak->node.toStrongRef();
            if (!node && weak->self)
                node = NodePtr(clone());
            if (node)
                result.append(node);
            ++weak;
            continue;
        }
        result.append(d->items.at(i));
    }
    return result;
}

} // namespace RDF
} // namespace Varnel
