// TSJOB: time charges, entered by client and job.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_tsjob(Platform& platform);

}  // namespace jc
