#ifndef VARNEL_DUMP_SOURCEJOB_H
#define VARNEL_DUMP_SOURCEJOB_H

#include "dumpoptions.h"

#include <varnel/core/parseoutcome.h>
#include <varnel/loader/feedcandidate.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QThreadPool;

/**
 * Loads one SOURCE (and perhaps the feed link it names) and keeps what the tool prints
 * for it. Files and standard input are read and parsed on a thread of the pool, HTTP
 * loads run in the thread of the job, which is the main thread; either way the output
 * is the same as if the SOURCE were the tool's only one.
 */
class SourceJob : public QObject
{
    Q_OBJECT

public:
    /** @p network and @p pool must outlive the job. */
    SourceJob(const QString &source, const DumpOptions &options, QNetworkAccessManager *network,
              QThreadPool *pool);

    /** Starts loading; finished() follows, perhaps before this returns. */
    void start();

    bool isDone() const { return m_done; }
    /** What goes to standard output. */
    QByteArray output() const { return m_output; }
    /** What goes to standard error, whole lines. */
    QByteArray errors() const { return m_errors; }
    /** The exit status the tool would have for this SOURCE alone. */
    int exitCode() const { return m_exitCode; }

    /** What one load came to; filled in the thread that loaded. */
    struct Step
    {
        int status = 0;
        Varnel::ParseOutcome outcome;
        int retrieverError = 0;
        QUrl discovered;
        QList<Varnel::FeedCandidate> candidates;
        QString format;           // of a feed read
        QString title;
        QByteArray printed;
        QStringList notes; // lines for standard error, "SOURCE: " put in front
    };

Q_SIGNALS:
    void finished();

private:
    enum class Kind { File, StandardInput, Http };

    void load(const QString &label, const QUrl &url, Kind kind);
    void stepDone(const Step &step);
    void fail(int exitCode, const QString &message, const QUrl &discovered = QUrl());
    void error(const QString &line);
    void finish(int exitCode);

    QString m_source;
    DumpOptions m_options;
    QNetworkAccessManager *m_network;
    QThreadPool *m_pool;
    QString m_label;
    Kind m_kind = Kind::File;
    bool m_followed = false;
    bool m_done = false;
    QByteArray m_output;
    QByteArray m_errors;
    int m_exitCode = 0;
};

#endif // VARNEL_DUMP_SOURCEJOB_H
