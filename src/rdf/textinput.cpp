/*
 * Reads the strings of an RSS 1.0 text input from the RDF resource held by the base class. Each
 * getter passes the resource and one RSSVocab property to impl::stringOf() on every call, and
 * debugInfo() goes through the same getters, so the class stores no text of its own.
 */
#include "textinput.h"

#include "helpers_p.h"
#include "rssvocab_p.h"

namespace Varnel {
namespace RDF {

TextInput::TextInput() = default;

TextInput::TextInput(ResourcePtr resource)
    : ResourceWrapper(resource)
{
}

QString TextInput::title() const
{
    return impl::stringOf(resource(), RSSVocab::self()->title());
}

QString TextInput::description() const
{
    return impl::stringOf(resource(), RSSVocab::self()->description());
}

QString TextInput::link() const
{
    return impl::stringOf(resource(), RSSVocab::self()->link());
}

QString TextInput::name() const
{
    return impl::stringOf(resource(), RSSVocab::self()->name());
}

QString TextInput::debugInfo() const
{
    QString info = impl::dumpBegin("TextInput");
    impl::appendLine(info, "title: #", title());
    impl::appendLine(info, "link: #", link());
    impl::appendLine(info, "description: #", description());
    impl::appendLine(info, "name: #", name());
    info += impl::dumpEnd("TextInput");
    return info;
}

} // namespace RDF
} // namespace Varnel
