// Writing the grid to JCMASTER: a record a line, each followed by its journal entries. There is no transaction, so a
// failure leaves the lines before it written and logged; its error then says which lines are stored, and what of
// the line under way.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/tsdaily/grid.h"
#include "runtime/save_steps.h"

namespace jc::tsdaily {

// How the window speaks of the lines of a day that a failure stopped half-way.
struct DayWords {
    bool deletes;                      // the day is deleted, not written
    std::string_view done;             // "written": lines 1 to 3 were written
    std::string_view advice;           // while some lines are not done
    std::string_view advice_when_all;  // when every line is, and only a journal entry may be missing
};

inline constexpr DayWords saving_lines{false, "written", "Check the day before you enter them again.",
                                       "Do not enter it again."};
inline constexpr DayWords deleting_lines{true, "deleted", "Check the day.", "Check the day."};

// What the files hold after a failure: the lines `done` before it, the line under way as its own save said (empty
// when nothing of it is stored) and the lines `not_done`. Empty when nothing of the day is stored.
std::string day_aftermath(const DayWords& words, const std::vector<std::size_t>& done, std::string_view line_under_way,
                          const std::vector<std::size_t>& not_done);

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
    // Each writes the line numbered `number` with its journal entries.
    bool write_line(const DayLine& line, std::size_t number);
    void insert_line(const DayLine& line, std::size_t number);
    void rewrite_line(const DayLine& line, std::size_t number);
    void delete_line(const DayLine& line, std::size_t number);
    void line_save(std::string_view saved, const std::function<KeyedFileOp()>& prepare,
                   const std::function<std::vector<LaterWrite>()>& journal);
    // Runs `write` on every line, which answers whether it wrote that line.
    void write_each(const DayWords& words, const std::function<bool(const DayLine& line, std::size_t number)>& write);
    static bool is_written(const DayLine& line, const DayWords& words);

    Grid& grid_;
    const JobMasterRecord& record_ = files_.jcmaster;
};

}  // namespace jc::tsdaily
