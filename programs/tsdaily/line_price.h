// The amount and the cost of a line.
#pragma once

#include <string_view>

#include "datafiles/data_files.h"
#include "programs/tsdaily/grid.h"

namespace jc::tsdaily {

// Computes the cost and, if it is blank or something it depends on has changed, the amount. A line without hours, or
// of an employee who is no longer on file, stays as it is. False when either does not fit its field: the amount is
// then blank.
bool tsdaily_compute_charge(DataFiles& files, std::string_view employee, const GridRow& row);

}  // namespace jc::tsdaily
