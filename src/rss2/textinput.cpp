/*
 * Reads the children of a text input element by name through one helper, plainText, each time an
 * accessor is called; no value is kept here. The dump is built from the same accessors.
 */
#include "textinput.h"

#include "dumphelpers_p.h"
#include "plainnames_p.h"

#include <QDomElement>

namespace Varnel {
namespace RSS2 {

TextInput::TextInput(const QDomElement &element)
    : ElementWrapper(element)
{
}

QString TextInput::title() const
{
    return impl::plainText(*this, QStringLiteral("title"));
}

QString TextInput::name() const
{
    return impl::plainText(*this, QStringLiteral("name"));
}

QString TextInput::description() const
{
    return impl::plainText(*this, QStringLiteral("description"));
}

QString TextInput::link() const
{
    return impl::plainText(*this, QStringLiteral("link"));
}

QString TextInput::debugInfo() const
{
    // Fields go out in the order of these calls, which is not that of the declarations.
    QString info = impl::dumpBegin("TextInput");
    impl::appendPresentField(info, "title: #", title());
    impl::appendPresentField(info, "link: #", link());
    impl::appendPresentField(info, "description: #", description());
    impl::appendPresentField(info, "name: #", name());
    info += impl::dumpEnd("TextInput");
    return info;
}

} // namespace RSS2
} // namespace Varnel
