/*
 * Constructs without a QObject parent and answers with defaults: an empty error text and a
 * default-constructed PollState.
 */
#include "dataretriever.h"

namespace Varnel {

DataRetriever::DataRetriever()
    : QObject(nullptr)
{
}

DataRetriever::~DataRetriever() = default;

QString DataRetriever::errorString() const
{
    return QString();
}

PollState DataRetriever::pollState() const
{
    return PollState();
}

} // namespace Varnel
