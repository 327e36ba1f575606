/*
 * Supplies namespace URIs for names a feed uses without declaring them. A prefix is looked up in
 * two fixed tables, and one found in neither gets a URN built from its own text. The Atom helpers
 * recognise child names and old version numbers, and turn the choice of version into a URI.
 */
#include "namespacefixup_p.h"

#include "../namespaces.h"

namespace Varnel {
namespace impl {

namespace {

const char *const AtomNamespace = "http://www.w3.org/2005/Atom";
const char *const Atom03Namespace = "http://purl.org/atom/ns#";
const char *const UnknownPrefixUrn = "urn:varnel:undeclared:";

} // namespace

bool isAtomChildName(View name)
{
    // Compared exactly, case included. Names such as title, link and category also occur in RSS,
    // so a match alone does not prove Atom.
    static const View names[] = {
        "title", "subtitle", "tagline", "entry", "link", "id", "updated", "modified",
        "issued", "published", "author", "contributor", "generator", "icon", "logo",
        "rights", "copyright", "category", "info",
    };
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool isAtom03Version(View version)
{
    return version == "0.3" || version == "0.2" || version == "0.1";
}

const char *atomNamespaceFor(bool atom03)
{
    return atom03 ? Atom03Namespace : AtomNamespace;
}

QByteArray namespaceForUndeclaredPrefix(View prefix)
{
    // Holds functions, not strings, so only the entry that matches builds its QString.
    static const std::pair<View, QString (*)()> library[] = {
        {"dc", dublinCoreNamespace},   {"content", contentNameSpace},
        {"itunes", itunesNamespace},   {"wfw", commentApiNamespace},
        {"slash", slashNamespace},     {"xhtml", xhtmlNamespace},
        {"dcterms", dcTermsNamespace}, {"media", mediaNamespace},
    };
    static const std::pair<View, const char *> usual[] = {
        {"atom", AtomNamespace},
        {"sy", "http://purl.org/rss/1.0/modules/syndication/"},
        {"rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
        {"georss", "http://www.georss.org/georss"},
        {"googleplay", "http://www.google.com/schemas/play-podcasts/1.0"},
        {"podcast", "https://podcastindex.org/namespace/1.0"},
        {"feedburner", "http://rssnamespace.org/feedburner/ext/1.0"},
    };
    for (const auto &entry : library) {
        if (entry.first == prefix)
            return entry.second().toUtf8();
    }
    for (const auto &entry : usual) {
        if (entry.first == prefix)
            return entry.second;
    }
    QByteArray uri = UnknownPrefixUrn;
    // Percent-encoding keeps the URI valid for non-ASCII prefixes and distinct prefixes apart:
    // "foo" ends in "foo", "é" in UTF-8 ends in "%C3%A9".
    uri += QByteArray(prefix.data(), qsizetype(prefix.size())).toPercentEncoding();
    return uri;
}

} // namespace impl
} // namespace Varnel
