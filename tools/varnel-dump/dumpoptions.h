#ifndef VARNEL_DUMP_DUMPOPTIONS_H
#define VARNEL_DUMP_DUMPOPTIONS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

/** How a feed is printed. */
enum class OutputFormat { Text, Specific, Json, JsonLines };

/** What one run of the tool is asked to do, read from its command line. */
struct DumpOptions
{
    OutputFormat format = OutputFormat::Text;
    int timeoutMs = 30000;
    bool follow = false;
    bool listFeeds = false;   // print the feed candidates of a page instead of a feed
    bool strict = false;
    bool safeHtml = false;    // HTML fields sanitised, their URLs resolved
    int jobs = 1;
    QByteArray etag;          // sent as If-None-Match
    QByteArray lastModified;  // sent as If-Modified-Since
    qint64 maxSize = 64 * 1024 * 1024; // largest HTTP body, after decompression
    bool verbose = false;     // the answer's ETag and Last-Modified to standard error
    QString to;               // rss2, atom or jsonfeed: print the feed written in that format
    QStringList sources;

    /**
     * Reads the arguments (without the program name) into @p options, and the SOURCE
     * names from standard input when --from-stdin is given. Returns -1 when the tool is
     * to run; otherwise --help or --version has been printed, or a usage error, and the
     * result is the exit status (0 or 2).
     */
    static int parse(const QStringList &arguments, DumpOptions *options);
};

#endif // VARNEL_DUMP_DUMPOPTIONS_H
