// Finding stored days and bringing them onto the grid.
//
// The key by employee and date covers every record of JCMASTER, so a "day" of that key may hold quotes, or purchases
// whose P.O. number looks like an employee. A day is shown only when it has lines, and until then the grid keeps the
// one before.
#pragma once

#include <functional>
#include <vector>

#include "programs/tsdaily/grid.h"

namespace jc::tsdaily {

class DayReader : ShellUser {
public:
    DayReader(Shell& shell, Grid& grid) : ShellUser(shell), grid_(grid) {}

    HookStatus tsdaily_search_started();
    HookStatus tsdaily_search_filter();

    // get_next or get_previous, to the first record of the day after or before the one the file stands in.
    FileStatus tsdaily_step_by_day(KeyedFileOp op);

    // Shows `day_key` as it is stored now and stands on its first record; false when it has no lines. `news` is
    // told once the day is on the grid, before any warning that the grid cannot hold it all.
    bool read_again(const std::function<void()>& news = {});
    // Whether a line of `day_key` is billed as it is stored now, those that the grid has no room for included.
    bool has_billed_line();
    // Whether `day_key` as it is stored now has more lines than the grid has room for.
    bool is_larger_than_grid();
    // Stands on a line of `day_key` that the grid does not show: one it had no room for, or one saved elsewhere since
    // the day was read. False, and the file where it was, when there is none.
    bool stand_on_line_not_shown();

    DayKey day_key;  // the stored day that the grid shows

private:
    // Whether `test` holds for a line of `day_key` as it is stored now; the file is left standing where it was.
    bool any_stored_line(const std::function<bool()>& test);
    bool meets_criteria(const DayKey& day) const;
    bool is_past_the_employee(const DayKey& day, KeyedFileOp step) const;
    FileStatus go_to(const DayKey& day);
    std::vector<DayLine> tsdaily_read_employee_day(const DayKey& day, std::size_t at_most);
    std::string reading_text(const DayKey& day) const;
    bool show_stored_day(const DayKey& day, const std::function<void()>& news = {});

    Grid& grid_;
    const JobMasterRecord& record_ = files_.jcmaster;
    DayKey criteria_;  // an empty part matches anything
};

}  // namespace jc::tsdaily
