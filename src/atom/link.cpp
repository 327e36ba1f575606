/*
 * Reads an Atom link's attributes from the wrapped element on each call. The type, hreflang and
 * title come back as written, while href, rel and length go through impl helpers that apply
 * defaults and conversions.
 */
#include "link.h"

#include "atomtools_p.h"
#include "rules_p.h"

#include <QDomElement>

namespace Varnel {
namespace Atom {

Link::Link()
    : ElementWrapper()
{
}

Link::Link(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Link::href() const
{
    return impl::linkHref(*this);
}

QString Link::rel() const
{
    return impl::linkRelation(element());
}

QString Link::type() const
{
    return attribute(QStringLiteral("type"));
}

QString Link::hrefLanguage() const
{
    return attribute(QStringLiteral("hreflang"));
}

QString Link::title() const
{
    return attribute(QStringLiteral("title"));
}

uint Link::length() const
{
    return impl::linkLength(*this);
}

QString Link::debugInfo() const
{
    QString info = impl::dumpBegin("Link");
    impl::appendNonEmpty(info, "title: #", title());
    impl::appendNonEmpty(info, "href: #", href());
    // An absent rel reads as "alternate", so even a null link gets this line.
    impl::appendNonEmpty(info, "rel: #", rel());
    impl::appendNonEmpty(info, "type: #", type());
    // Zero also stands for an absent or unreadable length, so length="0" gets no line either.
    const uint len = length();
    if (len != 0)
        impl::appendLine(info, "length: #", QString::number(len));
    impl::appendNonEmpty(info, "hrefLanguage: #", hrefLanguage());
    info += impl::dumpEnd("Link");
    return info;
}

} // namespace Atom
} // namespace Varnel
