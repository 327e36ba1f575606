#ifndef VARNEL_ATOM_CONSTANTS_H
#define VARNEL_ATOM_CONSTANTS_H

#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace Atom {

/** The Atom 1.0 namespace URI (RFC 4287), http://www.w3.org/2005/Atom. */
VARNEL_EXPORT QString atom1Namespace();

/** The Atom 0.3 namespace URI, http://purl.org/atom/ns#. */
VARNEL_EXPORT QString atom0_3Namespace();

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_CONSTANTS_H
