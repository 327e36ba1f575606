#ifndef VARNEL_RDF_LITERAL_H
#define VARNEL_RDF_LITERAL_H

#include "model.h"
#include "node.h"
#include "../core/export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {
namespace RDF {

/** A text value of the graph. Literals belong to no model and are never shared by URI. */
class VARNEL_EXPORT Literal : public Node
{
public:
    /** A null literal: null text, id 0. */
    Literal();

    /** A literal holding @p text unchanged, with a fresh node id. */
    explicit Literal(const QString &text);

    /** Shares the other literal's record. */
    Literal(const Literal &other);
    ~Literal() override;

    /** Calls visitor->visitLiteral(); when that returns false, visitor->visitNode(). */
    void accept(NodeVisitor *visitor, NodePtr self) override;

    /** A new literal sharing this one's record. */
    Literal *clone() const override;

    /** True for a default-constructed literal. */
    bool isNull() const override;
    /** Always false. */
    bool isResource() const override;
    /** Always false. */
    bool isProperty() const override;
    /** Always true. */
    bool isLiteral() const override;
    /** Always false. */
    bool isSequence() const override;
    /** Always false. */
    bool isAnon() const override;
    /** The node id; 0 for a null literal. */
    unsigned int id() const override;

    /** The text; a null string for a null literal. */
    QString text() const override;

    /** Does nothing: literals belong to no model. */
    void setModel(const Model &model) override;
    /** Changes the id of this literal and of all handles sharing its record; nothing on a null literal. */
    void setId(unsigned int id) override;

    /** Shares the other literal's record. */
    virtual Literal &operator=(const Literal &other);

    /** The same as text(). */
    virtual operator QString() const;

private:
    friend class Model::ModelPrivate;
    // A literal that keeps an id taken earlier: the model hands out its literals as nodes
    // only when asked for them.
    Literal(const QString &text, unsigned int id);

    class LiteralPrivate;
    QSharedPointer<LiteralPrivate> d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_LITERAL_H
