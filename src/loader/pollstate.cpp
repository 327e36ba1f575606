/*
 * Holds the record of one fetch as an implicitly shared value: copies point at one data block, and
 * the first write through a non-const method detaches its own. The URL constructor starts the
 * record, redirects are then added in the order they were followed, and the move verdict is worked
 * out from their statuses on request, not stored.
 */
#include "pollstate.h"

#include <QSharedData>

namespace Varnel {

class PollState::Private : public QSharedData
{
public:
    // Cleared by the URL constructor and by every setter; no setter turns it back on.
    bool null = true;
    QUrl requestedUrl;
    QUrl finalUrl;
    QUrl permanentUrl;
    int httpStatus = 0;
    QList<int> redirects;
    QByteArray etag;
    QByteArray lastModified;
};

PollState::PollState()
    : d(new Private)
{
}

PollState::PollState(const QUrl &requestedUrl)
    : d(new Private)
{
    d->null = false;
    // All three URLs start equal, so a fetch without redirects needs no special case when they are
    // read.
    d->requestedUrl = requestedUrl;
    d->finalUrl = requestedUrl;
    d->permanentUrl = requestedUrl;
}

// Defaulted here, where Private is complete: QSharedDataPointer needs the full type to count
// references and delete.
PollState::PollState(const PollState &other) = default;
PollState &PollState::operator=(const PollState &other) = default;
PollState::~PollState() = default;

bool PollState::isNull() const { return d->null; }
QUrl PollState::requestedUrl() const { return d->requestedUrl; }
QUrl PollState::finalUrl() const { return d->finalUrl; }
QUrl PollState::permanentUrl() const { return d->permanentUrl; }
int PollState::httpStatus() const { return d->httpStatus; }
QList<int> PollState::redirectStatuses() const { return d->redirects; }
QByteArray PollState::etag() const { return d->etag; }
QByteArray PollState::lastModified() const { return d->lastModified; }

PollState::Move PollState::move() const
{
    if (d->redirects.isEmpty())
        return NotMoved;
    // The first status decides: 302 then 301 is MovedTemporarily, 301 then 302 MovedPermanently.
    return isPermanentRedirect(d->redirects.first()) ? MovedPermanently : MovedTemporarily;
}

bool PollState::isMovedPermanently() const
{
    return move() == MovedPermanently;
}

void PollState::setFinalUrl(const QUrl &url)
{
    d->null = false;
    d->finalUrl = url;
}

void PollState::setHttpStatus(int status)
{
    d->null = false;
    d->httpStatus = status;
}

void PollState::addRedirect(int status, const QUrl &target)
{
    d->null = false;
    // Only an unbroken run of permanent redirects from the start moves the feed: after a
    // temporary one, whatever follows belongs to a URL the application must not store.
    bool allPermanent = true;
    for (int earlier : std::as_const(d->redirects))
        allPermanent = allPermanent && isPermanentRedirect(earlier);
    // With 301 to A, 302 to B and 308 to C, permanentUrl stays A while finalUrl ends at C.
    if (allPermanent && isPermanentRedirect(status))
        d->permanentUrl = target;
    d->redirects.append(status);
    d->finalUrl = target;
}

void PollState::setEtag(const QByteArray &etag)
{
    d->null = false;
    d->etag = etag;
}

void PollState::setLastModified(const QByteArray &lastModified)
{
    d->null = false;
    d->lastModified = lastModified;
}

bool PollState::operator==(const PollState &other) const
{
    // Comparing the flag keeps a default-constructed state distinct from one built with an empty
    // URL.
    return d->null == other.d->null && d->requestedUrl == other.d->requestedUrl && d->finalUrl == other.d->finalUrl
        && d->permanentUrl == other.d->permanentUrl && d->httpStatus == other.d->httpStatus
        && d->redirects == other.d->redirects && d->etag == other.d->etag && d->lastModified == other.d->lastModified;
}

bool PollState::isPermanentRedirect(int status)
{
    return status == 301 || status == 308;
}

} // namespace Varnel
