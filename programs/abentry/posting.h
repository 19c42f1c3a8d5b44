// What professional reporting is told about advances.
#pragma once

#include "datafiles/data_files.h"

namespace jc::abentry {

// An advance is posted when it is added billed.
bool is_posted_when_added(const AdvanceBillingRecord& advance);

// Appends the unapplied part of the advance just added to WTPOST.DAT, unless it is not billed yet.
void post_billed_advance(DataFiles& files);

}  // namespace jc::abentry
