#include "global.h"

#include "documentsource.h"
#include "feed.h"
#include "parsercollectionimpl.h"

#include <QCoreApplication>

// Format parsers and mappers, registered in this order.
// FORMAT-INCLUDES-BEGIN
#include "../rss2/parser.h"
#include "../rss2/rss2mapper.h"
#include "../atom/atommapper.h"
#include "../atom/parser.h"
#include "../rdf/parser.h"
#include "../rdf/rdfmapper.h"
// FORMAT-INCLUDES-END

namespace Varnel {

namespace {

ParserCollectionImpl<Feed> *s_collection = nullptr;
bool s_collectionCreated = false;

void deleteParserCollection()
{
    delete s_collection;
    s_collection = nullptr;
}

} // namespace

ParserCollection<Feed> *parserCollection()
{
    // Once the application object has run its post routines the collection is gone
    // for good: recreating it then would leak it past the end of the application.
    if (!s_collectionCreated) {
        s_collection = new ParserCollectionImpl<Feed>;
        qAddPostRoutine(deleteParserCollection);
        // FORMAT-REGISTRATION-BEGIN
        s_collection->registerParser(new RSS2::Parser, new RSS2Mapper);
        s_collection->registerParser(new Atom::Parser, new AtomMapper);
        s_collection->registerParser(new RDF::Parser, new RDFMapper);
        // FORMAT-REGISTRATION-END
        s_collectionCreated = true;
    }
    return s_collection;
}

FeedPtr parse(const DocumentSource &src, const QString &formatHint)
{
    ParserCollection<Feed> *collection = parserCollection();
    if (!collection)
        return FeedPtr();
    return collection->parse(src, formatHint);
}

} // namespace Varnel
