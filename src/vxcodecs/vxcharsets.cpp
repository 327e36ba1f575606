#include "vxcharsets.h"

// Placeholder until the full table lands.
QString VxCharsets::resolveEntities(const QString &text)
{
    return text;
}
