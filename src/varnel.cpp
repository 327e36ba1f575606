// The library's top level: the one place that knows every format, and registers them
// with the process-wide parser collection in the order they are tried.

#include "core/feed.h"
#include "core/global.h"
#include "core/parsercollectionimpl.h"

#include "atom/atommapper_p.h"
#include "atom/parser.h"
#include "jsonfeed/jsonfeedmapper_p.h"
#include "jsonfeed/parser.h"
#include "rdf/parser_p.h"
#include "rdf/rdfmapper_p.h"
#include "rss2/parser.h"
#include "rss2/rss2mapper_p.h"

#include <QCoreApplication>

#include <atomic>

namespace Varnel {

namespace {

std::atomic<ParserCollectionImpl<Feed> *> s_collection{nullptr};

void deleteParserCollection()
{
    delete s_collection.exchange(nullptr);
}

ParserCollectionImpl<Feed> *createParserCollection()
{
    auto *collection = new ParserCollectionImpl<Feed>;
    collection->registerParser(new RSS2::Parser, new RSS2Mapper);
    collection->registerParser(new Atom::Parser, new AtomMapper);
    collection->registerParser(new RDF::Parser, new RDFMapper);
    collection->registerParser(new JSONFeed::Parser, new JSONFeedMapper);
    s_collection.store(collection);
    qAddPostRoutine(deleteParserCollection);
    return collection;
}

} // namespace

ParserCollection<Feed> *parserCollection()
{
    // Created once, under the thread-safe initialisation of a local static. Once the
    // application object has run its post routines the collection is gone for good:
    // recreating it would leak it past the end of the application.
    static ParserCollectionImpl<Feed> *const created = createParserCollection();
    Q_UNUSED(created);
    return s_collection.load();
}

} // namespace Varnel
