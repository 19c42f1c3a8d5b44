// The two programs that only hand over to programs of the suite outside this system.
#pragma once

#include "runtime/platform.h"

namespace jc {

// MACRUN: the month-end run. Starts the option program, which comes back here, and then the month-end program.
Ending run_macrun(Platform& platform);

// CATFRONT: starts the billing-category change program, or says that it is missing.
Ending run_catfront(Platform& platform);

}  // namespace jc
