/*
 * Holds the namespace URIs that Atom elements are matched against, character for character.
 */
#include "constants.h"

namespace Varnel {
namespace Atom {

QString atom1Namespace()
{
    return QStringLiteral("http://www.w3.org/2005/Atom");
}

QString atom0_3Namespace()
{
    return QStringLiteral("http://purl.org/atom/ns#");
}

} // namespace Atom
} // namespace Varnel
