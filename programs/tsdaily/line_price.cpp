#include "programs/tsdaily/line_price.h"

#include "charges/pricing.h"

namespace jc::tsdaily {
namespace {

// The employee counts for a line that is still being added. That of a stored line is the day's, which a change
// cannot alter.
std::string priced_from(const GridLine& cells, std::string_view employee) {
    return cells.pricing_inputs().append(employee);
}

bool tsdaily_line_changed(const GridRow& row, std::string_view employee) {
    return row.cells.amount.is_blank() || priced_from(row.cells, employee) != row.line.starting_values;
}

bool tsdaily_compute_cost(const DataFiles& files, const TimeWork& work, DayLine& line) {
    line.line_cost = fn_money_text(time_cost(files.employee, work));
    return line.line_cost.size() <= files.jcmaster.time.cost_amount.width();
}

}  // namespace

bool tsdaily_compute_charge(DataFiles& files, std::string_view employee, const GridRow& row) {
    const GridLine& cells = row.cells;
    if (cells.hours.is_blank() || !files.find_employee(employee)) return true;
    const TimeWork work{cells.client_code, cells.job_number, cells.billing_category,
                        employee,          cells.hours,      cells.rate_level};
    if (!tsdaily_compute_cost(files, work, row.line)) {
        cells.amount.blank();
        return false;
    }
    if (!tsdaily_line_changed(row, employee)) return true;

    // The job and the category looked up last may be another line's.
    files.find_job(cells.client_code, cells.job_number);
    files.find_category(cells.billing_category);
    row.line.starting_values = priced_from(cells, employee);
    return cells.amount.set_right(fn_money_text(time_amount(files, work)));
}

}  // namespace jc::tsdaily
