/*
 * Takes a lock named after the employee on multi-user systems, and refuses with a warning when
 * another station holds it.
 */
#include "programs/tsdaily/employee_lock.h"

#include "programs/tsdaily/notes.h"

namespace jc::tsdaily {

HookStatus EmployeeLock::tsdaily_lock_employee_day(const std::string& employee) {
    if (!common_.control_string.multi_user()) return HookStatus::go_on;
    clear_notes(screen_);
    {
        // The block ends this message before the warning goes to the same row.
        const WorkMessage locking(screen_, note_row, "Locking time entry for employee " + employee + " ..wait...");
        if (lock_.take("VANTO TIME " + employee)) return HookStatus::go_on;
    }
    screen_.show_message_row(note_row, "Another station is updating this employee.  Press <Esc>, then retry.");
    wait_for_warning_to_be_read(screen_);
    return HookStatus::refuse;
}

}  // namespace jc::tsdaily
