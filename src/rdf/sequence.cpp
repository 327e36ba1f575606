#include "sequence.h"

#include "nodevisitor.h"

namespace Varnel {
namespace RDF {

class Sequence::SequencePrivate
{
public:
    QList<NodePtr> items;
};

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
    d->items.append(node);
}

QList<NodePtr> Sequence::items() const
{
    return d->items;
}

} // namespace RDF
} // namespace Varnel
