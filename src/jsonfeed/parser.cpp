#include "parser.h"

#include "document.h"
#include "jsonfeedtools_p.h"

#include "../core/documentsource.h"

#include <QByteArray>
#include <QJsonObject>

namespace Varnel {
namespace JSONFeed {

namespace {

// The collection asks accept() and then parse() of the same source, and both need the
// parsed JSON. The last object accept() read is kept for the parse() that follows, one
// per thread, so that threads parsing their own sources never share it. The entry holds
// a reference to the bytes it was read from: while it does, those bytes cannot be freed,
// so a source with the same data pointer and size has the same bytes.
struct LastAccepted
{
    QByteArray bytes;
    QJsonObject root;

    bool holds(const QByteArray &other) const
    {
        return !bytes.isNull() && bytes.constData() == other.constData() && bytes.size() == other.size();
    }

    void clear()
    {
        bytes = QByteArray();
        root = QJsonObject();
    }
};

LastAccepted &lastAccepted()
{
    thread_local LastAccepted entry;
    return entry;
}

// Bytes the array does not own (QByteArray::fromRawData) may change under the same
// pointer, so they are never kept.
bool ownsItsData(const QByteArray &bytes)
{
    // data_ptr() has no const overload; reading it changes nothing.
    return const_cast<QByteArray &>(bytes).data_ptr().d_ptr() != nullptr;
}

} // namespace

Parser::Parser() = default;

Parser::~Parser() = default;

bool Parser::accept(const DocumentSource &source) const
{
    const QByteArray bytes = source.asByteArray();
    if (!impl::startsLikeObject(bytes))
        return false;
    LastAccepted &last = lastAccepted();
    if (last.holds(bytes))
        return true;
    last.clear();
    const QJsonObject root = impl::readFeedObject(bytes);
    if (root.isEmpty())
        return false;
    if (ownsItsData(bytes)) {
        last.bytes = bytes;
        last.root = root;
    }
    return true;
}

SpecificDocumentPtr Parser::parse(const DocumentSource &source) const
{
    const QByteArray bytes = source.asByteArray();
    LastAccepted &last = lastAccepted();
    QJsonObject root;
    if (last.holds(bytes)) {
        root = last.root;
        // Handed on: the document now keeps the JSON alive, and the bytes are released.
        last.clear();
    } else {
        root = impl::readFeedObject(bytes);
    }
    return SpecificDocumentPtr(new Document(root));
}

QString Parser::format() const
{
    return QStringLiteral("jsonfeed");
}

} // namespace JSONFeed
} // namespace Varnel
