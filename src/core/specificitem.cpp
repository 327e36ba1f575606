#include "specificitem.h"

namespace Varnel {

SpecificItem::~SpecificItem() = default;

} // namespace Varnel
