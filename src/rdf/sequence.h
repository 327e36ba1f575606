#ifndef VARNEL_RDF_SEQUENCE_H
#define VARNEL_RDF_SEQUENCE_H

#include "resource.h"
#include "../core/export.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Varnel {
namespace RDF {

/** An rdf:Seq: a resource with an ordered list of member nodes, duplicates kept. */
class VARNEL_EXPORT Sequence : public Resource
{
public:
    /** A sequence for @p uri (anonymous for a null @p uri) with no members; never null. */
    explicit Sequence(const QString &uri);

    /** Shares the other sequence's record and member list. */
    Sequence(const Sequence &other);
    ~Sequence() override;

    /** Calls visitor->visitSequence(); when that returns false, goes on as a resource. */
    void accept(NodeVisitor *visitor, NodePtr self) override;

    /** A new sequence sharing this one's record and member list. */
    Sequence *clone() const override;

    /** Always true. */
    bool isSequence() const override;

    /** Shares the other sequence's record and member list. */
    virtual Sequence &operator=(const Sequence &other);

    /**
     * Appends @p node to the member list that all copies share. A member that is this
     * sequence, or a sequence that already contains it through its own members, is held
     * weakly, so that the cycle does not keep the sequences alive once nothing else does.
     */
    virtual void append(NodePtr node);

    /**
     * The members in the order appended; empty when none. A member held weakly is left
     * out once nothing else keeps it (this sequence itself is always listed).
     */
    virtual QList<NodePtr> items() const;

private:
    friend class Model::ModelPrivate;
    class SequencePrivate;
    QSharedPointer<SequencePrivate> d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_SEQUENCE_H
