#ifndef VARNEL_RDF_NODE_P_H
#define VARNEL_RDF_NODE_P_H

// Internal: not exported, not installed.

namespace Varnel {
namespace RDF {
namespace impl {

/** A node id no other node in use has (never 0), from the calling thread's block of ids. */
unsigned int takeNodeId();

} // namespace impl
} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_NODE_P_H
