// Times parseRFCDate and parseISODate per shape of date: the shapes nearly every feed uses,
// which must stay cheap, the ones left to QDateTime, and the ones only the lenient readers
// take, which pay for both before them. Every text must read as a date before anything is
// timed: a shape that no longer parses would time the rejection instead. The program exits
// 1 when one does not, so the quick run registered as a test fails on that too; a reference
// that reads a text differently is only reported, since an earlier version may not know
// every shape.
//
// Built with -DVARNEL_DATEBENCH_REFERENCE='"file.cpp"', where the file defines
// namespace reference { uint parseRFCDate(const QString &); uint parseISODate(const QString &); }
// (an earlier datetools.cpp with its namespace renamed, say), each round times the library
// and the reference in turn, the order alternating, and prints the median of the per-round
// ratios library / reference.
//
//     varnel-datebench [--rounds N] [--quick]

#include <varnel/core/datetools.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef VARNEL_DATEBENCH_REFERENCE
#include VARNEL_DATEBENCH_REFERENCE
#endif

namespace {

using DateParser = uint (*)(const QString &);

struct Row
{
    const char *name;
    DateParser library;
    DateParser reference;
    QStringList texts;
};

volatile uint g_sink = 0;

// Nanoseconds per call of @p parse over @p texts, @p repeats times.
double timePerCall(DateParser parse, const QStringList &texts, int repeats)
{
    uint sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        for (const QString &text : texts)
            sum += parse(text);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    g_sink = g_sink + sum;
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count())
        / (double(repeats) * double(texts.size()));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 31;
    int repeats = 20000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            rounds = 3;
            repeats = 50;
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--quick]\n", argv[0]);
            return 2;
        }
    }

#ifdef VARNEL_DATEBENCH_REFERENCE
    const DateParser referenceRfc = reference::parseRFCDate;
    const DateParser referenceIso = reference::parseISODate;
#else
    const DateParser referenceRfc = nullptr;
    const DateParser referenceIso = nullptr;
#endif

    const std::vector<Row> rows = {
        {"rfc common", Varnel::parseRFCDate, referenceRfc,
         {QStringLiteral("Sat, 07 Sep 2002 09:42:31 +0200"), QStringLiteral("Wed, 12 May 2004 08:30:00 GMT"),
          QStringLiteral("Mon, 3 Feb 2025 17:05:59 -0500"), QStringLiteral("Thu, 29 Feb 2024 23:59:59 +0000")}},
        {"iso common", Varnel::parseISODate, referenceIso,
         {QStringLiteral("2004-05-12T10:30:00Z"), QStringLiteral("2004-05-12T10:30:00+02:00"),
          QStringLiteral("2025-02-03T17:05:59-05:00"), QStringLiteral("2024-02-29T23:59:59Z")}},
        {"rfc qdatetime", Varnel::parseRFCDate, referenceRfc,
         {QStringLiteral("12 May 2004 08:30:00 +0000"), QStringLiteral("Sat, 07 Sep 2002 09:42 +0000")}},
        {"iso qdatetime", Varnel::parseISODate, referenceIso,
         {QStringLiteral("2004-05-12T10:30:00.750Z"), QStringLiteral("2004-05-12")}},
        {"rfc lenient", Varnel::parseRFCDate, referenceRfc,
         {QStringLiteral("Sat, 07 Sep 2002 09:42:31 EST"), QStringLiteral("Wed, 12 May 04 08:30:00 GMT")}},
        {"iso lenient", Varnel::parseISODate, referenceIso,
         {QStringLiteral("20040512T083000Z"), QStringLiteral("2004-05")}},
    };

    int unread = 0;
    for (const Row &row : rows) {
        for (const QString &text : row.texts) {
            const uint date = row.library(text);
            if (date == 0) {
                std::fprintf(stderr, "%s: \"%s\" is not read as a date\n", row.name, qPrintable(text));
                ++unread;
            } else if (row.reference && row.reference(text) != date) {
                std::fprintf(stderr, "%s: \"%s\" is read as %u, by the reference as %u\n", row.name,
                             qPrintable(text), date, row.reference(text));
            }
        }
    }
    if (unread > 0)
        return 1;

    std::printf("%-14s %12s %12s %10s\n", "shape", "library ns", "reference ns", "ratio");
    for (const Row &row : rows) {
        std::vector<double> library;
        std::vector<double> reference;
        std::vector<double> ratios;
        timePerCall(row.library, row.texts, repeats / 10 + 1); // warm-up
        for (int round = 0; round < rounds; ++round) {
            double a = 0;
            double b = 0;
            if (!row.reference) {
                a = timePerCall(row.library, row.texts, repeats);
            } else if (round % 2 == 0) {
                a = timePerCall(row.library, row.texts, repeats);
                b = timePerCall(row.reference, row.texts, repeats);
            } else {
                b = timePerCall(row.reference, row.texts, repeats);
                a = timePerCall(row.library, row.texts, repeats);
            }
            library.push_back(a);
            if (row.reference) {
                reference.push_back(b);
                ratios.push_back(a / b);
            }
        }
        if (row.reference)
            std::printf("%-14s %12.1f %12.1f %10.3f\n", row.name, median(library), median(reference), median(ratios));
        else
            std::printf("%-14s %12.1f %12s %10s\n", row.name, median(library), "-", "-");
    }
    return 0;
}
