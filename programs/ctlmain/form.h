// The three pages of the form. The fields of the first two lie on the JCCONTRL buffer, those of the third on the
// letterhead.
#pragma once

#include "programs/ctlmain/letterhead.h"

namespace jc::ctlmain {

// The fields that have rules. Each TO follows its FROM.
enum ControlFieldNumbers : int {
    retainer_field = 1,
    time_from_field,
    time_to_field,
    service_from_field,
    service_to_field,
    expense_from_field,
    expense_to_field,
    purchase_from_field,
    purchase_to_field,
    advance_field,
    discount_field = 13,
    billing_month_field = 22,
    billing_year_field,
    first_account_field = 25,
    first_report_category_field = 30,
    first_letterhead_field = 33,
};

constexpr bool is_account(int field) {
    return field >= first_account_field && field < first_report_category_field;
}
constexpr bool is_report_category(int field) {
    return field >= first_report_category_field && field < first_letterhead_field;
}

FormDefinition ctlmain_form(const ProductionControlRecord& record, const Letterhead& letterhead);

}  // namespace jc::ctlmain
