// SHMAIN: the shorthand codes of billing descriptions, and the delimiter that introduces them.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_shmain(Platform& platform);

}  // namespace jc
