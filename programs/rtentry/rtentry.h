// RTENTRY: retainers, the fixed amounts that a job is billed month after month.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_rtentry(Platform& platform);

}  // namespace jc
