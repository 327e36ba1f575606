#ifndef VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H
#define VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H

// Internal: not exported, not installed.

#include "link.h"

#include "../core/enclosure.h"

namespace Varnel {

/** The abstract Enclosure on an Atom link whose rel is "enclosure". */
class EnclosureAtomImpl : public Enclosure
{
public:
    /** Presents @p link. */
    explicit EnclosureAtomImpl(const Atom::Link &link);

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
    /** Always 0: Atom links carry no play time. */
    uint duration() const override;

private:
    Atom::Link m_link;
};

} // namespace Varnel

#endif // VARNEL_ATOM_ENCLOSUREATOMIMPL_P_H
