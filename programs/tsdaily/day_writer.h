// Writing the grid to JCMASTER: a record a line, each followed by its journal entries. There is no transaction, so a
// failure leaves the lines before it written and logged; its error then says that part of the day is stored.
#pragma once

#include <functional>
#include <string_view>

#include "programs/tsdaily/grid.h"

namespace jc::tsdaily {

class DayWriter : ShellUser {
public:
    DayWriter(Shell& shell, Grid& grid) : ShellUser(shell), grid_(grid) {}

    bool tsdaily_any_line();
    bool has_billed_line();
    // False when another program has changed or deleted the record of a line since the day was read. Otherwise the
    // file stands on one of those records.
    bool is_stored_as_read();

    // Inserts the new lines, deletes the emptied ones and rewrites the others; billed lines are left alone.
    // The buffer and the record that the file stands on are kept.
    void write_day();
    // For a day that was read: both write nothing, and return false, unless it is still stored as read.
    bool rewrite_day();
    bool delete_day();

private:
    bool stand_on(const DayLine& line);
    void tsdaily_locate_line_record(const DayLine& line);
    void tsdaily_record_from_line(const DayLine& line);
    void insert_line(const DayLine& line);
    void rewrite_line(const DayLine& line);
    void delete_line(const DayLine& line);
    void write(KeyedFileOp op);
    void write_lines();
    void telling_what_is_stored(std::string_view aftermath, const std::function<void()>& writes);

    Grid& grid_;
    bool stored_any_ = false;  // by the writes of the day under way
    const JobMasterRecord& record_ = files_.jcmaster;
};

}  // namespace jc::tsdaily
