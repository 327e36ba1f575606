#ifndef VARNEL_RDF_NODE_P_H
#define VARNEL_RDF_NODE_P_H

// Internal: not exported, not installed.

namespace Varnel {
namespace RDF {
namespace impl {

/** Takes the next value of the process-wide node id counter (first value 1). */
unsigned int takeNodeId();

} // namespace impl
} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_NODE_P_H
