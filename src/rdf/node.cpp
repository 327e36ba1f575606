#include "node.h"
#include "node_p.h"

#include "nodevisitor.h"

#include <atomic>

namespace Varnel {
namespace RDF {

namespace {

// Ids only have to be unique while the nodes are in use; wrap-around after four billion
// nodes is not a practical concern. Nodes are made on every thread that parses.
std::atomic<unsigned int> s_nextNodeId{1};

} // namespace

unsigned int impl::takeNodeId()
{
    return s_nextNodeId.fetch_add(1, std::memory_order_relaxed);
}

Node::~Node() = default;

void Node::accept(NodeVisitor *visitor, NodePtr self)
{
    visitor->visitNode(self);
}

} // namespace RDF
} // namespace Varnel
