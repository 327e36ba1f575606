#ifndef VARNEL_RSS2_PARSER_H
#define VARNEL_RSS2_PARSER_H

#include "../core/abstractparser.h"

#include <QString>

namespace Varnel {

class DocumentSource;

namespace RSS2 {

/**
 * The parser for every document with an rss root element (RSS 0.91 to 0.94 and 2.0).
 * The version attribute is not read. Stateless.
 */
class VARNEL_EXPORT Parser : public AbstractParser
{
public:
    ~Parser() override;

    /** True when @p source is XML and the document node has an rss element child. */
    bool accept(const DocumentSource &source) const override;

    /**
     * A Document on the channel of @p source; never null. The document is invalid when
     * there is no rss element or it has no channel.
     */
    SpecificDocumentPtr parse(const DocumentSource &source) const override;

    /** "rss2". */
    QString format() const override;

    /**
     * The feed of @p source read from its element tree, without the DOM, when @p mapper
     * is the library's RSS 2 mapper and the source can be read so (see
     * DocumentSource::setReadThroughDom()); otherwise a null pointer.
     */
    QSharedPointer<Feed> readWithoutDom(const DocumentSource &source, const Mapper<Feed> *mapper) const override;
};

} // namespace RSS2
} // namespace Varnel

#endif // VARNEL_RSS2_PARSER_H
