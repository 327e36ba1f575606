#ifndef VARNEL_JSONFEED_MAPPINGHELPERS_P_H
#define VARNEL_JSONFEED_MAPPINGHELPERS_P_H

// Internal: not exported, not installed. Pieces shared by the JSON Feed mapping classes.

#include "author.h"

#include "../core/person.h"

#include <QList>

namespace Varnel {
namespace JSONFeedMapping {

/**
 * One new PersonImpl per author: name, url as the URI, or, for a mailto: url, the
 * address as the e-mail.
 */
QList<PersonPtr> mapAuthors(const QList<JSONFeed::Author> &authors);

} // namespace JSONFeedMapping
} // namespace Varnel

#endif // VARNEL_JSONFEED_MAPPINGHELPERS_P_H
