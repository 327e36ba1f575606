#ifndef VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H
#define VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H

// Internal: not exported, not installed.

#include "families_p.h"

#include "../core/enclosure.h"

namespace Varnel {

/** The abstract Enclosure on an Atom link whose rel is "enclosure". */
template<typename Family>
class EnclosureAtomImplOf : public Enclosure
{
public:
    /** Presents @p link. */
    explicit EnclosureAtomImplOf(const typename Family::Link &link) : m_link(link) {}

    /** True when the link wraps no element. */
    bool isNull() const override { return m_link.isNull(); }
    /** The link's href, resolved against xml:base. */
    QString url() const override { return m_link.href(); }
    /** The link's title attribute. */
    QString title() const override { return m_link.title(); }
    /** The link's type attribute. */
    QString type() const override { return m_link.type(); }
    /** The link's length attribute; 0 when absent or not a number. */
    int length() const override { return int(m_link.length()); }
    /** Always 0: Atom links carry no play time. */
    uint duration() const override { return 0; }

private:
    typename Family::Link m_link;
};

/** The enclosure of a DOM-backed Atom document. */
using EnclosureAtomImpl = EnclosureAtomImplOf<Atom::impl::DomFamily>;

} // namespace Varnel

#endif // VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H
