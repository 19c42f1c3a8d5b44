// TAXMAIN: the table of up to eighteen taxes. Each is also kept as a billing category, so that it can be billed.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_taxmain(Platform& platform);

}  // namespace jc
