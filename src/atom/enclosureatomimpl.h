#ifndef VARNEL_ATOM_ENCLOSUREATOMIMPL_H
#define VARNEL_ATOM_ENCLOSUREATOMIMPL_H

// Internal: not exported, not installed.

#include "link.h"

#include "../core/enclosure.h"
#include "../core/modulefields_p.h"

namespace Varnel {

/** The abstract Enclosure on an Atom link whose rel is "enclosure", or on a media:content. */
class EnclosureAtomImpl : public Enclosure
{
public:
    /** Presents @p link. */
    explicit EnclosureAtomImpl(const Atom::Link &link);
    /** Presents @p media. */
    explicit EnclosureAtomImpl(const impl::MediaContent &media);

    /** True when the link wraps no element. */
    bool isNull() const override;
    /** The link's href, resolved against xml:base. */
    QString url() const override;
    /** The link's title attribute. */
    QString title() const override;
    /** The link's type attribute. */
    QString type() const override;
    /** The link's length attribute; 0 when absent or not a number. */
    int length() const override;
    /** media:content duration; 0 for links, which carry no play time. */
    uint duration() const override;

private:
    Atom::Link m_link;
    impl::MediaContent m_media;
    bool m_fromElement = true;
};

} // namespace Varnel

#endif // VARNEL_ATOM_ENCLOSUREATOMIMPL_H
