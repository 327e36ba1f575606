#include "enclosureatomimpl.h"

namespace Varnel {

EnclosureAtomImpl::EnclosureAtomImpl(const Atom::Link &link)
    : m_link(link)
{
}

EnclosureAtomImpl::EnclosureAtomImpl(const impl::MediaContent &media)
    : m_media(media)
    , m_fromElement(false)
{
}

bool EnclosureAtomImpl::isNull() const
{
    return m_fromElement ? m_link.isNull() : m_media.url.isEmpty();
}

QString EnclosureAtomImpl::url() const
{
    return m_fromElement ? m_link.href() : m_media.url;
}

QString EnclosureAtomImpl::title() const
{
    return m_fromElement ? m_link.title() : QString();
}

QString EnclosureAtomImpl::type() const
{
    return m_fromElement ? m_link.type() : m_media.type;
}

int EnclosureAtomImpl::length() const
{
    return m_fromElement ? int(m_link.length()) : m_media.length;
}

uint EnclosureAtomImpl::duration() const
{
    return m_fromElement ? 0u : m_media.duration;
}

} // namespace Varnel
