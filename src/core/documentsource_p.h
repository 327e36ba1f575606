#ifndef VARNEL_CORE_DOCUMENTSOURCE_P_H
#define VARNEL_CORE_DOCUMENTSOURCE_P_H

// Internal: the parsed JSON of a document source, for the JSON Feed parser. Not installed.

#include "documentsource.h"

#include <QJsonObject>

namespace Varnel {
namespace impl {

/** Reaches the JSON cached in a DocumentSource's shared record. */
class DocumentSourceJson
{
public:
    /**
     * The JSON object @p source's bytes hold, parsed on the first call through the source
     * or any copy of it and cached with them, so that the parser's accept and parse steps
     * read the bytes once. An empty object when the bytes are not a JSON object (told
     * without parsing when they do not begin as one).
     */
    static QJsonObject object(const DocumentSource &source);
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_DOCUMENTSOURCE_P_H
