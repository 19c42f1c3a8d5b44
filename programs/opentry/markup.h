// The markup that is billed on top of a purchase's net amount.
#pragma once

#include "datafiles/data_files.h"

namespace jc::opentry {

// For the purchase in the JCMASTER buffer, whose job and category must be in theirs. The percent is the one agreed
// for the job and category, else for the client and category, else the job's own, else the category's.
// False, with the markup left blank, when it does not fit its field.
bool compute_markup(DataFiles& files);

}  // namespace jc::opentry
