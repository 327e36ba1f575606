#ifndef VARNEL_SANITIZE_HTMLPOLICY_H
#define VARNEL_SANITIZE_HTMLPOLICY_H

#include "varnel_sanitize_export.h"

#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace Varnel {

/**
 * What HtmlSanitizer keeps of a piece of HTML: a value the application copies and changes.
 *
 * The default keeps text and the elements readers show (structure, text-level formatting,
 * lists, tables, quotes, code, figures, images, audio and video with their sources, links)
 * with their harmless attributes. Whatever the policy says, these are always dropped with
 * their content: script, style, iframe (unless its host is allowed), frame, frameset,
 * object, embed, applet, form controls, meta, link, base, template, title, noscript, SVG
 * and MathML; and these attributes: every on* handler, style, srcdoc, and xml:base
 * (which only changes the base). Elements that are not allowed and not dropped (form, font,
 * custom elements, ...) are unwrapped: their content stays.
 */
class VARNEL_SANITIZE_EXPORT HtmlPolicy
{
public:
    /** The default policy described above. */
    HtmlPolicy();
    /** A copy (implicitly shared). */
    HtmlPolicy(const HtmlPolicy &other);
    /** Frees this copy. */
    ~HtmlPolicy();
    /** Makes this a copy of @p other. */
    HtmlPolicy &operator=(const HtmlPolicy &other);

    /** Whether img (and source with a srcset) is kept; true by default. False strips images entirely. */
    bool allowsImages() const;
    /** Sets allowsImages(). */
    void setAllowImages(bool allow);

    /**
     * Whether an img src may be a data: URL of a raster image type (png, gif, jpeg, webp,
     * bmp, avif); false by default. Never for other elements, never image/svg+xml.
     */
    bool allowsDataImages() const;
    /** Sets allowsDataImages(). */
    void setAllowDataImages(bool allow);

    /** Whether class attributes are kept; false by default. */
    bool allowsClasses() const;
    /** Sets allowsClasses(). */
    void setAllowClasses(bool allow);

    /** Whether id attributes are kept; false by default. */
    bool allowsIds() const;
    /** Sets allowsIds(). */
    void setAllowIds(bool allow);

    /**
     * Hosts (compared ignoring case, exactly: "www.youtube.com" does not allow
     * "youtube.com") whose http(s) iframes are kept, with src, width, height, title and
     * allowfullscreen and a sandbox that lets the player run; empty by default, so that
     * every iframe is dropped.
     */
    QStringList iframeHosts() const;
    /** Sets iframeHosts(). */
    void setIframeHosts(const QStringList &hosts);

    /** True when HTML element @p element (lower case) is kept. */
    bool allowsElement(const QString &element) const;
    /** The attributes kept on @p element, besides title, lang and dir which every kept element keeps. */
    QStringList allowedAttributes(const QString &element) const;
    /**
     * Keeps HTML element @p element with @p attributes (added to those it keeps already).
     * False, and nothing changes, for an element that is always dropped, form, an unknown
     * element name, or an attribute that is always dropped (id and class have their own
     * switches).
     */
    bool allowElement(const QString &element, const QStringList &attributes = QStringList());
    /** Unwraps @p element from now on: its content is kept, the element is not. */
    void disallowElement(const QString &element);

    /** @cond internal */
    class Private;
    const Private &data() const;
    /** @endcond */

private:
    QSharedDataPointer<Private> d;
};

} // namespace Varnel

#endif // VARNEL_SANITIZE_HTMLPOLICY_H
