// MXENTRY: miscellaneous expenses of the office or of an employee, charged to a client's job.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_mxentry(Platform& platform);

}  // namespace jc
