/*
 * Judges each field of an expense charge as the operator leaves it, and sets other fields that
 * depend on it. Adding and changing share one dispatch; adding then fills in defaults, while
 * changing leaves what is stored. Source and status both act on the report category, so a change
 * to one rule has to be weighed against the other. The lookups leave what they found in
 * `lookups_.keys`, and later rules read it there, so the key fields have to be checked first.
 */
#include "programs/mxentry/field_rules.h"

#include "programs/mxentry/form.h"

namespace jc::mxentry {
namespace {

constexpr ChargeRuleStyle rule_style{.status_field = status_field, .statuses = "BHCO", .statuses_with_quote = "AHBCO"};

}  // namespace

FieldRules::FieldRules(Shell& shell, ChargeFile& file, VendorCharges& charges, Lookups& lookups)
    : ShellUser(shell), charges_(charges), lookups_(lookups), rules_(shell, file, lookups.keys, rule_style) {}

// Defaults are set only after the field has been accepted.
HookStatus FieldRules::mxentry_after_field_add(int field) {
    if (const HookStatus verdict = mxentry_field_dispatch(field); verdict != HookStatus::go_on) return verdict;
    if (field == category_field && !record_.is_quote()) rules_.default_status_from_rates();
    if (field == year_field) {
        const std::string period = charges_.default_period();
        // The period is year then month: "2403" puts 03 in the month field and 24 in the year
        // field.
        form_.put(period_month_field, period.substr(2));
        form_.put(period_year_field, period.substr(0, 2));
    }
    return field == source_field ? rules_.speculative_quote_check() : HookStatus::go_on;
}

// The quote check runs here even if the dispatch has refused the source, and its own refusal then
// takes the place of that verdict.
HookStatus FieldRules::mxentry_after_field_change(int field) {
    const HookStatus verdict = mxentry_field_dispatch(field);
    const bool speculative_quote = field == source_field && rules_.speculative_quote_check() != HookStatus::go_on;
    return speculative_quote ? HookStatus::refuse_quietly : verdict;
}

HookStatus FieldRules::mxentry_field_dispatch(int field) {
    switch (field) {
        case client_field:
        case job_field:
        case employee_field:
        case vendor_field:
        case reason_field:
        case report_category_field: return accept_if(lookups_.mxentry_after_paint_field(field));
        case category_field: return category_rule();
        case source_field: return source_rule();
        // Only a warning: a date in the future is accepted.
        case year_field: warn_of_future_date(); return HookStatus::go_on;
        case period_year_field: return charges_.period_check({form_[field].row, lookup_column});
        case description_field: lookups_.mxentry_description_window(); return HookStatus::go_on;
        case amount_field:
            lookups_.mxentry_close_description_window();
            // 0 holds the place of a credit until its order number is in, so it is judged there.
            if (cents_of(record_.expense.amount) == 0) return HookStatus::go_on;
            return rules_.charge_amount_check(record_.expense.amount);
        // The order number comes after the amount, and a credit is judged by what its own order has left.
        case po_field: return rules_.charge_amount_check(record_.expense.amount);
        case status_field: return status_rule();
        default: return HookStatus::go_on;
    }
}

HookStatus FieldRules::category_rule() {
    // The default report category comes from the billing category, so it has to wait until that is
    // found on file.
    if (!lookups_.mxentry_after_paint_field(category_field)) return HookStatus::refuse;
    rules_.charge_default_report_category(report_category_field);
    return HookStatus::go_on;
}

// A quote may be billable or on hold as B or H and has a fixed report category. Any other source
// may also have O or C, takes the report category of its billing category, and leaves that field
// open for typing.
HookStatus FieldRules::source_rule() {
    if (record_.is_quote()) {
        if (rules_.charge_quote_setup_check() != HookStatus::go_on) return HookStatus::refuse;
        form_.set_allowed_values(status_field, "BH");
        form_[report_category_field].field_type = FieldType::display;
        // It cannot be typed over, so it is the source that fails when this category is not on file.
        if (!put_report_category(quote_report_category)) return HookStatus::refuse;
    } else {
        form_.set_allowed_values(status_field, "BHOC");
        form_[report_category_field].field_type = FieldType::number;
        // The result is not needed here, because the operator can still type another code.
        put_report_category(files_.billcat.report_category);
    }
    lookups_.mxentry_after_paint_field(source_field);
    if (lookups_.keys.job_has_quotes) rules_.charge_apply_to_quote_scan();
    return HookStatus::go_on;
}

void FieldRules::warn_of_future_date() {
    // Padded to 16, one more than the warning's 15 characters, so that a date put right blanks out
    // the old text.
    screen_.print_normal(form_[year_field].row, lookup_column + 4,
                         padded(charges_.is_dated_in_future() ? "**FUTURE DATE**" : "", 16));
}

// A cancelled charge needs a reason and goes to the report category for cancelled expenses. With
// any other status the reason is emptied and closed, and the report category is restored.
HookStatus FieldRules::status_rule() {
    lookups_.mxentry_after_paint_field(status_field);
    const bool cancelled = record_.billing_status == ChargeStatus::cancel;
    form_[reason_field].field_type = cancelled ? FieldType::text : FieldType::display;
    if (!cancelled) {
        rules_.put_with_text(reason_field, "");
        rules_.restore_report_category(report_category_field, cancelled_expenses_category);
    }
    // The category is put in only for a cancelled charge; otherwise the test ends at its first
    // half.
    const bool category_on_file = !cancelled || put_report_category(cancelled_expenses_category);

    const HookStatus verdict = rules_.status_source_rule();
    // An open order on a speculative job is refused whatever the verdict above was.
    if (lookups_.keys.speculative_job && record_.billing_status == ChargeStatus::open_order) {
        show_row_message(screen_, {.text = no_order_on_speculative_job, .highlighted = false});
        return HookStatus::refuse_quietly;
    }
    // A missing category for cancelled expenses counts only when the status itself has passed.
    return verdict == HookStatus::go_on ? accept_if(category_on_file) : verdict;
}

// False when it is not on file.
bool FieldRules::put_report_category(std::string_view code) {
    // Put into the form first, because the lookup is given just the field number and judges what
    // the field holds.
    form_.put(report_category_field, code);
    return lookups_.mxentry_after_paint_field(report_category_field);
}

// Uses the account that the category lookup left behind, so the category must have been looked up
// before this is called.
void FieldRules::complete_record() {
    record_.expense.gl_account.set(rules_.classify(lookups_.keys.category_gl_account));
}

}  // namespace jc::mxentry
