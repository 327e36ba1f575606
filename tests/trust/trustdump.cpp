// Prints everything the library reads from the feed files named on the command line, so
// that a test can compare what separate processes, each with its own hash seed, make of
// the same bytes.

#include <varnel/core/documentsource.h>
#include <varnel/core/feed.h>
#include <varnel/core/global.h>
#include <varnel/core/item.h>
#include <varnel/core/specificdocument.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    QString out;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const Varnel::DocumentSource source(file.readAll(), QUrl::fromLocalFile(path).url());
        const Varnel::FeedPtr feed = Varnel::parse(source);
        out += QLatin1String("== ") + QFileInfo(path).fileName() + QLatin1Char('\n');
        if (!feed) {
            out += QLatin1String("no feed\n");
            continue;
        }
        const QList<Varnel::ItemPtr> items = feed->items();
        for (const Varnel::ItemPtr &item : items)
            out += QLatin1String("id: ") + item->id() + QLatin1String("\ncontent: ") + item->content() + QLatin1Char('\n');
        out += feed->debugInfo();
        out += feed->specificDocument()->debugInfo();
    }
    std::fputs(out.toUtf8().constData(), stdout);
    return 0;
}
