/*
 * Turns each completed field into a verdict for the form: go on, refuse, or refuse quietly. Adding
 * and changing share one dispatch by field number; adding then also proposes the rate and the
 * status. The source field decides whether the record is handled as a quote or as time, and that
 * mode steers the later rules. Mode, field types and remembered pricing inputs outlive a single
 * field, so start_record has to run before each record, and complete_record just before the write.
 */
#include "programs/tsjob/field_rules.h"

#include "programs/tsjob/form.h"

namespace jc::tsjob {
namespace {

// The longer status list adds A, apply to quote, to the four ordinary letters. A quote itself gets
// neither list but BH, in source_rule.
constexpr ChargeRuleStyle rule_style{
    .status_field = status_field,
    .statuses = "BHCN",
    .statuses_with_quote = "AHBCN",
    .highlights_speculative_quote = true,
    .balance_warning = "WARNNING: After billing the balance will be less then zero.  Press <Esc>.",
};

}  // namespace

FieldRules::FieldRules(Shell& shell, ChargeFile& file, Lookups& lookups)
    : ShellUser(shell), lookups_(lookups), rules_(shell, file, lookups.keys, rule_style) {}

// A cancelled charge or a quote leaves fields opened or closed behind it, so both go back to their
// state for ordinary time. Forgetting the pricing inputs makes the client field take a fresh
// snapshot.
void FieldRules::start_record() {
    quote_source_mode_ = false;
    rates_status_applied_ = false;
    last_amount_inputs_.reset();
    form_[reason_field].field_type = FieldType::display;
    form_[serial_field].field_type = FieldType::display;
    form_[report_category_field].field_type = FieldType::number;
}

// Defaults follow only when the field itself is accepted. The status is proposed in steps: bill or
// don't bill from the job, then any status agreed in the rates file once the category is known.
// The job's own default comes last, at the source field, and only if no agreed status was found.
HookStatus FieldRules::charge_after_field_add(int field) {
    if (const HookStatus verdict = charge_field_dispatch(field); verdict != HookStatus::go_on) return verdict;
    if (field == job_field) default_from_job();
    if (field == category_field && !record_.is_quote() && rules_.default_status_from_rates())
        rates_status_applied_ = true;
    if (field != source_field) return HookStatus::go_on;

    if (!record_.is_quote() && !rates_status_applied_ && !quote_defaults_off) {
        if (const auto status = charge_status_from_job(files_, record_.client_job_category.text()))
            rules_.put_status(*status);
    }
    return rules_.speculative_quote_check();
}

// Nothing is proposed for a stored charge. The speculative check runs even when the dispatch has
// refused, and its own refusal wins.
HookStatus FieldRules::charge_after_field_change(int field) {
    const HookStatus verdict = charge_field_dispatch(field);
    if (field == source_field && rules_.speculative_quote_check() != HookStatus::go_on)
        return HookStatus::refuse_quietly;
    return verdict;
}

HookStatus FieldRules::charge_field_dispatch(int field) {
    switch (field) {
        case client_field:
            // Taken before any field of the record is altered, so in a change it holds the stored
            // inputs and the stored amount can stand. Later visits to the client field must not
            // replace it, or a correction would go unnoticed.
            if (!last_amount_inputs_) last_amount_inputs_ = amount_inputs();
            return accept_if(lookups_.charge_after_paint_field(field));
        case category_field:
            if (!lookups_.charge_after_paint_field(field)) return HookStatus::refuse;
            rules_.charge_default_report_category(report_category_field);
            return HookStatus::go_on;
        case job_field:
        case employee_field:
        case reason_field: return accept_if(lookups_.charge_after_paint_field(field));
        case source_field: return source_rule();
        case year_field:
            // The date is judged at its last part, when month, day and year are all in. An odd
            // date only gets a note beside it and is still accepted.
            charge_period_check(screen_, {form_[field].row, lookup_column + 2}, record_.key_date,
                                shell_.station.today.yymmdd(), current_period);
            return HookStatus::go_on;
        case description_field: lookups_.charge_description_window(); return HookStatus::go_on;
        case hours_field: lookups_.charge_close_description_window(); return compute_time_amount();
        case rate_field: return compute_time_amount();
        case status_field: return status_rule();
        case report_category_field: return report_category_rule();
        case amount_field:
            // Blanking the amount is how the operator asks for it to be priced again.
            if (record_.time.amount.is_blank() && compute_time_amount() != HookStatus::go_on) return HookStatus::refuse;
            return rules_.charge_amount_check(record_.time.amount);
        default: return HookStatus::go_on;
    }
}

// A zero digit means that the job proposes no rate, and the field keeps what it has. A retainer
// covers time but not quotes, so a quote on such a job is proposed as billable.
void FieldRules::default_from_job() {
    if (const char digit = default_rate_digit(files_.job)) form_.put(rate_field, std::string(1, digit));
    const bool covered_by_retainer = !record_.is_quote() && files_.job.retainer_billing == "Y";
    rules_.put_status(covered_by_retainer ? ChargeStatus::do_not_bill : ChargeStatus::bill);
}

// A quote is an amount, not hours worked: it needs no employee, and its reporting category is fixed.
HookStatus FieldRules::source_rule() {
    const bool quote = record_.is_quote();
    if (quote && rules_.charge_quote_setup_check() != HookStatus::go_on) return HookStatus::refuse;
    // Set only after the setup check has passed, so a refused Q leaves the former mode in force.
    // It must be set before the reporting category is handled.
    quote_source_mode_ = quote;
    form_.set_allowed_values(status_field, quote ? "BH" : rule_style.statuses);
    // Assigned both ways, because a source changed from quote back to time must demand the
    // employee and the hours again.
    form_[employee_field].required = !quote;
    form_[hours_field].required = !quote;
    form_[report_category_field].field_type = quote ? FieldType::display : FieldType::number;
    if (put_report_category(quote ? quote_report_category : files_.billcat.report_category.view()) !=
        HookStatus::go_on) {
        return HookStatus::refuse;
    }
    lookups_.charge_after_paint_field(source_field);
    if (lookups_.keys.job_has_quotes) rules_.charge_apply_to_quote_scan();
    return HookStatus::go_on;
}

// Cancelling opens the reason and moves the charge to the cancel category. Any other status closes
// and empties the reason and lets the rules put the former category back, so no trace of a
// withdrawn cancel is stored.
HookStatus FieldRules::status_rule() {
    lookups_.charge_after_paint_field(status_field);
    const bool cancelled = record_.billing_status == ChargeStatus::cancel;
    form_[reason_field].field_type = cancelled ? FieldType::text : FieldType::display;
    if (cancelled) return put_report_category(cancel_category_code);
    rules_.put_with_text(reason_field, "");
    rules_.restore_report_category(report_category_field, cancel_category_code);
    return HookStatus::go_on;
}

HookStatus FieldRules::report_category_rule() {
    const bool on_file = lookups_.charge_after_paint_field(report_category_field);
    // The look-up above runs even for a reserved code, so the note printed below lands over
    // whatever it showed. Codes 4 and 99 are refused for time, while 101 depends only on the
    // look-up. Quotes are exempt.
    if (quote_source_mode_ || !is_reserved_report_category(record_.time.report_category)) return accept_if(on_file);
    screen_.print_normal(form_[report_category_field].row, lookup_column, padded("4-99 reserved", 30));
    return HookStatus::refuse;
}

// Refuses when the reporting category is not on file.
HookStatus FieldRules::put_report_category(std::string_view code) {
    form_.put(report_category_field, code);
    return accept_if(lookups_.charge_after_paint_field(report_category_field));
}

// Refuses when the amount or the cost would not fit its field, leaving the amount blank.
HookStatus FieldRules::compute_time_amount() {
    const Field amount = record_.time.amount;
    if (quote_source_mode_) return HookStatus::go_on;
    // A blank amount never stands. For example, a stored 33.00 survives a pass that changes no
    // input, but two hours at 45.00 replace it with 90.00. The cost is worked out first because it
    // also loads the employee, whose rates the amount may need.
    const bool amount_stands = last_amount_inputs_ == amount_inputs() && !amount.is_blank();
    // The cost follows today's rate even where the amount stands, so it is checked either way.
    const bool fits =
        charge_cost_amount() && (amount_stands || amount.set_right(fn_money_text(time_amount(files_, work()))));
    // The inputs are remembered below even after a failure; the blank is what forces a new
    // calculation on the next pass.
    if (!fits) amount.blank();
    form_.paint_field(amount_field);
    last_amount_inputs_ = amount_inputs();
    return accept_if(fits);
}

// Also leaves the charge's employee in the buffer. False when the cost does not fit.
bool FieldRules::charge_cost_amount() {
    // A quote has no hours to cost, so its cost is emptied and no employee is read.
    if (quote_source_mode_) return record_.time.cost_amount.set_right("");
    read_employee();
    return record_.time.cost_amount.set_right(fn_number_text(time_cost(files_.employee, work())));
}

// Stops the work when the employee has gone from the file, so that a charge is not costed from a
// record read earlier.
void FieldRules::read_employee() {
    if (!files_.find_employee(record_.time.employee_code)) {
        throw Error(ErrorNumber::record_missing,
                    "Employee " + record_.time.employee_code.text() + " is no longer on file.");
    }
}

// The cost is worked out once more from the fields as they finally stand, whatever the operator
// stepped back over.
void FieldRules::complete_record() {
    charge_cost_amount();
    record_.time.gl_account.set(rules_.classify(lookups_.keys.category_gl_account));
}

TimeWork FieldRules::work() const {
    const TimeChargeRecord& time = record_.time;
    return {record_.client_code, record_.job_number, record_.billing_category,
            time.employee_code,  time.hours,         time.rate_level};
}

// A new charge is priced for its client, whose agreed rates may differ. A stored one keeps its amount when only its
// client is corrected.
std::string FieldRules::amount_inputs() const {
    const TimeWork inputs = work();
    return std::string(adding() ? inputs.client : std::string_view())
        .append(inputs.job)
        .append(inputs.category)
        .append(inputs.employee)
        .append(inputs.hours)
        .append(inputs.rate_level);
}

}  // namespace jc::tsjob
