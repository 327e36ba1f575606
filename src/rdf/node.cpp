#include "node.h"
#include "node_p.h"

#include "nodevisitor.h"

namespace Varnel {
namespace RDF {

namespace {

// Ids only have to be unique while the nodes are in use; wrap-around after four billion
// nodes is not a practical concern. Like the rest of the graph this is single-threaded.
unsigned int s_nextNodeId = 1;

} // namespace

unsigned int impl::takeNodeId()
{
    return s_nextNodeId++;
}

Node::~Node() = default;

void Node::accept(NodeVisitor *visitor, NodePtr self)
{
    visitor->visitNode(self);
}

} // namespace RDF
} // namespace Varnel
