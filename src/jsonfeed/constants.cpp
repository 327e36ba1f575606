/*
 * Supplies the fixed JSON Feed URLs as strings built from literals.
 */
#include "constants.h"

namespace Varnel {
namespace JSONFeed {

QString jsonFeedVersion1()
{
    return QStringLiteral("https://jsonfeed.org/version/1");
}

QString jsonFeedVersion1_1()
{
    return QStringLiteral("https://jsonfeed.org/version/1.1");
}

QString jsonFeedExtensionNamespace()
{
    // The trailing slash is needed because a member's name is appended directly.
    return QStringLiteral("https://jsonfeed.org/extension/");
}

} // namespace JSONFeed
} // namespace Varnel
