// The journals of JCMASTER. Each follows a successful write, with the written record still in the buffer, and
// leaves the FileCallBlock as that write left it.
#pragma once

#include <vector>

#include "datafiles/data_files.h"
#include "runtime/save_steps.h"

namespace jc {

// When a change of posted time is adjusted in JCTIMADJ: at every rewrite, or only when the rewrite changed it (a
// timesheet rewrites every line of its day, changed or not).
enum class PostedChange { always_adjusted, adjusted_when_changed };

// The entries of the station's JCLOG and, for a time charge already posted, of JCTIMADJ, one write each in the
// order they are made. `old_charge` is the record as it was read.
std::vector<LaterWrite> journal_of_add(DataFiles& files);
std::vector<LaterWrite> journal_of_change(DataFiles& files, const JobMasterRecord& old_charge,
                                          PostedChange adjusted = PostedChange::always_adjusted);
std::vector<LaterWrite> journal_of_delete(DataFiles& files, const JobMasterRecord& old_charge);

}  // namespace jc
