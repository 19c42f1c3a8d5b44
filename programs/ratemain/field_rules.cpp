/*
 * Decides after a field is entered whether the entry stands, and which other fields stay open.
 * ratemain_field_rules settles the category first, then has Lookups check the code, then fills or
 * checks the rates and the status. Closing a field also blanks it, so these checks change the
 * record as well as the form.
 */
#include "programs/ratemain/field_rules.h"

#include <cmath>

#include "charges/messages.h"

namespace jc::ratemain {

HookStatus FieldRules::ratemain_field_rules(int field) {
    if (field == roles_.category) {
        // Comes ahead of the lookup, so a category outside both ranges gets its message and is not
        // looked up.
        if (const HookStatus verdict = check_rate_category(); verdict != HookStatus::go_on) return verdict;
    }
    if (!lookups_.ratemain_after_paint_field(field)) return HookStatus::refuse;
    if (field == roles_.first_rate) default_extra_rates();

    if (roles_.status == 0) return HookStatus::go_on;  // an employee's rates have no further rules
    if (field == roles_.job) status_field_by_job();
    if (field == roles_.third_rate()) return check_rates_all_or_none();
    if (field == roles_.status) return check_status_keys();
    return HookStatus::go_on;
}

void FieldRules::reset_rate_fields() {
    // Employee mode has no markup field; its role is 0 and is passed over.
    for (const int field : {roles_.markup, roles_.first_rate, roles_.second_rate(), roles_.third_rate()}) {
        if (field != 0) enable(field, FieldType::number);
    }
    if (roles_.status != 0) enable(roles_.status, FieldType::text);
}

HookStatus FieldRules::check_rate_category() {
    // An earlier category may have closed fields that this one needs: going from a purchase to a
    // time category must open the rates again.
    reset_rate_fields();
    if (lookups_.time_range().holds(record_.billing_category)) {
        disable(roles_.markup);
    } else if (lookups_.purchase_range().holds(record_.billing_category)) {
        for (const int field : {roles_.first_rate, roles_.second_rate(), roles_.third_rate()}) disable(field);
    } else {
        return ratemain_show_message("Category must be a TIME or OUTSIDE PURCHASE.");
    }
    return HookStatus::go_on;
}

// Time and a half, and double time.
void FieldRules::default_extra_rates() {
    constexpr double half_cent = 0.005;
    const double first_rate = record_.rate_1.number();
    // A zero rate counts as no rate. A first rate of 20.00 offers 30.00 and 40.00.
    if (std::abs(first_rate) < half_cent) return;
    default_rate(roles_.second_rate(), first_rate * 1.5);
    default_rate(roles_.third_rate(), first_rate * 2.0);
}

// A rate too wide for its field leaves it blank.
void FieldRules::default_rate(int field, double rate) {
    const Field value = form_.field_value(field);
    // Only a blank is filled, so a rate keyed by hand stays, and so does an earlier default when
    // the first rate changes.
    if (value.is_blank() && value.set_right(fn_money_text(rate))) form_.paint_field(field);
}

void FieldRules::status_field_by_job() {
    if (record_.job_number.is_blank()) {
        disable(roles_.status);
    } else {
        enable(roles_.status, FieldType::text);
    }
}

HookStatus FieldRules::check_rates_all_or_none() {
    // The other two must match the first: 20.00, 30.00 and a blank are refused, and so is a blank
    // followed by 30.00.
    const bool no_rates = record_.rate_1.is_blank();
    if (record_.rate_2.is_blank() != no_rates || record_.rate_3.is_blank() != no_rates) {
        return ratemain_show_message("Rates must all be blank or all be filled.");
    }
    if (no_rates && record_.markup_percent.is_blank()) {  // a status is all that is left for the record to say
        enable(roles_.status, FieldType::text);
        // Must follow enable, which clears this flag.
        form_[roles_.status].required = true;
    } else {
        disable(roles_.status);
    }
    return HookStatus::go_on;
}

HookStatus FieldRules::check_status_keys() {
    // Without a status, neither key is asked for here.
    if (record_.default_status.is_blank()) return HookStatus::go_on;
    if (record_.billing_category.is_blank()) return ratemain_show_message("Billing category cannot be blank.");
    if (record_.job_number.is_blank()) return ratemain_show_message("Job number cannot be blank.");
    return HookStatus::go_on;
}

void FieldRules::enable(int field, FieldType type) {
    form_[field].field_type = type;
    form_[field].required = false;
}

void FieldRules::disable(int field) {
    form_[field].field_type = FieldType::display;
    form_[field].required = false;
    form_.put(field, "");
}

HookStatus FieldRules::ratemain_show_message(const std::string& text) {
    show_row_message(screen_, {.text = text + "  Press <Esc>.", .row = 22});
    return HookStatus::refuse_quietly;
}

}  // namespace jc::ratemain
