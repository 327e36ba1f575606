/*
 * Constructs the abstract retriever without a QObject parent and defines its destructor.
 */
#include "dataretriever.h"

namespace Varnel {

DataRetriever::DataRetriever()
    : QObject(nullptr)
{
}

DataRetriever::~DataRetriever() = default;

} // namespace Varnel
