// Uses the installed sanitiser component: a parsed feed's item content made safe, its
// relative image resolved against the document's URL.
#include <varnel/varnel.h>
#include <varnel/sanitize/safecontent.h>

#include <QTextStream>

int main()
{
    const QByteArray xml =
        "<rss version=\"2.0\"><channel><title>t</title><item><title>i</title>"
        "<description>&lt;img src=\"a.png\" onerror=\"x()\"&gt;&lt;script&gt;x()&lt;/script&gt;</description>"
        "</item></channel></rss>";
    const Varnel::FeedPtr feed = Varnel::parse(Varnel::DocumentSource(xml, QStringLiteral("https://example.org/f/feed.xml")));
    if (!feed || feed->items().isEmpty())
        return 1;
    const QString html = Varnel::safeHtml(*feed->items().first(), Varnel::Item::DescriptionField);
    const bool ok = html == QLatin1String("<img src=\"https://example.org/f/a.png\">");
    QTextStream(stdout) << (ok ? "sanitize consumer ok" : "sanitize consumer failed: " + html) << Qt::endl;
    return ok ? 0 : 1;
}
