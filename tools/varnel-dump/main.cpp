// varnel-dump: prints feeds as the library reads them.

#include "dumpoptions.h"
#include "dumprunner.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QLoggingCategory>
#include <QStringList>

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

    DumpOptions options;
    const int status = DumpOptions::parse(QCoreApplication::arguments().mid(1), &options);
    if (status >= 0)
        return status;

    DumpRunner runner(options);
    runner.start();
    return app.exec();
}
