// The sample site: Lantern & Quill, an invented advertising agency. The tests run on its master files too.
#pragma once

#include <string>

#include "runtime/platform.h"

namespace jc {

// Fills the master files of a site that has just been created. The billing period is the month of `today`.
void add_sample_masters(const std::string& directory, const DateTime& today);

// Adds rates, charges of every type, an approval and taxes to those masters.
void add_sample_records(const std::string& directory, const DateTime& today);

}  // namespace jc
