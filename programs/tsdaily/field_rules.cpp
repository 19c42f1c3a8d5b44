/*
 * Applies the checks, look-ups and defaults that follow each field of the timesheet.
 * tsdaily_field_rules sorts the field by number into date, employee, end of page or a column of a
 * grid line, and the column's rule answers whether entry may go on. The rules share the file
 * buffers: a look-up leaves its job or category record there, and the next statements take
 * defaults from it, so their order matters. A change of hours, rate level or amount ends in new
 * day totals.
 */
#include "programs/tsdaily/field_rules.h"

#include <utility>

#include "charges/charge_rules.h"
#include "charges/pricing.h"
#include "programs/tsdaily/line_price.h"
#include "programs/tsdaily/notes.h"

namespace jc::tsdaily {

// The date check does not decide the outcome, so the year field goes on to the tests below. The
// end of the page is tested before is_typed, so it is handled even where the last stamp field
// cannot be typed.
HookStatus FieldRules::tsdaily_field_rules(int field) {
    if (field == year_field) date_rule();
    if (field == last_stamp_field) return pass_.tsdaily_end_of_page();
    // What cannot be typed, a billed line above all, is neither refused nor altered.
    if (!is_typed(form_[field].field_type)) return HookStatus::go_on;
    if (field == employee_field) return employee_rule();
    const Column column = grid_column(field);
    return column == Column::none ? HookStatus::go_on : column_rule(column, grid_.tsdaily_line_of_field(field));
}

HookStatus FieldRules::employee_rule() {
    if (!lookups_.look_up_employee()) return HookStatus::refuse;
    const std::string employee = grid_.day_named().employee;
    // The lines of the pages already passed have someone else's cost and price, until the pass has been over them
    // again.
    if (std::exchange(last_employee_, employee) != employee) grid_.turn_to(1);
    // Reached only with an employee that the look-up accepted, and also when the same code is
    // entered again.
    return lock_.tsdaily_lock_employee_day(employee);
}

void FieldRules::date_rule() {
    charge_period_check(screen_, {form_[year_field].row, lookup_column}, grid_.sheet().heading.key_date,
                        shell_.station.today.yymmdd(), current_period);
}

HookStatus FieldRules::column_rule(Column column, const GridRow& row) {
    switch (column) {
        case Column::client: return client_rule(row);
        case Column::job: return job_rule(row);
        case Column::category: return category_rule(row);
        case Column::description:
            pass_.narrow_description(row.field(column));
            lookups_.preview_description(row.cells);
            return HookStatus::go_on;
        case Column::hours:
        case Column::rate_level: return price(row);
        case Column::status: return status_rule(row);
        case Column::reason: return accept_if(lookups_.look_up_reason(row.cells));
        case Column::report_category: return accept_if(lookups_.look_up_report_category(row.cells));
        case Column::amount:
            // A blank amount is computed from the line, while a typed one stands and only the
            // totals follow it.
            if (row.cells.amount.is_blank()) return price(row);
            grid_.tsdaily_show_day_totals();
            return HookStatus::go_on;
        case Column::none: break;
    }
    return HookStatus::go_on;
}

HookStatus FieldRules::client_rule(const GridRow& row) {
    grid_.shape(row);
    if (!row.cells.is_empty()) return accept_if(lookups_.look_up_client(row.cells));
    // Clears whatever the other columns still hold. The remembered work is forgotten too, so that
    // the next work entered here gets a status proposed afresh.
    row.cells.whole.blank();
    row.line.status_proposed_for.clear();
    form_.paint_fields(row.field(Column::client), row.field(Column::amount));
    grid_.tsdaily_show_day_totals();
    clear_notes(screen_);
    return HookStatus::go_on;
}

HookStatus FieldRules::job_rule(const GridRow& row) {
    if (!lookups_.look_up_job(row.cells)) return HookStatus::refuse;
    // A level already on the line is kept. A job without a default digit gives level 1.
    if (row.cells.rate_level.is_blank()) {
        const char digit = default_rate_digit(files_.job);
        form_.put(row.field(Column::rate_level), std::string(1, digit != '\0' ? digit : '1'));
    }
    return HookStatus::go_on;
}

HookStatus FieldRules::category_rule(const GridRow& row) {
    if (!lookups_.look_up_category(row.cells)) {
        // A status put here belongs to a category that was refused. Forgetting the work makes
        // propose_status decide again once a category is accepted, even while the pass only moves
        // over the line.
        if (adding() && put_agreed_status(row)) row.line.status_proposed_for.clear();
        return HookStatus::refuse;
    }
    if (row.cells.report_category.is_blank()) {
        form_.put(row.field(Column::report_category), files_.billcat.report_category);
    }
    row.line.line_gl_account = files_.billcat.gl_account.text();

    // The buffer may hold the job of another line, and offer_apply_to_quote reads the quote
    // activity from it.
    files_.find_job(row.cells.client_code, row.cells.job_number);
    const bool quoted = offer_apply_to_quote(row);
    if (adding()) propose_status(row, quoted);
    grid_.shape(row);
    return HookStatus::go_on;
}

// Settles which statuses the line may take; true when its category has a quote to apply it to.
bool FieldRules::offer_apply_to_quote(const GridRow& row) {
    row.line.allowed_statuses = every_status;
    if (files_.job.quote_activity != "Y") return false;
    const bool found = has_quote(files_, {row.cells.client_job_category.text(), RecordType::time_charge});
    // A is offered only when a quote was found; the other four letters are the same in both sets.
    row.line.allowed_statuses = found ? "AHBCN" : "BHCN";
    return found;
}

// A status agreed in JCRATES beats the job's default, which beats "apply to quote".
void FieldRules::propose_status(const GridRow& row, bool quoted) {
    const GridLine& cells = row.cells;
    // The exchange remembers the work even when a proposal follows. A line moved to another
    // category gets a new status during a pass as well; for unchanged work that happens only
    // outside one.
    const std::string charged_to = cells.client_job_category.text();
    // Moving about the grid must not replace, unseen, a status that the operator chose for this very work.
    if (std::exchange(row.line.status_proposed_for, charged_to) == charged_to && pass_.passing_over()) return;

    // Written from weakest to strongest, each over the one before: with a quote, a job default of
    // B and an agreed H, the line ends with H. quote_defaults_off skips the job's default alone.
    if (quoted) cells.billing_status.set(ChargeStatus::apply_to_quote);
    if (!quote_defaults_off) {
        if (const auto status = charge_status_from_job(files_, charged_to)) cells.billing_status.set(*status);
    }
    form_.paint_field(row.field(Column::status));
    put_agreed_status(row);
}

bool FieldRules::put_agreed_status(const GridRow& row) {
    const GridLine& cells = row.cells;
    const bool agreed = files_.find_rate(
        {RateRecordType::job_category_status, cells.client_code, cells.job_number, "", cells.billing_category});
    if (agreed) form_.put(row.field(Column::status), files_.jcrates.default_status);
    return agreed;
}

HookStatus FieldRules::status_rule(const GridRow& row) {
    grid_.shape(row);
    if (row.cells.billing_status != ChargeStatus::cancel) {
        // Only a cancelled line keeps a reason.
        form_.put(row.field(Column::reason), "");
        return HookStatus::go_on;
    }
    // The code is put on the line only if it is on file.
    if (files_.find_report_category(cancel_category_code)) {
        form_.put(row.field(Column::report_category), cancel_category_code);
    }
    // Only cancelled lines get here, so this turns down a cancel on a speculative job. The refusal
    // is quiet because the message has been shown already.
    files_.find_job(row.cells.client_code, row.cells.job_number);
    if (files_.job.job_status != JobStatus::speculative) return HookStatus::go_on;
    show_row_message(screen_, {"Only Bill or Hold status on speculative jobs.  Press <Esc>."});
    return HookStatus::refuse_quietly;
}

HookStatus FieldRules::price(const GridRow& row) {
    // The amount and the totals are shown even when the charge does not fit, and only then is the
    // field refused.
    const bool fits = tsdaily_compute_charge(files_, form_.field_value(employee_field), row);
    form_.paint_field(row.field(Column::amount));
    grid_.tsdaily_show_day_totals();
    return accept_if(fits);
}

}  // namespace jc::tsdaily
