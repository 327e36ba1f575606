#ifndef VARNEL_RDF_PARSER_P_H
#define VARNEL_RDF_PARSER_P_H

// Internal: not exported, not installed.

#include "../core/abstractparser.h"

#include <QString>

namespace Varnel {
namespace RDF {

/**
 * The parser for RSS 0.9 and RSS 1.0: reads the subset of RDF/XML that these feeds use
 * into a Model, rewrites an RSS 0.9 graph into RSS 1.0 terms and returns an RDF::Document
 * on the channel. Registered under the format name "rdf".
 */
class Parser : public AbstractParser
{
public:
    Parser();
    ~Parser() override;
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    /** True when the root element is in the RDF syntax namespace, whatever its local name. */
    bool accept(const DocumentSource &source) const override;

    /**
     * An RDF::Document on the (an, if several) RSS 1.0 channel of the graph; an invalid
     * document when the bytes are not XML or there is no channel. Never a null pointer.
     * RSS 0.9 item elements get a numbering child element in the source's DOM.
     */
    SpecificDocumentPtr parse(const DocumentSource &source) const override;

    /** "rdf". */
    QString format() const override;

private:
    class ParserPrivate;
    ParserPrivate *d;
};

} // namespace RDF
} // namespace Varnel

#endif // VARNEL_RDF_PARSER_P_H
