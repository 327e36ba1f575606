#include "enclosure.h"

#include "dumphelpers_p.h"
#include "rules_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

Enclosure::Enclosure(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString Enclosure::url() const
{
    return attribute(QStringLiteral("url"));
}

int Enclosure::length() const
{
    return impl::enclosureLength(*this);
}

QString Enclosure::type() const
{
    return attribute(QStringLiteral("type"));
}

QString Enclosure::debugInfo() const
{
    QString info = impl::dumpBegin("Enclosure");
    impl::appendPresentField(info, "url: #", url());
    impl::appendPresentField(info, "type: #", type());
    // -1 is what some feeds write for "unknown size"; a missing length reads as 0 and
    // is still printed.
    const int len = length();
    if (len != -1)
        impl::appendNumber(info, "length: #", len);
    info += impl::dumpEnd("Enclosure");
    return info;
}

} // namespace RSS2
} // namespace Varnel
