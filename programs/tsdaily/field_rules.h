// What happens after each field of a timesheet: look-ups, defaults, the cancelled line's reason, and the price.
#pragma once

#include <string>

#include "programs/tsdaily/employee_lock.h"
#include "programs/tsdaily/grid_pass.h"
#include "programs/tsdaily/lookups.h"

namespace jc::tsdaily {

class FieldRules : ShellUser {
public:
    FieldRules(Shell& shell, Grid& grid, GridPass& pass, Lookups& lookups, EmployeeLock& lock)
        : ShellUser(shell), grid_(grid), pass_(pass), lookups_(lookups), lock_(lock) {}

    // In an add and in a change.
    HookStatus tsdaily_field_rules(int field);

    std::string current_period;
    bool quote_defaults_off = false;

private:
    HookStatus employee_rule();
    void date_rule();
    HookStatus column_rule(Column column, const GridRow& row);
    HookStatus client_rule(const GridRow& row);
    HookStatus job_rule(const GridRow& row);
    HookStatus category_rule(const GridRow& row);
    bool offer_apply_to_quote(const GridRow& row);
    void propose_status(const GridRow& row, bool quoted);
    bool put_agreed_status(const GridRow& row);
    HookStatus status_rule(const GridRow& row);
    HookStatus price(const GridRow& row);

    Grid& grid_;
    GridPass& pass_;
    Lookups& lookups_;
    EmployeeLock& lock_;
    std::string last_employee_;
};

}  // namespace jc::tsdaily
