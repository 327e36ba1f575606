/*
 * Presents an Atom link as an enclosure, reading its values from the wrapped link at each call.
 */
#include "enclosureatomimpl_p.h"

namespace Varnel {

EnclosureAtomImpl::EnclosureAtomImpl(const Atom::Link &link)
    : m_link(link)
{
}

bool EnclosureAtomImpl::isNull() const
{
    return m_link.isNull();
}

QString EnclosureAtomImpl::url() const
{
    return m_link.href();
}

QString EnclosureAtomImpl::title() const
{
    return m_link.title();
}

QString EnclosureAtomImpl::type() const
{
    return m_link.type();
}

int EnclosureAtomImpl::length() const
{
    return int(m_link.length());
}

uint EnclosureAtomImpl::duration() const
{
    // Atom's link element defines no duration attribute, so there is nothing to read.
    return 0;
}

} // namespace Varnel
