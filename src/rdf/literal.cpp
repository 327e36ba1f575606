/*
 * Text nodes of the graph, built as handles on one shared record of text and id. Copies and clones
 * point at the same record, so setId() through one handle shows in the others, while a null
 * literal has no record and answers 0 and a null string.
 */
#include "literal.h"

#include "node_p.h"
#include "nodevisitor.h"

namespace Varnel {
namespace RDF {

class Literal::LiteralPrivate
{
public:
    explicit LiteralPrivate(const QString &t)
        : text(t)
        , id(impl::takeNodeId())
    {
    }
    // Takes no new id: nodeOf() in the model passes the one that statements already use for a text
    // stored earlier.
    LiteralPrivate(const QString &t, unsigned int i)
        : text(t)
        , id(i)
    {
    }

    QString text;
    unsigned int id;
};

Literal::Literal() = default;

Literal::Literal(const QString &text)
    : d(QSharedPointer<LiteralPrivate>::create(text))
{
}

Literal::Literal(const QString &text, unsigned int id)
    : d(QSharedPointer<LiteralPrivate>::create(text, id))
{
}

Literal::Literal(const Literal &other) = default;
Literal::~Literal() = default;

Literal &Literal::operator=(const Literal &other)
{
    d = other.d;
    return *this;
}

void Literal::accept(NodeVisitor *visitor, NodePtr self)
{
    // The cast is unchecked, so self must point to a Literal, normally this very object.
    if (!visitor->visitLiteral(self.staticCast<Literal>()))
        Node::accept(visitor, self);
}

Literal *Literal::clone() const
{
    return new Literal(*this);
}

bool Literal::isNull() const
{
    return !d;
}

bool Literal::isResource() const
{
    return false;
}

bool Literal::isProperty() const
{
    return false;
}

bool Literal::isLiteral() const
{
    return true;
}

bool Literal::isSequence() const
{
    return false;
}

bool Literal::isAnon() const
{
    return false;
}

unsigned int Literal::id() const
{
    return d ? d->id : 0;
}

QString Literal::text() const
{
    return d ? d->text : QString();
}

void Literal::setModel(const Model &)
{
}

void Literal::setId(unsigned int id)
{
    if (d)
        d->id = id;
}

Literal::operator QString() const
{
    return text();
}

} // namespace RDF
} // namespace Varnel
