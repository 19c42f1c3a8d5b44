/*
 * Describes the timesheet window: a drawn page and a table that ties each blank on it to a field
 * of the sheet. tsdaily_form lists the heading fields first, then ten fields for each grid line,
 * then the stamp, and field positions in the table follow from that order. The drawing and the row
 * and column numbers are kept in step by hand.
 */
#include "programs/tsdaily/form.h"

namespace jc::tsdaily {
namespace {

using namespace form_words;

// The line with the date stamp is row 3 and the first grid line is row 10. Moving a blank here
// means changing its coordinates below as well.
constexpr const char* page_text = R"(
                                                                    __-__-__
 Employee code ___                                                     __:__
 Date          __-__-__                          ┌───────────────────────────┐
                                                 │ Total hours               │
                                                 │ Total charges             │
                                                 └───────────────────────────┘
┌─Clnt──Job───Cat──Description─────────────────Hours──R─S─Re─WTC─────Amount─┐
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
│ ____  ____  ___  _________________________  ______  _ _ __ ___   ________ │
└───────────────────────────────────────────────────────────────────────────┘
$$END)";

// The page draws eight lines, rows 10 to 17; a ninth would fall on the bottom border.
constexpr int first_grid_row = 10;

// Only a line that has a client can be typed, and so only there is anything required.
FieldTable row_fields(const GridLine& line, int row) {
    // Client comes first and amount last, which is the span that client_rule repaints when it
    // clears a line. The upper limits fill their blanks exactly: 999.99 takes the six places for
    // hours, 99999.99 the eight for the amount.
    return {
        {text, line.client_code, row, 3, caps | zero | right},
        {number, line.job_number, row, 9, req | zero | right, {.min = "0001", .max = "9999"}},
        {number, line.billing_category, row, 15, req | zero | right, {.min = "001", .max = "999"}},
        {text, line.full_description, row, 20, 0, {.length = 25}},
        {number, line.hours, row, 47, req | right, {.decimals = 2, .min = "0", .max = "999.99"}},
        {text, line.rate_level, row, 55, req, {.allowed = "123"}},
        {text, line.billing_status, row, 57, req | caps, {.allowed = std::string(every_status)}},
        {text, line.cancel_reason, row, 59, caps},
        {number, line.report_category, row, 62, zero | right, {.min = "001", .max = "999"}},
        {number, line.amount, row, 68, req | calc | right, {.decimals = 2, .min = "0", .max = "99999.99"}},
    };
}

// These follow the last grid line in the table, and the rules end the page on a stamp field, so
// their order counts.
FieldTable stamp_fields(const JobMasterHeader& heading) {
    return {
        {clock_month, heading.stamp_month, 3, 69},   {clock_day, heading.stamp_day, 3, 72},
        {clock_year, heading.stamp_year, 3, 75},     {clock_hour, heading.stamp_hour, 4, 72},
        {clock_minute, heading.stamp_minute, 4, 75},
    };
}

}  // namespace

FormDefinition tsdaily_form(const Sheet& sheet, Field record_buffer) {
    const TimeChargeRecord& time = sheet.heading.time;
    FieldTable fields{
        {text, time.employee_code, 4, 16, req | caps | zero | right},
        {month, time.work_month, 5, 16, req | zero | right, {.preset = "??", .min = "01", .max = "12"}},
        {day, time.work_day, 5, 19, req | zero | right, {.min = "01", .max = "31"}},
        {year, time.work_year, 5, 22, req | zero | right, {.preset = "??", .min = "00", .max = "99"}},
    };
    const auto append = [&fields](const FieldTable& more) { fields.insert(fields.end(), more.begin(), more.end()); };
    int row = first_grid_row;
    for (const GridLine& line : sheet.rows) append(row_fields(line, row++));
    append(stamp_fields(sheet.heading));
    return {"Enter Employee Daily Timesheets", page_text, record_buffer, fields};
}

}  // namespace jc::tsdaily
