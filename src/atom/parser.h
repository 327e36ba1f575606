#ifndef VARNEL_ATOM_PARSER_H
#define VARNEL_ATOM_PARSER_H

#include "../core/abstractparser.h"
#include "../core/specificdocument.h"
#include "../core/export.h"

#include <QString>

namespace Varnel {

class DocumentSource;

namespace Atom {

/**
 * The parser for Atom 1.0 and Atom 0.3 documents (format name "atom"). Atom 0.3 feeds are
 * rewritten into Atom 1.0 form first; the source's own DOM is left unchanged. Stateless.
 */
class VARNEL_EXPORT Parser : public AbstractParser
{
public:
    /** A parser; it holds no state, so one instance serves any number of documents. */
    Parser();
    /** Another parser; there is nothing to copy. */
    Parser(const Parser &other);
    /** Destroys the parser. */
    ~Parser() override;
    /** Leaves this parser as it is (there is no state) and returns it. */
    Parser &operator=(const Parser &other);

    /** True when the root element is in the Atom 1.0 or the Atom 0.3 namespace. */
    bool accept(const DocumentSource &source) const override;

    /**
     * A FeedDocument on the feed element (converted from Atom 0.3 when its version is
     * "0.3"); for anything else, including a stand-alone entry document, a document whose
     * isValid() is false. Never null.
     */
    SpecificDocumentPtr parse(const DocumentSource &source) const override;

    /** "atom". */
    QString format() const override;

    /**
     * The feed of @p source read from its element tree, without the DOM, when @p mapper
     * is the library's Atom mapper and the source is an Atom 1.0 feed document that can be
     * read so (see DocumentSource::setReadThroughDom()); otherwise a null pointer. Atom
     * 0.3 documents, rewritten into Atom 1.0 form first, read through the DOM.
     */
    QSharedPointer<Feed> readWithoutDom(const DocumentSource &source, const Mapper<Feed> *mapper) const override;

private:
    class ParserPrivate;
    ParserPrivate *d;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_PARSER_H
