#ifndef VARNEL_CORE_TOOLS_H
#define VARNEL_CORE_TOOLS_H

#include "person.h"
#include "varnel_export.h"

#include <QString>

namespace Varnel {

/** @p str with HTML and XML character entity references replaced by their characters. */
VARNEL_EXPORT QString resolveEntities(const QString &str);

/**
 * Escapes &, ", <, > and ' (in that order, so existing entities are escaped again) and
 * trims the result.
 */
VARNEL_EXPORT QString escapeSpecialCharacters(const QString &str);

/** Replaces every line feed by "<br/>"; nothing else, no trimming. */
VARNEL_EXPORT QString convertNewlines(const QString &str);

/** Escapes &, " and <, turns line feeds into "<br/>" and trims; > and ' stay. */
VARNEL_EXPORT QString plainTextToHtml(const QString &plainText);

/** Removes every tag, resolves entities and trims. */
VARNEL_EXPORT QString htmlToPlainText(const QString &html);

/**
 * True when @p str holds an entity reference or something that looks like an HTML tag
 * ("<" and a word character, then ">" later on the same line).
 */
VARNEL_EXPORT bool stringContainsMarkup(const QString &str);

/** The same test as stringContainsMarkup(). */
VARNEL_EXPORT bool isHtml(const QString &str);

/** HTML as is (trimmed); plain text converted with plainTextToHtml(). */
VARNEL_EXPORT QString normalize(const QString &str);

/**
 * Display-ready HTML from item text: trimmed as is when @p containsMarkup; entities
 * resolved, then escaped and line feeds converted when @p isCDATA; else escaped.
 */
VARNEL_EXPORT QString normalize(const QString &strp, bool isCDATA, bool containsMarkup);

/**
 * A person from text such as "Jane Doe <jane@example.org>" or "jane@example.org (Jane
 * Doe)". Never a null pointer; a person whose isNull() is true when nothing was found.
 * The URI is always empty.
 */
VARNEL_EXPORT PersonPtr personFromString(const QString &strp);

} // namespace Varnel

#endif // VARNEL_CORE_TOOLS_H
