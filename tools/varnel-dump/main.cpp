// varnel-dump: prints feeds as the library reads them.

#include "dumpoptions.h"
#include "dumprunner.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>

int main(int argc, char **argv)
{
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
