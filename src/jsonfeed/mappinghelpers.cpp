/*
 * Turns JSON Feed authors into abstract persons, keeping their order and telling e-mail addresses
 * from web addresses by the url's scheme.
 */
#include "mappinghelpers_p.h"

#include "../core/personimpl.h"

namespace Varnel {
namespace JSONFeedMapping {

QList<PersonPtr> mapAuthors(const QList<JSONFeed::Author> &authors)
{
    QList<PersonPtr> list;
    list.reserve(authors.size());
    const QLatin1String mailto("mailto:");
    for (const JSONFeed::Author &author : authors) {
        const QString url = author.url();
        // The scheme matches in any letter case; everything after its colon is kept unchanged.
        if (url.startsWith(mailto, Qt::CaseInsensitive))
            list.append(PersonPtr(new PersonImpl(author.name(), QString(), url.mid(mailto.size()))));
        else
            list.append(PersonPtr(new PersonImpl(author.name(), url, QString())));
    }
    return list;
}

} // namespace JSONFeedMapping
} // namespace Varnel
