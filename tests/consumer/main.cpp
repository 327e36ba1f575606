// Parses a small feed through the installed library and checks what comes back.
#include <varnel/varnel.h>

#include <QCoreApplication>
#include <QTextStream>

// The exit code is the result: 1 from the first check that fails, 0 once the parse, the feed's
// content and the date reader have all passed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const QByteArray xml =
        "<rss version='2.0'><channel><title>Consumer</title><link>http://example.org/</link>"
        "<item><title>One</title><guid>urn:one</guid></item></channel></rss>";
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(xml, QStringLiteral("http://example.org/feed")));
    if (!feed) {
        out << "parse failed: " << Varnel::parserCollection()->lastError() << Qt::endl;
        return 1;
    }
    const QList<Varnel::ItemPtr> items = feed->items();
    // The size is tested before first(), which must not be called on an empty list.
    if (feed->title() != QLatin1String("Consumer") || items.size() != 1 || items.first()->id() != QLatin1String("urn:one")) {
        out << "unexpected feed:\n" << feed->debugInfo();
        return 1;
    }
    // Midnight of that day is 1084320000, and 10:30 adds 37800 seconds.
    if (Varnel::parseISODate(QStringLiteral("2004-05-12T10:30:00Z")) != 1084357800u)
        return 1;
    out << "consumer ok: " << feed->title() << Qt::endl;
    return 0;
}
