#ifndef VARNEL_CORE_NAMESPACES_H
#define VARNEL_CORE_NAMESPACES_H

#include "varnel_export.h"

#include <QString>

namespace Varnel {

/** The XML namespace, bound to the xml prefix. */
VARNEL_EXPORT QString xmlNamespace();

/** The XHTML namespace. */
VARNEL_EXPORT QString xhtmlNamespace();

/** The RSS 1.0 content module namespace (content:encoded). */
VARNEL_EXPORT QString contentNameSpace();

/** The Dublin Core element set 1.1 namespace (dc:). */
VARNEL_EXPORT QString dublinCoreNamespace();

/** The iTunes podcast namespace (itunes:). */
VARNEL_EXPORT QString itunesNamespace();

/** The CommentAPI namespace (wfw:). */
VARNEL_EXPORT QString commentApiNamespace();

/** The RSS 1.0 slash module namespace (slash:). */
VARNEL_EXPORT QString slashNamespace();

/** The Media RSS namespace (media:). */
VARNEL_EXPORT QString mediaNamespace();

/** The Dublin Core terms namespace (dcterms:). */
VARNEL_EXPORT QString dcTermsNamespace();

/** The Atom 1.0 namespace, from which RSS 2 feeds borrow atom:link and atom:updated. */
VARNEL_EXPORT QString atomNamespace();

/**
 * The Podcasting 2.0 namespace (podcast:). Feeds also declare it with the address of its
 * documentation, which the library reads as the same namespace.
 */
VARNEL_EXPORT QString podcastNamespace();

/**
 * The library's spelling of @p uri when it names a namespace the library knows, written
 * with other ASCII letter case, with or without one trailing slash, or with https for http
 * (and the rssboard.org name of Media RSS); otherwise @p uri itself. Every lookup of a
 * known namespace compares through this, so that any of those spellings reads the same.
 */
VARNEL_EXPORT QString knownNamespace(const QString &uri);

/** True when @p uri is one of the spellings knownNamespace() reads as a known namespace. */
VARNEL_EXPORT bool isKnownNamespace(const QString &uri);

} // namespace Varnel

#endif // VARNEL_CORE_NAMESPACES_H
