#ifndef VARNEL_CORE_DOCUMENTSOURCE_P_H
#define VARNEL_CORE_DOCUMENTSOURCE_P_H

// Internal: the parsed JSON of a document source, for the JSON Feed parser. Not installed.

#include "documentsource.h"

#include <QJsonObject>
#include <QLatin1StringView>

#include <memory>

namespace Varnel {
namespace impl {

class XmlTree;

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

/** Reaches the element tree of the streaming read kept in a DocumentSource's shared record. */
class DocumentSourceTree
{
public:
    /**
     * The element tree of @p source's bytes (decoded as the DOM would read them) when
     * they can be read without the DOM: well-formed XML with no document type declaration,
     * no unresolved entity, nothing the repair pass would change and nothing to report;
     * the source then answers repairs() and the error queries without building its DOM.
     * Null when the source reads through the DOM (or has built its DOM already), when the
     * first element's local name, as a plain look at the bytes tells it, is not
     * @p rootName, and for every other document. Built on the first call that gets that
     * far and kept until release().
     */
    static std::shared_ptr<const XmlTree> tree(const DocumentSource &source, QLatin1StringView rootName);

    /** Drops the source's reference to its tree, once a feed holds it. */
    static void release(const DocumentSource &source);
};

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_DOCUMENTSOURCE_P_H
