#ifndef VARNEL_CORE_MODULEFIELDS_P_H
#define VARNEL_CORE_MODULEFIELDS_P_H

// Internal: the values that feeds carry in extension modules (iTunes, Media RSS, Dublin
// Core, Dublin Core terms) where their own format has nothing or they left it empty. The
// RSS 2 and Atom mappings fall back on them. Not installed.

#include "category.h"
#include "enclosure.h"
#include "image.h"
#include "person.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Varnel {

class ElementWrapper;

namespace impl {
class TreeWrapper;
class XmlNode;
using XmlElement = XmlNode;
}

namespace impl {

/**
 * The person an author-like element names: the name, email and uri children (of any
 * namespace; other children ignored) when it has any of them, else its text read with
 * personFromString(). Never a null pointer; isNull() when it names nobody.
 */
PersonPtr personOfElement(const QDomElement &element);
/** The same over the element tree. */
PersonPtr personOfElement(const XmlElement &element);

/**
 * The persons of @p parent's modules, from the first of these that gives any: one per
 * dc:creator, then itunes:author, then (with @p withOwner) itunes:owner's name and
 * email. Each dc:creator is read with personOfElement(), itunes:author with
 * personFromString(); persons that come out null are left out.
 */
QList<PersonPtr> modulePersons(const ElementWrapper &parent, bool withOwner);
/** The same over the element tree. */
QList<PersonPtr> modulePersons(const TreeWrapper &parent, bool withOwner);

/**
 * The categories of @p parent's modules, from the first of these that gives any: the
 * text attribute of every itunes:category, nested ones included, each term once; the
 * texts of dc:subject; the texts of media:category (with their scheme), also those in
 * media:group.
 */
QList<CategoryPtr> moduleCategories(const ElementWrapper &parent);
/** The same over the element tree. */
QList<CategoryPtr> moduleCategories(const TreeWrapper &parent);

/**
 * One category per text of @p terms, whitespace simplified, leaving out those that come
 * out empty: a term and no scheme or label, as dc:subject gives them.
 */
QList<CategoryPtr> categoriesOfTerms(const QStringList &terms);

/** itunes:summary, else media:description (also in media:group); a null string when none. */
QString moduleDescription(const ElementWrapper &parent);
/** The same over the element tree. */
QString moduleDescription(const TreeWrapper &parent);

/**
 * An enclosure per media:content child of @p parent with a url, else per one of its
 * media:group children: url, type, fileSize as the length, and the duration in whole
 * seconds; when the element gives none, what @p durationWhenNone returns (asked at most
 * once), else 0. No title.
 */
QList<EnclosurePtr> mediaEnclosures(const ElementWrapper &parent,
                                    const std::function<uint()> &durationWhenNone = std::function<uint()>());
/** The same over the element tree. */
QList<EnclosurePtr> mediaEnclosures(const TreeWrapper &parent,
                                    const std::function<uint()> &durationWhenNone = std::function<uint()>());

/** itunes:image href, else media:thumbnail url (also in media:group); empty when none. */
QString moduleImage(const ElementWrapper &parent);
/** The same over the element tree. */
QString moduleImage(const TreeWrapper &parent);

/** An image with @p url alone (no title, link or size); null when @p url is empty. */
ImagePtr imageOf(const QString &url);

/**
 * The href of every atom:link child of @p parent whose rel is @p rel, resolved against
 * the xml:base in scope; links without an href are left out.
 */
QStringList atomLinkHrefs(const ElementWrapper &parent, const QString &rel);
/** The same over the element tree. */
QStringList atomLinkHrefs(const TreeWrapper &parent, const QString &rel);

/** dcterms:issued, else dcterms:created, else dcterms:modified; 0 when none is a date. */
uint dcTermsPublished(const ElementWrapper &parent);
/** The same over the element tree. */
uint dcTermsPublished(const TreeWrapper &parent);

/** dcterms:modified, else dcterms:issued, else dcterms:created; 0 when none is a date. */
uint dcTermsUpdated(const ElementWrapper &parent);
/** The same over the element tree. */
uint dcTermsUpdated(const TreeWrapper &parent);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_MODULEFIELDS_P_H
