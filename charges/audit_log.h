// The journals of JCMASTER. Each routine follows a successful write, with the written record still in the buffer,
// and leaves the FileCallBlock as that write left it.
#pragma once

#include "datafiles/data_files.h"

namespace jc {

// The station's JCLOG.
void charge_log_add(DataFiles& files);
void charge_log_change(DataFiles& files, const JobMasterRecord& old_charge);
void charge_log_delete(DataFiles& files, const JobMasterRecord& old_charge);

// JCTIMADJ, for time charges only; they do nothing for one that was not yet posted.
void charge_adjust_change(DataFiles& files, const JobMasterRecord& old_charge);
void charge_adjust_delete(DataFiles& files, const JobMasterRecord& old_charge);

}  // namespace jc
