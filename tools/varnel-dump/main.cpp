// varnel-dump: prints a feed as the library reads it.

#include "dumprunner.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>

namespace {

const char usage[] = "usage: varnel-dump [--format text|specific|json] [--timeout SECONDS] [--follow] SOURCE\n";

const char help[] =
    "Loads a web feed (RSS 0.9x/2.0, RSS 0.9/1.0, Atom) through the Varnel loader and\n"
    "prints it to standard output, UTF-8 encoded, with nothing else.\n"
    "\n"
    "SOURCE\n"
    "  a file path, a file: URL, - for standard input, or an http:// or https:// URL.\n"
    "  HTTP requests follow up to 10 redirects, accept gzip and send the User-Agent\n"
    "  varnel-dump/" VARNEL_DUMP_VERSION ".\n"
    "\n"
    "Options\n"
    "  --format text      the abstract feed's text dump (the default)\n"
    "  --format specific  the dump of the format's own document\n"
    "  --format json      the abstract feed as one JSON object: format (rss2, atom or\n"
    "                     rdf), title, link, description, language, copyright, image,\n"
    "                     icon, authors, categories, additionalProperties and items.\n"
    "                     Every key is present; empty strings are \"\", unset dates and\n"
    "                     a missing image or icon are null, dates are ISO 8601 UTC,\n"
    "                     additional properties map each element name (namespace URI +\n"
    "                     local name) to the elements serialised as XML.\n"
    "  --timeout SECONDS  abort an HTTP load after this long (default 30)\n"
    "  --follow           if SOURCE is not a feed but names a feed link (an HTML page),\n"
    "                     load that link once instead\n"
    "  --help             show this text\n"
    "\n"
    "Exit status\n"
    "  0  the feed was printed\n"
    "  1  the load was aborted: no answer within the timeout\n"
    "  2  usage error, or the file cannot be read\n"
    "  5  the retrieval failed (HTTP status 400 or more, network error)\n"
    "  6  the document is not well-formed XML\n"
    "  7  the document is XML but no parser accepted it\n"
    "  8  a parser accepted the document but it is not valid\n"
    "On failure one line goes to standard error:\n"
    "  varnel-dump: SOURCE: MESSAGE (CODE)\n"
    "and, when the document names a feed link, a second one:\n"
    "  varnel-dump: feed link found: URL\n"
    "\n"
    "Retriever codes named in the messages\n"
    "  files:  the errno value of the failed open or read, for example 2 (no such\n"
    "          file), 13 (permission denied), 21 (is a directory)\n"
    "  HTTP:   the status code, as in \"HTTP 404\"; a failure without an HTTP answer is\n"
    "          \"network error -N (NAME)\" with N and NAME from Qt's\n"
    "          QNetworkReply::NetworkError, for example -1 (ConnectionRefusedError),\n"
    "          -3 (HostNotFoundError), -16 (TooManyRedirectsError)\n";

int usageError(const QString &problem)
{
    std::fprintf(stderr, "varnel-dump: %s\n%s", problem.toLocal8Bit().constData(), usage);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt's DOM keeps attributes in a hash, and serialised XHTML content lists them in
    // hash order. A fixed seed makes that order, and so every dump and every "hash:" id
    // built from such content, the same from one run to the next. It must be set before
    // the first hash exists.
    QHashSeed::setDeterministicGlobalSeed();
    QCoreApplication app(argc, argv);
    // The library warns about malformed XML through Qt's default category; the tool
    // reports the outcome itself, in one line. QT_LOGGING_RULES can still turn it on.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));

    OutputFormat format = OutputFormat::Text;
    double timeout = 30;
    bool follow = false;
    QStringList sources;

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args.at(i);
        if (optionsEnded || arg == QLatin1String("-") || !arg.startsWith(u'-')) {
            sources << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(usage, stdout);
            std::fputs("\n", stdout);
            std::fputs(help, stdout);
            return 0;
        }
        if (arg == QLatin1String("--follow")) {
            follow = true;
            continue;
        }

        // --name VALUE or --name=VALUE
        QString value;
        const qsizetype eq = arg.indexOf(u'=');
        if (eq > 0) {
            value = arg.mid(eq + 1);
            arg.truncate(eq);
        } else if (arg == QLatin1String("--format") || arg == QLatin1String("--timeout")) {
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("%1 needs a value").arg(arg));
            value = args.at(++i);
        }

        if (arg == QLatin1String("--format")) {
            if (value == QLatin1String("text"))
                format = OutputFormat::Text;
            else if (value == QLatin1String("specific"))
                format = OutputFormat::Specific;
            else if (value == QLatin1String("json"))
                format = OutputFormat::Json;
            else
                return usageError(QStringLiteral("unknown format \"%1\" (text, specific or json)").arg(value));
        } else if (arg == QLatin1String("--timeout")) {
            bool ok = false;
            timeout = value.toDouble(&ok);
            if (!ok || !(timeout > 0) || timeout > 86400)
                return usageError(QStringLiteral("invalid timeout \"%1\" (seconds, more than 0)").arg(value));
        } else {
            return usageError(QStringLiteral("unknown option %1").arg(args.at(i)));
        }
    }

    if (sources.isEmpty())
        return usageError(QStringLiteral("no SOURCE given"));
    if (sources.size() > 1)
        return usageError(QStringLiteral("only one SOURCE can be given"));

    DumpRunner runner(format, int(timeout * 1000), follow);
    runner.start(sources.first());
    return app.exec();
}
