#ifndef VARNEL_CORE_AUTOTESTEXPORT_P_H
#define VARNEL_CORE_AUTOTESTEXPORT_P_H

// Internal: VARNEL_AUTOTEST_EXPORT marks an internal function its own tests, benchmarks and
// fuzzers call. It is exported only from a build made for them (VARNEL_INTERNAL_EXPORTS),
// so that they link the library's one copy instead of compiling its sources again; any
// other build keeps it hidden.

#include "varnel_export.h"

#if defined(VARNEL_INTERNAL_EXPORTS)
#define VARNEL_AUTOTEST_EXPORT VARNEL_EXPORT
#else
#define VARNEL_AUTOTEST_EXPORT
#endif

#endif // VARNEL_CORE_AUTOTESTEXPORT_P_H
