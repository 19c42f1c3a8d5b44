/*
 * Decides what follows each field of a purchase: look-ups, defaults, the markup, and which later
 * fields are open. opentry_after_field sends a field number to its rule, and the rule answers with
 * go_on or a refusal. The rules work on the purchase in the shared buffer and on the form, and
 * remember the last net, key, markup and vendor to tell a typed value from a computed one.
 * start_record must set these before the first field of a record, and complete_record fills in the
 * accounts before it is written.
 */
#include "programs/opentry/field_rules.h"

#include <utility>

#include "programs/opentry/form.h"
#include "programs/opentry/markup.h"

namespace jc::opentry {
namespace {

constexpr ChargeRuleStyle rule_style{
    .status_field = status_field,
    .statuses = "BHCO",
    .statuses_with_quote = "AHBCO",
    .final_billing_row = 20,
};

// The real type of each part is kept here, because discount_date_rule turns the fields into
// display fields and has to be able to turn them back.
constexpr std::pair<int, FieldType> discount_date_parts[] = {
    {discount_month_field, FieldType::month},
    {discount_day_field, FieldType::day},
    {discount_year_field, FieldType::year},
};

}  // namespace

FieldRules::FieldRules(Shell& shell, ChargeFile& file, VendorCharges& charges, Lookups& lookups)
    : ShellUser(shell), charges_(charges), lookups_(lookups), rules_(shell, file, lookups.keys, rule_style) {}

// Takes the values already in the record as accepted, so a change leaves markup and description
// alone until the net or the vendor is altered. The field types and limits are set again because
// the rules below alter them from record to record.
void FieldRules::start_record() {
    remembered_net_ = purchase_.net_amount.text();
    remembered_key_ = adding() ? record_.client_job_category.text() : "";
    computed_markup_ = purchase_.markup_amount.text();
    accepted_vendor_ = purchase_.vendor_code.text();
    form_[category_field].min_value = files_.jccontrl.purchase_category_from.text();
    form_[category_field].max_value = files_.jccontrl.purchase_category_to.text();
    form_[serial_field].field_type = FieldType::display;
    form_[net_category_field].field_type = FieldType::number;
    form_[markup_category_field].field_type = FieldType::display;
    form_[net_category_field].required = has_reporting();
    form_[markup_category_field].required = has_reporting();
}

HookStatus FieldRules::opentry_after_field(int field) {
    const HookStatus verdict = opentry_field_dispatch(field);
    // The check runs for the source alone, and after its rule, so the source's text and defaults
    // are in place by then. Its refusal replaces the rule's own verdict.
    const bool speculative_quote = field == source_field && rules_.speculative_quote_check() != HookStatus::go_on;
    return speculative_quote ? HookStatus::refuse_quietly : verdict;
}

HookStatus FieldRules::opentry_field_dispatch(int field) {
    switch (field) {
        case client_field:
        case job_field: return accept_if(lookups_.opentry_after_paint_field(field));
        case category_field: return category_rule();
        case source_field: return source_rule();
        case year_field: date_rule(); return HookStatus::go_on;
        case period_year_field: return charges_.period_check({form_[field].row, lookup_column});
        case vendor_field: return vendor_lookup();
        case description_field: lookups_.description_popup(); return HookStatus::go_on;
        case net_field: return net_rule();
        case markup_field: return markup_rule();
        // The status rule runs first, as the argument, so its defaults are set even if the order
        // is then refused.
        case status_field: return speculative_order_check(status_rule());
        case net_category_field:
        case markup_category_field: return report_category_rule(field);
        case reason_field: return reason_rule();
        case discount_field: discount_date_rule(); return HookStatus::go_on;
        default: return HookStatus::go_on;
    }
}

HookStatus FieldRules::category_rule() {
    if (!lookups_.opentry_after_paint_field(category_field)) return HookStatus::refuse;
    const BillingCategoryRecord& category = files_.billcat;
    // Only a blank category is filled in, so one that is stored or typed survives another pass
    // over this field.
    if (has_reporting() && purchase_.report_category.is_blank()) {
        form_.put(net_category_field, is_cancelled() ? category.cancel_report_category : category.report_category);
    }
    if (has_reporting() && purchase_.markup_report_category.is_blank()) {
        form_.put(markup_category_field, is_cancelled() ? "" : category.markup_report_category.view());
        // A cancelled purchase has no markup category, and a required blank field could not be
        // left.
        if (is_cancelled()) form_[markup_category_field].required = false;
    }
    return HookStatus::go_on;
}

HookStatus FieldRules::source_rule() {
    // An agreed status is shown, but gives way to the default of whichever source is accepted.
    if (adding()) rules_.default_status_from_rates();
    const bool quote = record_.is_quote();
    // Refused before the statuses and report categories below are switched over to those of a
    // quote.
    if (quote && rules_.charge_quote_setup_check() != HookStatus::go_on) return HookStatus::refuse;

    lookups_.opentry_after_paint_field(source_field);
    form_.set_allowed_values(status_field, quote ? "BH" : rule_style.statuses);
    // For a quote both categories get the fixed code and are closed. Any other source opens them
    // again, which undoes a quote typed first and then corrected.
    for (const int field : {net_category_field, markup_category_field}) {
        form_[field].field_type = quote ? FieldType::display : FieldType::number;
        if (quote) form_.put(field, quote_report_category);
    }
    // A quote's reporting category cannot be typed over, so it is the source that fails when it is not on file.
    if (quote && !lookups_.opentry_after_paint_field(net_category_field)) return HookStatus::refuse;
    if (!quote) propose_report_categories();

    // The scan runs only if the job has quotes. When it does not settle the status, a new purchase
    // gets O for a purchase order and B otherwise, while a change keeps the status it has.
    const bool applied_to_quote = lookups_.keys.job_has_quotes && rules_.charge_apply_to_quote_scan();
    if (!applied_to_quote && (adding() || record_.billing_status.is_blank())) {
        const bool order = record_.source_code == ChargeSource::purchase_order;
        rules_.put_status(order ? ChargeStatus::open_order : ChargeStatus::bill);
    }
    return HookStatus::go_on;
}

void FieldRules::propose_report_categories() {
    rules_.put_with_text(net_category_field, files_.billcat.report_category);
    rules_.put_with_text(markup_category_field, files_.billcat.markup_report_category);
}

void FieldRules::date_rule() {
    constexpr std::string_view future = "**Future date**";
    // Without a future date the note is padded blanks of the same width, which wipe out an earlier
    // one.
    screen_.print_normal(form_[year_field].row, date_note_column,
                         padded(charges_.is_dated_in_future() ? future : "", future.size()));
    // The default is year then month: "2403" gives month 03 and year 24. Parts that are already
    // filled stay.
    const std::string period = charges_.default_period();
    if (purchase_.period_month.is_blank()) form_.put(period_month_field, period.substr(2));
    if (purchase_.period_year.is_blank()) form_.put(period_year_field, period.substr(0, 2));
}

HookStatus FieldRules::vendor_lookup() {
    const Field code = purchase_.vendor_code;
    // The short code is the vendor's, and a purchase without a vendor has none.
    if (code.is_blank()) purchase_.vendor_short_code.blank();
    // The same vendor passed again keeps a description that was typed over the vendor's name. A
    // new code, or an empty description, brings the name in.
    const bool keeps_description = code == accepted_vendor_ && !purchase_.description.is_blank();
    if (common_.vendor_file_installed != 0 && !code.is_blank() && !keeps_description) {
        if (!files_.find_vendor(code)) return HookStatus::refuse;
        form_.put(description_field, files_.vnvendor.vendor_name);
        purchase_.vendor_short_code.set(files_.vnvendor.vendor_short_code);
    }
    // Reached only by an accepted code. After a refusal the old one stays remembered, so the new
    // code is looked up again.
    accepted_vendor_ = code.text();
    return HookStatus::go_on;
}

HookStatus FieldRules::net_rule() {
    // The markup follows the net and is brought up to date before the amount is judged. The popup
    // closes only when the amount is accepted.
    if (!renew_markup()) return HookStatus::refuse;
    const HookStatus verdict = rules_.charge_amount_check(purchase_.net_amount);
    if (verdict == HookStatus::go_on) lookups_.close_description_popup();
    return verdict;
}

HookStatus FieldRules::markup_rule() {
    // The markup is renewed here too, so one that was blanked out is computed again before it is
    // checked.
    if (!renew_markup()) return HookStatus::refuse;
    return rules_.charge_amount_check(purchase_.markup_amount, &QuoteBalance::markup);
}

// False when the markup would not fit its field.
bool FieldRules::renew_markup() {
    // A new purchase is marked up at the percent of the client, job and category it ends with, unless the operator
    // typed the markup over: that one stands as long as the net it was typed for.
    const Field markup = purchase_.markup_amount;
    // The key is empty in a change, and so is the remembered one, so a different client, job or
    // category does not recompute the markup of a stored purchase.
    const std::string key = adding() ? record_.client_job_category.text() : "";
    const bool typed_over = markup != computed_markup_;
    // Suppose a net of 100.00 gave 20.00 and the operator typed 25.00. Another category keeps the
    // 25.00, but a net of 110.00 computes the markup afresh. Had the 20.00 been left alone, the
    // other category would recompute it as well.
    const bool stands = purchase_.net_amount == remembered_net_ && (typed_over || key == remembered_key_);
    if (stands && !markup.is_blank()) return true;
    remembered_net_ = purchase_.net_amount.text();
    remembered_key_ = key;
    const bool fits = compute_markup(files_);
    // `markup` looks into the record buffer, so this reads the amount just computed. A later
    // difference from it means the operator typed.
    computed_markup_ = markup.text();
    form_.paint_field(markup_field);
    return fits;
}

HookStatus FieldRules::status_rule() {
    lookups_.opentry_after_paint_field(status_field);
    if (const HookStatus verdict = rules_.status_source_rule(); verdict != HookStatus::go_on) return verdict;
    // An open order may have no price yet, so a blank net becomes 0.00.
    if (record_.billing_status == ChargeStatus::open_order && purchase_.net_amount.is_blank()) {
        purchase_.net_amount.set_right("0.00");
        form_.paint_field(net_field);
    }
    form_[reason_field].field_type = is_cancelled() ? FieldType::text : FieldType::display;
    // A quote leaves here, so its fixed report categories are not replaced below.
    if (record_.is_quote()) return HookStatus::go_on;

    form_[markup_category_field].required = has_reporting() && !is_cancelled();
    // Any status but C empties the reason and proposes the usual categories again, which undoes an
    // earlier cancellation.
    if (!is_cancelled()) {
        form_.put(reason_field, "");
        propose_report_categories();
        return HookStatus::go_on;
    }
    form_.put(markup_category_field, "");
    form_.put(net_category_field, cancelled_purchases_category);
    // The status itself is refused when the category for cancelled purchases is not on file.
    if (!lookups_.opentry_after_paint_field(net_category_field)) return HookStatus::refuse;
    // The blank markup category takes the net one's name off the message row.
    lookups_.opentry_after_paint_field(markup_category_field);
    return HookStatus::go_on;
}

// Nothing may be ordered for a job that is not yet won; otherwise the status keeps its `verdict`.
HookStatus FieldRules::speculative_order_check(HookStatus verdict) {
    if (!lookups_.keys.speculative_job || record_.billing_status != ChargeStatus::open_order) return verdict;
    show_row_message(screen_, {.text = no_order_on_speculative_job, .beep = false, .highlighted = false});
    return HookStatus::refuse;
}

HookStatus FieldRules::report_category_rule(int field) {
    // Takes away a "reserved" message left by an earlier try before the look-up writes its own
    // text.
    screen_.clear_row(rule_message_row);
    const bool on_file = lookups_.opentry_after_paint_field(field);
    // A quote is exempt from the reserved range, as its category is set by the program. For it,
    // and for codes outside the range, being on file decides.
    if (record_.is_quote() || !is_reserved_report_category(form_.field_value(field))) return accept_if(on_file);
    screen_.print_normal(rule_message_row, 1, padded("4-99 reserved", last_text_column));
    return HookStatus::refuse;
}

HookStatus FieldRules::reason_rule() {
    // A blank reason passes when the field is closed. Once a cancellation has opened it, the
    // look-up decides.
    const bool passed_over = purchase_.cancel_reason.is_blank() && !is_typed(form_[reason_field].field_type);
    return accept_if(passed_over || lookups_.show_reason());
}

// A discount needs the date up to which it may be taken, and without one there is no such date.
void FieldRules::discount_date_rule() {
    const bool discounted = !purchase_.discount_percent.is_blank();
    for (const auto& [field, type] : discount_date_parts) {
        form_[field].field_type = discounted ? type : FieldType::display;
        form_[field].required = discounted;
        if (!discounted) form_.put(field, "");
    }
}

void FieldRules::complete_record() {
    // This must come first, because a quote's markup takes over the account set here. Other
    // purchases use the markup account of their billing category.
    purchase_.gl_account.set(rules_.classify(lookups_.keys.category_gl_account));
    purchase_.markup_gl_account.set(record_.is_quote() ? purchase_.gl_account : files_.billcat.markup_gl_account);
}

}  // namespace jc::opentry
