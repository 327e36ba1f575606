/*
 * Reads persons, categories, descriptions, enclosures, images, links and dates from extension
 * elements below a feed or item element. Where several modules can supply a value, the sources are
 * tried in a fixed order and the first one that gives something ends the search, so sources are
 * not merged. Each rule is a template over the wrapper type, so one body serves both the DOM and
 * the element tree, and the overloads at the end instantiate it for both. Results are copied into
 * small value objects, and no state is kept between calls.
 */
#include "modulefields_p.h"

#include "datetools.h"
#include "elementwrapper.h"
#include "treewrapper_p.h"
#include "namespaces.h"
#include "personimpl.h"
#include "tools.h"

#include <QDomElement>
#include <QSet>

namespace Varnel {
namespace impl {

namespace {

// What the modules give of a category, an enclosure and an image: values read once, with
// nothing behind them to read again.
class ModuleCategory : public Category
{
public:
    ModuleCategory(const QString &term, const QString &scheme) : m_term(term), m_scheme(scheme) {}
    // Not tied to the term, so the code that builds a category checks for an empty term first.
    bool isNull() const override { return false; }
    QString term() const override { return m_term; }
    QString scheme() const override { return m_scheme; }
    QString label() const override { return QString(); }

private:
    QString m_term;
    QString m_scheme;
};

// The readings of one media:content element, gathered by mediaEnclosuresOf() and then copied into
// a MediaEnclosure.
struct MediaContent
{
    QString url;
    QString type;
    int length = 0;     // fileSize; 0 when absent or not a number
    uint duration = 0;  // whole seconds
};

class MediaEnclosure : public Enclosure
{
public:
    explicit MediaEnclosure(const MediaContent &media) : m_media(media) {}
    // The url alone decides: a missing type, length or duration still leaves a usable enclosure.
    bool isNull() const override { return m_media.url.isEmpty(); }
    QString url() const override { return m_media.url; }
    QString title() const override { return QString(); }
    QString type() const override { return m_media.type; }
    int length() const override { return m_media.length; }
    uint duration() const override { return m_media.duration; }

private:
    MediaContent m_media;
};

class UrlImage : public Image
{
public:
    explicit UrlImage(const QString &url) : m_url(url) {}
    bool isNull() const override { return m_url.isEmpty(); }
    QString url() const override { return m_url; }
    QString title() const override { return QString(); }
    QString link() const override { return QString(); }
    QString description() const override { return QString(); }
    // 0 stands for an unknown size, since only the url is read.
    uint height() const override { return 0; }
    uint width() const override { return 0; }

private:
    QString m_url;
};

// Every spelling of the Media RSS namespace reads as the one the wrapper looks up.
template<typename W>
QList<ElementOf<W>> mediaChildren(const W &parent, const QString &localName)
{
    return parent.elementsByTagNameNS(mediaNamespace(), localName);
}

// The media elements @p localName of @p parent, else those of its media:group children:
// a group holds the same item in several renditions.
template<typename W>
QList<ElementOf<W>> mediaElements(const W &parent, const QString &localName)
{
    using E = ElementOf<W>;
    QList<E> list = mediaChildren(parent, localName);
    // Groups are opened only when the parent has no media element of this name itself, so the two
    // sets never mix: with one thumbnail directly on the item, three more inside a group are not
    // read.
    if (!list.isEmpty())
        return list;
    const QList<E> groups = mediaChildren(parent, QStringLiteral("group"));
    // Each group is wrapped because the namespace lookup is a method of the wrapper, not of the
    // element.
    for (const E &group : groups)
        list += mediaChildren(WrapperOf<E>(group), localName);
    return list;
}

// Expects a set pointer and tests the person behind it, so a person that names nobody is dropped
// and an empty list can mean "try the next source".
void appendPerson(QList<PersonPtr> &list, const PersonPtr &person)
{
    if (!person->isNull())
        list.append(person);
}

// iTunes nests a subcategory in its category; nothing real goes deeper than this.
const int MaxCategoryDepth = 8;

// Every itunes:category below @p parent, depth first, each term once.
template<typename E>
void collectItunesCategories(const E &parent, QSet<QString> &seen, QList<CategoryPtr> &list, int depth = 0)
{
    // Depth is 0 for the children of the starting element, so eight levels of categories are read
    // and a ninth is ignored. This bounds the recursion however deeply the document nests.
    if (depth >= MaxCategoryDepth)
        return;
    const QString ns = itunesNamespace();
    const QString name = QStringLiteral("category");
    for (E e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The walk goes over raw elements, so the namespace has to be normalised here: an https
        // spelling or other letter case still matches, while the local name must match exactly.
        if (e.localName() != name || knownNamespace(e.namespaceURI()) != ns)
            continue;
        const QString term = e.attribute(QStringLiteral("text")).simplified();
        // The set is shared by the whole recursion, so a term already met under another category
        // is dropped too. Comparison comes after whitespace is simplified and is case-sensitive.
        if (!term.isEmpty() && !seen.contains(term)) {
            seen.insert(term);
            list.append(CategoryPtr(new ModuleCategory(term, QString())));
        }
        // Done even when this term was empty or a repeat: a second "Arts" holding "Books" adds
        // only "Books".
        collectItunesCategories(e, seen, list, depth + 1);
    }
}

template<typename W>
uint dcTermsDate(const W &parent, const char *localName)
{
    return parseDate(parent.extractElementTextNS(dcTermsNamespace(), QLatin1String(localName)), ISO8601);
}

// Takes the first name that yields a non-zero date, so an element whose text gives 0 makes way for
// the next name. The parameter is a reference to an array of exactly three names, so a table of
// another size does not compile.
template<typename W>
uint firstDcTermsDate(const W &parent, const char *const (&names)[3])
{
    for (const char *name : names) {
        const uint date = dcTermsDate(parent, name);
        if (date != 0)
            return date;
    }
    return 0;
}

// An element without child elements is read as plain text; one with children is searched for name,
// email and uri, with the text as the fallback.
template<typename E>
PersonPtr personOf(const E &element)
{
    E child = element.firstChildElement();
    if (child.isNull())
        return personFromString(element.text());
    // Some publishers write an RSS author the way Atom writes one, sometimes with more
    // about the person (a title, a photo) beside the name.
    QString parts[3]; // name, email, uri
    static const char *const names[3] = {"name", "email", "uri"};
    for (; !child.isNull(); child = child.nextSiblingElement()) {
        const QString local = child.localName();
        for (int i = 0; i < 3; ++i) {
            // A null part means "not seen yet", so the first child of each name wins: names A and
            // then B give A.
            if (parts[i].isNull() && local == QLatin1String(names[i]))
                parts[i] = child.text().simplified();
        }
    }
    // Children that are none of the three (markup around a name) leave the text to read.
    if (parts[0].isNull() && parts[1].isNull() && parts[2].isNull())
        return personFromString(element.text());
    // Empty parts become null, so that an empty child and an absent one look the same to the test
    // below and to PersonImpl.
    for (QString &part : parts) {
        if (part.isEmpty())
            part = QString();
    }
    // Parts that were present but empty give a null person instead of falling back on the
    // element's text, which could hold only the other children's words.
    if (parts[0].isNull() && parts[1].isNull() && parts[2].isNull())
        return PersonPtr(new PersonImpl());
    // The constructor takes name, uri, email while parts holds name, email, uri, hence the order
    // 0, 2, 1.
    return PersonPtr(new PersonImpl(parts[0], parts[2], parts[1]));
}

// Goes from Dublin Core to the iTunes author to the iTunes owner, returning as soon as the list
// has a person. Creators that all come out null therefore still let the iTunes elements be read.
template<typename W>
QList<PersonPtr> modulePersonsOf(const W &parent, bool withOwner)
{
    using E = ElementOf<W>;
    QList<PersonPtr> list;
    const QList<E> creators = parent.elementsByTagNameNS(dublinCoreNamespace(), QStringLiteral("creator"));
    for (const E &creator : creators)
        appendPerson(list, personOf(creator));
    if (!list.isEmpty())
        return list;

    const QString itunes = itunesNamespace();
    appendPerson(list, personFromString(parent.extractElementTextNS(itunes, QStringLiteral("author"))));
    if (!list.isEmpty() || !withOwner)
        return list;

    const E ownerElement = parent.firstElementByTagNameNS(itunes, QStringLiteral("owner"));
    if (ownerElement.isNull())
        return list;
    // Wrapping the owner makes the lookups below search under it and not under the parent.
    const WrapperOf<E> owner(ownerElement);
    const QString name = owner.extractElementTextNS(itunes, QStringLiteral("name"));
    const QString email = owner.extractElementTextNS(itunes, QStringLiteral("email"));
    // Either value is enough; a person with an email and no name is kept.
    if (!name.isEmpty() || !email.isEmpty())
        list.append(PersonPtr(new PersonImpl(name, QString(), email)));
    return list;
}

// Tries iTunes categories, then Dublin Core subjects, then Media RSS categories. Only the iTunes
// step removes repeats; two equal subjects give two categories.
template<typename W>
QList<CategoryPtr> moduleCategoriesOf(const W &parent)
{
    using E = ElementOf<W>;
    QList<CategoryPtr> list;
    QSet<QString> seen;
    // Passes the bare element because the recursion moves from element to element without
    // wrappers.
    collectItunesCategories(parent.element(), seen, list);
    if (!list.isEmpty())
        return list;

    QStringList subjects;
    const QList<E> subjectElements = parent.elementsByTagNameNS(dublinCoreNamespace(), QStringLiteral("subject"));
    for (const E &subject : subjectElements)
        subjects.append(subject.text());
    list = categoriesOfTerms(subjects);
    if (!list.isEmpty())
        return list;

    const QList<E> media = mediaElements(parent, QStringLiteral("category"));
    for (const E &category : media) {
        const QString term = category.text().simplified();
        if (!term.isEmpty())
            list.append(CategoryPtr(new ModuleCategory(term, category.attribute(QStringLiteral("scheme")))));
    }
    return list;
}

} // namespace

// Declared in the header, so it must stand outside the unnamed namespace, which is closed before
// it and reopened after it. ModuleCategory is still visible here.
QList<CategoryPtr> categoriesOfTerms(const QStringList &terms)
{
    QList<CategoryPtr> list;
    for (const QString &text : terms) {
        const QString term = text.simplified();
        if (!term.isEmpty())
            list.append(CategoryPtr(new ModuleCategory(term, QString())));
    }
    return list;
}

namespace {

template<typename W>
QString moduleDescriptionOf(const W &parent)
{
    const QString summary = parent.extractElementTextNS(itunesNamespace(), QStringLiteral("summary"));
    if (!summary.isEmpty())
        return summary;
    const auto descriptions = mediaElements(parent, QStringLiteral("description"));
    // A description that is blank after trimming is passed over, so a later one can still supply
    // the text.
    for (const auto &description : descriptions) {
        const QString text = description.text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Builds one enclosure per media:content that has a url, in list order. The callback supplies a
// duration only for elements that give no usable one, and may be an empty function.
template<typename W>
QList<EnclosurePtr> mediaEnclosuresOf(const W &parent, const std::function<uint()> &durationWhenNone)
{
    QList<EnclosurePtr> list;
    bool fallbackRead = false;
    uint fallback = 0;
    const auto contents = mediaElements(parent, QStringLiteral("content"));
    for (const auto &content : contents) {
        MediaContent media;
        media.url = content.attribute(QStringLiteral("url")).trimmed();
        if (media.url.isEmpty())
            continue;
        media.type = content.attribute(QStringLiteral("type"));
        bool ok = false;
        const int length = content.attribute(QStringLiteral("fileSize")).toInt(&ok, 10);
        // A number beyond the int range, such as 3000000000, fails the conversion and counts as
        // absent.
        media.length = ok ? length : 0;
        // Media RSS gives the duration in seconds, sometimes with a fraction.
        const double seconds = content.attribute(QStringLiteral("duration")).toDouble(&ok);
        // The range is checked before the cast, because converting a double that does not fit in a
        // uint is undefined. The upper bound is 2 to the power 32, one past the largest 32-bit
        // value. So "245.9" gives 245, while "0.5" and "4:05" give 0 and go on to the fallback.
        media.duration = ok && seconds >= 1 && seconds < 4294967296.0 ? uint(seconds) : 0u;
        if (media.duration == 0 && durationWhenNone) {
            // A separate flag is needed because 0 is a possible answer: testing the value alone
            // would call the function again for every further rendition.
            if (!fallbackRead) {
                fallback = durationWhenNone();
                fallbackRead = true;
            }
            media.duration = fallback;
        }
        list.append(EnclosurePtr(new MediaEnclosure(media)));
    }
    return list;
}

template<typename W>
QString moduleImageOf(const W &parent)
{
    const auto itunesImage = parent.firstElementByTagNameNS(itunesNamespace(), QStringLiteral("image"));
    const QString href = itunesImage.attribute(QStringLiteral("href")).trimmed();
    // An iTunes image with a blank href does not end the search; the thumbnails are tried next.
    if (!href.isEmpty())
        return href;
    const auto thumbnails = mediaElements(parent, QStringLiteral("thumbnail"));
    // The first thumbnail with a url wins; width and height are not compared.
    for (const auto &thumbnail : thumbnails) {
        const QString url = thumbnail.attribute(QStringLiteral("url")).trimmed();
        if (!url.isEmpty())
            return url;
    }
    return QString();
}

// Collects the links in list order and keeps repeats. A link without a rel is not treated as
// "alternate", since the attribute is compared as it stands.
template<typename W>
QStringList atomLinkHrefsOf(const W &parent, const QString &rel)
{
    using E = ElementOf<W>;
    QStringList hrefs;
    const QList<E> links = parent.elementsByTagNameNS(atomNamespace(), QStringLiteral("link"));
    for (const E &link : links) {
        // rel is compared as written, trimmed: "hub" and "self" are lower case everywhere.
        if (link.attribute(QStringLiteral("rel")).trimmed() != rel)
            continue;
        const QString href = link.attribute(QStringLiteral("href")).trimmed();
        // Resolved through the link's own wrapper, not the parent's, so that an xml:base on the
        // link itself can count.
        if (!href.isEmpty())
            hrefs.append(WrapperOf<E>(link).completeURI(href));
    }
    return hrefs;
}

const char *const PublishedDates[3] = {"issued", "created", "modified"};
// Both tables hold the same three names in different orders, so an item with a single readable
// date reports it as both published and updated.
const char *const UpdatedDates[3] = {"modified", "issued", "created"};

} // namespace

ImagePtr imageOf(const QString &url)
{
    // The pointer is set even for an empty url; it is the image behind it that then reports
    // isNull().
    return ImagePtr(new UrlImage(url));
}

// The entry points, one per wrapper (and element) type, each the one rule above.
PersonPtr personOfElement(const QDomElement &element) { return personOf(element); }
PersonPtr personOfElement(const XmlElement &element) { return personOf(element); }
// The templates above are local to this source file, so other code reaches them through these
// overloads; a new rule needs one for each wrapper.
QList<PersonPtr> modulePersons(const ElementWrapper &parent, bool withOwner) { return modulePersonsOf(parent, withOwner); }
QList<PersonPtr> modulePersons(const TreeWrapper &parent, bool withOwner) { return modulePersonsOf(parent, withOwner); }
QList<CategoryPtr> moduleCategories(const ElementWrapper &parent) { return moduleCategoriesOf(parent); }
QList<CategoryPtr> moduleCategories(const TreeWrapper &parent) { return moduleCategoriesOf(parent); }
QString moduleDescription(const ElementWrapper &parent) { return moduleDescriptionOf(parent); }
QString moduleDescription(const TreeWrapper &parent) { return moduleDescriptionOf(parent); }
// The default for the callback stands in the header declaration and must not be repeated here.
QList<EnclosurePtr> mediaEnclosures(const ElementWrapper &parent, const std::function<uint()> &durationWhenNone)
{
    return mediaEnclosuresOf(parent, durationWhenNone);
}
QList<EnclosurePtr> mediaEnclosures(const TreeWrapper &parent, const std::function<uint()> &durationWhenNone)
{
    return mediaEnclosuresOf(parent, durationWhenNone);
}
QString moduleImage(const ElementWrapper &parent) { return moduleImageOf(parent); }
QString moduleImage(const TreeWrapper &parent) { return moduleImageOf(parent); }
QStringList atomLinkHrefs(const ElementWrapper &parent, const QString &rel) { return atomLinkHrefsOf(parent, rel); }
QStringList atomLinkHrefs(const TreeWrapper &parent, const QString &rel) { return atomLinkHrefsOf(parent, rel); }
uint dcTermsPublished(const ElementWrapper &parent) { return firstDcTermsDate(parent, PublishedDates); }
uint dcTermsPublished(const TreeWrapper &parent) { return firstDcTermsDate(parent, PublishedDates); }
uint dcTermsUpdated(const ElementWrapper &parent) { return firstDcTermsDate(parent, UpdatedDates); }
uint dcTermsUpdated(const TreeWrapper &parent) { return firstDcTermsDate(parent, UpdatedDates); }

} // namespace impl
} // namespace Varnel
