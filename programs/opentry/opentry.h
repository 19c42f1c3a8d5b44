// OPENTRY: outside purchases, which are billed to the client with a markup.
#pragma once

#include "runtime/platform.h"

namespace jc {

Ending run_opentry(Platform& platform);

}  // namespace jc
