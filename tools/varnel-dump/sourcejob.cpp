/*
 * Takes one source from the command line through loading, parsing and printing, and keeps the
 * output, messages and exit code until finished() is emitted. start() sorts the source into
 * standard input, HTTP or file, and load() runs it: local data on a pool thread, HTTP through the
 * event loop. Both ways fill a Step and end in stepDone(), which prints, lists candidates, follows
 * one discovered link by calling load() again, or fails. A document refused as a feed gets a
 * second chance as an OPML list before stepDone() sees it.
 */
#include "sourcejob.h"

#include "feedprinter.h"
#include "fileretriever.h"
#include "opmlprinter.h"
#include <varnel/core/documentsource.h>
#include <varnel/loader/loader.h>
#include <varnel/network/httpretriever.h>
#include <varnel/opml/opmlreader.h>
#include <varnel/writer/feedwriter.h>

#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <cstring>

using namespace Varnel;

namespace {

// One line of --list-feeds: tab-separated, with tabs and line breaks of the texts blanked.
QByteArray candidateLine(const QString &url, const QString &type, const QString &title, const QString &where)
{
    QStringList fields{url, type, title, where};
    // Each character is replaced on its own, so a title "A\r\nB" comes out with two spaces. What
    // remains is exactly three tabs and one line break per record.
    for (QString &field : fields) {
        field.replace(u'\t', u' ');
        field.replace(u'\n', u' ');
        field.replace(u'\r', u' ');
    }
    return (fields.join(u'\t') + u'\n').toUtf8();
}

bool isHttp(const QUrl &url)
{
    // Decides both how a source is loaded and whether a link found on a network page may be
    // followed.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Fills @p step from inside the Loader's completion slot, where its results live.
void record(SourceJob::Step *step, Loader *loader, const FeedPtr &feed, ErrorCode status,
            const DumpOptions &options, const QString &source)
{
    // Copied before the status is checked, because stepDone() needs the error, the candidates and
    // the discovered link of a failed load too.
    step->status = int(status);
    step->outcome = loader->outcome();
    step->retrieverError = loader->retrieverError();
    step->discovered = loader->discoveredFeedURL();
    step->candidates = loader->feedCandidates();
    if (status != NoError)
        return;
    // printed stays empty here: stepDone() makes the line for a listing from format and title.
    if (options.listFeeds) {
        step->format = step->outcome.format();
        step->title = feed->title();
        return;
    }
    if (options.to.isEmpty()) {
        step->printed = printFeed(feed, step->outcome, options.format, source, options.safeHtml);
        return;
    }
    // Problems met while writing become notes. stepDone() reports them as messages, and the exit
    // code stays 0.
    const WriteResult written = FeedWriter(FeedWriter::formatFromName(options.to)).write(feed);
    step->printed = written.data();
    for (const WriteProblem &problem : written.problems())
        step->notes << QStringLiteral("written: ") + problem.description();
}

// An OPML document is no feed to the Loader; read as a subscription list instead.
void readSubscriptionList(SourceJob::Step *step, const QByteArray &bytes, const DumpOptions &options,
                          const QString &source)
{
    // These two statuses mean that the bytes arrived but were not accepted as a feed. A success or
    // any other failure is left as it is.
    if ((step->status != NotXml && step->status != NoParserAccepted) || !looksLikeOpml(bytes))
        return;
    const OpmlReadResult result = readOpml(bytes);
    // The step keeps its first failure, so the user reads why the source is no feed rather than
    // why it is no list.
    if (!result.ok)
        return;
    step->status = NoError;
    // Drops what the failed feed attempt left behind. Otherwise stepDone() would report that
    // attempt's repairs next to those of the list, which are added as notes below.
    step->outcome = ParseOutcome();
    step->discovered = QUrl();
    step->printed = printSubscriptionList(result, options.format, source);
    for (const QString &line : repairSummary(result.repairs))
        step->notes << QStringLiteral("repaired: ") + line;
    for (const OutlineIssue &issue : result.list.issues())
        step->notes << QStringLiteral("skipped: ") + issue.description();
}

Loader *createLoader(const DumpOptions &options)
{
    Loader *loader = Loader::create();
    loader->setSourceMode(options.strict ? DocumentSource::Strict : DocumentSource::Lenient);
    return loader;
}

// A file or standard input, on the calling thread: the retriever reports from within
// loadFrom(), so the load is over when it returns.
SourceJob::Step loadLocally(DataRetriever *retriever, const QUrl &url, const DumpOptions &options,
                            const QString &source)
{
    // The slots below write to these locals by reference, which works because they have run by the
    // time loadFrom() returns. readSubscriptionList() must come after that, as it looks at the
    // status set by record().
    SourceJob::Step step;
    QByteArray bytes;
    // Connected before the Loader's own slot, which deletes the retriever.
    QObject::connect(retriever, &DataRetriever::dataRetrieved,
                     [&bytes](const QByteArray &data, bool) { bytes = data; });
    Loader *loader = createLoader(options);
    QObject::connect(loader, &Loader::loadingComplete,
                     [&](Loader *loader, const FeedPtr &feed, ErrorCode status) {
                         record(&step, loader, feed, status, options, source);
                     });
    loader->loadFrom(url, retriever);
    readSubscriptionList(&step, bytes, options, source);
    return step;
}

} // namespace

SourceJob::SourceJob(const QString &source, const DumpOptions &options, QNetworkAccessManager *network,
                     QThreadPool *pool)
    : m_source(source)
    , m_options(options)
    , m_network(network)
    , m_pool(pool)
{
}

void SourceJob::start()
{
    const QString &source = m_source;
    if (source == QLatin1String("-")) {
        load(source, QUrl(), Kind::StandardInput);
        return;
    }
    const QUrl url(source, QUrl::StrictMode);
    if (url.isValid() && isHttp(url)) {
        load(source, url, Kind::Http);
    } else if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        load(source, url, Kind::File);
    } else if (url.isValid() && url.scheme().size() > 1 && source.contains(QLatin1String("://"))) {
        // fail() puts m_label before its message, and load(), which normally sets it, is not
        // called on this path.
        m_label = source;
        fail(2, QStringLiteral("unsupported URL scheme \"%1\"").arg(url.scheme()));
    } else {
        load(source, QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()), Kind::File);
    }
}

// Starts one load and returns; the result arrives later in stepDone(). It runs a second time when
// a discovered link is followed, and then replaces the label and kind of the first load.
void SourceJob::load(const QString &label, const QUrl &url, Kind kind)
{
    m_label = label;
    m_kind = kind;

    if (kind != Kind::Http) {
        // Copies for the worker, which thus reads no members of the job from its own thread.
        const DumpOptions options = m_options;
        const QString source = m_source;
        const bool standardInput = kind == Kind::StandardInput;
        // The pool is waited for before any job is deleted.
        SourceJob *job = this;
        m_pool->start([job, standardInput, url, options, source] {
            DataRetriever *retriever = standardInput ? FileRetriever::forStandardInput() : new FileRetriever;
            const Step step = loadLocally(retriever, url, options, source);
            // The job lives in the main thread; it takes the result from its event loop.
            QMetaObject::invokeMethod(job, [job, step] { job->stepDone(step); }, Qt::QueuedConnection);
        });
        return;
    }

    QPointer<Loader> loader = createLoader(m_options);
    // Shared by two slots: one stores the raw bytes, the other reads them once the load is
    // complete, for the OPML attempt. The storing slot has to be connected before loadFrom() is
    // called, so that it runs first.
    auto bytes = QSharedPointer<QByteArray>::create();
    connect(loader, &Loader::loadingComplete, this, [this, bytes](Loader *loader, const FeedPtr &feed, ErrorCode status) {
        Step step;
        record(&step, loader, feed, status, m_options, m_source);
        readSubscriptionList(&step, *bytes, m_options, m_source);
        stepDone(step);
    });
    // The loader is the timer's context object, so the call is dropped if the loader is gone by
    // then. With timeoutMs 30000 the abort comes after 30 s, ahead of the retriever's own limit of
    // 31 s.
    QTimer::singleShot(m_options.timeoutMs, loader, [loader] {
        if (loader)
            loader->abort();
    });
    auto *retriever = new HttpRetriever(m_network);
    connect(retriever, &DataRetriever::dataRetrieved, this, [bytes](const QByteArray &data, bool) { *bytes = data; });
    retriever->setUserAgent(QByteArrayLiteral("varnel-dump/" VARNEL_DUMP_VERSION));
    retriever->setMaxBodySize(m_options.maxSize);
    // --timeout is the tool's own limit (exit 1); the retriever's comes after it.
    retriever->setTimeout(m_options.timeoutMs + 1000);
    retriever->setStoredETag(m_options.etag);
    retriever->setStoredLastModified(m_options.lastModified);
    if (m_options.verbose) {
        // Runs before the Loader's slot, which deletes the retriever.
        connect(retriever, &DataRetriever::dataRetrieved, this, [this, retriever] {
            error(QStringLiteral("%1: HTTP %2 from %3").arg(m_label).arg(retriever->httpStatus())
                      .arg(retriever->finalUrl().toString()));
            error(QStringLiteral("%1: ETag: %2").arg(m_label, QString::fromLatin1(retriever->etag())));
            error(QStringLiteral("%1: Last-Modified: %2").arg(m_label, QString::fromLatin1(retriever->lastModified())));
        });
    }
    loader->loadFrom(url, retriever);
}

// Decides what a finished load leads to, in this order: success, a listing of candidates, a
// followed link, failure. Each path ends in finish(), directly or through fail(), or in a new
// load().
void SourceJob::stepDone(const Step &step)
{
    if (step.status == NoError) {
        for (const QString &line : repairSummary(step.outcome.repairs()))
            error(QStringLiteral("%1: repaired: %2").arg(m_label, line));
        for (const QString &line : step.notes)
            error(QStringLiteral("%1: %2").arg(m_label, line));
        m_output = m_options.listFeeds ? candidateLine(m_source, step.format, step.title, QStringLiteral("the source itself"))
                                       : step.printed;
        finish(0);
        return;
    }
    // A page that is no feed itself but names some is a success for a listing, hence the exit code
    // 0.
    if (m_options.listFeeds && !step.candidates.isEmpty()) {
        for (const FeedCandidate &c : step.candidates)
            m_output += candidateLine(c.url().toString(), c.mediaType(), c.title(), FeedCandidate::sourceName(c.source()));
        finish(0);
        return;
    }

    // One link is followed at most. If the page behind it is again no feed but names one, that
    // link is only mentioned in the failure message. A local page may lead to a file or to HTTP, a
    // network page just to HTTP.
    const QUrl discovered = step.discovered;
    // A page from the network is never followed to a local file, whatever it names.
    if (m_options.follow && !m_followed && !discovered.isEmpty()
        && (m_kind != Kind::Http || isHttp(discovered))) {
        // value(0) gives a default candidate when the list is empty, where indexing would be out
        // of range.
        const FeedCandidate chosen = step.candidates.value(0);
        QStringList about{FeedCandidate::sourceName(chosen.source())};
        if (!chosen.mediaType().isEmpty())
            about.append(chosen.mediaType());
        if (!chosen.title().isEmpty())
            about.append(QLatin1Char('"') + chosen.title() + QLatin1Char('"'));
        error(QStringLiteral("following feed candidate 1 of %1: %2 (%3)")
                  .arg(step.candidates.size())
                  .arg(discovered.toString(), about.join(QLatin1String(", "))));
        m_followed = true;
        // From here on messages carry the followed address as their label, while m_source, and
        // with it the "source" of the output, stays what the user gave.
        const QString next = discovered.toString();
        if (isHttp(discovered)) {
            load(next, discovered, Kind::Http);
        } else if (discovered.isLocalFile()) {
            load(next, discovered, Kind::File);
        } else {
            m_label = next;
            fail(2, QStringLiteral("unsupported URL scheme \"%1\"").arg(discovered.scheme()));
        }
        return;
    }

    // Its meaning depends on the kind of load: an errno value for local input, an HTTP status or a
    // negated network error for HTTP.
    const int code = step.retrieverError;
    switch (step.status) {
    case NotModified:
        fail(3, QStringLiteral("not modified (HTTP 304)"));
        return;
    case LoadAborted:
        // Dividing by 1000.0 keeps fractions: 2500 ms reads as 2.5 s.
        fail(1, QStringLiteral("no answer within %1 s, load aborted").arg(m_options.timeoutMs / 1000.0));
        return;
    case RetrievalFailed:
        // An unreadable file is the caller's mistake, not a failed retrieval.
        if (m_kind != Kind::Http) {
            fail(2, QStringLiteral("cannot read: %1 (errno %2)")
                        .arg(QString::fromLocal8Bit(std::strerror(code)))
                        .arg(code));
        } else {
            // The Loader's message carries the retriever's own words, with the limit hit.
            const QString message = step.outcome.errorMessage();
            fail(5, message.isEmpty() ? QStringLiteral("retrieval failed: %1").arg(HttpRetriever::describeError(code))
                                      : message);
        }
        return;
    default:
        break;
    }
    // Everything else exits with the status value itself, and with the library's default text if
    // the outcome has no message. The discovered link is passed on so that fail() can mention it.
    QString message = step.outcome.errorMessage();
    if (message.isEmpty())
        message = ParseOutcome::defaultMessage(ErrorCode(step.status));
    fail(step.status, message, discovered);
}

void SourceJob::fail(int exitCode, const QString &message, const QUrl &discovered)
{
    error(QStringLiteral("%1: %2").arg(m_label, message));
    if (!discovered.isEmpty())
        error(QStringLiteral("feed link found: %1").arg(discovered.toString()));
    // In this format a failed source still yields a record, so a reader finds one for it among the
    // others. Other formats leave the output empty.
    if (m_options.format == OutputFormat::JsonLines)
        m_output = printFailure(m_source, exitCode, message);
    finish(exitCode);
}

void SourceJob::error(const QString &line)
{
    // Collected rather than written at once, so the messages of one job stay together until its
    // owner takes them.
    m_errors += (QStringLiteral("varnel-dump: ") + line + u'\n').toUtf8();
}

void SourceJob::finish(int exitCode)
{
    // Code and flag are set before the signal, so a directly connected slot already finds the job
    // done.
    m_exitCode = exitCode;
    m_done = true;
    Q_EMIT finished();
}
