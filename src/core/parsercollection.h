#ifndef VARNEL_CORE_PARSERCOLLECTION_H
#define VARNEL_CORE_PARSERCOLLECTION_H

#include "global.h"
#include "mapper.h"

#include <QSharedPointer>
#include <QString>

namespace Varnel {

class AbstractParser;
class DocumentSource;
class ParseOutcome;

/**
 * A set of parsers with one mapper per format; see parserCollection(). It owns what is
 * registered in it.
 */
template<class T>
class ParserCollection
{
public:
    virtual ~ParserCollection() {}

    /**
     * Parses @p source with the parser named by @p formatHint if it accepts the source,
     * else with the first registered parser that does. A null pointer on failure;
     * lastError() then tells why.
     */
    virtual QSharedPointer<T> parse(const DocumentSource &source, const QString &formatHint = QString()) = 0;

    /**
     * As parse(source, formatHint), and when @p outcome is not null fills it with what
     * this call did: its ErrorCode with a message, the format that read the document and
     * the repairs made to it. Also sets lastError().
     */
    virtual QSharedPointer<T> parse(const DocumentSource &source, const QString &formatHint, ParseOutcome *outcome) = 0;

    /**
     * The ErrorCode of the last parse() on the calling thread, which resets it first;
     * NoError before any parse on that thread.
     */
    virtual ErrorCode lastError() const = 0;

    /**
     * Adds @p parser and the @p mapper for its format, taking ownership of both. Returns
     * false, and takes ownership of neither, when the format is already registered or
     * either pointer is null.
     */
    virtual bool registerParser(AbstractParser *parser, Mapper<T> *mapper) = 0;

    /**
     * Makes @p mapper the mapper for @p format, taking ownership of it. The replaced
     * mapper is not deleted. A null @p mapper is refused and changes nothing.
     */
    virtual void changeMapper(const QString &format, Mapper<T> *mapper) = 0;
};

} // namespace Varnel

#endif // VARNEL_CORE_PARSERCOLLECTION_H
