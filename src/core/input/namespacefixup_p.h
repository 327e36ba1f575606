#ifndef VARNEL_CORE_INPUT_NAMESPACEFIXUP_P_H
#define VARNEL_CORE_INPUT_NAMESPACEFIXUP_P_H

// Internal: the namespaces a repaired feed gets for what it used without declaring: a
// prefix of a known vocabulary, or Atom's on a bare feed root.

#include "bytescan_p.h"

#include <QByteArray>

namespace Varnel {
namespace impl {

/** True for the local names of the children an Atom 1.0 or 0.3 feed has (title, entry, ...). */
bool isAtomChildName(View name);

/** True when a feed root's version attribute @p version is one of Atom 0.3 or before. */
bool isAtom03Version(View version);

/** The namespace a bare feed root whose children are Atom's is read in. */
const char *atomNamespaceFor(bool atom03);

/**
 * The namespace a feed means by the prefix @p prefix it uses without declaring: the
 * library's own for the vocabularies it reads (dc, content, itunes, media, ...), the usual
 * one for other common prefixes (atom, sy, rdf, georss, ...), and for any other prefix a
 * private name of its own, so that its elements stay apart and keep their local names.
 */
QByteArray namespaceForUndeclaredPrefix(View prefix);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_INPUT_NAMESPACEFIXUP_P_H
