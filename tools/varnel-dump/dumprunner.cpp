/*
 * Creates one job per source up front and keeps at most options.jobs of them running. A separate
 * print position moves through the same vector, so output leaves in the order given whichever job
 * ends first. Each finished signal frees a slot, prints what has become printable and then starts
 * more jobs.
 */
#include "dumprunner.h"

#include "sourcejob.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

void write(FILE *stream, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

DumpRunner::DumpRunner(const DumpOptions &options)
    : m_options(options)
{
    m_pool.setMaxThreadCount(options.jobs);
    for (const QString &source : options.sources) {
        auto *job = new SourceJob(source, options, &m_network, &m_pool);
        job->setParent(this);
        // Queued, because a job can finish within its own start(); it is then counted down only
        // after startMore() has returned.
        connect(job, &SourceJob::finished, this, &DumpRunner::jobFinished, Qt::QueuedConnection);
        m_jobs.push_back(job);
    }
}

DumpRunner::~DumpRunner()
{
    m_pool.waitForDone();
}

void DumpRunner::start()
{
    // From the event loop, so that a load completing at once can still end it.
    QTimer::singleShot(0, this, &DumpRunner::startMore);
}

void DumpRunner::startMore()
{
    while (m_started < m_jobs.size() && m_running < size_t(m_options.jobs)) {
        ++m_running;
        m_jobs[m_started++]->start();
    }
}

void DumpRunner::jobFinished()
{
    --m_running;
    // If job 1 ends before job 0, nothing is printed yet; when job 0 ends, both are printed in
    // this loop.
    while (m_printed < m_jobs.size() && m_jobs[m_printed]->isDone()) {
        const SourceJob *job = m_jobs[m_printed++];
        write(stderr, job->errors());
        write(stdout, job->output());
        if (m_exitCode == 0)
            m_exitCode = job->exitCode();
    }
    if (m_printed == m_jobs.size()) {
        QCoreApplication::exit(m_exitCode);
        return;
    }
    startMore();
}
