// ABENTRY: advances billed to a client ahead of the work on a job.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_abentry(Platform& platform);

}  // namespace jc
