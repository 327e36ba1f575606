#ifndef VARNEL_BENCH_PEAKMEMORY_H
#define VARNEL_BENCH_PEAKMEMORY_H

#include <QByteArray>
#include <QFile>
#include <QList>

namespace VarnelBench {

// VmHWM (the peak resident set) of this process in KB, or -1 where /proc cannot tell.
inline qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:")) {
            bool ok = false;
            const qint64 kb = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb : -1;
        }
    }
    return -1;
}

} // namespace VarnelBench

#endif // VARNEL_BENCH_PEAKMEMORY_H
