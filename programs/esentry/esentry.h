// ESENTRY: the estimated amount and hours of a client, job and category.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_esentry(Platform& platform);

}  // namespace jc
