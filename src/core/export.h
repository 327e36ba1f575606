#ifndef VARNEL_CORE_EXPORT_H
#define VARNEL_CORE_EXPORT_H

// The export macro for headers outside core: they include this file by its relative
// path, which resolves both in the source tree and in an installed include/varnel/.
#include "varnel_export.h"

#endif // VARNEL_CORE_EXPORT_H
