// The journals of JCMASTER. Each follows a successful write, with the written record still in the buffer, and
// leaves the FileCallBlock as that write left it.
#pragma once

#include <vector>

#include "datafiles/data_files.h"
#include "runtime/save_steps.h"

namespace jc {

// The entries of the station's JCLOG and, for a time charge already posted, of JCTIMADJ, one write each in the
// order they are made. `old_charge` is the record as it was read.
std::vector<LaterWrite> journal_of_add(DataFiles& files);
std::vector<LaterWrite> journal_of_change(DataFiles& files, const JobMasterRecord& old_charge);
std::vector<LaterWrite> journal_of_delete(DataFiles& files, const JobMasterRecord& old_charge);

// The same written at once, for a save that tells its operator about a failure in its own words. A change is
// logged in JCLOG by one and adjusted in JCTIMADJ by the other; a delete goes to both.
void charge_log_add(DataFiles& files);
void charge_log_change(DataFiles& files, const JobMasterRecord& old_charge);
void charge_adjust_change(DataFiles& files, const JobMasterRecord& old_charge);
void charge_log_delete(DataFiles& files, const JobMasterRecord& old_charge);

}  // namespace jc
