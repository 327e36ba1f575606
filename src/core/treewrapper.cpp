/*
 * Both constructors allocate the shared data, so even a null wrapper has a block for lookups to
 * dereference.
 */
#include "treewrapper_p.h"

namespace Varnel {
namespace impl {

TreeWrapper::TreeWrapper()
    : d(std::make_shared<WrapperData<XmlElement>>())
{
    d->markEmpty();
}

TreeWrapper::TreeWrapper(const XmlElement &element)
    : d(std::make_shared<WrapperData<XmlElement>>())
{
    d->element = element;
}

} // namespace impl
} // namespace Varnel
