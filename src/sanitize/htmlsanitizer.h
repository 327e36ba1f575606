#ifndef VARNEL_SANITIZE_HTMLSANITIZER_H
#define VARNEL_SANITIZE_HTMLSANITIZER_H

#include "htmlpolicy.h"
#include "varnel_sanitize_export.h"

#include <QString>

namespace Varnel {

/**
 * Turns HTML from a feed into HTML that is safe to show, and into plain text.
 *
 * The HTML is parsed as a browser parses the inside of a div (the WHATWG algorithm, by
 * gumbo), so that what is checked is the tree a browser would build. Reentrant: no state
 * is shared between calls.
 */
class VARNEL_SANITIZE_EXPORT HtmlSanitizer
{
public:
    /**
     * @p html with only what @p policy allows, as a well-formed fragment that sanitises to
     * itself. URL attributes keep http, https and mailto URLs (and data: images on img when
     * the policy says so); relative ones, each srcset candidate included, are resolved
     * against @p baseUrl when it is an http(s) URL, else left as written. Links get
     * rel="noopener noreferrer". An xml:base attribute inside @p html that is an absolute
     * http(s) URL becomes the base of its element's content (others are ignored, and the
     * attribute itself is dropped). Control characters and non-characters that character
     * references bring in are written as U+FFFD, as a parser reads them back. HTML whose
     * tags could nest more than a few thousand levels deep is not parsed (the parser's work
     * grows with the square of the depth): the result is then its text, escaped. Empty for
     * empty input.
     */
    static QString sanitize(const QString &html, const QString &baseUrl = QString(),
                            const HtmlPolicy &policy = HtmlPolicy());

    /**
     * @p url as sanitize() keeps a URL attribute, for links given outside HTML (an item's
     * link, an enclosure's URL): an http, https or mailto URL, or a relative reference
     * resolved against @p baseUrl when that is an http(s) URL (else left as written), with
     * tabs, line breaks and surrounding blanks removed; a null QString for a URL of any
     * other scheme (javascript:, data:, ...) or holding control characters.
     */
    static QString sanitizeUrl(const QString &url, const QString &baseUrl = QString());

    /**
     * The text of @p html: tags and comments dropped, entities decoded, whitespace collapsed,
     * a line break at each block boundary and br, scripts, styles and other dropped elements
     * left out. A "<" that could open a tag (followed by a letter, "/", "!" or "?") becomes
     * U+FF1C, so that nothing in the text becomes markup in a later HTML context; other
     * control characters than the line feed are removed. Text still needs escaping where it
     * goes into HTML attributes.
     */
    static QString toPlainText(const QString &html);
};

} // namespace Varnel

#endif // VARNEL_SANITIZE_HTMLSANITIZER_H
