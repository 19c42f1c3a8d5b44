/*
 * Applies the rules on quotes, statuses and reporting categories to the charge being entered or
 * changed. They read the job and billing category as the last look-up left them in files_, so the
 * look-ups must come first; speculative_job reaches them from KeyLookups in the same way. Refusals
 * go back as a HookStatus, while a value that a rule picks is stored in the form and painted in
 * one step. At saving, classify settles the class and the account.
 */
#include "charges/charge_rules.h"

#include "charges/saving.h"

namespace jc {

bool is_reserved_report_category(std::string_view code) {
    const int value = whole_value(code);
    // The code is compared as a number with both ends included: "004" and "099" are reserved,
    // "100" is not.
    return value >= 4 && value <= 99;
}

HookStatus ChargeRules::charge_quote_setup_check() {
    const ProductionControlRecord& control = files_.jccontrl;
    for (const Field needed :
         {control.gl_quotes_billed, control.gl_quote_overbilling, control.report_category_cancelled_expenses,
          control.report_category_cancelled_purchases, control.report_category_quote_overbilling}) {
        if (needed.is_blank()) return HookStatus::refuse;
    }
    if (files_.job.job_status != JobStatus::final_billing) return HookStatus::go_on;

    const KeptScreen kept(screen_);  // the warning lies over a line of some forms
    screen_.beep();
    charge_show_message(screen_, style_.final_billing_row, 1,
                        "***Job has been set for final billing. Press a key and change.       ", Emphasis::blinking);
    screen_.beep();
    screen_.flush_keyboard();
    screen_.wait_any_key();
    return HookStatus::refuse;
}

HookStatus ChargeRules::speculative_quote_check() {
    const bool quote = record_.is_quote() || (changing() && file_.old_charge().is_quote());
    if (!quote || !lookups_.speculative_job) return HookStatus::go_on;
    show_row_message(screen_, {.text = "Can't have quotes on speculative jobs.  Press <Esc>.",
                               .highlighted = style_.highlights_speculative_quote});
    return HookStatus::refuse_quietly;
}

bool ChargeRules::charge_apply_to_quote_scan() {
    if (record_.is_quote()) {
        // "A" is left out, so a quote billing cannot itself be applied to a quote, and no scan is
        // needed.
        form_.set_allowed_values(style_.status_field, "BH");
        return false;
    }
    // A job set for final billing counts as having no quote, and the && then skips the scan.
    const bool found = files_.job.job_status != JobStatus::final_billing &&
                       has_quote(files_, {record_.client_job_category.text(), file_.own_record_type}, changing());
    form_.set_allowed_values(style_.status_field, found ? style_.statuses_with_quote : style_.statuses);
    // In a change the status already stored is kept, even though the allowed set has just been
    // replaced.
    if (!found || !adding()) return false;
    put_status(ChargeStatus::apply_to_quote);
    return true;
}

HookStatus ChargeRules::charge_amount_check(Field amount, BalanceSide side) {
    // A quote already billed beyond itself takes only a positive entry: 0 draws nothing, but leaves it overdrawn.
    // A blank amount is not yet entered.
    if (!record_.is_quote() || amount.is_blank() || cents_of(amount) > 0) return HookStatus::go_on;
    const QuoteBalance balance = charge_quote_balance(files_, file_.own_record_type, changing());
    return charge_quote_balance_warning(cents_of(amount), balance.*side);
}

HookStatus ChargeRules::charge_quote_balance_warning(Cents amount, Cents balance) {
    // A balance of exactly zero passes: -5000 cents against 5000 gives 0, but against 3000 it
    // gives -2000 and is refused.
    if (amount + balance >= 0) return HookStatus::go_on;
    screen_.beep();
    screen_.show_message_and_wait(style_.balance_warning);
    return HookStatus::refuse;
}

void ChargeRules::charge_default_report_category(int report_category_field) {
    if (common_.prof_reporting_installed != 0 && form_.field_value(report_category_field).is_blank()) {
        put_with_text(report_category_field, files_.billcat.report_category);
    }
}

void ChargeRules::restore_report_category(int report_category_field, std::string_view cancelled_category) {
    if (form_.field_value(report_category_field) == cancelled_category) {
        put_with_text(report_category_field, files_.billcat.report_category);
    }
}

bool ChargeRules::default_status_from_rates() {
    // find_rate leaves the record it finds in jcrates, so default_status belongs to this key only
    // after a true result.
    const bool agreed = files_.find_rate(
        {RateRecordType::job_category_status, record_.client_code, record_.job_number, "", record_.billing_category});
    if (agreed) put_with_text(style_.status_field, files_.jcrates.default_status);
    return agreed;
}

HookStatus ChargeRules::status_source_rule() {
    const bool order = record_.source_code == ChargeSource::purchase_order;
    const bool open = record_.billing_status == ChargeStatus::open_order;
    // The first test lets through both proper pairs, 'P' with 'O' and neither of them. What
    // remains is a mismatch, and order tells which of the two messages fits.
    if (order == open || record_.billing_status == ChargeStatus::apply_to_quote) return HookStatus::go_on;
    return show_message_wait_esc(screen_, order
                                              ? "Status must be 'O' (open) if source is 'P' (PO) ..press <Esc>..."
                                              : "Status can be 'O' (open) only if source is 'P' (PO) ..press <Esc>...");
}

void ChargeRules::put_with_text(int field, std::string_view value) {
    form_.field_value(field).set(value);
    form_.paint_fields(field, field);
}

void ChargeRules::put_status(ChargeStatus status) {
    put_with_text(style_.status_field, std::string(1, static_cast<char>(status)));
}

std::string ChargeRules::classify(std::string_view category_account) {
    // Set in both cases, so that a charge changed from a quote to another source loses the quote
    // class.
    record_.charge_class.set(record_.is_quote() ? ChargeClass::quote_billing : ChargeClass::ordinary);
    if (!record_.is_quote()) return std::string(category_account);
    file_.mark_job(files_.job.quote_activity,
                   "The charge was not stored, but its job is marked as having quotes all the same.");
    // charge_quote_setup_check refuses a blank gl_quotes_billed, so a quote that has passed it
    // gets an account here.
    return files_.jccontrl.gl_quotes_billed.text();
}

}  // namespace jc
