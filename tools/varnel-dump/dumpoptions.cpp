/*
 * Turns the tool's command line into a filled DumpOptions, or into printed text and an exit status
 * when there is nothing to load. QCommandLineParser splits the arguments, and DumpOptions::parse()
 * then checks each value itself and stops at the first problem, which usageError() reports on
 * standard error. Syntax errors come first, then --help and --version, then the option values, and
 * the SOURCE names last, because collecting those may consume standard input. The texts at the top
 * are shared: the usage line serves both the errors and the help.
 */
#include "dumpoptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

// One line, so that a usage error is two lines: the problem and this.
const char usage[] = "usage: varnel-dump [--format text|specific|json|jsonl] [--timeout SECONDS] [--follow] [--list-feeds] "
                     "[--strict] [--safe-html] [--jobs N] [--from-stdin] [--etag ETAG] [--last-modified DATE] "
                     "[--max-size BYTES] [--verbose] [--to rss2|atom|jsonfeed] SOURCE...\n";

// Handed to QCommandLineParser, which places it in its help text ahead of the list of options. The
// longer details text is appended by parse() after that list.
const char description[] =
    "Loads web feeds (RSS 0.9x/2.0, RSS 0.9/1.0, Atom, JSON Feed) through the Varnel loader and\n"
    "prints them to standard output, UTF-8 encoded, with nothing else.";

// What QCommandLineParser's own list of options and arguments does not say.
const char details[] =
    "\n"
    "SOURCE\n"
    "  a file path, a file: URL, - for standard input, or an http:// or https:// URL.\n"
    "  HTTP requests go through Varnel::Network's HttpRetriever: they follow up to 10\n"
    "  redirects to http and https only, accept gzip and deflate, send the User-Agent\n"
    "  varnel-dump/" VARNEL_DUMP_VERSION ", stop a body larger than --max-size and an\n"
    "  answer that sends nothing for 20 s. A directory is not read (nor expanded):\n"
    "  it fails as an unreadable file, errno 21.\n"
    "\n"
    "Output formats (--format text|specific|json|jsonl)\n"
    "  text      the abstract feed's text dump (the default)\n"
    "  specific  the dump of the format's own document\n"
    "  json      the abstract feed as one JSON object: format (rss2, atom, rdf or\n"
    "            jsonfeed), title, link, description, language, copyright, image,\n"
    "            icon, authors, categories, additionalProperties, items and repairs.\n"
    "            Every key is present; empty strings are \"\", unset dates and a\n"
    "            missing image or icon are null, dates are ISO 8601 UTC, additional\n"
    "            properties map each element name (namespace URI + local name) to the\n"
    "            elements serialised as XML. repairs lists what was changed in a feed\n"
    "            that was not well-formed XML, one object per repair: {\"kind\": the\n"
    "            kind's description, \"line\": the first line it concerns (0 for the\n"
    "            whole document), \"detail\": the name or text concerned (may be \"\"),\n"
    "            \"description\": the whole repair in words}; [] when nothing was\n"
    "            repaired.\n"
    "  jsonl     one line per SOURCE, in the order given: the json object on one line\n"
    "            with \"source\" (the SOURCE as given) added, or, when the SOURCE\n"
    "            failed, {\"source\": ..., \"error\": {\"code\": the exit status it\n"
    "            has alone, \"message\": the message of its error line}}\n"
    "\n"
    "Converting (--to rss2|atom|jsonfeed)\n"
    "  prints the feed written in that format (RSS 2.0, Atom 1.0, JSON Feed 1.1)\n"
    "  instead of a dump. What the format cannot carry, and what it requires and the\n"
    "  feed lacks, goes to standard error, one line each, and the status stays 0:\n"
    "    varnel-dump: SOURCE: written: DESCRIPTION\n"
    "\n"
    "Subscription lists\n"
    "  A SOURCE that is an OPML document (1.0 or 2.0, repaired when it is not\n"
    "  well-formed) is read as a subscription list: text prints its tree, two blanks\n"
    "  per level, each outline's name and its feed URL in angle brackets; json and\n"
    "  jsonl print {\"format\": \"opml\", \"title\", \"head\", \"outlines\": each\n"
    "  {text, title, xmlUrl, htmlUrl, type, description, language, categories,\n"
    "  attributes, children}, \"skipped\": each {reason, position, path, xmlUrl,\n"
    "  description}, \"repairs\"}. Each outline an import skips (no xmlUrl, not\n"
    "  http(s), a duplicate) also gives a line on standard error:\n"
    "    varnel-dump: SOURCE: skipped: DESCRIPTION\n"
    "\n"
    "Safe HTML (--safe-html)\n"
    "  In the text, json and jsonl outputs, every HTML field of the abstract feed (feed\n"
    "  title, description and copyright; item title, description and content; the\n"
    "  names of authors) is sanitised by Varnel::Sanitize's default policy: scripts,\n"
    "  styles, frames, objects, forms, SVG, MathML, event handlers and URLs other than\n"
    "  http, https and mailto removed, relative URLs made absolute against the xml:base\n"
    "  in scope, else the document's URL (for http, after redirects), links given\n"
    "  rel=\"noopener noreferrer\". Links outside HTML (feed, item, comments, enclosure,\n"
    "  image and author URLs) of another scheme than http, https and mailto are printed\n"
    "  empty. Ids keep the feed's own values. additionalProperties, the elements as\n"
    "  written, are left out (empty). The specific output keeps showing the document as\n"
    "  written.\n"
    "\n"
    "Several SOURCEs\n"
    "  are loaded in parallel (--jobs), and printed in the order given: the output of\n"
    "  each, standard error included, is the same as running it alone. A failed\n"
    "  SOURCE does not stop the others.\n"
    "\n"
    "Repairs\n"
    "  A feed that is not well-formed XML is repaired and read, unless --strict is\n"
    "  given. For each kind of repair one line goes to standard error, and the\n"
    "  status stays 0:\n"
    "    varnel-dump: SOURCE: repaired: DESCRIPTION                (one repair)\n"
    "    varnel-dump: SOURCE: repaired: KIND (N times, first on line L)\n"
    "\n"
    "Exit status\n"
    "  0  every feed was printed\n"
    "  1  the load was aborted: no answer within the timeout\n"
    "  2  usage error, or the file cannot be read\n"
    "  3  not modified: the server answered 304 to --etag or --last-modified\n"
    "  5  the retrieval failed (HTTP status 400 or more, network error)\n"
    "  6  the document is not well-formed XML\n"
    "  7  the document is XML but no parser accepted it\n"
    "  8  a parser accepted the document but it is not valid\n"
    "  With several SOURCEs, the status of the first one that failed, in the order\n"
    "  given.\n"
    "On failure one line goes to standard error:\n"
    "  varnel-dump: SOURCE: MESSAGE\n"
    "for example \"varnel-dump: feed.xml: not XML: line 3, column 7: Opening and\n"
    "ending tag mismatch.\", and, when the document names a feed link, a second one:\n"
    "  varnel-dump: feed link found: URL\n"
    "With --follow the first feed candidate is loaded instead, and one line says which:\n"
    "  varnel-dump: following feed candidate 1 of N: URL (WHERE, TYPE, \"TITLE\")\n"
    "--follow never takes a page from the network to a local file.\n"
    "--list-feeds prints a page's feed candidates, best first, one per line, with tabs\n"
    "between URL, media type, title and where it was found (link element, Link header,\n"
    "anchor); for a SOURCE that is itself a feed, one line with its URL, format, title\n"
    "and \"the source itself\". A page naming no feed fails as without it.\n"
    "\n"
    "Retriever codes named in the messages\n"
    "  files:  the errno value of the failed open or read, for example 2 (no such\n"
    "          file), 13 (permission denied), 21 (is a directory)\n"
    "  HTTP:   the status code, as in \"HTTP 404\"; a failure without an HTTP answer\n"
    "          says its cause in words: \"connection refused\", \"host not found\", \"TLS\n"
    "          handshake failed\", \"connection closed by the server before the answer\n"
    "          was complete\", \"response larger than 64 MiB\", \"more than 10\n"
    "          redirects\", \"nothing received for 20 s\", ...\n";

// Encodes as UTF-8 whatever the locale is, and serves both standard output and standard error.
void write(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The length is passed explicitly, so the output does not depend on a terminating null byte.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Prints the problem and the usage line, and returns the exit status for a usage error, so that a
// check in parse() can report and leave in one statement.
int usageError(const QString &problem)
{
    // The usage text is appended after arg() has run, so it is never searched for place markers.
    // It brings its own line end.
    write(stderr, QStringLiteral("varnel-dump: %1\n").arg(problem) + QLatin1String(usage));
    return 2;
}

// QCommandLineParser only says in words which option lacks its value; a value option
// lacks one only when it is the last argument.
QString missingValueOption(const QStringList &arguments, const QList<QCommandLineOption> &valueOptions)
{
    // last() must not be called on an empty list.
    if (arguments.isEmpty())
        return QString();
    const QString last = arguments.last();
    for (const QCommandLineOption &option : valueOptions) {
        // Each name is compared in the form it is typed: one dash before a single letter, two
        // before a longer name. With "feed.xml --timeout" the last argument equals "--" +
        // "timeout" and is returned as written, ready for the message.
        for (const QString &name : option.names()) {
            if (last == (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name)
                return last;
        }
    }
    // An empty result means the parse failed for another reason, and the caller falls back to Qt's
    // own message.
    return QString();
}

// Reads standard input to its end and returns one name per line that is not empty. The input can
// be consumed only once, so parse() calls this a single time and checks the result afterwards.
QStringList sourcesFromStandardInput()
{
    QFile input;
    // A failed open yields no names and no message of its own. If the arguments named no SOURCE
    // either, parse() ends with "no SOURCE given".
    if (!input.open(stdin, QIODevice::ReadOnly))
        return {};
    QStringList names;
    // Input that ends in a line feed gives an empty last piece: "a\nb\n" splits into "a", "b" and
    // "". The test for empty lines below drops it.
    const QList<QByteArray> lines = input.readAll().split('\n');
    for (QByteArray line : lines) {
        // Removes the carriage return of a CRLF line end, which would otherwise become part of the
        // name. This comes before the empty test, so that a blank CRLF line is skipped too.
        if (line.endsWith('\r'))
            line.chop(1);
        // Only empty lines are skipped. Blanks inside or around a name are kept, since they may
        // belong to a file name. The bytes are decoded with the locale's encoding, not as UTF-8.
        if (!line.isEmpty())
            names << QString::fromLocal8Bit(line);
    }
    return names;
}

} // namespace

// Values are written to options as they are accepted, so after a usage error the structure may be
// partly filled. The caller may use it only when the result is -1. The pointer is not checked and
// must not be null.
int DumpOptions::parse(const QStringList &arguments, DumpOptions *options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(description));
    // An option declared with a value name, the third argument here, takes a value; one without it
    // is a plain flag. A new option that takes a value must also go into the list given to
    // missingValueOption() below, and any new option into addOptions() and the usage line.
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("How to print: text (the default), specific, json or jsonl; see Output formats."),
        QStringLiteral("text|specific|json|jsonl"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Abort an HTTP load after this long (default 30)."),
                                     QStringLiteral("SECONDS"));
    const QCommandLineOption follow(QStringLiteral("follow"),
                                    QStringLiteral("If SOURCE is not a feed but names a feed link (an HTML "
                                                   "page), load that link once instead."));
    const QCommandLineOption listFeeds(QStringLiteral("list-feeds"),
                                       QStringLiteral("If SOURCE is not a feed, print every feed it names, "
                                                      "ranked, instead of failing (see --list-feeds below)."));
    const QCommandLineOption strict(QStringLiteral("strict"),
                                    QStringLiteral("Never repair a feed that is not well-formed XML: it fails "
                                                   "as not XML (6)."));
    const QCommandLineOption safeHtml(QStringLiteral("safe-html"),
                                      QStringLiteral("Print every HTML field sanitised, with absolute URLs "
                                                     "(text, json and jsonl); see Safe HTML."));
    const QCommandLineOption jobs(QStringLiteral("jobs"),
                                  QStringLiteral("Read and parse up to N SOURCEs at once (default: the number "
                                                 "of processor cores)."),
                                  QStringLiteral("N"));
    const QCommandLineOption fromStdin(QStringLiteral("from-stdin"),
                                       QStringLiteral("Read further SOURCE names from standard input, one per "
                                                      "line, after those given as arguments."));
    const QCommandLineOption etag(QStringLiteral("etag"),
                                  QStringLiteral("Send this ETag (quotes included) as If-None-Match: an "
                                                 "unchanged feed exits with 3."),
                                  QStringLiteral("ETAG"));
    const QCommandLineOption lastModified(QStringLiteral("last-modified"),
                                          QStringLiteral("Send this HTTP date as If-Modified-Since: an "
                                                         "unchanged feed exits with 3."),
                                          QStringLiteral("DATE"));
    const QCommandLineOption maxSize(QStringLiteral("max-size"),
                                     QStringLiteral("Largest HTTP body accepted, counted after "
                                                    "decompression (default 67108864, 64 MiB)."),
                                     QStringLiteral("BYTES"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Print the HTTP answer's status, final URL, ETag and "
                                                    "Last-Modified to standard error."));
    const QCommandLineOption to(QStringLiteral("to"),
                                QStringLiteral("Print the feed written as rss2, atom or jsonfeed; see Converting."),
                                QStringLiteral("rss2|atom|jsonfeed"));
    // Help and version are ordinary flags to the parser and print nothing by themselves. The
    // isSet() checks below act on them, which leaves the text and the exit status to this
    // function.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this text."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    parser.addOptions({format, timeout, follow, listFeeds, strict, safeHtml, jobs, fromStdin, etag, lastModified, maxSize,
                       verbose, to, help, version});
    // This only describes the argument in the help text. The parser does not insist on one being
    // present, hence the check for an empty list at the end.
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("What to load (see SOURCE)."),
                                 QStringLiteral("SOURCE..."));

    // parse() is used rather than process(), which would print its own message and exit the
    // program on an error. It takes the first entry for the program name and skips it, so one is
    // put in front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("varnel-dump")} + arguments)) {
        // Unknown options are looked at before missing values, so "--bogus --timeout" is reported
        // as the unknown option --bogus. Only the first unknown name is given, which keeps the
        // problem to one line.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            // The two-argument form of arg() fills both markers in one pass, so a "%1" or "%2"
            // inside the name typed by the user is printed as it is. The name comes without its
            // dashes, which are put back here.
            return usageError(QStringLiteral("unknown option %1%2")
                                  .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // These are all the options above that were declared with a value name.
        const QString missing = missingValueOption(arguments, {format, timeout, jobs, etag, lastModified, maxSize, to});
        if (!missing.isEmpty())
            return usageError(QStringLiteral("%1 needs a value").arg(missing));
        // What is left includes a flag that was given a value, such as "--follow=yes".
        return usageError(parser.errorText());
    }

    // Checked before any value is examined: "--help --format nonsense" prints the help and gives
    // 0, whereas an unknown option next to --help has already failed with 2.
    if (parser.isSet(help)) {
        // Qt's first line names the program by its path; ours is the usage line.
        const QString text = parser.helpText();
        // indexOf() + 1 is the start of the second line. Were there no line feed, indexOf() would
        // give -1 and mid(0) would keep the whole text.
        write(stdout, QLatin1String(usage) + text.mid(text.indexOf(u'\n') + 1) + QLatin1String(details));
        return 0;
    }
    // When both flags are given, --help has already returned and wins.
    if (parser.isSet(version)) {
        // The version macro must expand to a string literal, because it is joined to its
        // neighbours at compile time.
        write(stdout, QStringLiteral("varnel-dump " VARNEL_DUMP_VERSION "\n"));
        return 0;
    }

    if (parser.isSet(format)) {
        // For an option given more than once, value() returns the last one: "--format text
        // --format json" selects json. The comparisons are case-sensitive, so "JSON" is refused.
        const QString value = parser.value(format);
        if (value == QLatin1String("text"))
            options->format = OutputFormat::Text;
        else if (value == QLatin1String("specific"))
            options->format = OutputFormat::Specific;
        else if (value == QLatin1String("json"))
            options->format = OutputFormat::Json;
        else if (value == QLatin1String("jsonl"))
            options->format = OutputFormat::JsonLines;
        else
            return usageError(QStringLiteral("unknown format \"%1\" (text, specific, json or jsonl)").arg(value));
    }
    if (parser.isSet(timeout)) {
        const QString value = parser.value(timeout);
        bool ok = false;
        const double seconds = value.toDouble(&ok);
        // Written as !(seconds > 0) rather than seconds <= 0 so that a NaN, for which every
        // comparison is false, is refused as well. The upper limit of one day also refuses
        // infinity and keeps the conversion to milliseconds within an int: 86400 s is 86,400,000
        // ms.
        if (!ok || !(seconds > 0) || seconds > 86400)
            return usageError(QStringLiteral("invalid timeout \"%1\" (seconds, more than 0)").arg(value));
        // Fractions are allowed: 2.5 becomes 2500. A tiny value such as 0.0004 is cut to 0 by the
        // conversion and raised to 1, so an accepted timeout never turns into 0.
        options->timeoutMs = qMax(1, int(seconds * 1000));
    }
    // Set on every run that gets this far, so the 1 in the declaration does not survive as the
    // default. qMax() keeps the count at 1 or more whatever the platform reports.
    options->jobs = qMax(1, QThread::idealThreadCount());
    if (parser.isSet(jobs)) {
        const QString value = parser.value(jobs);
        bool ok = false;
        const int n = value.toInt(&ok);
        // toInt() accepts whole numbers only, so "2.5", "4x" and a number too large for an int all
        // end here, along with 0 and 1025.
        if (!ok || n < 1 || n > 1024)
            return usageError(QStringLiteral("invalid job count \"%1\" (a whole number from 1 to 1024)").arg(value));
        options->jobs = n;
    }
    if (parser.isSet(maxSize)) {
        const QString value = parser.value(maxSize);
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        // Suffixes are not understood: "64k" fails the conversion, as does a number beyond 64
        // bits. Zero is refused rather than taken to mean no limit.
        if (!ok || n < 1)
            return usageError(QStringLiteral("invalid size \"%1\" (bytes, more than 0)").arg(value));
        options->maxSize = n;
    }
    if (parser.isSet(to)) {
        const QString value = parser.value(to);
        // After this check, options->to is either empty, when --to was not given, or exactly one
        // of the three names. An explicit empty value is refused.
        if (value != QLatin1String("rss2") && value != QLatin1String("atom") && value != QLatin1String("jsonfeed"))
            return usageError(QStringLiteral("unknown output format \"%1\" for --to (rss2, atom or jsonfeed)").arg(value));
        options->to = value;
    }
    // No isSet() is needed here: value() returns an empty string for an option that was not given
    // and has no default, so both fields are then empty.
    options->etag = parser.value(etag).toUtf8();
    options->lastModified = parser.value(lastModified).toUtf8();
    options->verbose = parser.isSet(verbose);
    options->follow = parser.isSet(follow);
    options->listFeeds = parser.isSet(listFeeds);
    // Each flag decides differently what happens to a page that is not a feed: one loads a
    // candidate, the other prints them all.
    if (options->follow && options->listFeeds)
        return usageError(QStringLiteral("--follow and --list-feeds exclude each other"));
    options->strict = parser.isSet(strict);
    options->safeHtml = parser.isSet(safeHtml);

    // Names are kept in the order typed, and repeated names are not merged. A lone "-" is a
    // positional argument to the parser, not an option.
    options->sources = parser.positionalArguments();
    if (parser.isSet(fromStdin)) {
        // Checked before standard input is read, and again for the names read there.
        const QString dashRefused = QStringLiteral("- cannot be a SOURCE with --from-stdin, which reads the names there");
        if (options->sources.contains(QStringLiteral("-")))
            return usageError(dashRefused);
        // Blocks until standard input ends, so every check that does not depend on the names read
        // has been made by now.
        const QStringList named = sourcesFromStandardInput();
        if (named.contains(QStringLiteral("-")))
            return usageError(dashRefused);
        // Appended after the arguments, which fixes the order of the output and which failure
        // decides the exit status.
        options->sources += named;
    }
    // Reached with --from-stdin too, when the input held nothing but empty lines.
    if (options->sources.isEmpty())
        return usageError(QStringLiteral("no SOURCE given"));
    // -1 is none of the exit statuses listed in the help, so the caller can tell it from a result
    // to exit with.
    return -1;
}
