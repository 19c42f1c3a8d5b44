// APPMAIN: approves jobs for billing, and sets each job's own billing fields on the way.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_appmain(Platform& platform);

}  // namespace jc
