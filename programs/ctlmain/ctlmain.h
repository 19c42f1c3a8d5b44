// CTLMAIN: the site's one control record, which tells every other program how the site bills, and the letterhead.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_ctlmain(Platform& platform);

}  // namespace jc
