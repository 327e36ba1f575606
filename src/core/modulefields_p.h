#ifndef VARNEL_CORE_MODULEFIELDS_P_H
#define VARNEL_CORE_MODULEFIELDS_P_H

// Internal: the values that feeds carry in extension modules (iTunes, Media RSS, Dublin
// Core, Dublin Core terms) where their own format has nothing or they left it empty. The
// RSS 2 and Atom mappings fall back on them. Not installed.

#include "person.h"

#include <QList>
#include <QString>

namespace Varnel {

class ElementWrapper;

namespace impl {

/** A category read from a module element. */
struct ModuleCategory
{
    QString term;
    QString scheme;
};

/** One media:content element. */
struct MediaContent
{
    QString url;
    QString type;
    /** fileSize; 0 when absent or not a number. */
    int length = 0;
    /** duration in whole seconds; 0 when absent or not a number. */
    uint duration = 0;
};

/**
 * The persons of @p parent's modules, from the first of these that gives any: one per
 * dc:creator, then itunes:author, then (with @p withOwner) itunes:owner's name and
 * email. Texts are read with personFromString(); persons that come out null are left out.
 */
QList<PersonPtr> modulePersons(const ElementWrapper &parent, bool withOwner);

/**
 * The categories of @p parent's modules, from the first of these that gives any: the
 * text attribute of every itunes:category, nested ones included, each term once; the
 * texts of dc:subject; the texts of media:category (with their scheme), also those in
 * media:group.
 */
QList<ModuleCategory> moduleCategories(const ElementWrapper &parent);

/** itunes:summary, else media:description (also in media:group); a null string when none. */
QString moduleDescription(const ElementWrapper &parent);

/** The media:content children of @p parent, else those of its media:group children. */
QList<MediaContent> mediaContents(const ElementWrapper &parent);

/** itunes:image href, else media:thumbnail url (also in media:group); empty when none. */
QString moduleImage(const ElementWrapper &parent);

/** dcterms:issued, else dcterms:created, else dcterms:modified; 0 when none is a date. */
uint dcTermsPublished(const ElementWrapper &parent);

/** dcterms:modified, else dcterms:issued, else dcterms:created; 0 when none is a date. */
uint dcTermsUpdated(const ElementWrapper &parent);

} // namespace impl
} // namespace Varnel

#endif // VARNEL_CORE_MODULEFIELDS_P_H
