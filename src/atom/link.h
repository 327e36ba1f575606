#ifndef VARNEL_ATOM_LINK_H
#define VARNEL_ATOM_LINK_H

#include "../core/elementwrapper.h"
#include "../core/export.h"

#include <QString>

class QDomElement;

namespace Varnel {
namespace Atom {

/** An Atom link element. Copies share the element. */
class VARNEL_EXPORT Link : public ElementWrapper
{
public:
    /** A null link: empty strings, except rel() which reads "alternate", and length 0. */
    Link();

    /** Wraps a link @p element. */
    explicit Link(const QDomElement &element);

    /** The href attribute resolved against xml:base; the base itself (or empty) when absent. */
    QString href() const;

    /** The rel attribute; "alternate" when it is absent. */
    QString rel() const;

    /** The type attribute (a MIME type); empty when absent. */
    QString type() const;

    /** The hreflang attribute; empty when absent. */
    QString hrefLanguage() const;

    /** The title attribute; empty when absent. */
    QString title() const;

    /**
     * The length attribute as an unsigned decimal number; 0 when absent, not a number
     * or beyond the 32-bit range.
     */
    uint length() const;

    /** A text dump listing the attributes that are set. */
    QString debugInfo() const;
};

} // namespace Atom
} // namespace Varnel

#endif // VARNEL_ATOM_LINK_H
