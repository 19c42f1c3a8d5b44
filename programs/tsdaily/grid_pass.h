// Steers the shell's field pass, which knows one page of eight rows, through all the pages of a day.
//
// A page is left forwards only through its last field: PgDn, like F9, has the pass take the remaining fields as they
// stand and check each. So whatever way the operator went, every line typed has been through its rules at the end.
#pragma once

#include "programs/tsdaily/grid.h"

namespace jc::tsdaily {

class GridPass : ShellUser {
public:
    GridPass(Shell& shell, Grid& grid) : ShellUser(shell), grid_(grid) {}

    void tsdaily_before_field();
    // PgUp or PgDn, in a field or with a stored day shown.
    void tsdaily_turn_grid_page();
    // After the form's last field: goes on with the next page, if there is one.
    HookStatus tsdaily_end_of_page();
    // After a description, which was entered over the rest of its row.
    void narrow_description(int field) { screen_.restore_screen_row(form_[field].row, row_under_description_); }
    // Takes "Paging..." and the serial number off the screen.
    void end_pass();

    // After a field: false when the operator confirmed it with Enter, true when only on the way somewhere else.
    bool passing_over() const;

private:
    void page_down();
    void page_up();
    void show_paging(bool paging);
    void tsdaily_show_serial(const DayLine& line);
    void widen_description(int field);

    Grid& grid_;
    FieldPass& pass_ = shell_.pass;
    ScreenRow row_under_description_;
    bool paging_shown_ = false;
};

}  // namespace jc::tsdaily
