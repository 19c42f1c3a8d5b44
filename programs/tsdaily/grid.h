// The day's lines, and the form's eight rows as a window onto one page of them.
#pragma once

#include <vector>

#include "programs/tsdaily/form.h"
#include "shell/shell.h"

namespace jc::tsdaily {

constexpr int most_grid_pages = 5;

// One row of the page shown.
struct GridRow {
    int field(Column column) const { return static_cast<int>(column) + index * grid_columns; }

    int index;              // 0 for the top row
    const GridLine& cells;  // as they stand on the form
    DayLine& line;
};

class Grid : ShellUser {
public:
    explicit Grid(Shell& shell) : ShellUser(shell) {}

    // Once, before anything is shown.
    void set_page_count(int max_grid_pages) { max_grid_pages_ = max_grid_pages; }
    int page_count() const { return max_grid_pages_; }
    int page() const { return grid_page_; }
    std::size_t capacity() const { return static_cast<std::size_t>(max_grid_pages_) * grid_rows; }

    const Sheet& sheet() const { return sheet_; }
    // The day that the employee and date fields name.
    DayKey day_named() const { return DayKey(sheet_.heading.time); }
    GridRow tsdaily_line_of_field(int field);
    // Every line as it now stands, the empty ones included.
    const std::vector<DayLine>& lines();
    bool is_page_all_billed() const;

    // Blanks the form and goes back to page 1, without painting.
    void tsdaily_clear_grid();
    // Shows page 1 of a stored day under the employee, date and stamp of the record `heading`.
    void show_day(const JobMasterRecord& heading, std::vector<DayLine> stored_lines);
    // Keeps what was typed on the page that is left.
    void turn_to(int page);

    // Lets only those fields be typed that the line has a use for: none when it is billed, the client alone while it
    // is empty, the reason only when it is cancelled.
    void shape(const GridRow& row);

    void tsdaily_show_day_totals();
    void tsdaily_page_mark();

private:
    GridRow row_at(int index);
    void tsdaily_pack_grid_page();
    void unpack_grid_page();

    Sheet sheet_;
    std::vector<DayLine> lines_;
    int max_grid_pages_ = most_grid_pages;
    int grid_page_ = 1;
};

}  // namespace jc::tsdaily
