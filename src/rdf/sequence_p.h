#ifndef VARNEL_RDF_SEQUENCE_P_H
#define VARNEL_RDF_SEQUENCE_P_H

// Internal: not exported, not installed.

#include "sequence.h"

#include <QList>
#include <QWeakPointer>

namespace Varnel {
namespace RDF {

class Sequence::SequencePrivate
{
public:
    // A member that would close a cycle of sequences holding each other strongly.
    struct WeakMember
    {
        qsizetype index; // its place in items, which holds a null pointer there
        QWeakPointer<Node> node;
        bool self; // a handle on this very sequence, which can be made again from any copy
    };

    // The members in append order, each held strongly except those in weak.
    QList<NodePtr> items;
    QList<WeakMember> weak;
    // The members held strongly that are sequences; items keeps them alive.
    QList<const Sequence *> sequenceMembers;
    // How many strongly held members of any sequence have this record. Never lowered:
    // an overcount only costs a search, while zero proves that no sequence contains this
    // one, so appending to it cannot close a cycle.
    unsigned int containers = 0;
    // Changes with every append, so that what was worked out from the members can be
    // kept until they change.
    quint64 revision = 0;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_SEQUENCE_P_H
