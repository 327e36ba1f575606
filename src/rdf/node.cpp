#include "node.h"
#include "node_p.h"

#include "nodevisitor.h"

#include <atomic>

namespace Varnel {
namespace RDF {

namespace {

// Ids only have to be unique while the nodes are in use; wrap-around after four billion
// nodes is not a practical concern. Nodes are made on every thread that parses, often by
// the thousand per feed: each thread takes a block of ids from the process-wide counter
// and hands them out itself, so that threads do not fight over that counter's cache line
// on every node, and the nodes one thread makes for one graph get neighbouring ids.
constexpr unsigned int IdBlockSize = 4096;

std::atomic<unsigned int> s_nextIdBlock{0};

struct IdBlock
{
    unsigned int next = 0;
    unsigned int end = 0;
};

thread_local IdBlock t_ids;

} // namespace

unsigned int impl::takeNodeId()
{
    IdBlock &block = t_ids;
    if (block.next == block.end) {
        block.next = s_nextIdBlock.fetch_add(1, std::memory_order_relaxed) * IdBlockSize;
        block.end = block.next + IdBlockSize;
        // Id 0 means "no node".
        if (block.next == 0)
            block.next = 1;
    }
    return block.next++;
}

Node::~Node() = default;

void Node::accept(NodeVisitor *visitor, NodePtr self)
{
    visitor->visitNode(self);
}

} // namespace RDF
} // namespace Varnel
