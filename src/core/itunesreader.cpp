// The iTunes podcast children of a channel and an item as typed values.
#include "typedreaders_p.h"
#include "xmltree_p.h"

#include "elementwrapper_p.h"
#include "valuerules_p.h"

namespace Varnel {
namespace impl {

namespace {

// Apple nests one level of subcategory; a deeper tree is kept, but not without end.
const int MaxCategoryDepth = 8;

// Builds one category and, by recursion, those nested in it. The channel reader starts at depth 0,
// so with a limit of 8 the levels 0 to 7 are kept; a category at depth 7 gets its text but its
// children are dropped, which bounds the recursion on hostile or broken nesting.
template<typename E>
ItunesCategory categoryOf(const E &element, int depth)
{
    ItunesCategory category;
    category.setText(element.attribute(QStringLiteral("text")).simplified());
    if (depth + 1 < MaxCategoryDepth) {
        QList<ItunesCategory> subcategories;
        const QList<E> children =
            typedChildren(element, TypedNamespace::Itunes, QStringLiteral("category"));
        for (const E &child : children)
            subcategories.append(categoryOf(child, depth + 1));
        category.setSubcategories(std::move(subcategories));
    }
    return category;
}

// Artwork is an href attribute; some feeds write the URL as the element's text instead.
template<typename E>
QString imageOf(const E &element)
{
    QString url = trimmedAttribute(element, QStringLiteral("href"));
    if (url.isEmpty())
        url = trimmedText(element);
    return resolvedUrl(element, std::move(url));
}

// Only the lower-case words the tag defines count; anything else leaves it not set.
QString oneOf(const QString &text, std::initializer_list<const char *> words)
{
    // Only the text is lowered, so the known words must be passed in lower case: " Serial "
    // matches "serial", while "weekly" gives a null string.
    const QString word = text.trimmed().toLower();
    for (const char *known : words) {
        if (word == QLatin1String(known))
            return word;
    }
    return QString();
}

// Elements the channel and the item share; true when @p name is one of them.
template<typename E, typename Values>
bool readShared(const E &child, const QString &name, Values &values)
{
    // For single values the first usable element wins: a blank or unreadable one leaves the field
    // unset, so a later duplicate can still fill it. The result is true even when the value was
    // ignored, because it tells the caller that the name is dealt with.
    if (name == QLatin1String("author")) {
        if (values.author().isEmpty())
            values.setAuthor(trimmedText(child));
    } else if (name == QLatin1String("image")) {
        if (values.image().isEmpty())
            values.setImage(imageOf(child));
    } else if (name == QLatin1String("explicit")) {
        // Tests whether the optional holds a value, not the flag itself, so an explicit false
        // already read is not overwritten by a later element.
        if (!values.isExplicit())
            values.setExplicit(readExplicit(elementText(child)));
    } else if (name == QLatin1String("block")) {
        if (!values.block())
            values.setBlock(readYesNo(elementText(child)));
    } else if (name == QLatin1String("title")) {
        if (values.title().isEmpty())
            values.setTitle(trimmedText(child));
    } else if (name == QLatin1String("subtitle")) {
        if (values.subtitle().isEmpty())
            values.setSubtitle(trimmedText(child));
    } else if (name == QLatin1String("summary")) {
        if (values.summary().isEmpty())
            values.setSummary(trimmedText(child));
    } else if (name == QLatin1String("keywords")) {
        // Keywords accumulate instead: "a, b" followed by a second element "c" gives a, b, c.
        values.setKeywords(values.keywords() + splitList(elementText(child)));
    } else {
        return false;
    }
    return true;
}

} // namespace

// Takes one child per call and gathers the result in values, so document order decides which
// duplicate wins. Only the name is compared here, case-sensitively; the caller must already have
// settled the namespace. Unknown names are ignored.
template<typename E>
void readItunesChannelChild(const E &child, const QString &name, ItunesFeed &values)
{
    if (readShared(child, name, values))
        return;
    if (name == QLatin1String("category")) {
        appendTo(values, &ItunesFeed::categories, &ItunesFeed::setCategories, categoryOf(child, 0));
    } else if (name == QLatin1String("owner")) {
        // Owners are not merged: one with only a name is no longer null, so an e-mail in a second
        // owner is ignored. An owner with both parts blank stays null and lets the next one count.
        if (values.owner().isNull()) {
            ItunesOwner owner;
            const QList<E> names = typedChildren(child, TypedNamespace::Itunes, QStringLiteral("name"));
            const QList<E> emails = typedChildren(child, TypedNamespace::Itunes, QStringLiteral("email"));
            // The emptiness check must come before first(), which requires a non-empty list.
            owner.setName(names.isEmpty() ? QString() : trimmedText(names.first()));
            owner.setEmail(emails.isEmpty() ? QString() : trimmedText(emails.first()));
            values.setOwner(std::move(owner));
        }
    } else if (name == QLatin1String("type")) {
        if (values.type().isEmpty())
            values.setType(oneOf(elementText(child), {"episodic", "serial"}));
    } else if (name == QLatin1String("complete")) {
        if (!values.complete())
            values.setComplete(readYesNo(elementText(child)));
    } else if (name == QLatin1String("new-feed-url")) {
        if (values.newFeedUrl().isEmpty())
            values.setNewFeedUrl(resolvedUrl(child, trimmedText(child)));
    }
}

// Works like the channel reader, one child per call, with the shared names tried first. A
// duration, episode or season of 0 counts as set, since the checks ask whether the optional holds
// a value.
template<typename E>
void readItunesItemChild(const E &child, const QString &name, ItunesItem &values)
{
    if (readShared(child, name, values))
        return;
    if (name == QLatin1String("duration")) {
        if (!values.duration())
            values.setDuration(readDuration(elementText(child)));
    } else if (name == QLatin1String("episode")) {
        if (!values.episode())
            values.setEpisode(readCount(elementText(child)));
    } else if (name == QLatin1String("season")) {
        if (!values.season())
            values.setSeason(readCount(elementText(child)));
    } else if (name == QLatin1String("episodeType")) {
        if (values.episodeType().isEmpty())
            values.setEpisodeType(oneOf(elementText(child), {"full", "trailer", "bonus"}));
    }
}

// The readers for the DOM and for the element tree.
template void readItunesChannelChild<QDomElement>(const QDomElement &, const QString &, ItunesFeed &);
// The template bodies are in this source file, so other sources can link only against the
// instantiations listed here; a further element type needs its own pair.
template void readItunesChannelChild<XmlElement>(const XmlElement &, const QString &, ItunesFeed &);
template void readItunesItemChild<QDomElement>(const QDomElement &, const QString &, ItunesItem &);
template void readItunesItemChild<XmlElement>(const XmlElement &, const QString &, ItunesItem &);

} // namespace impl
} // namespace Varnel
