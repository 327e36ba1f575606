#ifndef VARNEL_JSONFEED_PARSER_H
#define VARNEL_JSONFEED_PARSER_H

#include "../core/abstractparser.h"
#include "../core/export.h"
#include "../core/specificdocument.h"

#include <QString>

namespace Varnel {

class DocumentSource;

namespace JSONFeed {

/**
 * The parser for JSON Feed 1.0 and 1.1 (format name "jsonfeed"). It takes a JSON object
 * whose `version` is https://jsonfeed.org/version/1 or .../1.1 (also over http, also
 * with a final slash). Stateless; any number of threads may parse with it at once.
 */
class VARNEL_EXPORT Parser : public AbstractParser
{
public:
    /** A parser; it holds no state, so one instance serves any number of documents. */
    Parser();
    /** Destroys the parser. */
    ~Parser() override;

    /**
     * True when the bytes are a JSON Feed. Bytes that do not start with '{' (after an
     * optional byte order mark and blanks) are turned down without being parsed, so XML
     * costs next to nothing here.
     */
    bool accept(const DocumentSource &source) const override;

    /** A Document on the top-level object; not valid when the bytes are no JSON Feed. Never null. */
    SpecificDocumentPtr parse(const DocumentSource &source) const override;

    /** "jsonfeed". */
    QString format() const override;
};

} // namespace JSONFeed
} // namespace Varnel

#endif // VARNEL_JSONFEED_PARSER_H
