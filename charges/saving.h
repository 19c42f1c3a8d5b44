// What goes with saving a charge: its serial number, its trailer, and what a change of it must undo.
#pragma once

#include <string>
#include <string_view>

#include "datafiles/data_files.h"

namespace jc {

enum class SerialRule {
    as_number,       // the counter's value, right-justified
    as_stored,       // the counter's five characters, leading zeros and all
    room_for_a_day,  // as stored, but back to 1 early, so that the 40 lines of a timesheet keep rising
};

// Takes the next serial number from the control record, which no other station gets; 99999 is followed by 1.
// A blank counter counts as 1. Error 91 when the control record cannot be read.
std::string charge_next_serial(DataFiles& files, SerialRule rule);

// Held while an employee's stored time is rewritten or deleted, and waited for. A timesheet's lines are checked and
// then written one by one; this keeps a change from another station from falling between them.
FileLock lock_stored_time(DataFiles& files, Field employee_code);

// The trailer of a new time, expense or purchase record.
void start_trailer(const JobMasterRecord& charge, std::string_view group_code);

// A posted record that is changed must be posted again.
void mark_changed_after_posting(const JobMasterRecord& charge);

// For a time charge moved to another client, job or category, which no longer belongs with what it was linked to.
void clear_links(const TimeChargeRecord& time);

}  // namespace jc
