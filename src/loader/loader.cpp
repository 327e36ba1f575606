#include "loader.h"

#include "dataretriever.h"
#include "feeddiscovery_p.h"

#include "../core/documentsource.h"
#include "../core/logging_p.h"
#include "../core/parseoutcome.h"

#include <QPointer>
#include <QVariant>

namespace Varnel {

class Loader::Private
{
public:
    DataRetriever *retriever = nullptr;
    ErrorCode lastError = NoError;
    int retrieverError = 0;
    QUrl discoveredFeedURL;
    QList<FeedCandidate> feedCandidates;
    QUrl url;
    ParseOutcome outcome;
    PollState pollState;
    DocumentSource::Mode sourceMode = DocumentSource::Lenient;
    // Set once loadingComplete() has been emitted (or is being emitted): it is emitted
    // exactly once, and a reported Loader neither reports again nor loads again.
    bool reported = false;
};

namespace {

void registerMetaTypes()
{
    // The signal must also work over queued connections, which look the argument
    // types up by the names written in its signature.
    static const bool registered = [] {
        qRegisterMetaType<Varnel::Loader *>("Varnel::Loader*");
        qRegisterMetaType<Varnel::FeedPtr>("QSharedPointer<Varnel::Feed>");
        qRegisterMetaType<Varnel::FeedPtr>("Varnel::FeedPtr");
        qRegisterMetaType<Varnel::ErrorCode>("Varnel::ErrorCode");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

Loader::Loader()
    : QObject(nullptr)
    , d(new Private)
{
    registerMetaTypes();
}

Loader::~Loader()
{
    delete d->retriever;
}

Loader *Loader::create()
{
    return new Loader;
}

Loader *Loader::create(QObject *object, const char *slot)
{
    Loader *loader = create();
    connect(loader, "2loadingComplete(Varnel::Loader *, Varnel::FeedPtr, Varnel::ErrorCode)",
            object, slot);
    return loader;
}

void Loader::loadFrom(const QUrl &url, DataRetriever *retriever)
{
    // Called from a completion slot, a Loader that has reported stays finished.
    if (d->retriever || d->reported || !retriever)
        return;

    d->url = url;
    d->retriever = retriever;
    connect(retriever, &DataRetriever::dataRetrieved, this, &Loader::slotRetrieverDone);

    // A retriever may report from within retrieve(): this Loader is then gone when the
    // call returns, so nothing may follow it.
    retriever->retrieve(url);
}

void Loader::abort()
{
    // From a completion slot there is nothing left to abort: the load has been reported
    // and the Loader deletes itself as soon as the emission returns.
    if (d->reported)
        return;
    if (d->retriever) {
        d->retriever->abort();
        delete d->retriever;
        d->retriever = nullptr;
    }
    d->outcome = ParseOutcome();
    d->outcome.setError(LoadAborted, ParseOutcome::defaultMessage(LoadAborted));
    report(FeedPtr(), LoadAborted);
}

void Loader::report(const FeedPtr &feed, ErrorCode status)
{
    d->reported = true;
    d->lastError = status;
    // A slot may delete the Loader; then nothing of it may be touched, nor deleted again.
    const QPointer<Loader> self(this);
    Q_EMIT loadingComplete(this, feed, status);
    if (self)
        delete this;
}

ErrorCode Loader::errorCode() const
{
    return d->lastError;
}

int Loader::retrieverError() const
{
    return d->retrieverError;
}

QUrl Loader::discoveredFeedURL() const
{
    return d->discoveredFeedURL;
}

QList<FeedCandidate> Loader::feedCandidates() const
{
    return d->feedCandidates;
}

ParseOutcome Loader::outcome() const
{
    return d->outcome;
}

PollState Loader::pollState() const
{
    return d->pollState;
}

void Loader::setSourceMode(DocumentSource::Mode mode)
{
    d->sourceMode = mode;
}

DocumentSource::Mode Loader::sourceMode() const
{
    return d->sourceMode;
}

void Loader::slotRetrieverDone(const QByteArray &data, bool success)
{
    if (!d->retriever || d->reported)
        return;
    // A retriever typically emits its own member: keep the bytes before deleting it.
    const QByteArray bytes = data;
    d->retrieverError = d->retriever->errorCode();
    const QString retrieverMessage = d->retriever->errorString();
    d->pollState = d->retriever->pollState();
    if (d->pollState.isNull())
        d->pollState = PollState(d->url);
    const bool notModified = !success && d->retriever->property("notModified").toBool();
    const QUrl answered = d->retriever->property("finalUrl").toUrl();
    const QString documentUrl = answered.isValid() && !answered.isEmpty() ? answered.url() : d->url.url();
    // A retriever that saw an HTTP Link header offers it as the property "linkHeader".
    const QByteArray linkHeader = d->retriever->property("linkHeader").toByteArray();
    // Deleting the sender in its own emission is safe; the retriever's contract is to
    // touch nothing of itself after emitting.
    delete d->retriever;
    d->retriever = nullptr;

    FeedPtr feed;
    ErrorCode status = NoError;

    if (success) {
        const DocumentSource source(bytes, documentUrl, d->sourceMode);
        feed = parse(source, QString(), &d->outcome);
        status = d->outcome.error();
        if (status != NoError) {
            feed.reset();
            d->feedCandidates = discoverFeedCandidates(bytes, d->url, linkHeader);
            d->discoveredFeedURL = d->feedCandidates.value(0).url();
        }
    } else if (notModified) {
        status = NotModified;
        d->outcome = ParseOutcome();
        d->outcome.setError(NotModified, ParseOutcome::defaultMessage(NotModified));
    } else {
        status = RetrievalFailed;
        d->outcome = ParseOutcome();
        // The retriever's own words when it has them; its code otherwise.
        const QString message = retrieverMessage.isEmpty()
            ? QStringLiteral("%1 (retriever error %2)").arg(ParseOutcome::defaultMessage(RetrievalFailed)).arg(d->retrieverError)
            : QStringLiteral("%1: %2").arg(ParseOutcome::defaultMessage(RetrievalFailed), retrieverMessage);
        d->outcome.setError(RetrievalFailed, message);
        qCDebug(impl::lcLoader) << "Retriever error:" << d->retrieverError;
    }

    report(feed, status);
}

} // namespace Varnel
