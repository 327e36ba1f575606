#ifndef VARNEL_JSONFEED_CONSTANTS_H
#define VARNEL_JSONFEED_CONSTANTS_H

#include "../core/export.h"

#include <QString>

namespace Varnel {
namespace JSONFeed {

/** "https://jsonfeed.org/version/1", the version URL of JSON Feed 1.0. */
VARNEL_EXPORT QString jsonFeedVersion1();

/** "https://jsonfeed.org/version/1.1", the version URL of JSON Feed 1.1. */
VARNEL_EXPORT QString jsonFeedVersion1_1();

/**
 * "https://jsonfeed.org/extension/": the namespace of the DOM elements that stand for a
 * JSON Feed's extension members ("_name" objects) in additionalProperties(). The key of
 * such an element is this namespace followed by the member's name.
 */
VARNEL_EXPORT QString jsonFeedExtensionNamespace();

} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_CONSTANTS_H
