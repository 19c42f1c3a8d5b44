// The timesheet form: the employee and the date, eight grid rows of ten fields each, and the stamp.
#pragma once

#include <array>

#include "programs/tsdaily/day.h"
#include "shell/form.h"

namespace jc::tsdaily {

constexpr int grid_rows = 8;
constexpr int grid_columns = 10;

enum FieldNumbers : int {
    employee_field = 1,
    month_field,
    day_field,
    year_field,
    first_grid_field,
    last_grid_field = year_field + grid_rows * grid_columns,
    last_stamp_field = last_grid_field + 5,
};

// A column goes by the number of its field on the first row.
enum class Column {
    none = 0,
    client = first_grid_field,
    job,
    category,
    description,
    hours,
    rate_level,
    status,
    reason,
    report_category,
    amount,
};

constexpr Column grid_column(int field) {
    if (field < first_grid_field || field > last_grid_field) return Column::none;
    return static_cast<Column>(first_grid_field + (field - first_grid_field) % grid_columns);
}

// Where the employee's name and the notes on the date begin.
constexpr int lookup_column = 25;

// What the fields lie on. No record is built in place, since the form shows many.
struct Sheet {
    Record<JobMasterRecord> heading;  // what all lines share: the employee, the date and the stamp
    std::array<Record<GridLine>, grid_rows> rows;
};

FormDefinition tsdaily_form(const Sheet& sheet, Field record_buffer);

}  // namespace jc::tsdaily
