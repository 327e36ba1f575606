#ifndef VARNEL_CORE_ABSTRACTPARSER_H
#define VARNEL_CORE_ABSTRACTPARSER_H

#include "specificdocument.h"
#include "varnel_export.h"

#include <QString>

namespace Varnel {

class DocumentSource;

/** Recognises and parses one feed format. Parsers hold no state between calls. */
class VARNEL_EXPORT AbstractParser
{
public:
    virtual ~AbstractParser();

    /** True when this parser recognises @p source as its format. */
    virtual bool accept(const DocumentSource &source) const = 0;

    /** Parses @p source into this format's document; check isValid() of the result. */
    virtual SpecificDocumentPtr parse(const DocumentSource &source) const = 0;

    /** The format name: "rss2", "atom", "rdf" or "jsonfeed" for the built-in parsers. */
    virtual QString format() const = 0;
};

} // namespace Varnel

#endif // VARNEL_CORE_ABSTRACTPARSER_H
