/*
 * Converts between a stored time charge and a line of the day's grid, and between a charge and the
 * key of its day. One list of field pairs serves both directions, so loading and storing cannot
 * drift apart.
 */
#include "programs/tsdaily/day.h"

#include <array>

namespace jc::tsdaily {
namespace {

struct Counterparts {
    Field column;
    Field stored;
};

// Eight pairs cover ten columns, since client, job and category travel as one field of 4 + 4 + 3 =
// 11 characters.
auto counterparts(const GridLine& line, const JobMasterRecord& charge) {
    return std::to_array<Counterparts>({
        {line.client_job_category, charge.client_job_category},
        {line.full_description, charge.time.description},
        {line.hours, charge.time.hours},
        {line.rate_level, charge.time.rate_level},
        {line.billing_status, charge.billing_status},
        {line.cancel_reason, charge.time.cancel_reason},
        {line.report_category, charge.time.report_category},
        {line.amount, charge.time.amount},
    });
}

}  // namespace

DayKey::DayKey(const TimeChargeRecord& time)
    : employee(time.employee_code.text()),
      year(time.work_year.text()),
      month(time.work_month.text()),
      day(time.work_day.text()) {}

void DayKey::store_in(const TimeChargeRecord& time) const {
    time.employee_code.set(employee);
    time.work_year.set(year);
    time.work_month.set(month);
    time.work_day.set(day);
}

DayLine::DayLine(const JobMasterRecord& stored, RecordPosition position)
    : loaded_image(stored.whole.text()),
      loaded_position(position),
      line_cost(stored.time.cost_amount.text()),
      line_gl_account(stored.time.gl_account.text()) {
    const Record<GridLine> line;
    // The columns must be filled before the packed line and the pricing inputs are taken from
    // them.
    for (const Counterparts& pair : counterparts(line, stored)) pair.column.set(pair.stored);
    packed_line = line.whole.text();
    starting_values = line.pricing_inputs() + stored.time.employee_code.text();
}

void DayLine::store_in(const JobMasterRecord& charge) const {
    const Record<GridLine> line = columns();
    for (const Counterparts& pair : counterparts(line, charge)) pair.stored.set(pair.column);
    // Cost and account have no column in the grid, so they travel in strings of their own.
    charge.time.cost_amount.set_right(line_cost);
    charge.time.gl_account.set(line_gl_account);
}

}  // namespace jc::tsdaily
