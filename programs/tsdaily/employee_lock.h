// Keeps two stations from entering or changing the same employee's time at once.
#pragma once

#include <string>

#include "charges/station_lock.h"
#include "shell/shell.h"

namespace jc::tsdaily {

class EmployeeLock : ShellUser {
public:
    explicit EmployeeLock(Shell& shell) : ShellUser(shell) {}

    // Gives up the lock held before. Tells the operator, and refuses, when another station has the employee.
    HookStatus tsdaily_lock_employee_day(const std::string& employee);
    void tsdaily_unlock_employee() { lock_.release(); }

private:
    StationLock lock_{files_};
};

}  // namespace jc::tsdaily
