#ifndef VARNEL_CORE_ABSTRACTPARSER_H
#define VARNEL_CORE_ABSTRACTPARSER_H

#include "specificdocument.h"
#include "varnel_export.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class DocumentSource;
class Feed;
template<class T>
class Mapper;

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

    /**
     * The feed read from @p source straight from its XML tokens, without building the
     * DOM, when this parser reads its format that way, would accept @p source and
     * @p mapper is the mapper it was registered with by the library: the feed accept(),
     * parse() and @p mapper would give. A null pointer otherwise, and the collection
     * goes that usual way. The default returns a null pointer, which is right for every
     * parser of an application's own.
     */
    virtual QSharedPointer<Feed> readWithoutDom(const DocumentSource &source, const Mapper<Feed> *mapper) const;
};

} // namespace Varnel

#endif // VARNEL_CORE_ABSTRACTPARSER_H
