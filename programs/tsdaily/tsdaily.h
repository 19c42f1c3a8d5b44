// TSDAILY: one employee's working day, entered as a grid in which every line is a time charge.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_tsdaily(Platform& platform);

}  // namespace jc
