#ifndef VARNEL_DUMP_DUMPRUNNER_H
#define VARNEL_DUMP_DUMPRUNNER_H

#include <varnel/core/feed.h>
#include <varnel/core/global.h>

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

namespace Varnel { class Loader; }

/** How the feed is printed. */
enum class OutputFormat { Text, Specific, Json };

/** One run of the tool: loads a source (and perhaps the feed link it names) and prints it. */
class DumpRunner : public QObject
{
    Q_OBJECT

public:
    DumpRunner(OutputFormat format, int timeoutMs, bool follow);

    /**
     * Starts loading @p source (a path, a file: or http(s) URL, or "-") from the event
     * loop; the application exits with the tool's status when done.
     */
    void start(const QString &source);

private:
    enum class Kind { File, StandardInput, Http };

    void load(const QString &label, const QUrl &url, Kind kind);
    void completed(Varnel::Loader *loader, const Varnel::FeedPtr &feed, Varnel::ErrorCode status);
    void print(const Varnel::FeedPtr &feed);
    void finish(int exitCode);

    OutputFormat m_format;
    int m_timeoutMs;
    bool m_follow;
    bool m_followed = false;
    QNetworkAccessManager m_network;
    QString m_label;
    Kind m_kind = Kind::File;
};

#endif // VARNEL_DUMP_DUMPRUNNER_H
