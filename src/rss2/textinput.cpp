#include "textinput.h"

#include "dumphelpers_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

TextInput::TextInput(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString TextInput::title() const
{
    return extractElementTextNS(QString(), QStringLiteral("title"));
}

QString TextInput::name() const
{
    return extractElementTextNS(QString(), QStringLiteral("name"));
}

QString TextInput::description() const
{
    return extractElementTextNS(QString(), QStringLiteral("description"));
}

QString TextInput::link() const
{
    return extractElementTextNS(QString(), QStringLiteral("link"));
}

QString TextInput::debugInfo() const
{
    QString info = impl::beginBanner("TextInput");
    impl::appendField(info, "title: #", title());
    impl::appendField(info, "link: #", link());
    impl::appendField(info, "description: #", description());
    impl::appendField(info, "name: #", name());
    info += impl::endBanner("TextInput");
    return info;
}

} // namespace RSS2
} // namespace Varnel
