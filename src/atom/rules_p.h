#ifndef VARNEL_ATOM_RULES_P_H
#define VARNEL_ATOM_RULES_P_H

// Internal: the Atom field rules written once over the wrapper type, so that the public
// classes over the DOM and their counterparts over the streaming read's element tree
// read each field by the same code. Not installed.

#include "atomtools_p.h"
#include "constants.h"
#include "content.h"

#include "../core/datetools.h"
#include "../core/elementwrapper_p.h"
#include "../core/tools.h"
#include "../core/treewrapper_p.h"

#include <QList>
#include <QString>

namespace Varnel {
namespace Atom {
namespace impl {

/** The three text construct types. */
enum class TextType { Text, Html, Xhtml };

/** The type of a text construct whose type attribute is @p type. */
TextType textTypeOf(const QString &type);

/** extractAtomText() over either wrapper. */
template<typename Wrapper>
QString atomTextOf(const Wrapper &parent, const QString &localName)
{
    using Element = Varnel::impl::ElementOf<Wrapper>;
    const Element el = parent.firstElementByTagNameNS(atom1Namespace(), localName);
    // The XML parser leaves entities inside CDATA alone, so a text construct that opens
    // with CDATA may still carry them; only then are they resolved before escaping.
    const bool isCDATA = el.firstChild().isCDATASection();

    switch (textTypeOf(el.attribute(QStringLiteral("type"), QStringLiteral("text")))) {
    case TextType::Xhtml:
        return Varnel::impl::WrapperOf<Element>::childNodesAsXML(el).trimmed();
    case TextType::Html:
        return el.isNull() ? QString() : Varnel::impl::htmlText(el).trimmed();
    case TextType::Text:
        break;
    }
    QString str = el.isNull() ? QString() : el.text().trimmed();
    if (isCDATA)
        str = resolveEntities(str);
    return escapeSpecialCharacters(str);
}

/** The rel attribute of a link element; "alternate" when it is absent. */
template<typename Element>
QString linkRelationOf(const Element &link)
{
    return link.attribute(QStringLiteral("rel"), QStringLiteral("alternate"));
}

/** A link's href, resolved against the base in scope. */
template<typename Wrapper>
QString linkHref(const Wrapper &link)
{
    return link.completeURI(link.attribute(QStringLiteral("href")));
}

/** A link's length attribute; 0 when absent or not a number. */
template<typename Wrapper>
uint linkLength(const Wrapper &link)
{
    bool ok = false;
    const uint value = link.attribute(QStringLiteral("length")).toUInt(&ok, 10);
    return ok ? value : 0;
}

/** The text of @p parent's Atom 1.0 child @p localName, trimmed. */
template<typename Wrapper>
QString atomChildText(const Wrapper &parent, const QString &localName)
{
    return parent.extractElementTextNS(atom1Namespace(), localName);
}

/** The date in @p parent's Atom 1.0 child @p localName; 0 when none. */
template<typename Wrapper>
uint atomDate(const Wrapper &parent, const QString &localName)
{
    return parseDate(atomChildText(parent, localName), ISO8601);
}

/** A person's uri, resolved against the base in scope. */
template<typename Wrapper>
QString personUri(const Wrapper &person)
{
    return person.completeURI(atomChildText(person, QStringLiteral("uri")));
}

/** A feed's icon, resolved; null when it is empty. */
template<typename Wrapper>
QString feedIcon(const Wrapper &feed)
{
    const QString iconPath = atomChildText(feed, QStringLiteral("icon"));
    if (iconPath.isEmpty())
        return QString();
    return feed.completeURI(iconPath);
}

/** A feed's logo, resolved. */
template<typename Wrapper>
QString feedLogo(const Wrapper &feed)
{
    return feed.completeURI(atomChildText(feed, QStringLiteral("logo")));
}

/** The src attribute of a content element, resolved; null when it is absent. */
template<typename Wrapper>
QString contentSrc(const Wrapper &content)
{
    // Resolving a missing src against xml:base would invent an out-of-line reference
    // (the base itself) and turn inline text without a type into unreadable binary.
    const QString value = content.attribute(QStringLiteral("src"));
    if (value.isNull())
        return QString();
    return content.completeURI(value);
}

/** The content's value as HTML for @p format; empty for binary data. */
template<typename Wrapper>
QString contentAsString(const Wrapper &content, Content::Format format)
{
    switch (format) {
    case Content::XML:
        return content.childNodesAsXML().trimmed();
    case Content::EscapedHTML:
        return Varnel::impl::htmlText(content.element()).trimmed();
    case Content::PlainText:
        return plainTextToHtml(content.text()).trimmed();
    case Content::Binary:
        break;
    }
    return QString();
}

/** A category's term; feeds that write the category as text, the way RSS does, give that text. */
template<typename Wrapper>
QString categoryTermOf(const Wrapper &category)
{
    const QString term = category.attribute(QStringLiteral("term"));
    if (!term.trimmed().isEmpty())
        return term;
    const QString text = category.text().trimmed();
    return text.isEmpty() ? term : text;
}

/**
 * The href of the first of @p links (link elements) whose relation is exactly
 * "alternate", a missing rel counting as such; empty when none.
 */
template<typename Element>
QString alternateLinkOf(const QList<Element> &links)
{
    // Only the exact relation counts; other relations (self, related, enclosure) never
    // stand in for the page the feed or entry is about. A wrapper is made for the chosen
    // element only: wrappers are not free, and entries carry several links.
    for (const Element &link : links) {
        if (linkRelationOf(link) == QLatin1String("alternate"))
            return linkHref(Varnel::impl::WrapperOf<Element>(link));
    }
    return QString();
}

/**
 * An entry's authors: its own (@p own), else those of the feed it was copied from
 * (@p sourceAuthors, asked only then), else its feed's.
 */
template<typename Person, typename SourceAuthors>
QList<Person> entryAuthorsOf(QList<Person> own, SourceAuthors sourceAuthors, const QList<Person> &feedAuthors)
{
    if (!own.isEmpty())
        return own;
    own = sourceAuthors();
    if (!own.isEmpty())
        return own;
    return feedAuthors;
}

} // namespace impl
} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_RULES_P_H
