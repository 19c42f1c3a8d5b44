// BHENTRY: what has been billed to a client, job and category, to date and on the last two invoices.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_bhentry(Platform& platform);

}  // namespace jc
