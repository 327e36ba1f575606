#ifndef VARNEL_DUMP_DUMPRUNNER_H
#define VARNEL_DUMP_DUMPRUNNER_H

#include "dumpoptions.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QThreadPool>

#include <vector>

class SourceJob;

/**
 * One run of the tool: loads every SOURCE, up to --jobs at once, and prints each one's
 * output in the order given as soon as it and all before it are done.
 */
class DumpRunner : public QObject
{
    Q_OBJECT

public:
    explicit DumpRunner(const DumpOptions &options);
    /** Waits for the loads still running on the pool. */
    ~DumpRunner() override;

    /**
     * Starts from the event loop; the application exits with the tool's status (that of
     * the first SOURCE that failed, in the order given, else 0) when all are printed.
     */
    void start();

private:
    void startMore();
    void jobFinished();

    DumpOptions m_options;
    QNetworkAccessManager m_network;
    QThreadPool m_pool;
    std::vector<SourceJob *> m_jobs;
    size_t m_started = 0;
    size_t m_running = 0;
    size_t m_printed = 0;
    int m_exitCode = 0;
};

#endif // VARNEL_DUMP_DUMPRUNNER_H
