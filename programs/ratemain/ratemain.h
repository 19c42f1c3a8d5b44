// RATEMAIN: what has been agreed with a client, or for one job. Option 1 keeps employees' rates, option 2 the
// defaults of billing categories.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_ratemain(Platform& platform);

}  // namespace jc
