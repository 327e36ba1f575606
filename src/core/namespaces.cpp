#include "namespaces.h"

#include <QStringView>

#include <vector>

namespace Varnel {

QString xmlNamespace()
{
    return QStringLiteral("http://www.w3.org/XML/1998/namespace");
}

QString xhtmlNamespace()
{
    return QStringLiteral("http://www.w3.org/1999/xhtml");
}

QString contentNameSpace()
{
    return QStringLiteral("http://purl.org/rss/1.0/modules/content/");
}

QString dublinCoreNamespace()
{
    return QStringLiteral("http://purl.org/dc/elements/1.1/");
}

QString itunesNamespace()
{
    return QStringLiteral("http://www.itunes.com/dtds/podcast-1.0.dtd");
}

QString commentApiNamespace()
{
    return QStringLiteral("http://wellformedweb.org/CommentAPI/");
}

QString slashNamespace()
{
    return QStringLiteral("http://purl.org/rss/1.0/modules/slash/");
}

QString mediaNamespace()
{
    // The final slash must stay: the Media RSS lookup cuts off the last character to get the other
    // spelling.
    return QStringLiteral("http://search.yahoo.com/mrss/");
}

QString dcTermsNamespace()
{
    return QStringLiteral("http://purl.org/dc/terms/");
}

QString podcastNamespace()
{
    return QStringLiteral("https://podcastindex.org/namespace/1.0");
}

QString atomNamespace()
{
    return QStringLiteral("http://www.w3.org/2005/Atom");
}

namespace {

// The part of a namespace spelling that is compared: without the scheme when it is http or
// https, and without one trailing slash.
QStringView comparedPart(QStringView uri)
{
    if (uri.startsWith(u"http://", Qt::CaseInsensitive))
        uri = uri.mid(7);
    else if (uri.startsWith(u"https://", Qt::CaseInsensitive))
        uri = uri.mid(8);
    if (uri.endsWith(u'/'))
        uri.chop(1);
    return uri;
}

bool equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

struct KnownSpelling
{
    QString canonical;
    QString compared; // comparedPart() of the spelling that maps to canonical
};

const std::vector<KnownSpelling> &knownSpellings()
{
    static const std::vector<KnownSpelling> table = [] {
        const QString names[] = {
            xmlNamespace(),
            xhtmlNamespace(),
            contentNameSpace(),
            dublinCoreNamespace(),
            itunesNamespace(),
            commentApiNamespace(),
            slashNamespace(),
            mediaNamespace(),
            dcTermsNamespace(),
            podcastNamespace(),
            // The formats' own namespaces live with their formats, but their spellings
            // vary as much.
            QStringLiteral("http://www.w3.org/2005/Atom"),
            QStringLiteral("http://purl.org/atom/ns#"),
            QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"),
            QStringLiteral("http://purl.org/rss/1.0/"),
            QStringLiteral("http://my.netscape.com/rdf/simple/0.9/"),
            QStringLiteral("http://purl.org/rss/1.0/modules/syndication/"),
        };
        std::vector<KnownSpelling> spellings;
        for (const QString &name : names)
            spellings.push_back({name, comparedPart(name).toString()});
        // Media RSS is also published under the RSS Advisory Board's address.
        spellings.push_back({mediaNamespace(), QStringLiteral("www.rssboard.org/media-rss")});
        // Early podcasts declared the Podcasting 2.0 namespace with the address of its
        // documentation.
        spellings.push_back({podcastNamespace(),
                             QStringLiteral("github.com/Podcastindex-org/podcast-namespace/blob/main/docs/1.0.md")});
        return spellings;
    }();
    return table;
}

// The known namespace @p uri is a spelling of; null when it is none.
const KnownSpelling *findKnown(const QString &uri)
{
    if (uri.isEmpty())
        return nullptr;
    const std::vector<KnownSpelling> &spellings = knownSpellings();
    // Nearly every namespace in a feed is written the usual way: an exact match first.
    for (const KnownSpelling &s : spellings) {
        if (s.canonical == uri)
            return &s;
    }
    // Only http and https names are compared loosely; they are the only kind known.
    if (!uri.startsWith(u"http", Qt::CaseInsensitive))
        return nullptr;
    const QStringView compared = comparedPart(uri);
    for (const KnownSpelling &s : spellings) {
        if (equalIgnoringAsciiCase(compared, s.compared))
            return &s;
    }
    return nullptr;
}

} // namespace

QString knownNamespace(const QString &uri)
{
    const KnownSpelling *known = findKnown(uri);
    return known ? known->canonical : uri;
}

bool isKnownNamespace(const QString &uri)
{
    return findKnown(uri) != nullptr;
}

} // namespace Varnel
